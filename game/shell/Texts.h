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

#include "game/shell/LanType.h"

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
    // Battle HUD: the pause button, and the stage title and minimap's stage name.
    TEXT_PAUSE,
    TEXT_HUD_STAGE,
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
    TEXT_RESULT_NO_ENERGY,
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
};
