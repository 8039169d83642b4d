// Loads the game into the page: checks that the browser can run it, fetches the program and its
// data with a progress bar, then hands over to wordwyrm.js. Also what a browser asks of a page
// that plays sound (the first touch starts it) and what the test and benchmark read
// (window.wordwyrm). And the service worker that keeps the game for playing offline, with the note
// that offers a new build once it has been kept.
'use strict';

(function () {
  var cover = document.getElementById('cover');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var problem = document.getElementById('problem');
  var page = (window.wordwyrm = { firstFrameAt: 0, failure: '' });

  // The first problem is the one shown: what follows from it (a download stopped because of it)
  // says less.
  function fail(message) {
    if (page.failure) return;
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
  // The game paints its pictures with WebAssembly's vector instructions and throws its errors as
  // WebAssembly exceptions: a module of one function that returns a vector (i8x16.splat,
  // i8x16.popcnt), and one whose function holds a try with a catch_all.
  var features = [
    [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11],
    [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11],
  ];
  if (!features.every(function (bytes) { return WebAssembly.validate(new Uint8Array(bytes)); })) {
    fail('Wordwyrm needs WebAssembly vector instructions and exceptions, which this browser does not have.\nPlease update the browser, or open the game in another one.');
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

  // Counts a response's bytes for the bar as they arrive; resolves to them all, or with `keep`
  // false only to their count (the bar is all they are read for).
  function count(name, response, keep) {
    // A compressed answer's length is not the length of what it unpacks to.
    var length = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
    downloads[name] = { loaded: 0, total: length };
    if (!response.body || !response.body.getReader) return keep ? response.arrayBuffer() : Promise.resolve(0);
    var reader = response.body.getReader(), parts = [];
    function read() {
      return reader.read().then(function (step) {
        if (step.done) {
          if (!downloads[name].total) downloads[name].total = downloads[name].loaded;
          showProgress();
          if (!keep) return downloads[name].loaded;
          var bytes = new Uint8Array(downloads[name].loaded), at = 0;
          parts.forEach(function (part) { bytes.set(part, at); at += part.length; });
          return bytes.buffer;
        }
        if (keep) parts.push(step.value);
        downloads[name].loaded += step.value.length;
        showProgress();
        return read();
      });
    }
    return read();
  }

  var downloading = window.AbortController ? new AbortController() : null;
  function fetchOk(name) {
    return fetch(name, { credentials: 'same-origin', signal: downloading && downloading.signal }).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      return response;
    });
  }

  function networkFailure(error) {
    fail('The game could not be loaded (' + error.message + ').\nPlease check the connection and reload the page.');
    throw error;
  }
  // The browser opens its storage for the site on first use, which takes a while the first time:
  // asking it for the list of databases has that done while the downloads run, so that reading
  // the game's store back later is quick.
  try {
    if (window.indexedDB && indexedDB.databases) indexedDB.databases().catch(function () {});
  } catch (e) {}

  // The data is small and the game's script waits for it, so it is asked for first.
  downloads['wordwyrm.wasm'] = { loaded: 0, total: 0 };
  var data = fetchOk('wordwyrm.data').then(function (response) { return count('wordwyrm.data', response, true); }).catch(networkFailure);
  // The program compiles while it arrives, from the answer itself, and while the game's script and
  // data arrive; the browser also keeps the compiled code for the next visit. A copy of the stream
  // feeds the bar. A server that does not call it WebAssembly gets it compiled once it is all here.
  var program = fetchOk('wordwyrm.wasm').catch(networkFailure).then(function (response) {
    if (WebAssembly.compileStreaming && /wasm/.test(response.headers.get('Content-Type') || '')) {
      count('wordwyrm.wasm', response.clone(), false);
      return WebAssembly.compileStreaming(response);
    }
    return count('wordwyrm.wasm', response, true).then(function (bytes) { return WebAssembly.compile(bytes); });
  });

  function instantiate(imports) {
    return program.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { return { instance: instance, module: module }; });
    });
  }

  // Trying WebGL takes a while, so the downloads are under way first; without it they stop.
  if (!hasWebGL()) {
    fail('Wordwyrm needs WebGL, which this browser has switched off or does not have.\nPlease turn on hardware acceleration, or open the game in another browser.');
    if (downloading) downloading.abort();
    Promise.all([data, program]).catch(function () {});
    return;
  }

  // Browsers start sound only after the player has touched the page; it also rests while the
  // tab is hidden, as the game does, and while the game has been quiet for a while (a running
  // audio context keeps a phone's processor busy even in silence): the game wakes it to play.
  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }
  function startSound() {
    var context = audioContext();
    if (context && context.state === 'suspended' && document.visibilityState === 'visible') context.resume();
  }
  // Outside a touch, once the page has been touched.
  function wakeSound() {
    if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) startSound();
  }
  function restSound() {
    var context = audioContext();
    if (context && context.state !== 'closed') context.suspend();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, startSound, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') restSound();
    else wakeSound();
  });

  // Ask the browser to keep the game's storage even when it runs short of room.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

  // The safe area: how far a phone's notch and home bar reach in, as the probe's padding.
  var probe = document.getElementById('safe-area');
  function insets() {
    var style = getComputedStyle(probe);
    return [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(parseFloat);
  }
  // SDL fits the canvas to the window on its own resize event; the game reads the safe area anew.
  function layoutChanged() {
    if (window.Module && Module._wordwyrm_layout_changed) Module._wordwyrm_layout_changed();
  }
  window.addEventListener('resize', layoutChanged);
  window.addEventListener('orientationchange', layoutChanged);
  // A zoom changes the pixel ratio with a resize event; the window moving to a screen of another
  // pixel ratio may come without one: one is sent then, for SDL to size the canvas' pixels anew.
  function watchPixelRatio() {
    if (!window.matchMedia) return;
    var query = matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    function changed() {
      query.removeEventListener('change', changed);
      watchPixelRatio();
      window.dispatchEvent(new Event('resize'));
    }
    query.addEventListener('change', changed);
  }
  watchPixelRatio();

  // The service worker answers from the build it keeps. A new build is fetched and kept beside it
  // while the game plays; it takes over when every page of the game has been closed (the next
  // start), or at once when the player taps the note that offers it.
  function keepOffline() {
    if (!navigator.serviceWorker) return;
    var note = document.getElementById('update');
    var switching = false;
    function offer(worker) {
      note.classList.add('ready');
      note.onclick = function () {
        switching = true;
        worker.postMessage('activate');
      };
    }
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (switching) location.reload();
    });
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
        });
      });
      // A game left open for days looks for a new build whenever it is shown again.
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'visible') registration.update().catch(function () {});
      });
    }).catch(function (error) { console.warn('The game cannot be kept for playing offline: ' + error.message); });
  }

  // The game's "Share": the system's share sheet where the browser has one, else the clipboard,
  // through a text field the page copies from at once (the tap on the button allows it), or the
  // clipboard's own call where that copy is refused.
  function share(text) {
    if (navigator.share) {
      navigator.share({ text: text }).catch(function () {});
      return 'sheet';
    }
    var field = document.createElement('textarea');
    var focused = document.activeElement;
    field.value = text;
    field.setAttribute('readonly', '');
    field.style.position = 'fixed';
    field.style.opacity = '0';
    document.body.appendChild(field);
    field.select();
    var copied = false;
    try { copied = document.execCommand('copy'); } catch (error) { copied = false; }
    document.body.removeChild(field);
    if (focused && focused.focus) focused.focus();
    if (copied) return 'copied';
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function (error) { console.warn('The clipboard refused the result: ' + error.message); });
      return 'copied';
    }
    return 'failed';
  }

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
        // Once the game is here, so that keeping it does not slow its first download.
        keepOffline();
      },
      fail: fail,
      insets: insets,
      share: share,
      wakeSound: wakeSound,
      restSound: restSound,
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
