// Loads the game into the page: checks that the browser can run it, fetches the program and its
// data with a progress bar, then hands over to wordwyrm.js. Also what a browser asks of a page
// that plays sound (the first touch starts it) and what the test and benchmark read
// (window.wordwyrm).
'use strict';

(function () {
  var cover = document.getElementById('cover');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var problem = document.getElementById('problem');
  var page = (window.wordwyrm = { firstFrameAt: 0, failure: '' });

  function fail(message) {
    page.failure = message;
    problem.textContent = message;
    cover.classList.add('failed');
    cover.classList.remove('gone');
  }

  function hasWebGL() {
    try {
      var canvas = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (canvas.getContext('webgl') || canvas.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Wordwyrm needs WebAssembly, which this browser does not have.\nPlease open the game in an up-to-date browser.');
    return;
  }
  if (!hasWebGL()) {
    fail('Wordwyrm needs WebGL, which this browser has switched off or does not have.\nPlease turn on hardware acceleration, or open the game in another browser.');
    return;
  }

  // Both downloads, counted together for the bar.
  var downloads = {};
  function showProgress() {
    var loaded = 0, total = 0, known = true;
    Object.keys(downloads).forEach(function (name) {
      loaded += downloads[name].loaded;
      total += downloads[name].total;
      known = known && downloads[name].total > 0;
    });
    if (known && total > 0) {
      var share = Math.min(1, loaded / total);
      fill.style.width = (share * 100).toFixed(1) + '%';
      status.textContent = 'Loading… ' + Math.floor(share * 100) + '%';
    } else {
      status.textContent = 'Loading… ' + (loaded / 1048576).toFixed(1) + ' MB';
    }
  }

  // Counts a response's bytes for the bar as they arrive; resolves to them all.
  function count(name, response) {
    // A compressed answer's length is not the length of what it unpacks to.
    var length = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
    downloads[name] = { loaded: 0, total: length };
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    var reader = response.body.getReader(), parts = [];
    function read() {
      return reader.read().then(function (step) {
        if (step.done) {
          var bytes = new Uint8Array(downloads[name].loaded), at = 0;
          parts.forEach(function (part) { bytes.set(part, at); at += part.length; });
          if (!downloads[name].total) downloads[name].total = at;
          showProgress();
          return bytes.buffer;
        }
        parts.push(step.value);
        downloads[name].loaded += step.value.length;
        showProgress();
        return read();
      });
    }
    return read();
  }

  function fetchOk(name) {
    return fetch(name, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      return response;
    });
  }

  function networkFailure(error) {
    fail('The game could not be loaded (' + error.message + ').\nPlease check the connection and reload the page.');
    throw error;
  }
  downloads['wordwyrm.wasm'] = { loaded: 0, total: 0 };
  // The program compiles while it arrives, from the answer itself, which also lets the browser
  // keep the compiled code for the next visit; a copy of the stream feeds the bar.
  var wasm = fetchOk('wordwyrm.wasm').catch(networkFailure);
  var wasmCounted = wasm.then(function (response) { return count('wordwyrm.wasm', response.clone()); });
  var data = fetchOk('wordwyrm.data').then(function (response) { return count('wordwyrm.data', response); }).catch(networkFailure);

  function instantiate(imports) {
    return wasm.then(function (response) {
      if (WebAssembly.instantiateStreaming && /wasm/.test(response.headers.get('Content-Type') || ''))
        return WebAssembly.instantiateStreaming(response, imports);
      return wasmCounted.then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    });
  }

  // Browsers start sound only after the player has touched the page; it also rests while the
  // tab is hidden, as the game does.
  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }
  function startSound() {
    var context = audioContext();
    if (context && context.state === 'suspended' && document.visibilityState === 'visible') context.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, startSound, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    var context = audioContext();
    if (!context) return;
    if (document.visibilityState === 'hidden') context.suspend();
    else if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) context.resume();
  });

  // Ask the browser to keep the game's storage even when it runs short of room.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

  window.Module = {
    canvas: document.getElementById('canvas'),
    instantiateWasm: function (imports, receive) {
      instantiate(imports)
        .then(function (result) { receive(result.instance, result.module); })
        .catch(function (error) { fail('The game could not start (' + error.message + ').'); });
      return {};
    },
    getPreloadedPackage: function () { return page.data; },
    wordwyrmPage: {
      firstFrame: function () {
        page.firstFrameAt = performance.now();
        cover.classList.add('gone');
      },
      fail: fail,
    },
    onAbort: function (what) { fail('The game stopped: ' + what); },
    printErr: function (text) { console.warn(text); },
  };

  // The game's script goes in once its data is here (it takes the data as it starts).
  data.then(function (bytes) {
    page.data = bytes;
    page.state = function () { return JSON.parse(Module.UTF8ToString(Module._wordwyrm_state())); };
    Object.defineProperty(page, 'syncing', {
      get: function () { var s = Module.wordwyrmStorage; return !!(s && (s.busy || s.again)); },
    });
    var script = document.createElement('script');
    script.src = 'wordwyrm.js';
    script.onerror = function () { networkFailure(new Error('wordwyrm.js')); };
    document.body.appendChild(script);
  });
})();
