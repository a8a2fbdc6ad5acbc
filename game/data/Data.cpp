/*
 * Moves typed values between the game and the settings store as encoded text. A setter formats its
 * value, finds the key through a span table and hands both to SAVE; a getter finds the key the
 * same way, and LOAD decodes and parses the text. Forms without a store argument work on the
 * shared one.
 */
#include "game/data/Data.h"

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
    // Both ends are inclusive, and keyBase is an offset rather than the first key: item 1 with
    // base 15 lives at key 16.
    int first;
    int last;
    int keyBase;
};
using ItemKeys = std::initializer_list<ItemSpan>;

// Kinds 1 to 6 take keys 16 to 21. These bases are part of the save format: changing one makes
// existing saves read another item's value.
constexpr ItemKeys kPlainOwned = {{1, 6, 15}};
constexpr ItemKeys kPlainLevel = {{1, 6, 21}};
constexpr ItemKeys kPlainIsNew = {{1, 6, 27}};
constexpr ItemKeys kBombCount = {{1, 3, 34}};
constexpr ItemKeys kBombLevel = {{1, 3, 37}};
// The owned and bonus flags interleave without overlapping: owned takes keys 41 to 55 and 77 to
// 86, bonus takes 56 to 70 and 87 to 96. That is why each table needs two spans.
constexpr ItemKeys kMedalOwned = {{1, 15, 40}, {16, 25, 61}};
constexpr ItemKeys kMedalBonus = {{1, 15, 55}, {16, 25, 71}};
constexpr ItemKeys kTutorial = {{1, 6, 0}};

// Leaves `key` unset when no span holds the item, so a caller must test the result before using
// it.
bool keyOf(ItemKeys spans, int item, KEYS& key) {
    for (const ItemSpan& span : spans) {
        if (item >= span.first && item <= span.last) {
            key = static_cast<KEYS>(span.keyBase + item);
            return true;
        }
    }
    return false;
}

void setItem(engine::SettingsStore& store, ItemKeys spans, int item, const std::string& value) {
    KEYS key;
    if (keyOf(spans, item, key)) Data::SAVE(store, key, value);
}

int getItem(engine::SettingsStore& store, ItemKeys spans, int item) {
    KEYS key;
    return keyOf(spans, item, key) ? Data::LOAD(store, key) : 0;
}

void setItem(ItemKeys spans, int item, const std::string& value) {
    setItem(engine::SettingsStore::shared(), spans, item, value);
}

int getItem(ItemKeys spans, int item) {
    return getItem(engine::SettingsStore::shared(), spans, item);
}

std::string loadText(engine::SettingsStore& store, KEYS key) {
    return keloLoadData(store.getString(Data::storeKey(key)));
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    // A va_list cannot be reused after vsnprintf has walked it, so the measuring pass runs on a
    // copy and the writing pass keeps the original.
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    // A negative length reports a formatting error and yields an empty string.
    std::string out(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The extra byte in the size is for the terminator, which falls on the string's own closing
    // null; without it the last character would be cut off.
    if (length > 0) std::vsnprintf(out.data(), out.size() + 1, pattern, args);
    va_end(args);
    return out;
}

}  // namespace

// The enum's numeric value becomes part of the stored name, so renumbering a KEYS entry detaches
// it from what is already saved.
std::string Data::storeKey(KEYS key) {
    // Read on every sound a battle plays: no format string to parse.
    return "VQAC" + std::to_string(static_cast<int>(key));
}

void Data::SAVE(KEYS key, const std::string& value) {
    SAVE(engine::SettingsStore::shared(), key, value);
}

void Data::SAVE(engine::SettingsStore& store, KEYS key, const std::string& value) {
    store.setString(storeKey(key), keloSaveData(value.data(), value.size()));
}

int Data::LOAD(KEYS key) {
    return LOAD(engine::SettingsStore::shared(), key);
}

int Data::LOAD(engine::SettingsStore& store, KEYS key) {
    // atoi's reading without its undefined overflow: out-of-range text clamps.
    long long value = std::strtoll(loadText(store, key).c_str(), nullptr, 10);
    // strtoll stops at the ends of long long by itself, so longer digit strings are clamped here
    // too. 3000000000 reads as 2147483647, and text without a leading number reads as 0.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int Data::ADD(KEYS key, int n) {
    return ADD(engine::SettingsStore::shared(), key, n);
}

