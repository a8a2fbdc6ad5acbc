#pragma once
// Blend pairs as SDL blend modes: the pairs SDL implements on every renderer,
// custom modes where a renderer takes them, and, where it does not, the
// built-in a pair only differs from in how it treats premultiplied sources.

#include <SDL.h>

#include <optional>

#include "engine/backend/BlendFunc.h"

namespace engine {

// The built-in mode that does exactly `blend`, if there is one.
std::optional<SDL_BlendMode> exactBlendMode(BlendFunc blend);
// The built-in mode close enough to `blend` for renderers without custom modes.
std::optional<SDL_BlendMode> nearBlendMode(BlendFunc blend);
// `blend` as a custom mode, colour and alpha alike.
SDL_BlendMode customBlendMode(BlendFunc blend);

}  // namespace engine
