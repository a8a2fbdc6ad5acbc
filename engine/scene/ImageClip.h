#pragma once
// Cuts a textured quad to the part whose texture coordinates fall inside the
// image ([0, 1] on both axes). A sprite whose rectangle reaches past its image
// (a door sliding out of its frame, a strip scrolled past its end) shows only
// the pixels that exist, and every renderer is handed coordinates it accepts.

#include "engine/base/Geometry.h"

namespace engine {

// `corners` and `texCoords` run bottom-left, bottom-right, top-right, top-left,
// with each texture axis following one pair of sides, as a sprite's quad does.
// Both are narrowed in place; false when no part of the quad is inside.
bool clipToImage(Vec2 corners[4], Vec2 texCoords[4]);

}  // namespace engine
