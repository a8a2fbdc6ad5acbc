/*
 * Holds the text table as compile-time data and looks texts up in it. get() joins two independent
 * choices: row() picks the row by id, and slot() picks the column from the saved language. Nothing
 * is cached, so a language change shows at the next lookup, but text already copied into a label
 * has to be fetched again.
 */
#include "game/shell/Texts.h"

#include "game/data/Data.h"

namespace {

// The id plays no part in lookups; it is there so that rowsInIdOrder() can compare it with the
// row's position.
struct Entry {
    TextId id;
    TextRow row;
};

constexpr TextRow makeRow(const char* english, const char* chinese) {
    TextRow row{};
    // The braces above leave null pointers; this makes every slot a valid empty string before the
    // two languages are filled in.
    for (const char*& text : row) text = "";
    row[LAN_ENGLISH] = english;
    row[LAN_CHINESE] = chinese;
    return row;
}

// A row's position is its key: TEXT_HELP has the value 1, so its row must come second. Insert a
// new row at the place its id has in TextId.
constexpr Entry kRows[] = {
    {TEXT_PLAY, makeRow("PLAY", "开始")},
    {TEXT_HELP, makeRow("HELP", "帮助")},
    {TEXT_OPTIONS, makeRow("OPTIONS", "设置")},
    {TEXT_ABOUT, makeRow("ABOUT", "关于")},
    {TEXT_LOADING_TIP_1,
     makeRow("Upgrade your tanks will make them stronger.", "如果打不过敌人，试着升级你的坦克！")},
    {TEXT_LOADING_TIP_2, makeRow("Repeat playing easier campaigns is a good way to collect gems.",
                                 "重复攻打容易些的关卡是积攒宝石的好办法！")},
    {TEXT_LOADING_TIP_3,
     makeRow("Using special weapons like bombs will help you a lot in the fight.",
             "使用炸弹等特殊武器，会让你的胜算更大一些。")},
    {TEXT_LOADING_TIP_4, makeRow("Put the tanks with higher defense in front is a good choice.",
                                 "让生命力顽强的坦克在前面是非常不错的战略。")},
    {TEXT_LOADING_TIP_5, makeRow("More quick gold regenerate speed will help you a lot.",
                                 "更快的金币回复速度可以解决战争中的难题。")},
    {TEXT_LOADING_TIP_6,
     makeRow("Increase gold capacity will help you to take advantage in beginning of the fight.",
             "提升金币容量上限会让你在战争中取得先机。")},
    {TEXT_LOADING_TIP_7, makeRow("Try to use different kinds of tanks. Teamwork!",
                                 "让坦克互相配合才是最明智的，没有最强的个体。")},
    {TEXT_LOADING_TIP_8,
     makeRow("Some tanks will have excellent performance at higher levels after upgrade.",
             "有些坦克只有在提高等级后会有非常出色的表现。")},
    {TEXT_LOADING_TIP_9, makeRow("If you upgrade special weapons, their price will also be higher.",
                                 "升级特殊武器后，它的购买价格也会相应增加。")},
    {TEXT_LOADING_TIP_10,
     makeRow("Be careful with those big enemies.", "小心那些大型的敌人，它会搅乱你的作战计划！")},
    {TEXT_LOADING_TIP_11, makeRow("If you upgrade gold regenerate speed, or increase the gold "
                                  "capacity. The HP of the base will also increase.",
                                  "提升金币容量或恢复速度时，基地的生命值也会提高。")},
    {TEXT_MAINTENANCE,
     makeRow("Sorry, our game is now out of service for maintenance.\nPlease try later.",
             "抱歉，游戏维护中，请稍后再试。")},
    {TEXT_MAINTENANCE_TITLE, makeRow("Tip", "提示")},
    {TEXT_PAUSE, makeRow("PAUSE", "暂停")},
    {TEXT_HUD_STAGE, makeRow("STAGE", "关卡")},
    {TEXT_BAG_QTY, makeRow("QTY:", "数量:")},
    {TEXT_BAG_AID, makeRow("Aid", "支援")},
    {TEXT_BAG_BACK_TO_MENU,
     makeRow("Are you sure you want to return to menu?", "确定要返回主菜单吗？")},
    {TEXT_BAG_IN_TUTORIAL,
     makeRow("In tutorial. Follow the instruction.", "教学模式中，请完成游戏教学。")},
};

// Every id has exactly one row, at its own position.
constexpr bool rowsInIdOrder() {
    // The length is tested first, so the loop cannot index past the table's end.
    if (sizeof kRows / sizeof kRows[0] != TEXT_COUNT) return false;
    for (int i = 0; i < TEXT_COUNT; ++i) {
        if (kRows[i].id != i) return false;
    }
    return true;
}
static_assert(rowsInIdOrder(), "kRows must hold one row per TextId, in TextId order");

}  // namespace

const TextRow& Texts::row(TextId id) {
    // Static, because the function returns a reference to it.
    static constexpr TextRow kNoRow = makeRow("", "");
    // Ids can come from arithmetic on a first id, so both ends are checked: -1 and TEXT_COUNT both
    // give the empty row.
    if (id < 0 || id >= TEXT_COUNT) return kNoRow;
    return kRows[id].row;
}

int Texts::slot() {
    return Data::LOAD(KEY_LANGUAGE) == LAN_CHINESE ? LAN_CHINESE : LAN_ENGLISH;
}

const char* Texts::get(TextId id) {
    // The pointer is to a string literal, so callers may keep it and must not free it.
    return row(id)[slot()];
}
