/*
 * Takes the resident page count, the second field of /proc/self/statm, and scales it by the page
 * size: 500 pages of 4096 bytes give 2000.
 */
#include "engine/platform/ProcessMemory.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

size_t residentKilobytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%lu %lu", &size, &resident) == 2;
    std::fclose(statm);
    const long page = ::sysconf(_SC_PAGESIZE);
    return read && page > 0 ? resident * static_cast<size_t>(page) / 1024 : 0;
}

}  // namespace engine
