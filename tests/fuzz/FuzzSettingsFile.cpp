// The settings file: any bytes are either a whole valid file or rejected, and a
// file that decodes encodes to one that decodes to the same values. Random
// bytes almost never carry the right checksum, so each input is also tried as
// a body with its checksum put right: that is what reaches the entry parser.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/SettingsStore.h"

namespace {

uint64_t fnv1a64(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

void check(std::string_view bytes) {
    std::map<std::string, std::string> values;
    if (!engine::SettingsStore::decode(bytes, values)) return;
    std::map<std::string, std::string> again;
    if (!engine::SettingsStore::decode(engine::SettingsStore::encode(values), again) ||
        again != values)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    check(raw);
    std::string fixed(raw);
    const uint64_t sum = fnv1a64(fixed);
    for (int i = 0; i < 8; ++i) fixed.push_back(static_cast<char>((sum >> (8 * i)) & 0xFF));
    check(fixed);
    return 0;
}
