#pragma once
// The settings store: string values by string key, kept in one file in the data
// folder. The game's save layer works on the process-wide instance, which the
// host opens at start; tests build their own instances.
//
// File layout (integers little-endian):
//   magic     4 bytes  "TKAS"
//   version   u32      1
//   count     u32      number of entries
//   entries   count x { u32 key length, key bytes, u32 value length, value bytes },
//             keys in ascending byte order, each key once
//   checksum  u64      FNV-1a 64 of every byte before it
// Anything else (another magic or version, a length past the end, trailing
// bytes, a repeated key, a checksum mismatch) makes the file unreadable.
//
// flush() writes <file>.tmp.XXXXXX beside the file, fsyncs it, re-links the
// current file as <file>.bak (copies it, where there are no hard links),
// renames the temporary over the file and fsyncs the folder, so the file is
// always one complete version: a kill or a full disk at any point leaves the
// last completed flush readable. open() sets a file that was read but does not
// decode aside as <file>.bad.N (never deleted), then tries the backup, and only
// then starts empty. A file that cannot be read at all (no permission, an I/O
// error, a FIFO, a device, a folder, over the size cap) is not damaged, only
// out of reach: it is reported and left where it is, the
// store starts empty and flush() writes nothing while that lasts.
//
// A file that is a symbolic link is read and written through to its target
// (the temporaries and the backup sit beside the target), so the link stays.
// flush() never writes more than kMaxFileBytes, the most open() reads: a store
// grown past it logs the refusal and leaves the file on disk as it was.
//
// Main thread only; one process per file.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsStore {
  public:
    // The file name the host uses inside the data folder.
    static constexpr const char* kFileName = "settings.dat";

    enum class OpenResult {
        Loaded,      // the file was read
        FromBackup,  // the file was missing or unreadable; the backup was read
        Fresh,       // neither exists or decodes: an empty store
        Unreadable,  // a file is there but cannot be read: an empty store that never writes
    };

    // Saves are a few kilobytes; anything past this is not one.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    static SettingsStore& shared();

    // Replaces the contents with what the file (or its backup) holds and makes
    // it the target of flush().
    OpenResult open(const std::string& path);
    const std::string& path() const { return path_; }

    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setString(const std::string& key, const std::string& value);
    bool contains(const std::string& key) const;
    void remove(const std::string& key);
    std::vector<std::string> keys() const;

    // Writes the contents out if they changed since the last good flush. False
    // when nothing could be written safely (no path, disk full, I/O error, a file
    // that could not be read at open); the file then still holds the previous
    // version and a later flush retries.
    bool flush();
    // How many times flush() has replaced the file: a host that keeps the
    // folder somewhere else as well (the browser's storage) copies it when
    // this moves.
    uint64_t filesWritten() const { return filesWritten_; }

    static std::string backupPath(const std::string& path) { return path + ".bak"; }

    // The file layout above, in memory. decode() leaves `values` untouched
    // unless the bytes are a whole valid file.
    static std::string encode(const std::map<std::string, std::string>& values);
    static bool decode(std::string_view bytes, std::map<std::string, std::string>& values);

  private:
    enum class Load { Loaded, Absent, OutOfReach };
    Load loadFrom(const std::string& file);

    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
    bool writable_ = true;
    uint64_t filesWritten_ = 0;
};

}  // namespace engine
