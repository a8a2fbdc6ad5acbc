// Buttons of "img/allBt": plates for the game's TTF labels in their normal, pressed,
// selected and disabled frames, the icon buttons (close, back, options, page arrow), the
// pause plate, the sound sliders and the shared boxes.
#include <cmath>

#include "art/Families.h"
#include "art/UiKit.h"
#include "art/Vehicle.h"

namespace gen::art {

namespace {

FramePlan plate(const std::string& base, int suffix, int w, int h, ButtonStyle style) {
    State s = stateOf(suffix);
    return {base + "_" + std::to_string(suffix) + ".png", w, h,
            [s, style](cairo_t* cr, double fw, double fh) { buttonPlate(cr, fw, fh, s, style); }};
}

void roundButton(cairo_t* cr, double w, double h, State s, Rgb body) {
    double r = std::min(w, h) / 2 - 2, cx = w / 2, cy = h / 2 + (s == State::Pressed ? 1 : 0);
    circle(cr, w / 2 + 1, h / 2 + 2, r);
    fillPath(cr, {0, 0, 0}, 0.4);
    Rgb b = s == State::Pressed ? darker(body, 0.25) : body;
    circle(cr, cx, cy, r);
    Pattern p = radialAt(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r,
                         {{0, lighter(b, 0.4)}, {0.7, b}, {1, darker(b, 0.4)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, s == State::Pressed ? rgb(109, 207, 246) : rgb(214, 180, 110), 2);
}

void closeIcon(cairo_t* cr, double w, double h, State s) {
    roundButton(cr, w, h, s, rgb(150, 40, 36));
    double cx = w / 2, cy = h / 2 + (s == State::Pressed ? 1 : 0), k = w * 0.17;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - k, cy - k);
    cairo_line_to(cr, cx + k, cy + k);
    cairo_move_to(cr, cx + k, cy - k);
    cairo_line_to(cr, cx - k, cy + k);
    strokePath(cr, {1, 1, 1}, w * 0.09);
}

void backIcon(cairo_t* cr, double w, double h, State s) {
    ButtonStyle st;
    st.corner = 10;
    buttonPlate(cr, w, h, s, st);
    double cy = h / 2 - 1 + (s == State::Pressed ? 1.5 : 0), cx = w / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // curved return arrow
    cairo_arc(cr, cx + 2, cy + 2, h * 0.2, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, cx - w * 0.12, cy + 2 + h * 0.2);
    strokePath(cr, rgb(240, 210, 165), 4.5);
    cairo_move_to(cr, cx - w * 0.22, cy - h * 0.2 + 2);
    cairo_line_to(cr, cx - w * 0.06, cy - h * 0.34 + 2);
    cairo_line_to(cr, cx - w * 0.06, cy - h * 0.06 + 2);
    cairo_close_path(cr);
    fillPath(cr, rgb(240, 210, 165));
    cairo_move_to(cr, cx - w * 0.06, cy - h * 0.2 + 2);
    cairo_line_to(cr, cx + 2, cy - h * 0.2 + 2);
    strokePath(cr, rgb(240, 210, 165), 4.5);
}

void gearIcon(cairo_t* cr, double w, double h, State s) {
    roundButton(cr, w, h, s, rgb(40, 62, 90));
    double cx = w / 2, cy = h / 2 + (s == State::Pressed ? 1 : 0), r = w * 0.27;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 16; ++i) {
        double a0 = i * M_PI / 8, rr = (i % 2 == 0) ? r * 1.22 : r * 0.95;
        cairo_arc(cr, cx, cy, rr, a0 - M_PI / 16, a0 + M_PI / 16);
    }
    cairo_close_path(cr);
    circle(cr, cx, cy, r * 0.42);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillPath(cr, s == State::Pressed ? rgb(109, 207, 246) : rgb(240, 210, 165));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The page arrow is centred 9.6 points in from a screen edge (one side, then
// the other after a page flip): its tab is drawn as a slim strip down the
// middle of the picture, so all of it shows; the clear sides still take taps.
void arrowButton(cairo_t* cr, double fullW, double h, State s) {
    constexpr double kTabWidth = 16;
    cairo_translate(cr, (fullW - kTabWidth) / 2, 0);
    const double w = kTabWidth;
    ButtonStyle st;
    st.corner = 5;
    buttonPlate(cr, w, h, s, st);
    Rgb c = s == State::Disabled  ? rgb(110, 110, 110)
            : s == State::Pressed ? rgb(109, 207, 246)
                                  : rgb(240, 210, 165);
    double cx = w / 2, cy = h / 2 - 1;
    for (int i = 0; i < 2; ++i) {
        double y = cy + (i - 0.5) * h * 0.28;
        polygon(cr,
                {{cx - w * 0.28, y - h * 0.09}, {cx + w * 0.32, y}, {cx - w * 0.28, y + h * 0.09}});
        fillPath(cr, c, i == 0 ? 0.7 : 1.0);
    }
}

void sliderTrack(cairo_t* cr, double w, double h, bool filled) {
    roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    if (filled) {
        Pattern p = linear(
            0, 0, 0, h, {{0, rgb(140, 240, 255)}, {0.5, rgb(40, 170, 230)}, {1, rgb(20, 90, 150)}});
        setSource(cr, p);
    } else {
        Pattern p = linear(0, 0, 0, h, {{0, rgb(10, 14, 20)}, {1, rgb(50, 58, 70)}});
        setSource(cr, p);
    }
    cairo_fill_preserve(cr);
    strokePath(cr, filled ? rgb(180, 250, 255) : rgb(120, 110, 90), 1.5);
}

void sliderThumb(cairo_t* cr, double w, double h) {
    double r = w / 2 - 2;
    circle(cr, w / 2 + 1, h / 2 + 2, r);
    fillPath(cr, {0, 0, 0}, 0.4);
    circle(cr, w / 2, h / 2, r);
    Pattern p =
        radialAt(w * 0.4, h * 0.35, 1, w / 2, h / 2, r,
                 {{0, rgb(255, 250, 230)}, {0.6, rgb(220, 190, 130)}, {1, rgb(120, 90, 50)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(80, 60, 30), 1.5);
    circle(cr, w / 2, h / 2, r * 0.35);
    fillPath(cr, rgb(60, 160, 220));
}

// The maker's mark: a shield in the UI kit's navy and gold, a star over two chevrons
// pointing up (the ascent), and the name beside it.
void quarnLogo(cairo_t* cr, double w, double h) {
    const double s = h - 2, x0 = 1, y0 = 1, cx = x0 + s / 2;
    auto shield = [&](double inset) {
        const double l = x0 + inset, r = x0 + s - inset, t = y0 + inset, b = y0 + s - inset;
        cairo_new_path(cr);
        cairo_move_to(cr, l, t + s * 0.12);
        cairo_line_to(cr, cx, t);
        cairo_line_to(cr, r, t + s * 0.12);
        cairo_line_to(cr, r, t + s * 0.5);
        cairo_curve_to(cr, r, b - s * 0.22, cx + s * 0.2, b - s * 0.08, cx, b);
        cairo_curve_to(cr, cx - s * 0.2, b - s * 0.08, l, b - s * 0.22, l, t + s * 0.5);
        cairo_close_path(cr);
    };
    shield(0);
    Pattern rim = linear(0, 0, 0, h, {{0, rgb(250, 220, 140)}, {1, rgb(150, 110, 50)}});
    setSource(cr, rim);
    cairo_fill(cr);
    shield(s * 0.07);
    Pattern field = linear(0, 0, 0, h, {{0, rgb(60, 92, 136)}, {1, rgb(16, 28, 48)}});
    setSource(cr, field);
    cairo_fill(cr);
    const Rgb gold = rgb(244, 212, 150);
    star(cr, cx, y0 + s * 0.3, s * 0.15, s * 0.065, 5, -M_PI / 2);
    fillPath(cr, gold);
    for (int i = 0; i < 2; ++i) {
        double y = y0 + s * (0.6 + i * 0.17);
        cairo_move_to(cr, cx - s * 0.24, y + s * 0.08);
        cairo_line_to(cr, cx, y - s * 0.05);
        cairo_line_to(cr, cx + s * 0.24, y + s * 0.08);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        strokePath(cr, gold, s * 0.075);
    }
    cairo_save(cr);  // a sheen over the top of the field
    shield(s * 0.07);
    cairo_clip(cr);
    Pattern sheen = linear(0, y0, 0, y0 + s * 0.45, {{0, {1, 1, 1}, 0.3}, {1, {1, 1, 1}, 0}});
    setSource(cr, sheen);
    ellipse(cr, cx, y0, s * 0.6, s * 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    text(cr, "TANK ASCENT", h + 6, h * 0.48, h * 0.34, rgb(240, 210, 165), Align::Left);
    text(cr, "battle works", h + 6, h * 0.84, h * 0.26, rgb(150, 170, 190), Align::Left);
    (void)w;
}

}  // namespace

std::vector<FramePlan> panelFrames() {
    return {
        {"numBackground.png", 300, 52,
         [](cairo_t* cr, double w, double h) {
             // Nearly opaque: tips and panels lie over busy screens, and text on text does not
             // read.
             panel(cr, w, h, rgb(14, 24, 34), 0.96, rgb(90, 120, 140), 14);
         }},
        {"icon_tipBox.png", 90, 90,
         [](cairo_t* cr, double w, double h) {
             // Everything stays inside the rounded outline: the nine-slice keeps the corners
             // as they are, so anything in them would show as a square at every corner.
             roundRect(cr, 4, 4, w - 8, h - 8, 16);
             strokePath(cr, rgb(255, 240, 80), 7, 0.3);
             roundRect(cr, 4, 4, w - 8, h - 8, 16);
             strokePath(cr, rgb(255, 240, 120), 3);
             roundRect(cr, 7, 7, w - 14, h - 14, 13);
             strokePath(cr, rgb(255, 255, 210), 1, 0.7);
         }},
        {"icon_arrow.png", 44, 56,
         [](cairo_t* cr, double w, double h) {
             // points down at rotation 0: it stands above what it shows
             polygon(cr, {{w * 0.3, 2},
                          {w * 0.7, 2},
                          {w * 0.7, h * 0.48},
                          {w - 2, h * 0.48},
                          {w / 2, h - 2},
                          {2, h * 0.48},
                          {w * 0.3, h * 0.48}});
             Pattern p = linear(0, 0, 0, h, {{0, rgb(255, 250, 150)}, {1, rgb(255, 170, 20)}});
             setSource(cr, p);
             cairo_fill_preserve(cr);
             strokePath(cr, rgb(120, 60, 0), 2);
         }},
        {"logo_quarn.png", 170, 40, quarnLogo},
    };
}

std::vector<FramePlan> buttonFrames() {
    std::vector<FramePlan> out;
    ButtonStyle main;
    ButtonStyle home{rgb(44, 52, 80), rgb(230, 190, 100), 14};
    ButtonStyle buy{rgb(30, 70, 70), rgb(120, 220, 200), 12};
    ButtonStyle lang{rgb(40, 50, 70), rgb(180, 170, 140), 10};
    ButtonStyle gem{rgb(60, 50, 30), rgb(240, 200, 90), 10};
    ButtonStyle mission{rgb(24, 40, 60), rgb(110, 160, 200), 16};
    ButtonStyle pause{rgb(60, 50, 20), rgb(240, 210, 0), 8};
    for (int s : {0, 1, 4}) out.push_back(plate("bt_main", s, 300, 78, main));
    for (int s : {0, 1}) out.push_back(plate("btA", s, 220, 76, home));
    // A clear margin all round: stretched to 138 x 118 on a support card it
    // stays off the card's rim.
    for (int s : {0, 1}) {
        const State st = stateOf(s);
        out.push_back({"btB_" + std::to_string(s) + ".png", 160, 100,
                       [st, buy](cairo_t* cr, double w, double h) {
                           constexpr double kMargin = 8;
                           cairo_translate(cr, kMargin, kMargin);
                           buttonPlate(cr, w - 2 * kMargin, h - 2 * kMargin, st, buy);
                       }});
    }
    for (int s : {0, 1}) out.push_back(plate("btD", s, 210, 50, lang));
    // Clear margins at the sides: as a medal's button it stays on its card, and
    // stretched as an inner panel it stays inside the window's rim.
    for (int s : {0, 1, 4}) {
        const State st = stateOf(s);
        out.push_back({"bt_buy_gem_" + std::to_string(s) + ".png", 180, 60,
                       [st, gem](cairo_t* cr, double w, double h) {
                           constexpr double kMargin = 16;
                           cairo_translate(cr, kMargin, 0);
                           buttonPlate(cr, w - 2 * kMargin, h, st, gem);
                       }});
    }
    for (int s : {0, 1, 3, 4}) out.push_back(plate("bt_mission", s, 440, 110, mission));
    for (int s : {0, 1}) out.push_back(plate("battle_pause", s, 120, 44, pause));
    for (int s : {0, 1, 4}) {
        State st = stateOf(s);
        out.push_back({"bt_arrow_" + std::to_string(s) + ".png", 44, 104,
                       [st](cairo_t* cr, double w, double h) { arrowButton(cr, w, h, st); }});
    }
    for (int s : {0, 1}) {
        State st = stateOf(s);
        out.push_back({"close_" + std::to_string(s) + ".png", 60, 60,
                       [st](cairo_t* cr, double w, double h) { closeIcon(cr, w, h, st); }});
        out.push_back({"back_" + std::to_string(s) + ".png", 96, 64,
                       [st](cairo_t* cr, double w, double h) { backIcon(cr, w, h, st); }});
        out.push_back({"option_" + std::to_string(s) + ".png", 92, 92,
                       [st](cairo_t* cr, double w, double h) { gearIcon(cr, w, h, st); }});
    }
    // Centred at 0.7 of the window's width, the track is short enough that the
    // knob at full volume stays inside the options window's rim.
    out.push_back({"sound_slider_bg_0.png", 236, 22,
                   [](cairo_t* cr, double w, double h) { sliderTrack(cr, w, h, true); }});
    out.push_back({"sound_slider_bg_1.png", 236, 22,
                   [](cairo_t* cr, double w, double h) { sliderTrack(cr, w, h, false); }});
    out.push_back({"sound_slider_bt_0.png", 36, 36, sliderThumb});
    return out;
}

}  // namespace gen::art
