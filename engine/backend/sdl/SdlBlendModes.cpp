/*
 * Maps a pair of blend factors to an SDL blend mode in three independent ways: a table of built-in
 * modes that match, a table of approximations, and a mode composed from the factors themselves.
 * The two lookups return nothing for a pair they don't list, so a caller can go from exact to
 * custom to near. Whether a renderer accepts the composed mode is not checked here; the caller has
 * to find out by setting it on a texture.
 */
#include "engine/backend/sdl/SdlBlendModes.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

struct KnownBlend {
    BlendFunc func;
    SDL_BlendMode mode;
};
// Pairs SDL implements on every renderer.
constexpr KnownBlend kExactBlends[] = {
    {BlendFunc::normal(), SDL_BLENDMODE_BLEND},
    {BlendFunc::additive(), SDL_BLENDMODE_ADD},
    {BlendFunc::copy(), SDL_BLENDMODE_NONE},
    {{BlendFactor::DstColor, BlendFactor::Zero}, SDL_BLENDMODE_MOD},
    {{BlendFactor::Zero, BlendFactor::SrcColor}, SDL_BLENDMODE_MOD},
};
// Pairs that only differ from a built-in by how they treat premultiplied sources.
constexpr KnownBlend kNearBlends[] = {
    {{BlendFactor::One, BlendFactor::One}, SDL_BLENDMODE_ADD},
    {{BlendFactor::One, BlendFactor::OneMinusSrcAlpha}, SDL_BLENDMODE_BLEND},
    {{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcColor}, SDL_BLENDMODE_BLEND},
    {{BlendFactor::One, BlendFactor::OneMinusSrcColor}, SDL_BLENDMODE_ADD},
};

// The array's length is deduced, so tables of different sizes share one search. The first match
// wins, so a second row with the same pair would never be reached.
template <size_t N>
std::optional<SDL_BlendMode> lookUp(const KnownBlend (&table)[N], BlendFunc blend) {
    auto found = std::find_if(std::begin(table), std::end(table),
                              [&](const KnownBlend& k) { return k.func == blend; });
    if (found == std::end(table)) return std::nullopt;
    return found->mode;
}

SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value without a case above.
    return SDL_BLENDFACTOR_ONE;
}

}  // namespace

std::optional<SDL_BlendMode> exactBlendMode(BlendFunc blend) {
    return lookUp(kExactBlends, blend);
}

// A hit is an approximation: One with OneMinusSrcAlpha becomes BLEND, which weighs the source by
// its alpha once more, so a premultiplied 0.5 at alpha 0.5 contributes 0.25.
std::optional<SDL_BlendMode> nearBlendMode(BlendFunc blend) {
    return lookUp(kNearBlends, blend);
}

SDL_BlendMode customBlendMode(BlendFunc blend) {
    // The result is source times its factor plus destination times its factor. With DstColor and
    // One, colour 0.5 over 0.4 gives 0.5 * 0.4 + 0.4 = 0.6.
    return SDL_ComposeCustomBlendMode(sdlFactor(blend.src), sdlFactor(blend.dst),
                                      SDL_BLENDOPERATION_ADD, sdlFactor(blend.src),
                                      sdlFactor(blend.dst), SDL_BLENDOPERATION_ADD);
}

}  // namespace engine
