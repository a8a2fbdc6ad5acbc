/*
 * Keeps one function pointer per scene type in a static table; set() fills a slot and build()
 * calls it.
 */
#include "game/shell/SceneBuilders.h"

#include <array>

#include "engine/base/Log.h"

namespace {

std::array<SceneBuilders::Builder, SCENE_BATTLE + 1>& table() {
    // Three slots, all null until set; a scene type added after SCENE_BATTLE needs this size and
    // inRange() raised together.
    static std::array<SceneBuilders::Builder, SCENE_BATTLE + 1> builders{};
    return builders;
}

bool inRange(SceneType type) {
    return type >= SCENE_MAIN_MENU && type <= SCENE_BATTLE;
}

}  // namespace

void SceneBuilders::set(SceneType type, Builder builder) {
    if (inRange(type)) table()[static_cast<size_t>(type)] = builder;
}

engine::Scene* SceneBuilders::build(SceneType type) {
    if (!inRange(type)) return nullptr;
    Builder builder = table()[static_cast<size_t>(type)];
    if (!builder) {
        ENGINE_LOG_ERROR("no scene registered for type %d", static_cast<int>(type));
        return nullptr;
    }
    return builder();
}
