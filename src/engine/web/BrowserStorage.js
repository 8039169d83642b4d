// Keeps the game's store folder in the browser's storage (IndexedDB): read in before the game
// starts, copied back whenever the game asks, which it does after every committed change.
// A browser that keeps nothing (a private window, storage switched off) leaves the folder in
// memory, and `refusal` says why.
var wordwyrmStorage = Module['wordwyrmStorage'] = {
  folder: '/progress',
  refusal: '',
  failure: '',
  busy: false,
  again: false,
};

function wordwyrmStorageProblem(error) {
  if (!error) return '';
  if (error.target && error.target.error) error = error.target.error;
  return String(error.name && error.message ? error.name + ': ' + error.message : error.message || error);
}

Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var storage = wordwyrmStorage;
  FS.mkdir(storage.folder);
  if (typeof indexedDB === 'undefined') {
    storage.refusal = 'this browser has no IndexedDB';
    return;
  }
  try {
    FS.mount(IDBFS, {}, storage.folder);
  } catch (e) {
    storage.refusal = wordwyrmStorageProblem(e);
    return;
  }
  addRunDependency('wordwyrm-storage');
  try {
    FS.syncfs(true, function (error) {
      if (error) storage.refusal = wordwyrmStorageProblem(error);
      removeRunDependency('wordwyrm-storage');
    });
  } catch (e) {
    storage.refusal = wordwyrmStorageProblem(e);
    removeRunDependency('wordwyrm-storage');
  }
});

// One copy at a time; asks made while one runs are answered by one more copy after it.
wordwyrmStorage.sync = function () {
  var storage = wordwyrmStorage;
  if (storage.refusal) return;
  if (storage.busy) {
    storage.again = true;
    return;
  }
  storage.busy = true;
  storage.again = false;
  FS.syncfs(false, function (error) {
    storage.busy = false;
    storage.failure = wordwyrmStorageProblem(error);
    if (storage.again) {
      storage.sync();
      return;
    }
    Module['_wordwyrm_storage_synced']();
  });
};
