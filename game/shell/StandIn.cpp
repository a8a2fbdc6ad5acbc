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

engine::Layer* StandIn::homeBackground() {
    return named("HomeBackground");
}

engine::Layer* StandIn::playerBagLayer(int bagType) {
    return named("PlayerBagLayer" + std::to_string(bagType));
}

engine::Layer* StandIn::homeLayer() {
    return named("HomeLayer");
}

engine::Layer* StandIn::missionLayer() {
    return named("MissionLayer");
}

engine::Layer* StandIn::background() {
    return named("Background");
}

engine::Layer* StandIn::gameAi(engine::Layer*) {
    return named("GameAi");
}

engine::Layer* StandIn::missionTitle() {
    return named("MissionTitle");
}

engine::Layer* StandIn::miniMap(engine::Layer*, engine::Layer*) {
    return named("MiniMap");
}

engine::Layer* StandIn::battleLayer(engine::Layer*) {
    return named("BattleLayer");
}

void StandIn::playerBagToFull(engine::Layer*, engine::Layer*) {}

engine::Layer* StandIn::optionLayer() {
    return nullptr;
}

void StandIn::energyCheckRestore() {}

bool StandIn::energyCheckRemind(double*) {
    return false;
}
