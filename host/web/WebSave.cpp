#include "host/web/WebSave.h"

#include <emscripten.h>

#include "engine/base/Log.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/SettingsStore.h"

namespace {

// Copies the folder out to IndexedDB. A copy asked for while one runs is made
// once that one ends, so the last write is always the last copy.
EM_JS(void, copySaveFolderOut, (), {
    if (Module.taSaving) {
        Module.taSaveAgain = true;
        return;
    }
    Module.taSaving = true;
    const copy = function() {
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
});

}  // namespace

namespace host {

bool WebSave::open() {
    engine::FilePaths& paths = engine::FilePaths::shared();
    if (!paths.setDataDir(kFolder)) {
        ENGINE_LOG_ERROR("no save folder: progress will not be kept");
        return false;
    }
    using Result = engine::SettingsStore::OpenResult;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    Result result = store.open(paths.dataFile(engine::SettingsStore::kFileName));
    if (result == Result::FromBackup) ENGINE_LOG_WARN("save file unreadable; restored the backup");
    if (result == Result::Unreadable)
        ENGINE_LOG_ERROR("save file unreadable: playing without saving this time");
    mirrored_ = store.filesWritten();
    return true;
}

void WebSave::mirrorIfWritten() {
    const uint64_t written = engine::SettingsStore::shared().filesWritten();
    if (written == mirrored_) return;
    mirrored_ = written;
    copySaveFolderOut();
}

void WebSave::flushNow() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    if (store.path().empty()) return;
    store.flush();
    mirrored_ = store.filesWritten();
    copySaveFolderOut();
}

}  // namespace host
