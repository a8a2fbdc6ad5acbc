// The desktop icon at the sizes a desktop asks for: the strongest heavy tank,
// its turret on, on a steel badge lit from above, pointing up the field. Its
// layers are drawn apart too, for the Android launcher (LauncherIcons.cpp).
#include "art/AppIcon.h"

#include <algorithm>

#include "art/Families.h"
#include "art/Vehicle.h"
#include "core/Paint.h"
#include "game/art/UnitArt.h"

namespace gen::art {

namespace {

void steelSource(cairo_t* cr, double h) {
    Pattern steel = linear(0, 0, 0, h, {{0, rgb(78, 104, 130)}, {1, rgb(22, 34, 48)}});
    setSource(cr, steel);
}

void badge(cairo_t* cr, double w, double h) {
    const double r = w * 0.18, inset = w * 0.03;
    roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
    steelSource(cr, h);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(230, 180, 70), std::max(1.0, w * 0.035));
}

void appIcon(cairo_t* cr, double w, double h) {
    badge(cr, w, h);
    appIconEmblem(cr, w, h);
}

}  // namespace

void appIconSteel(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    steelSource(cr, h);
    cairo_fill(cr);
}

void appIconEmblem(cairo_t* cr, double w, double h) {
    const std::vector<FramePlan> tanks = tankFrames();
    const FramePlan hull = find(tanks, tankBodyFrame(6, 15));
    const FramePlan turret = find(tanks, *tankGunFrame(6, 15));
    const double fit = 0.78 * std::min(w / hull.w, h / hull.h);
    for (const FramePlan* part : {&hull, &turret}) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, fit, fit);
        cairo_translate(cr, -part->w / 2.0, -part->h / 2.0);
        part->draw(cr, part->w, part->h);
        cairo_restore(cr);
    }
}

DrawFn appIconDrawing() {
    return appIcon;
}

std::vector<ImagePlan> appIconImages() {
    std::vector<ImagePlan> icons;
    for (int side : {48, 64, 128, 256})
        icons.push_back({fmt("icons/tankascent_%d.png", side), side, side, appIcon});
    return icons;
}

}  // namespace gen::art
