// The page's side of the web host (linked with --js-library): what the C++
// host calls in the page, declared in PageCalls.h.
mergeInto(LibraryManager.library, {
  // Copies the save folder out to IndexedDB. A copy asked for while one runs
  // is made once that one ends, so the last write is always the last copy.
  ta_copy_save_out__deps: ['$FS'],
  ta_copy_save_out: function() {
    if (Module.taSaving) {
      Module.taSaveAgain = true;
      return;
    }
    Module.taSaving = true;
    var copy = function() {
      FS.syncfs(false, function(error) {
        if (error) console.warn('save: the browser storage refused the copy', error);
        else Module.taSavedCopies = (Module.taSavedCopies || 0) + 1;
        if (Module.taSaveAgain) {
          Module.taSaveAgain = false;
          copy();
        } else {
          Module.taSaving = false;
        }
      });
    };
    copy();
  },

  // The page going out of sight or away reaches the game (ta_page_hidden,
  // ta_page_leaving in main.cpp).
  ta_listen_to_the_page: function() {
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') Module._ta_page_hidden();
    });
    window.addEventListener('pagehide', function() { Module._ta_page_leaving(); });
  },

  // What the page can see of the game (its tests read it): the frames shown,
  // the scene on screen and when each scene was first shown.
  ta_show_the_page: function(frames, sceneName) {
    Module.taFrames = frames;
    var name = UTF8ToString(sceneName);
    Module.taScene = name;
    Module.taSceneShownAt = Module.taSceneShownAt || {};
    if (!(name in Module.taSceneShownAt)) Module.taSceneShownAt[name] = performance.now();
  },

  ta_game_started: function() {
    if (Module.taGameStarted) Module.taGameStarted();
  },

  ta_game_ended: function() {
    if (Module.taGameEnded) Module.taGameEnded();
  },

  ta_online: function() {
    return navigator.onLine ? 1 : 0;
  },
});
