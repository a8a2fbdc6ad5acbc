#include "engine/scene/MotionStreak.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Director.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
// The head is drawn only once it has left the last point, so a still streak
// does not draw a zero-length segment.
constexpr float kHeadSlack = 0.01f;
}  // namespace

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth,
                                   Color3B color, const std::string& textureName) {
    Texture* texture =
        textureName.empty() ? nullptr : TextureCache::instance().addImage(textureName);
    return createWithTexture(fadeSeconds, minSegment, strokeWidth, color, texture);
}

MotionStreak* MotionStreak::createWithTexture(float fadeSeconds, float minSegment,
                                              float strokeWidth, Color3B color, Texture* texture) {
    MotionStreak* streak = makeAutoreleased<MotionStreak>();
    streak->fadeTime_ = fadeSeconds;
    streak->minSegment_ = minSegment;
    streak->strokeWidth_ = strokeWidth;
    streak->texture_ = texture;
    streak->setColor(color);
    return streak;
}

MotionStreak::MotionStreak() = default;

int MotionStreak::maxPoints() const {
    // Asked every frame by every streak; the answer changes only with its inputs.
    const float frame = Director::instance().frameInterval();
    if (frame != maxPointsFor_.frame || fadeTime_ != maxPointsFor_.fade) {
        const int frames = frame > 0 ? static_cast<int>(std::ceil(fadeTime_ / frame)) : 1;
        maxPointsFor_ = {frame, fadeTime_, std::max(frames, 1) + 2};
    }
    return maxPointsFor_.points;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    // Room for a whole trail and the points waiting to be dropped: laying a
    // point never grows the storage.
    const size_t room = static_cast<size_t>(maxPoints()) + kCompactAfter + 1;
    positions_.reserve(room);
    lives_.reserve(room);
    scheduleUpdate();
}

void MotionStreak::fadeLives(float fade) {
    // Each lane takes the same subtraction the point would take on its own.
    using Lanes = float __attribute__((vector_size(16)));
    float* life = lives_.data() + first_;
    const size_t n = lives_.size() - first_;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Lanes four;
        std::memcpy(&four, life + i, sizeof four);
        four -= fade;
        std::memcpy(life + i, &four, sizeof four);
    }
    for (; i < n; ++i) life[i] -= fade;
}

void MotionStreak::update(float dt) {
    const float fade = fadeTime_ > 0 ? dt / fadeTime_ : 1;
    fadeLives(fade);
    // Points fade in the order they were laid, so the dead ones lead.
    while (first_ < lives_.size() && !(lives_[first_] > 0)) ++first_;

    Vec2 head = position();
    // Measured from the last point laid, faded or not, so a still streak
    // stays empty once its trail is gone.
    if (!lastLaid_ || head.distance(*lastLaid_) >= minSegment_) {
        positions_.push_back(head);
        lives_.push_back(1);
        lastLaid_ = head;
    }
    int excess = pointCount() - maxPoints();
    if (excess > 0) first_ += static_cast<size_t>(excess);
    // A point leaves the trail about every frame: the storage is moved up
    // only once in a while.
    if (first_ >= kCompactAfter) {
        const auto gone = static_cast<std::ptrdiff_t>(first_);
        positions_.erase(positions_.begin(), positions_.begin() + gone);
        lives_.erase(lives_.begin(), lives_.begin() + gone);
        first_ = 0;
    }
}

void MotionStreak::collectStrip(std::vector<TrailPoint>& out) const {
    out.clear();
    for (size_t i = first_; i < positions_.size(); ++i) out.push_back({positions_[i], lives_[i]});
    Vec2 head = position();
    if (!out.empty() && head.distance(out.back().position) > kHeadSlack) out.push_back({head, 1});
}

int MotionStreak::vertexCount() const {
    std::vector<TrailPoint> strip;
    collectStrip(strip);
    return strip.size() < 2 ? 0 : static_cast<int>(strip.size()) * 2;
}

void MotionStreak::draw(Renderer& renderer, const RenderState& state) {
    collectStrip(strip_);
    int n = static_cast<int>(strip_.size());
    if (n < 2) return;
    // The trail is in the parent's space; undo the streak's own placement.
    AffineTransform toDesign = state.transform * parentToNodeTransform();
    float half = strokeWidth_ * 0.5f;
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < n; ++i) {
        Vec2 before = strip_[std::max(i - 1, 0)].position;
        Vec2 after = strip_[std::min(i + 1, n - 1)].position;
        Vec2 along = (after - before).normalized();
        Vec2 side = Vec2{-along.y, along.x} * half;
        auto alpha = static_cast<uint8_t>(std::clamp(strip_[i].life, 0.0f, 1.0f) * state.opacity);
        Color4B color{state.color.r, state.color.g, state.color.b, alpha};
        float v = static_cast<float>(i) / static_cast<float>(n - 1);
        vertices_.push_back({toDesign.apply(strip_[i].position + side), {0, v}, color});
        vertices_.push_back({toDesign.apply(strip_[i].position - side), {1, v}, color});
        if (i > 0) {
            int b = 2 * (i - 1);
            for (int k : {b, b + 1, b + 3, b, b + 3, b + 2}) indices_.push_back(k);
        }
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), n * 2, indices_.data(),
                           static_cast<int>(indices_.size()), blend_);
}

}  // namespace engine
