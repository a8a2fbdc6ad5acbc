// Drawing helpers shared by every art family: colours, gradients, rounded shapes, bevels,
// glows, stripes, noise and text. Coordinates are Cairo's (y down); a unit drawing that
// "faces up" has its front at the top of its frame.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace gen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb rgb(int r, int g, int b);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // toward white
Rgb darker(Rgb c, double t);   // toward black
Rgb grey(Rgb c, double t);     // toward its own luminance (desaturate)

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

struct Stop {
    double at;
    Rgb color;
    double alpha = 1.0;
};

// Owning handle for a Cairo pattern, so gradients can be built inline.
class Pattern {
  public:
    explicit Pattern(cairo_pattern_t* p) : p_(p) {}
    ~Pattern() { cairo_pattern_destroy(p_); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    cairo_pattern_t* get() const { return p_; }

  private:
    cairo_pattern_t* p_;
};

Pattern linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
Pattern radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
Pattern radialAt(double fx, double fy, double r0, double cx, double cy, double r1,
                 std::initializer_list<Stop> stops);
void setSource(cairo_t* cr, const Pattern& p);

// Paths (they only build the path; the caller fills or strokes).
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A polygon with chamfered corners (armour plates, military boxes).
void chamfer(cairo_t* cr, double x, double y, double w, double h, double c);

// Filled shapes in one call.
void fillPath(cairo_t* cr, Rgb c, double alpha = 1.0);
void strokePath(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
void fillStroke(cairo_t* cr, Rgb fill, Rgb line, double width);

// A soft glow: radial gradient from `c` at the centre to transparent at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// A bevelled plate: body gradient lit from the top left, a light top edge and a dark rim.
void bevelRect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
               double rim = 1.5);
// Small screw heads.
void rivet(cairo_t* cr, double x, double y, double r, Rgb base);
// Diagonal warning stripes clipped to a rectangle.
void hazard(cairo_t* cr, double x, double y, double w, double h, double band, Rgb a, Rgb b);
// A thin highlight line along the top-left of the current path bounds (gloss).
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);

// Tileable value noise in [0, 1) with integer periods px, py (cells per tile).
double tileNoise(unsigned seed, double x, double y, int px, int py);
// Sum of octaves of tileNoise; x, y in [0, 1) across the tile.
double fbm(unsigned seed, double x, double y, int basePeriod, int octaves);

// Text drawn from the bundled CJK-capable font (same file the game ships), so rendering
// does not depend on the fonts a machine happens to have.
enum class Align { Left, Center, Right };
void setFontFile(const std::string& path);
void textPath(cairo_t* cr, const std::string& utf8, double x, double baseline, double size,
              Align align = Align::Center);
void text(cairo_t* cr, const std::string& utf8, double x, double baseline, double size, Rgb c,
          Align align = Align::Center, double alpha = 1.0);
double textWidth(cairo_t* cr, const std::string& utf8, double size);

}  // namespace gen
