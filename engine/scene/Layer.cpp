/*
 * Ties a layer's touch and back-key settings to the director's dispatchers. The two enable
 * setters, onEnter and onExit go through updateRegistration, which adds or removes the layer
 * according to its flags and whether it is on screen. Priority and swallowing are stored for the
 * next registration and also sent straight to the touch dispatcher. ColorLayer adds a filled
 * rectangle on top of this.
 */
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

// Covers a layer destroyed without onExit, so that no dispatcher is left with a pointer to it.
Layer::~Layer() {
    Director::instance().touchDispatcher().removeHandler(this);
    Director::instance().backKeyDispatcher().removeHandler(this);
}

// onScreen is a parameter because onEnter and onExit call this before Node's own versions run,
// when isRunning() may not match yet. A switched-off handler takes the remove branch even if it
// was never added, so removeHandler has to accept that.
void Layer::updateRegistration(bool onScreen) {
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    if (onScreen && touchEnabled_) {
        touches.addHandler(this, touchPriority_, swallowsTouches_);
    } else {
        touches.removeHandler(this);
    }
    BackKeyDispatcher& backKey = Director::instance().backKeyDispatcher();
    if (onScreen && backKeyEnabled_) {
        backKey.addHandler(this);
    } else {
        backKey.removeHandler(this);
    }
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    updateRegistration(isRunning());
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    Director::instance().touchDispatcher().setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    Director::instance().touchDispatcher().setSwallows(this, swallows);
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (enabled == backKeyEnabled_) return;
    backKeyEnabled_ = enabled;
    updateRegistration(isRunning());
}

void Layer::onEnter() {
    // Registered before the children enter, so at equal priority they (drawn
    // above) see touches first.
    updateRegistration(true);
    Node::onEnter();
}

void Layer::onExit() {
    updateRegistration(false);
    Node::onExit();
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
    // Alpha becomes the node's opacity and reaches draw through state.opacity.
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
