#pragma once
// A line or box of TTF text, UTF-8 with Chinese. Given box dimensions the
// text wraps inside the box (LineBreaker says where) and is aligned
// horizontally and vertically in it; without, the label is as big as its
// text. Colour and scale are the node's. The text is
// rasterised once into a texture and again only when text, font, size, box
// or alignment change.
//
// Font names: "Arial-BoldMT" and "Arial" (and any unknown name) are the
// bundled Latin-and-Chinese face, bold for the former; names ending in .ttf,
// .ttc or .otf are font files under the asset root.

#include <string>

#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

class Label : public Node {
  public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         Size dimensions = {}, TextAlignment alignment = TextAlignment::Center,
                         VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(const std::string& fontName);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);
    VerticalTextAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);

    // The rasterised text; null while empty or with no renderer.
    Texture* texture() const { return texture_.get(); }
    // How many times the text was rasterised, to show it is cached.
    int rasterCount() const { return rasterCount_; }

    // The face a font name and size stand for.
    static FontFace faceFor(const std::string& fontName, float fontSize);

    void draw(Renderer& renderer, const RenderState& state) override;

    Label() { setAnchorPoint({0.5f, 0.5f}); }

  private:
    void rebuild();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    Ptr<Texture> texture_;
    int rasterCount_ = 0;
};

}  // namespace engine
