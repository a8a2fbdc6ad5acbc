#pragma once
// How the scene flow builds the scene of each SceneType. The scenes are
// screens, above the shell, so the application (`AppShell::registerScenes`)
// fills the table in before the first scene runs; the loading scene and the
// shell then build scenes by type without knowing them. A type without a
// builder builds nothing.

#include "game/shell/SceneType.h"

namespace engine {
class Scene;
}

class SceneBuilders {
  public:
    using Builder = engine::Scene* (*)();

    static void set(SceneType type, Builder builder);
    // Null for a type out of range or without a builder.
    static engine::Scene* build(SceneType type);
};
