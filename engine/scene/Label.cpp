/*
 * Turns text into one white texture whose alpha is glyph coverage, then draws it as a quad in the
 * node's colour and opacity. create and the setters store properties and call rebuild, which picks
 * the face, breaks and measures the lines, sets the content size and rasterises; draw just reuses
 * the result. The renderer for rebuilding comes from TextureCache, so a label built while there is
 * none has no texture until a later property change.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/AssetPaths.h"
#include "engine/scene/LineBreaker.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

constexpr const char* kDefaultFont = "fonts/wqy-microhei.ttc";

struct NamedFont {
    const char* name;
    const char* file;
    bool bold;
};
constexpr NamedFont kNamedFonts[] = {
    {"Arial-BoldMT", kDefaultFont, true},
    {"Arial", kDefaultFont, false},
};

bool endsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Glyph coverage of `line` laid onto `into` at (x, y), clipped to it.
void blitCoverage(const Image& line, Image& into, int x, int y) {
    for (int row = 0; row < line.height; ++row) {
        for (int col = 0; col < line.width; ++col) {
            int tx = x + col, ty = y + row;
            if (!into.contains(tx, ty)) continue;
            uint8_t a = line.pixel(col, row).a;
            // Keeps the stronger coverage where glyph images overlap, so a faint edge can't erase
            // a neighbouring line.
            if (a > into.pixel(tx, ty).a) into.setPixel(tx, ty, {255, 255, 255, a});
        }
    }
}

}  // namespace

// The size rounds to whole pixels with a floor of 1: 12.6 gives 13, 0.2 gives 1. Table names need
// an exact match and are the only ones that set bold here.
FontFace Label::faceFor(const std::string& fontName, float fontSize) {
    FontFace face;
    face.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    const NamedFont* named = std::find_if(std::begin(kNamedFonts), std::end(kNamedFonts),
                                          [&](const NamedFont& f) { return fontName == f.name; });
    bool isFile =
        endsWith(fontName, ".ttf") || endsWith(fontName, ".ttc") || endsWith(fontName, ".otf");
    if (named != std::end(kNamedFonts)) {
        face.file = AssetPaths::resolve(named->file);
        face.bold = named->bold;
    } else {
        face.file = AssetPaths::resolve(isFile ? fontName : kDefaultFont);
    }
    return face;
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     Size dimensions, TextAlignment alignment,
                     VerticalTextAlignment verticalAlignment) {
    auto* label = makeAutoreleased<Label>();
    label->text_ = text;
    label->fontName_ = fontName;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->alignment_ = alignment;
    label->verticalAlignment_ = verticalAlignment;
    label->rebuild();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    rebuild();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    rebuild();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    rebuild();
}

void Label::setAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    rebuild();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == verticalAlignment_) return;
    verticalAlignment_ = alignment;
    rebuild();
}

void Label::rebuild() {
    // Dropped first, so an early return below leaves nothing to draw rather than stale text.
    texture_.reset();
    Renderer* r = TextureCache::instance().renderer();
    if (!r) {
        setContentSize(dimensions_);
        return;
    }
    FontFace face = faceFor(fontName_, fontSize_);
    // Rounded up so a fractional box isn't cut short: 200.4 becomes 201, which is also the content
    // width. Zero means no box on that axis.
    int boxW = static_cast<int>(std::ceil(dimensions_.width));
    int boxH = static_cast<int>(std::ceil(dimensions_.height));
    std::vector<std::string> lines =
        LineBreaker::lines(text_, boxW, [&](std::string_view s) { return r->textWidth(face, s); });
    int lineHeight = r->lineHeight(face);
    int textW = 0;
    for (const auto& line : lines) textW = std::max(textW, r->textWidth(face, line));
    int textH = lineHeight * static_cast<int>(lines.size());
    // Each axis falls back to the text's own size separately, so a box with only a width wraps and
    // grows in height.
    int w = boxW > 0 ? boxW : textW, h = boxH > 0 ? boxH : textH;
    setContentSize({static_cast<float>(w), static_cast<float>(h)});
    // The size is already set: LineBreaker returns one empty line for empty text, so without a box
    // height the label is still one line high.
    if (text_.empty() || w <= 0 || h <= 0) return;

    // Indexed by the enum values, so the order must match the enums in Label.h.
    static constexpr float kVerticalShare[] = {0.0f, 0.5f, 1.0f};    // Top, Center, Bottom
    static constexpr float kHorizontalShare[] = {0.0f, 0.5f, 1.0f};  // Left, Center, Right
    Image image(w, h);
    // The share of spare height that goes above the text: 40 of text in a box of 100 starts at 30
    // when centred. Taller text than box gives a negative start for Center and Bottom, and
    // blitCoverage cuts off what falls outside.
    int y = static_cast<int>((h - textH) * kVerticalShare[static_cast<int>(verticalAlignment_)]);
    for (const auto& line : lines) {
        Image glyphs;
        if (!line.empty() && r->rasterizeText(face, line, glyphs)) {
            int x = static_cast<int>((w - glyphs.width) *
                                     kHorizontalShare[static_cast<int>(alignment_)]);
            blitCoverage(glyphs, image, x, y);
        }
        // Advances for blank lines and failed rasterising too, so the lines below keep their
        // place.
        y += lineHeight;
    }
    texture_ = r->createTexture(image);
    ++rasterCount_;
}

void Label::draw(Renderer& renderer, const RenderState& state) {
    if (!texture_) return;
    Size s = contentSize();
    TexturedQuad quad;
    const Vec2 local[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    // Image rows run down from the top while node space starts at the bottom, so v is flipped.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = state.transform.apply(local[i]);
        quad.texCoords[i] = uv[i];
    }
    quad.color = {state.color.r, state.color.g, state.color.b, state.opacity};
    renderer.drawQuad(texture_.get(), quad, BlendFunc::normal());
}

}  // namespace engine
