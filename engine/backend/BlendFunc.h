#pragma once
// How a drawn pixel combines with what is already there: result = source ×
// src factor + destination × dst factor. Textures and vertex colours carry
// straight (not premultiplied) alpha, so normal drawing is (SrcAlpha,
// OneMinusSrcAlpha). The factor values are the ones particle files store.

#include <cstdint>

namespace engine {

enum class BlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor = 769,
    SrcAlpha = 770,
    OneMinusSrcAlpha = 771,
    DstAlpha = 772,
    OneMinusDstAlpha = 773,
    DstColor = 774,
    OneMinusDstColor = 775,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    static constexpr BlendFunc normal() {
        return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    // Replaces what is below, alpha included (the shine sprite's mask).
    static constexpr BlendFunc copy() { return {BlendFactor::One, BlendFactor::Zero}; }
    // Shows the source only where the destination is opaque (the shine streak).
    static constexpr BlendFunc maskedByDestination() {
        return {BlendFactor::DstAlpha, BlendFactor::Zero};
    }
    // From the numeric pair a particle file stores; unknown values read as normal.
    static BlendFunc fromNumbers(int src, int dst) {
        auto known = [](int v) { return v == 0 || v == 1 || (v >= 768 && v <= 775); };
        if (!known(src) || !known(dst)) return normal();
        return {static_cast<BlendFactor>(src), static_cast<BlendFactor>(dst)};
    }
};

}  // namespace engine
