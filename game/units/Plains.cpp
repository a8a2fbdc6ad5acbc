/*
 * Builds player tanks from a kind code. The static factories pick a class from a table and hand
 * the new object to the virtual initWithFrame, which passes the frame names to the shared unit
 * setup. Track marks wait until the tank enters the field.
 */
#include "game/units/Plains.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "game/art/UnitArt.h"
#include "game/units/PlainKinds.h"
#include "game/units/UnitDirector.h"
#include "game/units/UnitFactoryCodes.h"

namespace {

template <class T>
Plains* make() {
    return new T();
}

// By factory class: the family's own class, then Plain_1 .. Plain_6.
constexpr std::array<Plains* (*)(), 7> kClasses{make<Plains>,  make<Plain_1>, make<Plain_2>,
                                                make<Plain_3>, make<Plain_4>, make<Plain_5>,
                                                make<Plain_6>};

}  // namespace

Plains* Plains::initWithCode(UnitDirector* ai, int code) {
    if (!ai) return nullptr;
    // Levels are 1-based, so a saved level of 0 becomes 1.
    return initWithCode(ai, code, std::max(1, ai->save().plainLevel(code)));
}

Plains* Plains::initWithCode(UnitDirector* ai, int code, int lv) {
    // Code 3 picks Plain_3; code 9 lies outside 1..6 and gives index 0, Plains itself, so the
    // index stays within the seven entries.
    return engine::autoreleasedIfInit(kClasses[static_cast<size_t>(tankClassFor(code))](),
                                      [&](auto& p) { return p.initWithFrame(ai, code, lv); });
}

bool Plains::initWithFrame(UnitDirector* ai, int code) {
    if (!ai) return false;
    return initWithFrame(ai, code, std::max(1, ai->save().plainLevel(code)));
}

bool Plains::initWithFrame(UnitDirector* ai, int code, int lv) {
    const auto gunFrame = tankGunFrame(code, lv);
    if (!initUnit(ai, false, code, lv, tankBodyFrame(code, lv), gunFrame.value_or(""))) {
        return false;
    }
    if (gun) {
        ENGINE_LOG_DEBUG("Gun %d@%d %fx%f", code, lv, static_cast<double>(gun->contentSize().width),
                         static_cast<double>(gun->contentSize().height));
    }
    return true;
}

void Plains::onEnter() {
    Elements::onEnter();
    // Marks already present are kept, so entering again starts no second set.
    if (!trackMarks) startTrackMarks();
}
