// Opening the store on a file and a backup made of any bytes (the input split
// in two at its first byte's share), each with its checksum put right half the
// time: the store loads what decodes, main file first, never aborts, and what
// it holds after a flush is what a second open reads.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

uint64_t fnv1a64(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string withChecksum(std::string bytes) {
    const uint64_t sum = fnv1a64(bytes);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((sum >> (8 * i)) & 0xFF));
    return bytes;
}

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> valuesOf(const engine::SettingsStore& store) {
    std::map<std::string, std::string> out;
    for (const std::string& key : store.keys()) out[key] = store.getString(key);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const fs::path dir =
        fs::temp_directory_path() / ("fuzz-settings-open-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / engine::SettingsStore::kFileName).string();

    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = rest.size() * data[0] / 256;
    std::string main(rest.substr(0, split)), backup(rest.substr(split));
    if (data[0] & 1) main = withChecksum(main);
    if (data[0] & 2) backup = withChecksum(backup);
    write(file, main);
    write(engine::SettingsStore::backupPath(file), backup);

    std::map<std::string, std::string> fromMain, fromBackup;
    const bool mainDecodes = engine::SettingsStore::decode(main, fromMain);
    const bool backupDecodes = engine::SettingsStore::decode(backup, fromBackup);

    engine::SettingsStore store;
    using Result = engine::SettingsStore::OpenResult;
    const Result result = store.open(file);
    const auto values = valuesOf(store);
    if (mainDecodes && (result != Result::Loaded || values != fromMain)) std::abort();
    if (!mainDecodes && backupDecodes && (result != Result::FromBackup || values != fromBackup))
        std::abort();
    if (!mainDecodes && !backupDecodes && (result != Result::Fresh || !values.empty()))
        std::abort();

    store.setString("fuzz", "1");
    if (!store.flush()) std::abort();
    engine::SettingsStore again;
    if (again.open(file) != Result::Loaded || valuesOf(again) != valuesOf(store)) std::abort();
    fs::remove_all(dir);
    return 0;
}
