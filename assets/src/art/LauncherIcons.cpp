#include "art/LauncherIcons.h"

#include <cmath>
#include <string>

#include "art/AppIcon.h"

namespace gen::art {

namespace {

struct Density {
    const char* name;
    double scale;  // pixels per dp
};
constexpr Density kDensities[] = {
    {"mdpi", 1}, {"hdpi", 1.5}, {"xhdpi", 2}, {"xxhdpi", 3}, {"xxxhdpi", 4},
};

constexpr double kLegacyDp = 48;    // a launcher icon before adaptive icons
constexpr double kLayerDp = 108;    // an adaptive icon's layer
constexpr double kSafeZoneDp = 66;  // the middle of a layer no launcher's mask cuts
constexpr double kShownDp = 72;     // the part of a layer a launcher's mask may show

// The emblem within the safe zone, so that a round mask keeps all of it.
void foreground(cairo_t* cr, double w, double h) {
    const double side = w * kSafeZoneDp / kLayerDp;
    cairo_save(cr);
    cairo_translate(cr, (w - side) / 2, (h - side) / 2);
    appIconEmblem(cr, side, side * h / w);
    cairo_restore(cr);
}

enum class Mask { Round, RoundedSquare };

// The adaptive icon's middle kShownDp under `mask`, drawn into a w x h box.
DrawFn masked(Mask mask) {
    return [mask](cairo_t* cr, double w, double h) {
        if (mask == Mask::Round) {
            cairo_arc(cr, w / 2, h / 2, w / 2, 0, 2 * M_PI);
        } else {
            const double r = w * 0.22;
            cairo_new_sub_path(cr);
            cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
            cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
            cairo_arc(cr, r, h - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
        }
        cairo_clip(cr);
        const double layer = w * kLayerDp / kShownDp;
        cairo_translate(cr, -(layer - w) / 2, -(layer - h) / 2);
        appIconSteel(cr, layer, layer);
        foreground(cr, layer, layer);
    };
}

}  // namespace

std::vector<ImagePlan> launcherIconPreviews() {
    std::vector<ImagePlan> previews;
    for (const Density& d : kDensities) {
        const int legacy = static_cast<int>(kLegacyDp * d.scale);
        const int shown = static_cast<int>(kShownDp * d.scale);
        const std::string name = d.name;
        previews.push_back({name + " ic_launcher", legacy, legacy, appIconDrawing()});
        previews.push_back({name + " adaptive, round", shown, shown, masked(Mask::Round)});
        previews.push_back(
            {name + " adaptive, rounded square", shown, shown, masked(Mask::RoundedSquare)});
    }
    return previews;
}

std::vector<ImagePlan> launcherIconImages() {
    std::vector<ImagePlan> icons;
    for (const Density& d : kDensities) {
        const int legacy = static_cast<int>(kLegacyDp * d.scale);
        const int layer = static_cast<int>(kLayerDp * d.scale);
        const std::string folder = std::string("mipmap-") + d.name + "/";
        icons.push_back({folder + "ic_launcher.png", legacy, legacy, appIconDrawing()});
        icons.push_back({folder + "ic_launcher_foreground.png", layer, layer, foreground});
        icons.push_back({folder + "ic_launcher_background.png", layer, layer, appIconSteel});
    }
    return icons;
}

}  // namespace gen::art