int Data::ADD(engine::SettingsStore& store, KEYS key, int n) {
    // An absent counter loads as 0, so the first addition stores n itself.
    const int sum = saturatingAdd(LOAD(store, key), n);
    SAVE(store, key, i2s(sum));
    return sum;
}

double Data::LOAD_DOUBLE(KEYS key) {
    return std::strtod(loadText(engine::SettingsStore::shared(), key).c_str(), nullptr);
}

std::string Data::i2s(int value) {
    return format("%d", value);
}
std::string Data::b2s(bool value) {
    return value ? "1" : "0";
}
std::string Data::t2s(double seconds) {
    return format("%.7f", seconds);
}

void Data::SET_HAVE_PLAIN(int kind, bool owned) {
    setItem(kPlainOwned, kind, b2s(owned));
}
// Any nonzero number counts as owned, not just the "1" that b2s writes.
bool Data::GET_HAVE_PLAIN(int kind) {
    return getItem(kPlainOwned, kind) != 0;
}
void Data::SET_PLAIN_LEVEL(int kind, int level) {
    setItem(kPlainLevel, kind, i2s(level));
}
int Data::GET_PLAIN_LEVEL(int kind) {
    return getItem(kPlainLevel, kind);
}
int Data::GET_PLAIN_LEVEL(engine::SettingsStore& store, int kind) {
    return getItem(store, kPlainLevel, kind);
}
void Data::SET_PLAIN_IS_NEW(int kind, bool isNew) {
    setItem(kPlainIsNew, kind, b2s(isNew));
}
bool Data::GET_PLAIN_IS_NEW(int kind) {
    return getItem(kPlainIsNew, kind) != 0;
}

void Data::SET_BOMB_COUNT(int kind, int count) {
    setItem(kBombCount, kind, i2s(count));
}
void Data::SET_BOMB_COUNT(engine::SettingsStore& store, int kind, int count) {
    setItem(store, kBombCount, kind, i2s(count));
}
void Data::SET_BOMB_LEVEL(int kind, int level) {
    setItem(kBombLevel, kind, i2s(level));
}

void Data::SET_HAVE_MEDAL(int medal, bool owned) {
    setItem(kMedalOwned, medal, b2s(owned));
}
void Data::SET_HAVE_MEDAL(engine::SettingsStore& store, int medal, bool owned) {
    setItem(store, kMedalOwned, medal, b2s(owned));
}
bool Data::GET_HAVE_MEDAL(int medal) {
    return getItem(kMedalOwned, medal) != 0;
}
bool Data::GET_HAVE_MEDAL(engine::SettingsStore& store, int medal) {
    return getItem(store, kMedalOwned, medal) != 0;
}
void Data::SET_HAVE_MEDAL_BONUS(int medal, bool collected) {
    setItem(kMedalBonus, medal, b2s(collected));
}
// Reports the collected flag alone; whether the medal is owned sits under a separate key.
bool Data::GET_HAVE_MEDAL_BONUS(int medal) {
    return getItem(kMedalBonus, medal) != 0;
}

void Data::SET_HAVE_TUTORIAL(int tutorial, bool seen) {
    setItem(kTutorial, tutorial, b2s(seen));
}
bool Data::GET_HAVE_TUTORIAL(int tutorial) {
    return getItem(kTutorial, tutorial) != 0;
}
bool Data::GET_HAVE_TUTORIAL(engine::SettingsStore& store, int tutorial) {
    return getItem(store, kTutorial, tutorial) != 0;
}

void Data::SET_AID_SUPER_PLAIN(int count) {
    SAVE(KEY_AID_SUPER_PLAIN, i2s(count));
}
void Data::SET_AID_MISSILE(int count) {
    SAVE(KEY_AID_MISSILE, i2s(count));
}
void Data::SET_AID_FREEZE(int count) {
    SAVE(KEY_AID_FREEZE, i2s(count));
}
void Data::SET_APP_FREEZE(int value) {
    SAVE(KEY_APP_FREEZE, i2s(value));
}
void Data::set_ENERGY_RESTORE_TIME(double seconds) {
    SAVE(KEY_ENERGY_RESTORE_TIME, t2s(seconds));
}
void Data::SET_LANGUAGE(Lan_Type language) {
    // b2s is enough because the two languages have the values 0 and 1. A third language would also
    // be stored as 1, so adding one means switching to i2s.
    SAVE(KEY_LANGUAGE, b2s(language != LAN_ENGLISH));
}
