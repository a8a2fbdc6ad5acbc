// Runs before the game's main(): the save folder is the browser's persistent
// storage (IndexedDB), and main() waits until what it holds has been read back.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save');
  FS.syncfs(true, function(error) {
    if (error) console.warn('save: cannot read the browser storage', error);
    Module.taSaveFound = FS.analyzePath('/save/settings.dat').exists;
    removeRunDependency('save');
  });
});
