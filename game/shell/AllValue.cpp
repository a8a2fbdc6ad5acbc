/*
 * Holds one process-wide record behind a function-local pointer that stays null until
 * InitialAllValues runs. The static queries allow for that: one measures the design height itself,
 * the other falls back to the digit font file.
 */
#include "game/shell/AllValue.h"

#include "engine/core/Director.h"
#include "game/ui/GameStyle.h"

namespace {
AllValue*& singleton() {
    static AllValue* value = nullptr;
    return value;
}
}  // namespace

AllValue* AllValue::InitialAllValues() {
    AllValue*& value = singleton();
    // A repeated call keeps the object and its device kind, and only measures the height again.
    if (!value) value = new AllValue;
    value->init();
    return value;
}

AllValue* AllValue::getInstance() {
    return singleton();
}

bool AllValue::init() {
    tall_ = engine::Director::instance().designSize().height >= 1136;
    return true;
}

bool AllValue::tallScreen() {
    AllValue* value = getInstance();
    return value ? value->isTall() : engine::Director::instance().designSize().height >= 1136;
}

std::string AllValue::digitFont() {
    AllValue* value = getInstance();
    if (value && value->getDiveType() == 100) return GameFonts::kDeviceDigits;
    return GameFonts::kDigits;
}
