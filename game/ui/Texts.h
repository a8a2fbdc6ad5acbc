#pragma once
// The game's texts in English and Simplified Chinese. Every screen's rows live
// in the one table of Texts.cpp, addressed by a `TextId`; the rows of one screen
// are consecutive, so a screen may step from its first row (loading tip n is
// TEXT_LOADING_TIP_1 + n - 1). A screen adds its ids here and its rows there.
//
// The language is read from save key 8 at every lookup: Chinese only when it
// loads as 1, English for anything else, so a screen built after a change
// shows the new language at once.

#include <array>
#include <string>
#include <vector>

#include "game/data/LanType.h"

inline constexpr int kTextSlots = 11;

// Slot 0 English, slot 1 Chinese, slots 2..10 empty texts; UTF-8.
using TextRow = std::array<const char*, kTextSlots>;

enum TextId {
    // Title buttons.
    TEXT_PLAY,
    TEXT_HELP,
    TEXT_OPTIONS,
    TEXT_ABOUT,
    // Loading tips 1..11.
    TEXT_LOADING_TIP_1,
    TEXT_LOADING_TIP_2,
    TEXT_LOADING_TIP_3,
    TEXT_LOADING_TIP_4,
    TEXT_LOADING_TIP_5,
    TEXT_LOADING_TIP_6,
    TEXT_LOADING_TIP_7,
    TEXT_LOADING_TIP_8,
    TEXT_LOADING_TIP_9,
    TEXT_LOADING_TIP_10,
    TEXT_LOADING_TIP_11,
    // The maintenance message box.
    TEXT_MAINTENANCE,
    TEXT_MAINTENANCE_TITLE,
    // Battle HUD: the pause button, the stage title and minimap's stage name,
    // and the speed button at 1x, 2x and 4x.
    TEXT_PAUSE,
    TEXT_HUD_STAGE,
    TEXT_SPEED_1,
    TEXT_SPEED_2,
    TEXT_SPEED_4,
    // Build bar.
    TEXT_BAG_QTY,
    TEXT_BAG_AID,
    TEXT_BAG_BACK_TO_MENU,
    TEXT_BAG_IN_TUTORIAL,
    // Popup windows: message box buttons, the quit question, the help pages.
    TEXT_OK,
    TEXT_CANCEL,
    TEXT_QUIT_GAME,
    TEXT_HELP_GOLD,
    TEXT_HELP_GEM,
    TEXT_HELP_TANK_1,
    TEXT_HELP_TANK_2,
    TEXT_HELP_TANK_3,
    TEXT_HELP_TANK_4,
    TEXT_HELP_TANK_5,
    TEXT_HELP_TANK_6,
    TEXT_HELP_WEAPON_1,
    TEXT_HELP_WEAPON_2,
    TEXT_HELP_WEAPON_3,
    TEXT_HELP_TANK_LOCKED,
    TEXT_HELP_WEAPON_LOCKED,
    // Home layer and stage select.
    TEXT_HOME_MEDAL,
    TEXT_HOME_BATTLE,
    TEXT_STAGE_SELECT,
    TEXT_FIGHT,
    TEXT_STAGE,
    TEXT_MISSION_IN_TUTORIAL,
    // Options window: captions, the language name, buttons, confirmations.
    TEXT_OPTION_MUSIC,
    TEXT_OPTION_SFX,
    TEXT_OPTION_LANGUAGE,
    TEXT_OPTION_LANGUAGE_NAME,
    TEXT_OPTION_RESUME,
    TEXT_OPTION_RETRY,
    TEXT_OPTION_BACK_TO_BASE,
    TEXT_OPTION_HELP,
    TEXT_OPTION_MAIN_MENU,
    TEXT_OPTION_IN_TUTORIAL,
    TEXT_OPTION_TO_MENU,
    TEXT_OPTION_TO_BASE,
    TEXT_OPTION_RESTART,
    // Mission result panel.
    TEXT_RESULT_WON,
    TEXT_RESULT_LOST,
    TEXT_RESULT_TIME,
    TEXT_RESULT_KILLS,
    TEXT_RESULT_LOSSES,
    TEXT_RESULT_BONUS,
    TEXT_RESULT_NEW_TANK,
    TEXT_RESULT_FEATURE,
    TEXT_RESULT_RETRY,
    TEXT_RESULT_NEXT,
    TEXT_RESULT_BACK,
    TEXT_RESULT_PLAY_AGAIN,
    TEXT_RESULT_CHECK_IT,
    TEXT_NO_ENERGY,
    // Medals: the 25 names, then the 25 descriptions, by medal id; the banner,
    // the medal window's counters and button, the bonus popup's title.
    TEXT_MEDAL_NAME_1,
    TEXT_MEDAL_NAME_2,
    TEXT_MEDAL_NAME_3,
    TEXT_MEDAL_NAME_4,
    TEXT_MEDAL_NAME_5,
    TEXT_MEDAL_NAME_6,
    TEXT_MEDAL_NAME_7,
    TEXT_MEDAL_NAME_8,
    TEXT_MEDAL_NAME_9,
    TEXT_MEDAL_NAME_10,
    TEXT_MEDAL_NAME_11,
    TEXT_MEDAL_NAME_12,
    TEXT_MEDAL_NAME_13,
    TEXT_MEDAL_NAME_14,
    TEXT_MEDAL_NAME_15,
    TEXT_MEDAL_NAME_16,
    TEXT_MEDAL_NAME_17,
    TEXT_MEDAL_NAME_18,
    TEXT_MEDAL_NAME_19,
    TEXT_MEDAL_NAME_20,
    TEXT_MEDAL_NAME_21,
    TEXT_MEDAL_NAME_22,
    TEXT_MEDAL_NAME_23,
    TEXT_MEDAL_NAME_24,
    TEXT_MEDAL_NAME_25,
    TEXT_MEDAL_DESC_1,
    TEXT_MEDAL_DESC_2,
    TEXT_MEDAL_DESC_3,
    TEXT_MEDAL_DESC_4,
    TEXT_MEDAL_DESC_5,
    TEXT_MEDAL_DESC_6,
    TEXT_MEDAL_DESC_7,
    TEXT_MEDAL_DESC_8,
    TEXT_MEDAL_DESC_9,
    TEXT_MEDAL_DESC_10,
    TEXT_MEDAL_DESC_11,
    TEXT_MEDAL_DESC_12,
    TEXT_MEDAL_DESC_13,
    TEXT_MEDAL_DESC_14,
    TEXT_MEDAL_DESC_15,
    TEXT_MEDAL_DESC_16,
    TEXT_MEDAL_DESC_17,
    TEXT_MEDAL_DESC_18,
    TEXT_MEDAL_DESC_19,
    TEXT_MEDAL_DESC_20,
    TEXT_MEDAL_DESC_21,
    TEXT_MEDAL_DESC_22,
    TEXT_MEDAL_DESC_23,
    TEXT_MEDAL_DESC_24,
    TEXT_MEDAL_DESC_25,
    TEXT_MEDAL_NEW,
    TEXT_MEDAL_PASS_STAGE,
    TEXT_MEDAL_USE_WEAPONS,
    TEXT_MEDAL_DESTROY_ENEMIES,
    TEXT_MEDAL_DESTROY_LARGE,
    TEXT_MEDAL_GET_BONUS,
    TEXT_MEDAL_BONUS_TITLE,
    // Weapon placement prompt and the support panel (its items in support order).
    TEXT_BOMB_TIP,
    TEXT_AIDS_TITLE,
    TEXT_AIDS_CALL,
    TEXT_AIDS_NUM,
    TEXT_AIDS_PLAIN,
    TEXT_AIDS_MISSILE,
    TEXT_AIDS_FREEZE,
    // Upgrade screen and its confirmation.
    TEXT_UP_UPGRADE,
    TEXT_UP_MAX_LEVEL,
    TEXT_UP_BUY,
    TEXT_UP_LEVEL,
    TEXT_UP_ATT,
    TEXT_UP_DEF,
    TEXT_UP_DUR,
    TEXT_UP_LIFE,
    TEXT_UP_SPD,
    TEXT_UP_RANGE,
    TEXT_UP_RATE_TITLE,
    TEXT_UP_CAPACITY_TITLE,
    TEXT_UP_SECOND,
    TEXT_UP_NO_CAPACITY,
    TEXT_UP_RAISE_CAPACITY,
    TEXT_UP_NO_GEMS,
    TEXT_UP_TANK_1,  // tank names 1..6
    TEXT_UP_TANK_2,
    TEXT_UP_TANK_3,
    TEXT_UP_TANK_4,
    TEXT_UP_TANK_5,
    TEXT_UP_TANK_6,
    TEXT_UP_WEAPON_1,  // special weapon names 1..3
    TEXT_UP_WEAPON_2,
    TEXT_UP_WEAPON_3,
    TEXT_UP_NEED_GOLD,
    TEXT_UP_NEEDS_GEMS,
    TEXT_UP_MAX_CAPACITY,
    TEXT_UP_INITIAL_GOLD,
    TEXT_UP_GOLD_CAPACITY,
    TEXT_UP_RECOVERY_RATE,
    // Battle tutorials: the first battle's tips 1..7, the guard and boss
    // warnings, the new-tank tip, the upgrade-panel tour 1..4, the special-weapon tour.
    TEXT_TUTORIAL_1,
    TEXT_TUTORIAL_2,
    TEXT_TUTORIAL_3,
    TEXT_TUTORIAL_4,
    TEXT_TUTORIAL_5,
    TEXT_TUTORIAL_6,
    TEXT_TUTORIAL_7,
    TEXT_TUTORIAL_GUARDS,
    TEXT_TUTORIAL_BOSS,
    TEXT_TUTORIAL_NEW_TANK,
    TEXT_TUTORIAL_UPGRADE_1,
    TEXT_TUTORIAL_UPGRADE_2,
    TEXT_TUTORIAL_UPGRADE_3,
    TEXT_TUTORIAL_UPGRADE_4,
    TEXT_TUTORIAL_BOMB_ARROW,
    TEXT_TUTORIAL_BOMB_1,
    TEXT_TUTORIAL_BOMB_2,
    TEXT_TUTORIAL_BOMB_3,
    TEXT_SPLASH_LOADING,      // under the logo while the title loads
    TEXT_RESULT_FIRST_CLEAR,  // on the result panel's ribbon
    TEXT_AIDS_NONE,           // in a support's row while none is held
    TEXT_COUNT
};

class Texts {
  public:
    static const TextRow& row(TextId id);
    // 1 when save key 8 loads as 1, else 0.
    static int slot();
    static Lan_Type language() { return static_cast<Lan_Type>(slot()); }
    // The row's text in the current language.
    static const char* get(TextId id);
    // The sprite frame of the "NEW" badge in the current language.
    static const char* newBadgeFrame();
    // The words of the Chinese texts that a line break must keep whole.
    static std::vector<std::string> chineseWords();
};
