// Crash states of one flush beyond a kill: the flush's system calls are
// recorded with strace, and every state a crash may leave on disk is rebuilt
// from them and opened. Durable is only what an fsync made so: writes after a
// file's last fsync may be lost, torn or zero-filled, and names created,
// linked, renamed or removed after the folder's last fsync may each have
// reached the disk or not, in any combination. Every state must open with the
// old values or the new ones, never a mix and never nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/unit/support/TempDir.h"

namespace {

using engine::SettingsStore;
using Values = std::map<std::string, std::string>;

// One recorded change to the folder or sync of it. Name changes use the names, writes use inode,
// offset and bytes, and a file sync needs only the inode. Unused fields keep their defaults, with
// -1 for no inode.
struct Op {
    enum Kind { Create, Write, SyncFile, SyncFolder, Link, Rename, Unlink };
    Op(Kind k, std::string a = {}, std::string b = {}, int node = -1, size_t at = 0,
       std::string data = {})
        : kind(k),
          from(std::move(a)),
          to(std::move(b)),
          inode(node),
          offset(at),
          bytes(std::move(data)) {}
    // Name changes become durable through a folder sync, while writes need a sync of their own
    // file, so the two groups are judged separately.
    bool isNameChange() const {
        return kind == Create || kind == Link || kind == Rename || kind == Unlink;
    }

    Kind kind;
    std::string from, to;  // names in the folder
    int inode;
    size_t offset;
    std::string bytes;
};

// Strings in `strace -xx` output: every byte as \xNN.
std::vector<std::string> quotedStrings(const std::string& line) {
    std::vector<std::string> out;
    // After each string i rests on its closing quote, so the next search starts beyond it. For
    // example, "\x61\x62" in the trace yields the two characters ab.
    for (size_t i = line.find('"'); i != std::string::npos; i = line.find('"', i + 1)) {
        std::string text;
        size_t j = i + 1;
        while (j + 3 < line.size() && line[j] == '\\' && line[j + 1] == 'x') {
            text.push_back(static_cast<char>(std::stoi(line.substr(j + 2, 2), nullptr, 16)));
            j += 4;
        }
        out.push_back(text);
        i = j;
    }
    return out;
}

// The folder's state changes, in order. `names` starts with the files there
// before the flush, one inode each.
class TraceReader {
  public:
    // New files are numbered from 1000, which keeps them apart from the small numbers given to the
    // files that were there before the flush.
    TraceReader(std::string folder, std::map<std::string, int> names)
        : folder_(std::move(folder)), names_(std::move(names)), nextInode_(1000) {}

    std::vector<Op> read(std::istream& trace) {
        for (std::string line; std::getline(trace, line);) take(line);
        return ops_;
    }

  private:
    // The name inside the folder, or empty for a path elsewhere.
    std::optional<std::string> inFolder(const std::string& path) const {
        // The folder itself gives an empty name, which is not the same as nullopt for a path
        // elsewhere. The slash in the next test keeps a sibling such as "save2" from matching
        // "save".
        if (path == folder_) return std::string();
        if (path.rfind(folder_ + "/", 0) != 0) return std::nullopt;
        return path.substr(folder_.size() + 1);
    }

