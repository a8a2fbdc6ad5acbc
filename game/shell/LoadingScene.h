#pragma once
// The scene between any two others: a bar fills in 5 % steps, one a frame,
// while a tip shows. Past 35 % it empties the sprite-frame and texture caches
// so the scene left behind lets go of its images; past 65 % it builds the
// scene asked for, which loads its own; at 100 % it fades over to that scene.
// The purge and the build are one-shots and never share a frame, so neither
// frame grows long.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/shell/SceneType.h"

namespace engine {
class ProgressTimer;
}

class LoadingScene : public engine::Scene {
  public:
    static constexpr float kPurgeAbove = 35;
    static constexpr float kBuildAbove = 65;
    static constexpr float kDoneAbove = 99;
    static constexpr float kStep = 5;
    static constexpr int kTips = 11;

    static LoadingScene* scene(SceneType type);
    // Tip 1..11 for a uniform draw r in [0, 1).
    static int tipNumber(double r);

    bool init(SceneType type);
    void startLoading();
    void update(float dt) override;
    void onExit() override;

    SceneType targetType() const { return type_; }
    bool hasPurged() const { return purged_; }
    // The scene built, until it is handed to the director.
    engine::Scene* target() const { return target_.get(); }
    engine::ProgressTimer* bar() const { return bar_; }

  private:
    void addBackdrop();
    void addLogo();
    void addBar();
    void addTip();
    static engine::Scene* build(SceneType type);

    SceneType type_ = SCENE_MAIN_MENU;
    bool purged_ = false;
    bool built_ = false;
    engine::Ptr<engine::Scene> target_;
    engine::ProgressTimer* bar_ = nullptr;
};
