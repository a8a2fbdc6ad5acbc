#include "engine/platform/SettingsStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/BoundedRead.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'T', 'K', 'A', 'S'};
constexpr uint32_t kVersion = 1;

// The byte is mixed in before the multiplication, which wraps modulo 2^64. Reading as unsigned
// char matters: a signed byte above 0x7F would sign-extend and change the upper bits of the hash.
uint64_t fnv1a64(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Shifting, not copying memory, gives the same bytes on every host: 0x0102 goes out as 02 01 00
// 00.
void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string encodeFile(const std::map<std::string, std::string>& values) {
    std::string out(kMagic, sizeof kMagic);
    putU32(out, kVersion);
    putU32(out, static_cast<uint32_t>(values.size()));
    // std::map iterates in key order, so equal maps encode to identical bytes.
    for (const auto& [key, value] : values) {
        putU32(out, static_cast<uint32_t>(key.size()));
        out += key;
        putU32(out, static_cast<uint32_t>(value.size()));
        out += value;
    }
    // The hash is computed before putU64 appends anything, so it covers everything except itself.
    putU64(out, fnv1a64(out));
    return out;
}

// Reads little-endian fields off a byte string; every read is bounds-checked.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool take(size_t n, std::string_view& out) {
        // Compared with what is left, because pos_ + n could wrap where size_t has 32 bits. pos_
        // never passes the size, so the subtraction cannot go below zero.
        if (n > bytes_.size() - pos_) return false;
        out = bytes_.substr(pos_, n);
        pos_ += n;
        return true;
    }
    bool u32(uint32_t& v) { return number(4, v); }
    bool u64(uint64_t& v) { return number(8, v); }
    bool atEnd() const { return pos_ == bytes_.size(); }

  private:
    // Each byte is widened to T before the shift, since the top byte of a u64 moves by 56 bits. A
    // failed read leaves `v` as it was.
    template <typename T>
    bool number(size_t n, T& v) {
        std::string_view raw;
        if (!take(n, raw)) return false;
        v = 0;
        for (size_t i = 0; i < n; ++i)
            v |= static_cast<T>(static_cast<unsigned char>(raw[i])) << (8 * i);
        return true;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
};

// The checksum is tested first, then the fields are parsed into a local map that replaces `values`
// only at the very end, so an early return changes nothing for the caller.
bool decodeFile(std::string_view bytes, std::map<std::string, std::string>& values) {
    constexpr size_t kChecksumSize = 8;
    // An empty store takes 4 + 8 + 8 = 20 bytes, the shortest valid file. This check also keeps
    // the subtraction below from wrapping.
    if (bytes.size() < sizeof kMagic + 8 + kChecksumSize) return false;
    std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize);
    uint64_t stored = 0;
    Reader tail(bytes.substr(body.size()));
    if (!tail.u64(stored) || stored != fnv1a64(body)) return false;

    Reader in(body);
    std::string_view magic;
    uint32_t version = 0, count = 0;
    if (!in.take(sizeof kMagic, magic) || magic != std::string_view(kMagic, sizeof kMagic))
        return false;
    if (!in.u32(version) || version != kVersion || !in.u32(count)) return false;
    std::map<std::string, std::string> parsed;
    // `count` is not used to reserve memory: one that is too large simply fails at the first read
    // past the end.
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t keyLength = 0, valueLength = 0;
        std::string_view key, value;
        if (!in.u32(keyLength) || !in.take(keyLength, key)) return false;
        if (!in.u32(valueLength) || !in.take(valueLength, value)) return false;
        if (!parsed.emplace(key, value).second) return false;
    }
    if (!in.atEnd()) return false;
    values = std::move(parsed);
    return true;
}

// "settings.dat" gives ".", "/a" gives "/" and "/data/a" gives "/data".
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkostemp overwrites the six X's in place, so each caller passes its own copy of the string.
std::string tempPattern(const std::string& path) {
    return path + ".tmp.XXXXXX";
}

