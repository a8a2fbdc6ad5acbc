/*
 * Turns float colours into bytes, clamping each channel to 0..1 first.
 */
#include "engine/base/Color.h"

#include <algorithm>

namespace engine {

static uint8_t toByte(float v) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, not 127.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color4B Color4F::toBytes() const {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

}  // namespace engine