    void take(const std::string& line) {
        // strace pads short calls: "fsync(3)          = 0".
        const size_t open = line.find('('), equals = line.rfind(" = ");
        // The last " = " is the one before the result, because string arguments are printed as hex
        // escapes and cannot contain it. Lines without a call or a result are skipped.
        if (open == std::string::npos || equals == std::string::npos) return;
        const std::string call = line.substr(0, open);
        const long result = std::strtol(line.c_str() + equals + 3, nullptr, 10);
        // A failed call changed nothing on disk, so it leaves no operation behind.
        if (result < 0) return;
        const auto strings = quotedStrings(line);
        // Meaningful only for calls whose first argument is a descriptor. For openat it parses a
        // word such as AT_FDCWD and gives 0, which that branch ignores.
        const int fd = std::atoi(line.c_str() + open + 1);
        if (call == "openat" && !strings.empty()) {
            auto name = inFolder(strings[0]);
            // The descriptor stays unknown, so later writes and syncs through it are ignored as
            // well.
            if (!name) return;
            if (name->empty()) {
                fds_[result] = -2;  // the folder
            } else if (line.find("O_CREAT") != std::string::npos && !names_.count(*name)) {
                names_[*name] = nextInode_;
                // O_CREAT on a name that already exists creates nothing, so only a new name is
                // recorded as Create, with a fresh inode that the descriptor then refers to.
                ops_.emplace_back(Op::Create, *name, "", nextInode_++);
                fds_[result] = names_[*name];
            } else if (names_.count(*name)) {
                fds_[result] = names_[*name];
            }
            offsets_[result] = 0;
        } else if (call == "write" && fds_.count(fd) && fds_[fd] >= 0 && !strings.empty()) {
            // The result of write is the number of bytes taken, so a short write records just that
            // prefix. The offset then advances by the same amount, which places the next write
            // directly after it.
            const std::string written = strings[0].substr(0, static_cast<size_t>(result));
            ops_.emplace_back(Op::Write, "", "", fds_[fd], offsets_[fd], written);
            offsets_[fd] += written.size();
        } else if ((call == "fsync" || call == "fdatasync") && fds_.count(fd)) {
            if (fds_[fd] == -2)
                ops_.emplace_back(Op::SyncFolder);
            else
                ops_.emplace_back(Op::SyncFile, "", "", fds_[fd]);
        } else if (call == "close") {
            // The kernel reuses descriptor numbers, so a closed one must be forgotten before it
            // can stand for another file.
            fds_.erase(fd);
        } else if ((call == "rename" || call == "renameat" || call == "renameat2" ||
                    call == "link" || call == "linkat") &&
                   strings.size() == 2) {
            auto from = inFolder(strings[0]), to = inFolder(strings[1]);
            if (!from || !to || !names_.count(*from)) return;
            const bool rename = call.rfind("rename", 0) == 0;
            ops_.emplace_back(rename ? Op::Rename : Op::Link, *from, *to);
            // The target name takes over the inode, so later opens of it reach the same contents.
            // A link keeps the source name as well, a rename drops it.
            names_[*to] = names_[*from];
            if (rename) names_.erase(*from);
        } else if ((call == "unlink" || call == "unlinkat") && strings.size() == 1) {
            auto name = inFolder(strings[0]);
            if (!name) return;
            ops_.emplace_back(Op::Unlink, *name);
            names_.erase(*name);
        }
    }

    std::string folder_;
    std::map<std::string, int> names_;
    int nextInode_;
    std::map<long, int> fds_;  // fd -> inode; -2 for the folder
    std::map<long, size_t> offsets_;
    std::vector<Op> ops_;
};

// What a write that was not made durable left behind.
enum class Torn { Lost, Whole, FirstHalf, Zeros };
constexpr Torn kTornWays[] = {Torn::Lost, Torn::Whole, Torn::FirstHalf, Torn::Zeros};

// A model of the folder after a crash. Names map to inodes and inodes to contents, so a file's
// bytes survive a rename and a lost name does not disturb the data behind it.
struct Disk {
    std::map<std::string, int> names;
    std::map<int, std::string> contents;