// write() may accept only part of the bytes, so the loop drops what was taken and goes on. An
// interrupted call is repeated; a result of 0 counts as failure, otherwise the loop might never
// end.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A rename changes the folder, not the file, so syncing the file alone does not make the new name
// survive a power loss.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Writes `bytes` to a new uniquely named file beside `path` and syncs it.
// Returns its name, or empty (and nothing left behind) on failure.
std::string writeTemporary(const std::string& path, std::string_view bytes) {
    std::string name = tempPattern(path);
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return {};
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved here because close() and unlink() may overwrite errno.
    int error = errno;
    // close() stands first in the expression so that it runs even when the write has already
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) return name;
    ::unlink(name.c_str());
    errno = error;  // the caller reports why the write failed
    return {};
}

// A copy of the current file under a new temporary name, for file systems
// without hard links (the browser's); empty when it cannot be made.
std::string copyToTemporary(const std::string& path) {
    std::string bytes, why;
    if (readBounded(path, SettingsStore::kMaxFileBytes, FileKinds::RegularOnly, bytes, why) !=
        ReadStatus::Read) {
        return {};
    }
    return writeTemporary(path, bytes);
}

// Points <path>.bak at the current file (a copy of it where there are no hard
// links). A failure only costs the backup's freshness, so it is logged and
// the flush goes on.
void refreshBackup(const std::string& path) {
    if (::access(path.c_str(), F_OK) != 0) return;
    std::string name = tempPattern(path);
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return;
    ::close(fd);
    ::unlink(name.c_str());
    bool made = ::link(path.c_str(), name.c_str()) == 0;
    if (!made && (errno == EMLINK || errno == EPERM || errno == ENOTSUP || errno == ENOSYS)) {
        std::string copy = copyToTemporary(path);
        made = !copy.empty();
        if (made) name = copy;
    }
    if (!made || ::rename(name.c_str(), SettingsStore::backupPath(path).c_str()) != 0) {
        ENGINE_LOG_WARN("settings: could not refresh the backup of %s: %s", path.c_str(),
                        std::strerror(errno));
        ::unlink(name.c_str());
    }
}

// Moves a file that does not decode to the first free <file>.bad.N; never overwrites.
void setAside(const std::string& file) {
    // link() fails with EEXIST when the target exists, so testing and claiming a name are one step
    // and an earlier .bad file is kept.
    for (int n = 1; n < 100000; ++n) {
        std::string target = file + ".bad." + std::to_string(n);
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            ENGINE_LOG_WARN("settings: %s is unreadable, kept as %s", file.c_str(), target.c_str());
            return;
        }
        if (errno == EEXIST) continue;
        // No hard links here: fall back to a rename onto a name that is free.
        if (::access(target.c_str(), F_OK) != 0 && ::rename(file.c_str(), target.c_str()) == 0) {
            ENGINE_LOG_WARN("settings: %s is unreadable, kept as %s", file.c_str(), target.c_str());
            return;
        }
        break;
    }
    ENGINE_LOG_ERROR("settings: could not set aside unreadable %s", file.c_str());
}

// Temporaries left by a flush that was killed before its rename.
void removeStaleTemporaries(const std::string& path) {
    // Called from open(), when no flush of this store is under way, so a matching file is not in
    // use. The prefix includes ".tmp.", which leaves the .bak and .bad.N files alone.
    DIR* dir = ::opendir(folderOf(path).c_str());
    if (!dir) return;
    const std::string prefix = baseNameOf(path) + ".tmp.";
    const std::string folder = folderOf(path) + "/";
    while (dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            ::unlink((folder + entry->d_name).c_str());
    }
    ::closedir(dir);
}

// A save that is a symbolic link keeps pointing where it points: the store
// reads and writes its target (the temporaries and the backup sit beside that),
// rather than replacing the link with a file of its own.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(static_cast<size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return path;
        target.resize(static_cast<size_t>(n));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;  // a loop of links: the read reports it
}

}  // namespace

