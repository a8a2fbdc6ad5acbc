/*
 * Turns typed game values into encoded text in the settings store and back. Setters for numbered
 * items find their key through the span tables and keyOf, the others name it directly, and both
 * end in save, which encodes. Reads go through loadText, which decodes before load or loadDouble
 * parses the number. The object holds nothing but the store pointer, so a copy sees whatever
 * another copy has written.
 */
#include "game/data/SaveData.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "engine/platform/SettingsStore.h"
#include "game/data/Saturating.h"
#include "game/data/SaveCodec.h"

namespace {

// Items first..last live at keys keyBase + item.
struct ItemSpan {
    int first;
    int last;
    // May lie far below the keys the span really uses: items 16..25 on base 61 fill keys 77..86.
    int keyBase;
};
using ItemKeys = std::initializer_list<ItemSpan>;

constexpr ItemKeys kPlainOwned = {{1, 6, 15}};
// Tank kind 1 gives 21 + 1 = key 22 and kind 6 gives key 27; the kPlainIsNew keys follow at 28.
constexpr ItemKeys kPlainLevel = {{1, 6, 21}};
constexpr ItemKeys kPlainIsNew = {{1, 6, 27}};
constexpr ItemKeys kBombCount = {{1, 3, 34}};
constexpr ItemKeys kBombLevel = {{1, 3, 37}};
// Two spans, because the keys right after medal 15 (40 + 15 = 55) hold the bonuses of medals
// 1..15, at 56..70. Medal 16 continues at 61 + 16 = 77 and its bonus at 71 + 16 = 87. Changing a
// base makes existing saves read another item's value.
constexpr ItemKeys kMedalOwned = {{1, 15, 40}, {16, 25, 61}};
constexpr ItemKeys kMedalBonus = {{1, 15, 55}, {16, 25, 71}};
constexpr ItemKeys kTutorial = {{1, 6, 0}};

// Leaves key unset when no span holds the item, so a caller must test the result before using it.
bool keyOf(ItemKeys spans, int item, KEYS& key) {
    for (const ItemSpan& span : spans) {
        if (item >= span.first && item <= span.last) {
            key = static_cast<KEYS>(span.keyBase + item);
            return true;
        }
    }
    return false;
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    // One vsnprintf uses up its va_list, so the measuring pass gets a copy and args stays fresh
    // for the writing pass.
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    std::string out(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The + 1 lets vsnprintf put its closing zero on the string's own terminator; without it the
    // last character would be cut off.
    if (length > 0) std::vsnprintf(out.data(), out.size() + 1, pattern, args);
    va_end(args);
    return out;
}

std::string loadText(const SaveData& save, KEYS key) {
    return keloLoadData(save.store().getString(SaveData::storeKey(key)));
}

void setItem(const SaveData& save, ItemKeys spans, int item, const std::string& value) {
    KEYS key;
    if (keyOf(spans, item, key)) save.save(key, value);
}

int getItem(const SaveData& save, ItemKeys spans, int item) {
    KEYS key;
    return keyOf(spans, item, key) ? save.load(key) : 0;
}

}  // namespace

std::string SaveData::storeKey(KEYS key) {
    // Read on every sound a battle plays: no format string to parse.
    return "VQAC" + std::to_string(static_cast<int>(key));
}

std::string SaveData::i2s(int value) {
    return format("%d", value);
}
std::string SaveData::b2s(bool value) {
    return value ? "1" : "0";
}
std::string SaveData::t2s(double seconds) {
    return format("%.7f", seconds);
}

void SaveData::flush() const {
    store_->flush();
}

void SaveData::save(KEYS key, const std::string& value) const {
    store_->setString(storeKey(key), keloSaveData(value.data(), value.size()));
}

int SaveData::load(KEYS key) const {
    // atoi's reading without its undefined overflow: out-of-range text clamps.
    long long value = std::strtoll(loadText(*this, key).c_str(), nullptr, 10);
    // On overflow strtoll itself stops at the end of the long long range, so even a very long
    // number arrives here with the right sign and is clamped.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double SaveData::loadDouble(KEYS key) const {
    return std::strtod(loadText(*this, key).c_str(), nullptr);
}

int SaveData::add(KEYS key, int n) const {
    const int sum = saturatingAdd(load(key), n);
    save(key, i2s(sum));
    return sum;
}

void SaveData::setHavePlain(int kind, bool owned) const {
    setItem(*this, kPlainOwned, kind, b2s(owned));
}
// Any nonzero number counts as owned, not just the "1" that b2s writes.
bool SaveData::havePlain(int kind) const {
    return getItem(*this, kPlainOwned, kind) != 0;
}
void SaveData::setPlainLevel(int kind, int level) const {
    setItem(*this, kPlainLevel, kind, i2s(level));
}
int SaveData::plainLevel(int kind) const {
    return getItem(*this, kPlainLevel, kind);
}
void SaveData::setPlainIsNew(int kind, bool isNew) const {
    setItem(*this, kPlainIsNew, kind, b2s(isNew));
}
bool SaveData::plainIsNew(int kind) const {
    return getItem(*this, kPlainIsNew, kind) != 0;
}

void SaveData::setBombCount(int kind, int count) const {
    setItem(*this, kBombCount, kind, i2s(count));
}
void SaveData::setBombLevel(int kind, int level) const {
    setItem(*this, kBombLevel, kind, i2s(level));
}

void SaveData::setHaveMedal(int medal, bool owned) const {
    setItem(*this, kMedalOwned, medal, b2s(owned));
}
bool SaveData::haveMedal(int medal) const {
    return getItem(*this, kMedalOwned, medal) != 0;
}
void SaveData::setHaveMedalBonus(int medal, bool collected) const {
    setItem(*this, kMedalBonus, medal, b2s(collected));
}
bool SaveData::haveMedalBonus(int medal) const {
    return getItem(*this, kMedalBonus, medal) != 0;
}

void SaveData::setHaveTutorial(int tutorial, bool seen) const {
    setItem(*this, kTutorial, tutorial, b2s(seen));
}
bool SaveData::haveTutorial(int tutorial) const {
    return getItem(*this, kTutorial, tutorial) != 0;
}

void SaveData::setAidSuperPlain(int count) const {
    save(KEY_AID_SUPER_PLAIN, i2s(count));
}
void SaveData::setAidMissile(int count) const {
    save(KEY_AID_MISSILE, i2s(count));
}
void SaveData::setAidFreeze(int count) const {
    save(KEY_AID_FREEZE, i2s(count));
}
void SaveData::setAppFreeze(int value) const {
    save(KEY_APP_FREEZE, i2s(value));
}
// Stored with decimals, so it has to be read with loadDouble; load would stop at the point and
// lose the fraction.
void SaveData::setEnergyRestoreTime(double seconds) const {
    save(KEY_ENERGY_RESTORE_TIME, t2s(seconds));
}
// b2s stores every language but English as 1, which equals LAN_CHINESE. A third language would
// need its own number written here.
void SaveData::setLanguage(Lan_Type language) const {
    save(KEY_LANGUAGE, b2s(language != LAN_ENGLISH));
}
