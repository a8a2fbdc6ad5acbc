// The settings file: any bytes are either a whole valid file or rejected, and a
// file that decodes encodes to one that decodes to the same values.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, std::string> values;
    if (!engine::SettingsStore::decode({reinterpret_cast<const char*>(data), size}, values))
        return 0;
    std::map<std::string, std::string> again;
    if (!engine::SettingsStore::decode(engine::SettingsStore::encode(values), again) ||
        again != values)
        std::abort();
    return 0;
}
