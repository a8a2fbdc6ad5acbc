#pragma once
// The scenes the loading scene can build; every change of scene names one.

enum SceneType {
    SCENE_MAIN_MENU = 0,
    SCENE_SPACE_STATION = 1,
    SCENE_BATTLE = 2,
};
