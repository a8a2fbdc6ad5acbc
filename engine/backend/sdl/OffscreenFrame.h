#pragma once
// The headless frame as a host holds it: the offscreen renderer behind the
// engine's Renderer, so the host needs none of SDL's headers.

#include <memory>

#include "engine/backend/Renderer.h"

namespace engine {

// Null (and one log line) if SDL cannot make the surface or the renderer.
std::unique_ptr<Renderer> createOffscreenFrame(int pixelWidth, int pixelHeight);

}  // namespace engine
