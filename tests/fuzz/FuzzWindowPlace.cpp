// window.txt: any bytes give no place or a sensible one, and a place that was
// read is written back and read again as the same place.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/desktop/WindowPlacement.h"

namespace {

std::string scratchFile() {
    static const std::string file =
        (std::filesystem::temp_directory_path() / ("fuzz-window-" + std::to_string(::getpid())))
            .string();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = scratchFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto place = host::loadWindowPlace(file);
    if (place) {
        if (!host::saveWindowPlace(file, *place)) std::abort();
        const auto again = host::loadWindowPlace(file);
        if (!again || !(*again == *place)) std::abort();
    }
    std::filesystem::remove(file);
    return 0;
}
