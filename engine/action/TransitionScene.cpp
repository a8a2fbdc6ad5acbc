#include "engine/action/TransitionScene.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {

TransitionScene::TransitionScene(float duration, Scene* incoming)
    : duration_(std::max(duration, 0.0f)),
      in_(incoming),
      out_(Director::instance().runningScene()) {}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (started_) return;
    started_ = true;
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    startEffect();
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    if (out_) {
        Ptr<Scene> out = std::move(out_);
        out->setVisible(true);  // as it was; the effect may have hidden it
        exitScene(out.get());
    }
    in_->setVisible(true);
    Director::instance().showEnteredScene(in_.get());
}

void TransitionScene::exitScene(Scene* scene) {
    scene->onExit();
    scene->cleanup();
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (!started_ || finished_) return;
    // Cut short: neither scene gets shown by this transition any more.
    finished_ = true;
    if (out_) exitScene(std::exchange(out_, nullptr).get());
    in_->onExitTransitionDidStart();
    exitScene(in_.get());
}

void TransitionScene::visit(Renderer& renderer, const RenderState& parentState) {
    if (!isVisible()) return;
    // The scenes are not children: they keep their own entry and exit.
    if (out_ && out_->isVisible()) out_->visit(renderer, parentState);
    if (in_->isVisible()) in_->visit(renderer, parentState);
    Scene::visit(renderer, parentState);
}

}  // namespace engine
