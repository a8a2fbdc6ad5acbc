#pragma once
// An image stretched to any size with its corners kept: the cap insets mark
// the centre rectangle (image points, origin at the image's top left); the
// corners keep their size, the edges stretch along one axis and the centre
// along both. Panels and frames of every size come from one small image.

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class NineSliceSprite : public Node {
  public:
    // An empty inset rectangle takes the middle third of the image.
    static NineSliceSprite* create(const std::string& fileName, const Rect& capInsets = {});
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName,
                                                      const Rect& capInsets = {});
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});

    // The size it is drawn at (its content size).
    void setPreferredSize(Size size) { setContentSize(size); }
    Size preferredSize() const { return contentSize(); }
    Size originalSize() const { return image_->textureRect().size; }
    void setCapInsets(const Rect& insets);
    const Rect& capInsets() const { return insets_; }
    BlendFunc blendFunc() const { return image_->blendFunc(); }
    void setBlendFunc(BlendFunc blend) { image_->setBlendFunc(blend); }

    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    explicit NineSliceSprite(Sprite* image);
    static NineSliceSprite* createWithImage(Sprite* image, const Rect& capInsets);

    Ptr<Sprite> image_;  // not a child: only its frame and texture mapping are used
    Rect insets_;
};

}  // namespace engine
