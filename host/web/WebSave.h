#pragma once
// The save in the browser. The data folder is in the page's persistent
// storage (IndexedDB): the page mounts it and reads it back before the game
// starts (pre.js), so the settings store opens it as any folder. Each time
// the store replaces its file, the folder is copied back to the browser's
// storage, one copy at a time; flushNow() also does it at once, for the page
// being hidden or left.

#include <cstdint>

namespace host {

class WebSave {
  public:
    static constexpr const char* kFolder = "/save";

    // Opens the settings store in the folder. False when it cannot: the game
    // then plays with defaults it does not keep.
    bool open();
    // Copies the folder out if the store has written since the last copy.
    void mirrorIfWritten();
    // Writes what the store holds and copies the folder out now.
    void flushNow();

  private:
    uint64_t mirrored_ = 0;
};

}  // namespace host
