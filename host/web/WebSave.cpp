/*
 * Opens the settings store in the save folder and asks the page to copy that folder out, using the
 * store's count of written files to tell whether a copy is due. open() sets the starting count, so
 * it comes first.
 */
#include "host/web/WebSave.h"

#include "engine/base/Log.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/SettingsStore.h"
#include "host/web/PageCalls.h"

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
    // Writes made while opening count as mirrored, so they alone cause no copy.
    mirrored_ = store.filesWritten();
    return true;
}

void WebSave::mirrorIfWritten() {
    const uint64_t written = engine::SettingsStore::shared().filesWritten();
    if (written == mirrored_) return;
    mirrored_ = written;
    ta_copy_save_out();
}

void WebSave::flushNow() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    if (store.path().empty()) return;
    store.flush();
    // Keeps the next mirrorIfWritten() from asking for this copy again.
    mirrored_ = store.filesWritten();
    ta_copy_save_out();
}

}  // namespace host