    void apply(const Op& op, Torn torn = Torn::Whole) {
        switch (op.kind) {
            case Op::Create:
                names[op.from] = op.inode;
                contents.try_emplace(op.inode);
                break;
            case Op::Link:
                // Like the real call, a link does nothing when the target exists. The source may
                // be missing because the operation that made it did not reach the disk, and then
                // there is nothing to link.
                if (names.count(op.from) && !names.count(op.to)) names[op.to] = names[op.from];
                break;
            case Op::Rename:
                // A source that never reached the disk leaves the target as it was.
                if (names.count(op.from)) {
                    names[op.to] = names[op.from];
                    names.erase(op.from);
                }
                break;
            case Op::Unlink:
                names.erase(op.from);
                break;
            case Op::Write: {
                if (torn == Torn::Lost) break;
                std::string bytes = op.bytes;
                // The half is rounded down, so a write of 5 bytes leaves 2.
                if (torn == Torn::FirstHalf) bytes.resize(bytes.size() / 2);
                if (torn == Torn::Zeros) bytes.assign(bytes.size(), '\0');
                std::string& content = contents[op.inode];
                // Growing the file fills any gap with zero bytes. If a first write of 4 bytes was
                // lost and a second of 3 bytes at offset 4 survived, the file holds 4 zeros and
                // then those 3 bytes.
                if (content.size() < op.offset + bytes.size())
                    content.resize(op.offset + bytes.size());
                content.replace(op.offset, bytes.size(), bytes);
                break;
            }
            case Op::SyncFile:
            case Op::SyncFolder:
                break;
        }
    }

    void writeTo(const std::string& folder) const {
        // The folder is emptied first so that no file from the previous state leaks into this one.
        // Names sharing an inode become separate files with equal contents.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& [name, inode] : names) {
            auto it = contents.find(inode);
            testing_support::writeFile(folder + "/" + name, it == contents.end() ? "" : it->second);
        }
    }
};

// Whether op i (before the crash at `cut`) was made durable by a later sync.
bool durable(const std::vector<Op>& ops, size_t i, size_t cut) {
    // Only syncs after the operation and before the crash count. Syncing a file does not make its
    // name durable, and syncing the folder does not make file contents durable.
    for (size_t j = i + 1; j < cut; ++j) {
        if (ops[i].isNameChange() && ops[j].kind == Op::SyncFolder) return true;
        if (ops[i].kind == Op::Write && ops[j].kind == Op::SyncFile && ops[j].inode == ops[i].inode)
            return true;
    }
    return false;
}

Values valuesOf(const std::string& version) {
    Values v{{"version", version}};
    // Every value carries the version, so one stale entry shows: "gems=old" beside version "new"
    // equals neither the old map nor the new one.
    for (const char* key : {"gems", "kills", "mission"}) v[key] = std::string(key) + "=" + version;
    return v;
}

