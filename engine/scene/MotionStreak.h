#pragma once
// A fading ribbon left behind a moving thing (missile trails). Move the
// streak with setPosition and it lays down a point each frame it has gone at
// least the minimum segment; every point fades out over the fade time, so a
// streak that stops shrinks to nothing. The trail is kept in the parent's
// space, which is why a streak is added beside what it follows, not to it.
//
// Drawn as one strip of textured triangles of the stroke width: across the
// stroke runs the texture's x, along the trail its y. The node's colour tints
// it and its opacity times each point's remaining life gives the alpha.

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
  public:
    // The texture by asset name or path; a missing one draws plain colour.
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth,
                                Color3B color, const std::string& textureName);
    static MotionStreak* createWithTexture(float fadeSeconds, float minSegment, float strokeWidth,
                                           Color3B color, Texture* texture);

    MotionStreak();

    float fadeTime() const { return fadeTime_; }
    void setFadeTime(float seconds) { fadeTime_ = seconds; }
    float minSegment() const { return minSegment_; }
    void setMinSegment(float points) { minSegment_ = points; }
    float strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(float points) { strokeWidth_ = points; }
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    // Forgets the trail, e.g. after a jump that should leave no ribbon.
    void reset() {
        positions_.clear();
        lives_.clear();
        first_ = 0;
        lastLaid_.reset();
    }
    // Points laid down and still visible.
    int pointCount() const { return static_cast<int>(positions_.size() - first_); }
    // Vertices the next draw sends: two per point of the strip, none below two points.
    int vertexCount() const;
    // No trail holds more than the frames one point lives, plus the ends.
    int maxPoints() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    struct TrailPoint {
        Vec2 position;   // in the parent's space
        float life = 1;  // 1 when laid down, 0 when faded
    };

    // The trail plus the head where the streak is now, oldest first.
    void collectStrip(std::vector<TrailPoint>& out) const;
    void fadeLives(float fade);

    float fadeTime_ = 0.5f;
    float minSegment_ = 1;
    float strokeWidth_ = 8;
    Ptr<Texture> texture_;
    BlendFunc blend_ = BlendFunc::normal();
    // The trail is the points from first_ on; those before it are gone and
    // wait to be dropped all at once. Positions and lives apart: every frame
    // fades all the lives, four at a time.
    std::vector<Vec2> positions_;
    std::vector<float> lives_;
    size_t first_ = 0;
    static constexpr size_t kCompactAfter = 32;
    std::optional<Vec2> lastLaid_;
    struct MaxPoints {
        float frame = -1;
        float fade = -1;
        int points = 0;
    };
    mutable MaxPoints maxPointsFor_;
    std::vector<TrailPoint> strip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
