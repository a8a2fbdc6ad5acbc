// The Android launcher icons, drawn from the app icon's own layers.
#pragma once

#include <vector>

#include "core/Plan.h"

namespace gen::art {

// mipmap-<density>/ic_launcher.png (the whole icon, for launchers before
// adaptive icons) and ic_launcher_foreground.png / ic_launcher_background.png
// (the adaptive icon's layers), at every density, paths relative to an
// Android resource folder.
std::vector<ImagePlan> launcherIconImages();

// For review: at every density the icon as launchers show it, the old icon and
// the adaptive layers under a round and a rounded-square mask.
std::vector<ImagePlan> launcherIconPreviews();

}  // namespace gen::art