TEST(FlushCrashStates, EveryCrashStateOfAFlushOpensWithTheOldOrTheNewValues) {
    if (std::string(TA_STRACE).find("NOTFOUND") != std::string::npos) GTEST_SKIP() << "no strace";
    testing_support::TempDir dir;
    const std::string folder = dir.file("save");
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + SettingsStore::kFileName;
    // Two flushes come first, so the recorded one replaces a file that has itself been replaced.
    // Falling back as far as "older" counts as a failure, since only "old" and "new" are accepted.
    for (const char* version : {"older", "old"}) {
        SettingsStore store;
        store.open(file);
        for (const auto& [key, value] : valuesOf(version)) store.setString(key, value);
        ASSERT_TRUE(store.flush());
    }
    Disk before;
    std::map<std::string, int> inodes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The right side is evaluated before the new entry is inserted, so the files are numbered
        // 0, 1, 2 and so on.
        inodes[name] = static_cast<int>(inodes.size());
        before.names[name] = inodes[name];
        before.contents[inodes[name]] = testing_support::readFile(entry.path().string());
    }

    const std::string trace = dir.file("flush.trace");
    // A sanitized build's leak check refuses to run under a tracer.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(TA_STRACE) +
                                " -qq -xx -s 1000000 -o " + trace +
                                " -e trace=openat,write,fsync,fdatasync,close,rename,renameat,"
                                "renameat2,link,linkat,unlink,unlinkat " TA_FLUSH_ONCE " " +
                                file + " new 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "strace cannot trace here";
    std::istringstream text(testing_support::readFile(trace));
    // The reader starts from the same inode numbers as the model in before, so a write to an
    // existing file lands in that file's contents.
    const std::vector<Op> ops = TraceReader(folder, inodes).read(text);
    // The flush as recorded: a synced temporary renamed over the file, then the folder synced.
    ASSERT_TRUE(
        std::any_of(ops.begin(), ops.end(), [](const Op& op) { return op.kind == Op::Rename; }));
    // With the folder sync last, no name is in doubt once the whole flush has run.
    ASSERT_EQ(ops.back().kind, Op::SyncFolder);

    const Values oldValues = valuesOf("old"), newValues = valuesOf("new");
    const std::string scratch = dir.file("state");
    engine::setLogLevel(engine::LogLevel::Off);  // thousands of restores are expected
    int tried = 0, recovered = 0;
    std::vector<std::string> failures;
    // The crash falls before operation cut: 0 means nothing happened yet, and ops.size() means
    // that the flush had finished.
    for (size_t cut = 0; cut <= ops.size(); ++cut) {
        std::vector<size_t> namesInDoubt, writesInDoubt;
        for (size_t i = 0; i < cut; ++i) {
            if (durable(ops, i, cut)) continue;
            if (ops[i].isNameChange()) namesInDoubt.push_back(i);
            if (ops[i].kind == Op::Write) writesInDoubt.push_back(i);
        }
        // Each doubtful name is there or not and each doubtful write ends in one of four ways. Two
        // names and one write give 4 masks times 4 outcomes, 16 states for that crash point.
        size_t tornCombinations = 1;
        for (size_t w = 0; w < writesInDoubt.size(); ++w) tornCombinations *= 4;
        for (size_t mask = 0; mask < (size_t{1} << namesInDoubt.size()); ++mask) {
            for (size_t tornIndex = 0; tornIndex < tornCombinations; ++tornIndex) {
                Disk disk = before;
                // tornIndex is read as a base 4 number with one digit for each doubtful write.
                // With two writes, 6 gives digit 2 (FirstHalf) for the first and digit 1 (Whole)
                // for the second.
                size_t nameBit = 0, writeDigit = tornIndex;
                for (size_t i = 0; i < cut; ++i) {
                    const Op& op = ops[i];
                    if (durable(ops, i, cut)) {
                        disk.apply(op);
                    } else if (op.isNameChange()) {
                        // The bit advances whether or not the change is applied, so bits stay
                        // matched to names. With two names, mask 2 drops the first change and
                        // keeps the second.
                        if (mask & (size_t{1} << nameBit++)) disk.apply(op);
                    } else if (op.kind == Op::Write) {
                        disk.apply(op, kTornWays[writeDigit % 4]);
                        writeDigit /= 4;
                    }
                }
                disk.writeTo(scratch);
                SettingsStore store;
                const auto opened = store.open(scratch + "/" + SettingsStore::kFileName);
                Values values;
                for (const std::string& key : store.keys()) values[key] = store.getString(key);
                ++tried;
                // Opening from the backup counts as recovery, but an open that falls back to no
                // data does not, whatever values the store then holds.
                const bool readBack = opened == SettingsStore::OpenResult::Loaded ||
                                      opened == SettingsStore::OpenResult::FromBackup;
                if (readBack && (values == oldValues || values == newValues)) {
                    ++recovered;
                } else if (failures.size() < 5) {
                    failures.push_back("crash after op " + std::to_string(cut) + ", names mask " +
                                       std::to_string(mask) + ", torn " +
                                       std::to_string(tornIndex) + ": version '" +
                                       store.getString("version") + "'");
                }
            }
        }
    }
    engine::setLogLevel(engine::LogLevel::Info);
    std::printf("crash states of one flush (%zu recorded calls): %d tried, %d recovered\n",
                ops.size(), tried, recovered);
    EXPECT_EQ(recovered, tried);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace
