/*
 * Builds the frame list that an Animate plays, from frames given directly, by cache name or from
 * an image file. Each way ends in addSpriteFrame, which drops nulls, so the stored list never
 * holds one.
 */
#include "engine/action/Animation.h"

#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    return makeAutoreleased<Animation>();
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delay_ = delayPerFrame;
    animation->loops_ = loops;
    return animation;
}

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names,
                                           float delayPerFrame, unsigned loops) {
    // The delay is per frame, so the duration follows the frames actually found: three names with
    // one missing, at 0.1 s, last 0.2 s.
    Animation* animation = create({}, delayPerFrame, loops);
    for (const std::string& name : names) animation->addSpriteFrameWithName(name);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(frameName);
    addSpriteFrame(frame);
    return frame != nullptr;
}

bool Animation::addSpriteFrameWithFile(const std::string& fileName) {
    Texture* texture = TextureCache::instance().addImage(fileName);
    if (!texture) return false;
    // The frame's rectangle runs from the origin over the texture's full content size.
    addSpriteFrame(SpriteFrame::create(texture, {{0, 0}, texture->contentSize()}));
    return true;
}

}  // namespace engine
