#include "game/units/UnitDirector.h"

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"

engine::Random& battleRandom(const UnitDirector* director) {
    return director ? director->random() : engine::Random::game();
}

engine::Random& battleVisual(const UnitDirector* director) {
    return director ? director->visualRandom() : engine::Random::visual();
}

engine::Size battleField(const UnitDirector* director) {
    return director ? director->designSize() : engine::Director::instance().designSize();
}

SaveData battleSave(const UnitDirector* director) {
    return director ? director->save() : SaveData(engine::SettingsStore::shared());
}
