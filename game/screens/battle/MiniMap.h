#pragma once
// The minimap in the top-left corner of the battle: the whole field shrunk
// into a tall box, a frame showing which part of it is on screen, a dot for
// every player tank, enemy unit and special weapon in flight, and the stage
// name under it. The battle scene adds it with tag 795 when the battle
// starts; the build bar puts its support button under it. The dots are
// matched to the director's lists by position in the list every frame, so a
// unit that dies takes the oldest dot with it and no dot holds on to a unit.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/ui/NodeTags.h"

namespace engine {
class Label;
class NineSliceSprite;
class ParallaxNode;
class Sprite;
}  // namespace engine
class Background;
class GameAi;
class Elements;

class MiniMap : public engine::Layer {
  public:
    static constexpr int kTag = NodeTags::kMiniMap;
    static constexpr int kStageNameBoxTag = 1000;
    static constexpr float kScaleX = 0.1f;
    static constexpr float kFadeInTime = 0.5f;

    static MiniMap* layer(GameAi* director, Background* battlefield);
    MiniMap(GameAi* director, engine::ParallaxNode* container);
    ~MiniMap() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual void setStageNameString();
    // The bottom centre of the stage-name box in world space; (0, 0) without the box.
    engine::Vec2 centerBottomInWorld() const;
    float getBottomCenter() const;
    float getBottomOffset() const;

    // Vertical scale and offset of the field in the box: tall windows have a longer field.
    float scaleY() const { return scaleY_; }
    float offsetY() const { return offsetY_; }
    // Where a field position shows in the box; tanks sit a little higher.
    engine::Vec2 toBox(engine::Vec2 field, bool tank) const;

    engine::Sprite* mapBox() const { return mapBox_; }
    engine::NineSliceSprite* screenFrame() const { return screenFrame_; }
    engine::Sprite* stageNameBox() const { return stageNameBox_; }
    engine::Label* stageName() const { return stageName_; }
    const std::vector<engine::Ptr<engine::Sprite>>& plainIcons() const { return plainIcons_; }
    const std::vector<engine::Ptr<engine::Sprite>>& enemyIcons() const { return enemyIcons_; }
    const std::vector<engine::Ptr<engine::Sprite>>& bombIcons() const { return bombIcons_; }

  private:
    using Icons = std::vector<engine::Ptr<engine::Sprite>>;

    bool build();
    void followScreen();
    // Grows or trims `icons` from the front to `count`.
    void matchCount(Icons& icons, int count, const char* frame);
    void clearIcons(Icons& icons);
    void syncPlains();
    void syncEnemies();
    void syncBombs();

    GameAi* director_;
    engine::ParallaxNode* container_;
    float scaleY_ = 0.1f;
    float offsetY_ = 0;
    bool built_ = false;
    engine::Sprite* mapBox_ = nullptr;
    engine::NineSliceSprite* screenFrame_ = nullptr;
    engine::Sprite* stageNameBox_ = nullptr;
    engine::Label* stageName_ = nullptr;
    Icons plainIcons_;
    Icons enemyIcons_;
    Icons bombIcons_;
};
