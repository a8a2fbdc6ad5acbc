/*
 * Maps a horizontal touch position to a value from 0 to 1 and draws that value as a stretched fill
 * with a thumb at its end. A press or a drag goes through valueAt to setValue, which clamps,
 * redraws through place and then calls the callback. The value lives in value_ alone; both sprites
 * are laid out from it.
 */
#include "game/screens/battle/VolumeSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

using namespace engine;

VolumeSlider* VolumeSlider::create(const std::string& trackFrame, const std::string& fillFrame,
                                   const std::string& thumbFrame, float initial,
                                   std::function<void(VolumeSlider*)> changed) {
    Sprite* track = Sprite::createWithSpriteFrameName(trackFrame);
    Sprite* fill = Sprite::createWithSpriteFrameName(fillFrame);
    Sprite* thumb = Sprite::createWithSpriteFrameName(thumbFrame);
    if (!track || !fill || !thumb) return nullptr;
    auto* slider = makeAutoreleased<VolumeSlider>();
    if (!slider->build(track, fill, thumb)) return nullptr;
    // Set before the callback is stored, so the starting value stays unreported.
    slider->setValue(initial);
    slider->changed_ = std::move(changed);
    return slider;
}

bool VolumeSlider::build(Sprite* track, Sprite* fill, Sprite* thumb) {
    track_ = track;
    fill_ = fill;
    thumb_ = thumb;
    const Size size = track->contentSize();
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    track_->setPosition(size.width / 2, size.height / 2);
    // The fill grows from the track's left end.
    fill_->setAnchorPoint({0, 0.5f});
    fill_->setPosition((size.width - fill_->contentSize().width) / 2, size.height / 2);
    addChild(track_, 0);
    addChild(fill_, 1);
    addChild(thumb_, 2);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Needed for a start at 0: setValue would see no change from value_ and return without laying
    // anything out.
    place();
    return true;
}

Size VolumeSlider::thumbSize() const {
    return thumb_ ? thumb_->contentSize() : Size{};
}

void VolumeSlider::setValue(float value) {
    // NaN must go first: clamp would let it through, and as NaN equals nothing, every call would
    // count as a change.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    place();
    if (changed_) changed_(this);
}

void VolumeSlider::place() {
    const Size size = contentSize();
    const float left = (size.width - fill_->contentSize().width) / 2;
    fill_->setScaleX(value_);
    // With a track 200 wide and a fill 180 wide, left is 10, so value 0.5 puts the thumb at 10 +
    // 90 = 100.
    thumb_->setPosition(left + fill_->contentSize().width * value_, size.height / 2);
}

float VolumeSlider::valueAt(Vec2 worldPoint) const {
    const float width = fill_->contentSize().width;
    // A fill without width would divide by zero; handing back the current value makes setValue do
    // nothing.
    if (width <= 0) return value_;
    const float left = (contentSize().width - width) / 2;
    // May fall outside 0 to 1 when a drag runs past an end; setValue clamps it.
    return (convertToNodeSpace(worldPoint).x - left) / width;
}

bool VolumeSlider::touchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    const Vec2 at = convertToNodeSpace(touch.location);
    const Size size = contentSize();
    // The thumb stands out of the track, so it counts as part of the slider.
    const float reach = std::max(size.height, thumb_->contentSize().height) / 2;
    if (at.x < -reach || at.x > size.width + reach || std::fabs(at.y - size.height / 2) > reach)
        return false;
    setValue(valueAt(touch.location));
    return true;
}

void VolumeSlider::touchMoved(const Touch& touch) {
    setValue(valueAt(touch.location));
}
