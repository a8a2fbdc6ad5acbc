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

engine::Layer* StandIn::battleOptionLayer(std::function<void()> /*languageChanged*/,
                                          std::function<void()> close, engine::Color4B /*dim*/) {
    engine::Layer* options = named("OptionLayer");
    options->scheduleOnce(
        "close",
        [options, close = std::move(close)](float) {
            if (close) close();
            options->removeFromParent(true);
        },
        0);
    return options;
}

engine::Layer* StandIn::optionLayer() {
    return nullptr;
}