std::string SettingsStore::encode(const std::map<std::string, std::string>& values) {
    return encodeFile(values);
}

bool SettingsStore::decode(std::string_view bytes, std::map<std::string, std::string>& values) {
    return decodeFile(bytes, values);
}

SettingsStore& SettingsStore::shared() {
    static SettingsStore store;
    return store;
}

SettingsStore::OpenResult SettingsStore::open(const std::string& path) {
    path_ = followLinks(path);
    values_.clear();
    dirty_ = false;
    writable_ = true;
    removeStaleTemporaries(path_);
    Load main = loadFrom(path_);
    if (main == Load::Loaded) return OpenResult::Loaded;
    // Writing a new version would replace the file that could not be read:
    // the values in it may be the player's only copy.
    if (main == Load::OutOfReach) {
        writable_ = false;
        return OpenResult::Unreadable;
    }
    Load backup = loadFrom(backupPath(path_));
    if (backup == Load::Loaded) {
        ENGINE_LOG_WARN("settings: restored %s from its backup", path_.c_str());
        dirty_ = true;  // so the next flush puts a good file back in place
        return OpenResult::FromBackup;
    }
    // A new file would soon be re-linked over the backup.
    if (backup == Load::OutOfReach) {
        writable_ = false;
        return OpenResult::Unreadable;
    }
    return OpenResult::Fresh;
}

// Fills values_ only on success. A file that was read but does not decode is handed to setAside()
// and counts as absent, which lets open() move on to the backup; one that cannot be read stops
// open() there.
SettingsStore::Load SettingsStore::loadFrom(const std::string& file) {
    std::string bytes, why;
    switch (readBounded(file, kMaxFileBytes, FileKinds::RegularOnly, bytes, why)) {
        case ReadStatus::Missing:
            return Load::Absent;
        case ReadStatus::Unreadable:
            ENGINE_LOG_ERROR("settings: cannot read %s (%s); left as it is, nothing will be saved",
                             file.c_str(), why.c_str());
            return Load::OutOfReach;
        case ReadStatus::Read:
            break;
    }
    if (decodeFile(bytes, values_)) return Load::Loaded;
    setAside(file);
    return Load::Absent;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

// try_emplace leaves an existing entry alone, so the old value can be compared. Setting an equal
// value does not mark the store dirty, which spares the next flush a write.
void SettingsStore::setString(const std::string& key, const std::string& value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    dirty_ = true;
}

bool SettingsStore::contains(const std::string& key) const {
    return values_.count(key) != 0;
}

void SettingsStore::remove(const std::string& key) {
    // Removing a key that is not there changes nothing, so it causes no write.
    if (values_.erase(key) != 0) dirty_ = true;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

bool SettingsStore::flush() {
    if (path_.empty()) {
        ENGINE_LOG_ERROR("settings: flush before open");
        return false;
    }
    if (!dirty_) return true;
    if (!writable_) return false;  // open() has said why, once
    const std::string bytes = encodeFile(values_);
    // What open() would refuse is never written: the file on disk stays readable.
    if (bytes.size() > kMaxFileBytes) {
        ENGINE_LOG_ERROR(
            "settings: not saved: %zu bytes is over the %zu a save may hold; %s is kept",
            bytes.size(), kMaxFileBytes, path_.c_str());
        return false;
    }
    std::string temporary = writeTemporary(path_, bytes);
    if (temporary.empty()) {
        ENGINE_LOG_ERROR("settings: could not write %s: %s", path_.c_str(), std::strerror(errno));
        return false;
    }
    refreshBackup(path_);
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        ENGINE_LOG_ERROR("settings: could not replace %s: %s", path_.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    ++filesWritten_;
    if (!syncFolder(folderOf(path_))) {
        ENGINE_LOG_ERROR("settings: could not sync the folder of %s", path_.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
