#include "engine/scene/Layer.h"

#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().designSize());
}

ColorLayer* ColorLayer::create(Color4B color) {
    return makeAutoreleased<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    ColorLayer* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

ColorLayer::ColorLayer(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const RenderState& state) {
    Size s = contentSize();
    const AffineTransform& t = state.transform;
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({s.width, s.height}),
                       t.apply({0, s.height})};
    renderer.fillQuad(corners, {state.color.r, state.color.g, state.color.b, state.opacity});
}

}  // namespace engine
