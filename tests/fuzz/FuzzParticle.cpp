// A particle file: the property list, then the emitter settings read from it.
#include <cstdint>
#include <string_view>

#include "engine/scene/ParticleConfig.h"
#include "engine/scene/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PropertyList plist;
    if (!engine::PropertyList::parse({reinterpret_cast<const char*>(data), size}, plist)) return 0;
    engine::ParticleConfig config;
    engine::ParticleConfig::fromPropertyList(plist, config);
    return 0;
}
