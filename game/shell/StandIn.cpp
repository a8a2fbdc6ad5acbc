#include "game/shell/StandIn.h"

#include <string>

#include "engine/scene/Layer.h"

namespace {

engine::Layer* named(const std::string& name) {
    engine::Layer* layer = engine::Layer::create();
    layer->setName(name);
    return layer;
}

}  // namespace

engine::Layer* StandIn::medalWindow(engine::Ref*) {
    return nullptr;
}

engine::Layer* StandIn::homeOptionLayer(engine::Ref*) {
    return nullptr;
}

engine::Layer* StandIn::missionTitle(std::function<void()> gameStart) {
    constexpr float kUntilFadeOut = 0.4f + 0.2f + 0.8f + 0.15f;
    engine::Layer* title = named("MissionTitle");
    title->scheduleOnce(
        "gameStart",
        [title, gameStart = std::move(gameStart)](float) {
            gameStart();
            title->removeFromParent(true);
        },
        kUntilFadeOut);
    return title;
}

engine::Layer* StandIn::miniMap() {
    return named("MiniMap");
}

engine::Layer* StandIn::battleLayer() {
    return named("BattleLayer");
}

engine::Layer* StandIn::optionLayer() {
    return nullptr;
}
