// The save-value codec: any text decodes without harm, and whatever it decodes
// to comes back unchanged through an encode and a decode.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string bytes = keloLoadData(text);
    if (keloLoadData(keloSaveData(bytes.data(), bytes.size())) != bytes) std::abort();
    std::strtoll(bytes.c_str(), nullptr, 10);  // as a counter reads it
    return 0;
}
