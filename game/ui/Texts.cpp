/*
 * Keeps the interface texts in English and Chinese in one compile-time table and hands them out by
 * id. Texts::get combines row(), which indexes kRows with the id, and slot(), which turns the
 * saved language into a column. Plain indexing works because rowsInIdOrder, run by a
 * static_assert, refuses a table with rows missing, doubled or out of order. A second table lists
 * Chinese words, which the initialiser of a namespace-scope constant gives to the engine's line
 * breaker. Both tables are constant; what varies between calls is the saved language.
 */
#include "game/ui/Texts.h"

#include <iterator>

#include "engine/scene/LineBreaker.h"
#include "game/data/Data.h"

namespace {

// The id takes no part in a lookup: row() finds an entry by position and returns only its texts.
// It is there for rowsInIdOrder to compare with that position while compiling, and it shows a
// reader which text a line holds. Both members must be usable in a constant expression because
// kRows is constexpr, which pointers to string literals are.
struct Entry {
    TextId id;
    TextRow row;
};

// Builds one row from its two texts while compiling. The arguments come English first but are
// stored by language constant, so the calls do not depend on which column each language has.
// Another language needs a further parameter and assignment here. Swapped arguments compile
// without complaint, since both are const char*, and would show each language in place of the
// other.
constexpr TextRow makeRow(const char* english, const char* chinese) {
    TextRow row{};
    // row{} leaves null pointers in the columns. The loop variable is a reference, so the columns
    // themselves are changed and not copies of them. It has to run before the two assignments,
    // which it would otherwise overwrite. A column that no assignment reaches then still holds a
    // valid C string, which can be handed on where a null could not.
    for (const char*& text : row) text = "";
    row[LAN_ENGLISH] = english;
    row[LAN_CHINESE] = chinese;
    return row;
}

// An entry is found by its place in this list, so a new text goes in at the position its id has in
// TextId, and an id that is removed takes its row with it. Literals with no comma between them
// join into one text, as in TEXT_LOADING_TIP_11. A \n is a line break chosen per language:
// TEXT_MAINTENANCE has one in English and none in Chinese. Amounts such as the 10000 in
// TEXT_MEDAL_DESC_4 are written into both columns, so a changed amount means two edits.
constexpr Entry kRows[] = {
    {TEXT_PLAY, makeRow("PLAY", "开始")},
    {TEXT_HELP, makeRow("HELP", "帮助")},
    {TEXT_OPTIONS, makeRow("OPTIONS", "设置")},
    {TEXT_ABOUT, makeRow("ABOUT", "关于")},
    {TEXT_LOADING_TIP_1,
     makeRow("Upgrading your tanks makes them stronger.", "如果打不过敌人，试着升级你的坦克！")},
    {TEXT_LOADING_TIP_2, makeRow("Replaying easier campaigns is a good way to collect gems.",
                                 "重复攻打容易些的关卡是积攒宝石的好办法！")},
    {TEXT_LOADING_TIP_3,
     makeRow("Using special weapons like bombs will help you a lot in the fight.",
             "使用炸弹等特殊武器，会让你的胜算更大一些。")},
    {TEXT_LOADING_TIP_4, makeRow("Putting the tanks with higher defense in front is a good choice.",
                                 "让生命力顽强的坦克在前面是非常不错的战略。")},
    {TEXT_LOADING_TIP_5, makeRow("A quicker gold recovery rate will help you a lot.",
                                 "更快的金币回复速度可以解决战争中的难题。")},
    {TEXT_LOADING_TIP_6,
     makeRow("A larger gold capacity gives you the upper hand at the beginning of the fight.",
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
    {TEXT_LOADING_TIP_11, makeRow("If you upgrade the gold recovery rate or the gold capacity, "
                                  "the HP of the base also increases.",
                                  "提升金币容量或恢复速度时，基地的生命值也会提高。")},
    {TEXT_MAINTENANCE,
     makeRow("Sorry, our game is now out of service for maintenance.\nPlease try later.",
             "抱歉，游戏维护中，请稍后再试。")},
    {TEXT_MAINTENANCE_TITLE, makeRow("Tip", "提示")},
    {TEXT_PAUSE, makeRow("PAUSE", "暂停")},
    {TEXT_HUD_STAGE, makeRow("STAGE", "关卡")},
    {TEXT_SPEED_1, makeRow("1x", "1倍速")},
    {TEXT_SPEED_2, makeRow("2x", "2倍速")},
    {TEXT_SPEED_4, makeRow("4x", "4倍速")},
    {TEXT_BAG_QTY, makeRow("QTY:", "数量:")},
    {TEXT_BAG_AID, makeRow("Aid", "支援")},
    {TEXT_BAG_BACK_TO_MENU,
     makeRow("Are you sure you want to return to menu?", "确定要返回主菜单吗？")},
    {TEXT_BAG_IN_TUTORIAL,
     makeRow("In tutorial. Follow the instruction.", "教学模式中，请完成游戏教学。")},
    {TEXT_OK, makeRow("OK", "确定")},
    {TEXT_CANCEL, makeRow("CANCEL", "取消")},
    {TEXT_QUIT_GAME, makeRow("Quit this game?", "退出游戏？")},
    {TEXT_HELP_GOLD,
     makeRow("Tanks cost gold. You get gold by destroying enemies, and it also "
             "restores over time.",
             "在战斗中消耗金币建造你的坦克，金币会随着时间慢慢增长，也可以通过杀死敌人获得。")},
    {TEXT_HELP_GEM,
     makeRow("You can use gems to upgrade tanks or buy special weapons. You may get "
             "gems by destroying enemies. Larger enemies are likely to drop more gems.",
             "宝石可以升级你的坦克或购买特殊武器，在战斗中杀死敌人有可能获得。\nps:"
             "那些大型敌人会掉落更多的宝石。")},
    {TEXT_HELP_TANK_1,
     makeRow(
         "Light tank is a good choice at the beginning.",
         "·轻型坦克·各方面性能都比较普通，但建造它并不需要太多金币，可以用来在作战前期把握先机。")},
    {TEXT_HELP_TANK_2, makeRow("Heavy tanks have good defense but little attack.",
                               "·合金甲坦克·拥有强大的生命力，坚固的外壳让它能抵御更多敌人的攻击。"
                               "\n“但我的炮管却小得可怜...”，一位合金甲坦克的驾驶员这样抱怨。")},
    {TEXT_HELP_TANK_3,
     makeRow("Missile tanks can launch missiles. Missiles track the units in their "
             "range. Missile tank is slow and easy to shoot down.",
             "·导弹坦克·可以向敌人发射追踪导弹，并且在导弹爆炸范围内的敌人都会受到伤害，缺点是携带"
             "了过多易爆弹药，不但行动缓慢，还很容易被敌人击落。")},
    {TEXT_HELP_TANK_4,
     makeRow("Laser tanks can attack enemies rapidly. It also moves quickly. Its "
             "defense is moderate.",
             "·光束坦克·可以在瞬间击中敌人，同时还有很快的飞行速度，可惜轻薄的机身仍然承受不了太多"
             "攻击。\n“速度！速度！”这是光束坦克的口号。")},
    {TEXT_HELP_TANK_5,
     makeRow("Magnetic tank. Top attackers. Enemies attacked by Magnetic tanks will "
             "spread the damage to other enemies nearby. Good choice against "
             "multiple enemies.",
             "·磁力坦克·是攻击领域的佼佼者，受到磁力坦克攻击的敌人会继续把伤害传播给其他敌人，对付"
             "多个敌人的效果非常惊人，虽然造价昂贵但却物有所值。")},
    {TEXT_HELP_TANK_6,
     makeRow("Super tank. The super tank. It shows up and attacks like a ghost. It "
             "chases down its enemy ruthlessly.",
             "·超级坦克·传说中的幻影坦克，幻影般的行动和幻影般的攻击，会在战场中"
             "对敌人发起狂野的攻击。")},
    {TEXT_HELP_WEAPON_1, makeRow("Super bomb. Damage in AOE range after explosion. Usually used to "
                                 "get out of a tight spot.",
                                 "·超级炸弹·在到达目标点后立刻产生大范围的爆炸伤害，是战争中缓解被"
                                 "动情况的常用武器。\n在提升等级后可以大幅提升携带上限。")},
    {TEXT_HELP_WEAPON_2,
     makeRow("Laser shooter. It shoots out a laser beam, hitting every enemy in "
             "the beam continuously. Good to remove slow enemies.",
             "·激光发射器·会在战场两端发射一道激光，所有经过的敌人都会受到持续性伤害。对付不会移动"
             "的敌人效果非常显著。\n提升等级会增加持续时间和携带上限。")},
    {TEXT_HELP_WEAPON_3,
     makeRow("Magnetic vortex. Caution. This weapon will bring both ally and enemy "
             "tanks to some unknown space.",
             "·磁极漩涡·使用这个武器请千万小心！磁极漩涡可是不分敌我的，所有靠近它的坦克都会被卷入"
             "另一个未知的空间。\n每提升三个等级增加一个携带上限。")},
    {TEXT_HELP_TANK_LOCKED, makeRow("\nTank locked.", "\n还未解锁该坦克，暂时没有信息。")},
    {TEXT_HELP_WEAPON_LOCKED, makeRow("\nWeapon locked.", "\n还未解锁该特殊武器，暂时没有信息。")},
    // Home layer and stage select.
    {TEXT_HOME_MEDAL, makeRow("MEDAL", "勋章")},
    {TEXT_HOME_BATTLE, makeRow("BATTLE", "关卡")},
    {TEXT_STAGE_SELECT, makeRow("STAGE SELECT", "关卡选择")},
    {TEXT_FIGHT, makeRow("FIGHT!", "战斗!")},
    {TEXT_STAGE, makeRow("STAGE", "关卡")},
    {TEXT_MISSION_IN_TUTORIAL,
     makeRow("In tutorial. Follow the instruction.", "教学模式中，请完成游戏教学。")},
    {TEXT_OPTION_MUSIC, makeRow("MUSIC", "背景音乐")},
    {TEXT_OPTION_SFX, makeRow("SFX", "效果音")},
    {TEXT_OPTION_LANGUAGE, makeRow("LANGUAGE", "选择语言")},
    {TEXT_OPTION_LANGUAGE_NAME, makeRow("ENGLISH", "简体中文")},
    {TEXT_OPTION_RESUME, makeRow("RESUME", "继续游戏")},
    {TEXT_OPTION_RETRY, makeRow("RETRY", "重新挑战")},
    {TEXT_OPTION_BACK_TO_BASE, makeRow("BACK TO BASE", "返回空间站")},
    {TEXT_OPTION_HELP, makeRow("HELP", "帮助")},
    {TEXT_OPTION_MAIN_MENU, makeRow("MAIN MENU", "主界面")},
    {TEXT_OPTION_IN_TUTORIAL,
     makeRow("In tutorial. Follow the instruction.", "教学模式中，请完成游戏教学。")},
    {TEXT_OPTION_TO_MENU,
     makeRow("Are you sure you want to return to menu?", "确定要返回主菜单吗？")},
    {TEXT_OPTION_TO_BASE,
     makeRow("Are you sure you want to return to base?", "确定要返回空间站吗？")},
    {TEXT_OPTION_RESTART, makeRow("Tip: \nRestarting this stage costs 10 energy. Are you sure?",
                                  "提示：\n确定要重新开始游戏吗？")},
    // Mission result panel.
    {TEXT_RESULT_WON, makeRow("STAGE COMPLETED!", "关卡胜利！")},
    {TEXT_RESULT_LOST, makeRow("STAGE FAILED!", "关卡失败！")},
    {TEXT_RESULT_TIME, makeRow("BATTLE TIME:", "战斗时间：")},
    {TEXT_RESULT_KILLS, makeRow("KILL COUNT:", "杀敌数量：")},
    {TEXT_RESULT_LOSSES, makeRow("LOSS COUNT:", "损失数量：")},
    {TEXT_RESULT_BONUS,
     makeRow("---------------- BONUS ----------------", "---------------- 奖励 ----------------")},
    {TEXT_RESULT_NEW_TANK,
     makeRow("------------- NEW TANK -------------", "------------- 新的坦克 -------------")},
    {TEXT_RESULT_FEATURE,
     makeRow("New function unlocked:\n Special weapon!", "恭喜！获得了新功能：\n特殊武器！")},
    {TEXT_RESULT_RETRY, makeRow("RETRY", "重新挑战")},
    {TEXT_RESULT_NEXT, makeRow("NEXT STAGE", "下一关")},
    {TEXT_RESULT_BACK, makeRow("BACK TO BASE", "返回空间站")},
    {TEXT_RESULT_PLAY_AGAIN, makeRow("PLAY AGAIN", "再次挑战")},
    {TEXT_RESULT_CHECK_IT, makeRow("CHECK IT", "去看看")},
    {TEXT_NO_ENERGY, makeRow("Not enough energy!", "能量不足！")},
    // Medals.
    {TEXT_MEDAL_NAME_1, makeRow("The war is beginning.", "战火点燃！")},
    {TEXT_MEDAL_NAME_2, makeRow("Land Warrior!", "陆地勇士！")},
    {TEXT_MEDAL_NAME_3, makeRow("Land Hero!", "陆地英雄！")},
    {TEXT_MEDAL_NAME_4, makeRow("Land King!", "陆地王者！")},
    {TEXT_MEDAL_NAME_5, makeRow("Chicken feed!", "有点小钱！")},
    {TEXT_MEDAL_NAME_6, makeRow("To be a rich man!", "做个有钱人！")},
    {TEXT_MEDAL_NAME_7, makeRow("I am a miser!", "我是守财奴！")},
    {TEXT_MEDAL_NAME_8, makeRow("Money is nothing!", "钱不算什么！")},
    {TEXT_MEDAL_NAME_9, makeRow("Buy the world?", "买下全世界吧？")},
    {TEXT_MEDAL_NAME_10, makeRow("No fear!", "不畏强敌！")},
    {TEXT_MEDAL_NAME_11, makeRow("Braveheart!", "勇敢的心！")},
    {TEXT_MEDAL_NAME_12, makeRow("Military Master!", "军事高手！")},
    {TEXT_MEDAL_NAME_13, makeRow("Strategy Expert!", "战略专家！")},
    {TEXT_MEDAL_NAME_14, makeRow("Great achievements!", "伟大的成就！")},
    {TEXT_MEDAL_NAME_15, makeRow("I am a warmonger!", "我是战争狂！")},
    {TEXT_MEDAL_NAME_16, makeRow("Killing spree!", "Varkon重生！")},
    {TEXT_MEDAL_NAME_17, makeRow("Earth overlord!", "地球霸主！")},
    {TEXT_MEDAL_NAME_18, makeRow("Heavily armed!", "全副武装！")},
    {TEXT_MEDAL_NAME_19, makeRow("Strongest guards!", "最强护卫！")},
    {TEXT_MEDAL_NAME_20, makeRow("ICBM!", "洲际导弹！")},
    {TEXT_MEDAL_NAME_21, makeRow("The light of victory!", "胜利之光！")},
    {TEXT_MEDAL_NAME_22, makeRow("The force of the core!", "核心战斗力！")},
    {TEXT_MEDAL_NAME_23, makeRow("Legend of marines!", "陆战传说！")},
    {TEXT_MEDAL_NAME_24, makeRow("Land Killer!", "陆地杀手！")},
    {TEXT_MEDAL_NAME_25, makeRow("Land Overlord!", "陆地霸主！")},
    {TEXT_MEDAL_DESC_1, makeRow("Win the first battle.", "获得第一场胜利。")},
    {TEXT_MEDAL_DESC_2, makeRow("Kill 100 enemies.", "消灭100个敌人。")},
    {TEXT_MEDAL_DESC_3, makeRow("Kill 2000 enemies.", "消灭2000个敌人。")},
    {TEXT_MEDAL_DESC_4, makeRow("Kill 10000 enemies.", "消灭10000个敌人。")},
    {TEXT_MEDAL_DESC_5, makeRow("Collect 50000 gems.", "拥有50000个宝石。")},
    {TEXT_MEDAL_DESC_6, makeRow("Collect 100000 gems.", "拥有100000个宝石。")},
    {TEXT_MEDAL_DESC_7, makeRow("Collect 500000 gems.", "拥有500000个宝石。")},
    {TEXT_MEDAL_DESC_8, makeRow("Collect 1000000 gems.", "拥有1000000个宝石。")},
    {TEXT_MEDAL_DESC_9, makeRow("Collect 5000000 gems.", "拥有5000000个宝石。")},
    {TEXT_MEDAL_DESC_10, makeRow("Kill 10 big enemies!", "消灭10个大型敌人。")},
    {TEXT_MEDAL_DESC_11, makeRow("Kill 50 big enemies!", "消灭50个大型敌人。")},
    {TEXT_MEDAL_DESC_12, makeRow("Use 100 special weapons.", "使用过100个特殊武器。")},
    {TEXT_MEDAL_DESC_13, makeRow("Use 500 special weapons.", "使用过500个特殊武器。")},
    {TEXT_MEDAL_DESC_14, makeRow("Unlock all tanks.", "解锁所有坦克。")},
    {TEXT_MEDAL_DESC_15, makeRow("Win stage 30!", "获得第 30 关胜利！")},
    {TEXT_MEDAL_DESC_16, makeRow("Win stage 40!", "获得第 40 关胜利！")},
    {TEXT_MEDAL_DESC_17, makeRow("Win stage 50!", "获得第 50 关胜利！")},
    {TEXT_MEDAL_DESC_18, makeRow("Level 15 Light tanks!", "轻型坦克升至 15 级！")},
    {TEXT_MEDAL_DESC_19, makeRow("Level 15 Heavy tanks!", "合金甲坦克升至 15 级！")},
    {TEXT_MEDAL_DESC_20, makeRow("Level 15 Missile tanks!", "导弹坦克升至 15 级！")},
    {TEXT_MEDAL_DESC_21, makeRow("Level 15 Beam tanks!", "光束坦克升至 15 级！")},
    {TEXT_MEDAL_DESC_22, makeRow("Level 15 Magnetic tanks!", "磁力坦克升至 15 级！")},
    {TEXT_MEDAL_DESC_23, makeRow("Level 15 Super tanks!", "超级坦克升至 15 级！")},
    {TEXT_MEDAL_DESC_24, makeRow("Kill 1000 enemies.", "消灭1000个敌人。")},
    {TEXT_MEDAL_DESC_25, makeRow("Kill 5000 enemies.", "消灭5000个敌人。")},
    {TEXT_MEDAL_NEW, makeRow("New Medal!", "新的成就！")},
    {TEXT_MEDAL_PASS_STAGE, makeRow("Pass Stage:", "通过关卡：")},
    {TEXT_MEDAL_USE_WEAPONS, makeRow("Use Special Weapons:", "使用特殊武器：")},
    {TEXT_MEDAL_DESTROY_ENEMIES, makeRow("Destroy Enemies:", "消灭敌人：")},
    {TEXT_MEDAL_DESTROY_LARGE, makeRow("Destroy Large Enemies:", "消灭大型敌人：")},
    {TEXT_MEDAL_GET_BONUS, makeRow("GET BONUS", "领取奖励")},
    {TEXT_MEDAL_BONUS_TITLE, makeRow("Congratulations! New medal:", "恭喜！获得勋章奖励：")},
    // Weapon placement prompt and the support panel.
    {TEXT_BOMB_TIP, makeRow("Select placement by tapping on screen.", "在屏幕中选择投放位置。")},
    {TEXT_AIDS_TITLE, makeRow("Fire Support", "火力支援")},
    {TEXT_AIDS_CALL, makeRow("Support", "呼叫\n支援")},
    {TEXT_AIDS_NUM, makeRow("Num: ", "拥有: ")},
    {TEXT_AIDS_PLAIN, makeRow("Call one max-level super tank to join the battle",
                              "呼叫总部支援1辆最高等级的超级坦克协助战斗")},
    {TEXT_AIDS_MISSILE, makeRow("Launch one missile every 6 seconds, 10 in total",
                                "每隔6秒从总部向战场发射一枚支援导弹，共10枚")},
    {TEXT_AIDS_FREEZE, makeRow("Freeze all the enemy units for 40 seconds",
                               "冰封所有敌人，使其40秒内无法移动和攻击")},
    // Upgrade screen and its confirmation.
    {TEXT_UP_UPGRADE, makeRow("UPGRADE", "提升等级")},
    {TEXT_UP_MAX_LEVEL, makeRow("MAX LEVEL", "最高等级")},
    {TEXT_UP_BUY, makeRow("BUY", "购买")},
    {TEXT_UP_LEVEL, makeRow("LEVEL:", "等级:")},
    {TEXT_UP_ATT, makeRow("ATT:", "攻击:")},
    {TEXT_UP_DEF, makeRow("DEF:", "防御:")},
    {TEXT_UP_DUR, makeRow("DUR:", "持续时间:")},
    {TEXT_UP_LIFE, makeRow("LIFE:", "生命:")},
    {TEXT_UP_SPD, makeRow("SPD:", "速度:")},
    {TEXT_UP_RANGE, makeRow("RANGE:", "射程:")},
    {TEXT_UP_RATE_TITLE, makeRow("· Gold recovery rate ·", "· 金币回复速度 ·")},
    {TEXT_UP_CAPACITY_TITLE, makeRow("· Gold capacity ·", "· 金币最大容量 ·")},
    {TEXT_UP_SECOND, makeRow("second", "秒")},
    {TEXT_UP_NO_CAPACITY, makeRow("Not enough capacity! Can't carry more!",
                                  "超过携带上限！不能购买更多这种特殊武器了！")},
    {TEXT_UP_RAISE_CAPACITY,
     makeRow("Upgrade to increase capacity!", "提升武器等级可以提高容量上限！")},
    {TEXT_UP_NO_GEMS, makeRow("Not enough gems!", "宝石不足！")},
    {TEXT_UP_TANK_1, makeRow("·Light tank·", "·轻型坦克·")},
    {TEXT_UP_TANK_2, makeRow("·Heavy tank·", "·合金甲坦克·")},
    {TEXT_UP_TANK_3, makeRow("·Missile tank·", "·导弹坦克·")},
    {TEXT_UP_TANK_4, makeRow("·Laser tank·", "·光束坦克·")},
    {TEXT_UP_TANK_5, makeRow("·Magnetic tank·", "·磁力坦克·")},
    {TEXT_UP_TANK_6, makeRow("·Super tank·", "·超级坦克·")},
    {TEXT_UP_WEAPON_1, makeRow("·Super bomb·", "·超级炸弹·")},
    {TEXT_UP_WEAPON_2, makeRow("·Laser shooter·", "·激光发射器·")},
    {TEXT_UP_WEAPON_3, makeRow("·Magnetic vortex·", "·磁极漩涡·")},
    {TEXT_UP_NEED_GOLD, makeRow("NEED GOLD:", "消耗金币:")},
    {TEXT_UP_NEEDS_GEMS, makeRow("NEEDS GEMS:", "购买需要宝石:")},
    {TEXT_UP_MAX_CAPACITY, makeRow("MAX CAPACITY:", "携带上限:")},
    {TEXT_UP_INITIAL_GOLD, makeRow("INITIAL GOLD:", "战役初始金币:")},
    {TEXT_UP_GOLD_CAPACITY, makeRow("GOLD CAPACITY:", "金币最大容量:")},
    {TEXT_UP_RECOVERY_RATE, makeRow("RECOVERY RATE:", "金币回复速度:")},
    {TEXT_TUTORIAL_1, makeRow("This is your Base.", "这里是你的基地。")},
    {TEXT_TUTORIAL_2, makeRow("Enemies attack from here.", "敌人从这里发起进攻。")},
    {TEXT_TUTORIAL_3, makeRow("Tap to build your tank.", "按下这里来建造一个坦克。")},
    {TEXT_TUTORIAL_4, makeRow("Great! Your tank is being built. Tap to build more.",
                              "太棒了！你的坦克正在建造中，再次点这里建造更多的坦克。")},
    {TEXT_TUTORIAL_5,
     makeRow("Tanks will auto aim at enemies after construction.  Gold "
             "restores over time.",
             "坦克建造完成后会自动与敌人交战，建造坦克所花费的金币会随着时间慢慢恢复。")},
    {TEXT_TUTORIAL_6, makeRow("If you have enough gold, you can build as many tanks as you like. "
                              "Build another tank.",
                              "如果有足够的金币，你可以建造更多坦克。再建造一个。")},
    {TEXT_TUTORIAL_7,
     makeRow("Drag to see the other side of the battlefield.", "现在你可以拖动地图观察战况了。")},
    {TEXT_TUTORIAL_GUARDS,
     makeRow(
         "Beware of the guards!\n They can't move, but they have long range and high defense. "
         "It's a good idea to use Heavy tanks to absorb damage.",
         "小心敌人的守卫！\n虽然它们不会移动，但是却有很远的射程和坚固的外壳，让合金甲坦克吸引它的"
         "火力是不错的选择。")},
    {TEXT_TUTORIAL_BOSS,
     makeRow(
         "Be careful! The enemy has built a commander tank. Commanders move slowly but have high "
         "defense and high HP. Try your special weapons.",
         "小心！对方建造了一个大家伙。\n大型敌人的移动速度缓慢，但是却有着顽强的生命力。可以试"
         "着使用特殊武器来对付它!")},
    {TEXT_TUTORIAL_NEW_TANK,
     makeRow("Congratulations! You got a new tank!", "恭喜！你获得了一辆新坦克！")},
    {TEXT_TUTORIAL_UPGRADE_1,
     makeRow(
         "You can view and upgrade your tanks here. With upgrades, tanks may gain a new attack "
         "mode.",
         "你可以在这里查看坦克的属性，或者花费宝石提升坦克的能力。随着等级的提升，一些坦克的攻击"
         "方式会有所改变，当然，建造高级坦克所需要的金币也会多一些。")},
    {TEXT_TUTORIAL_UPGRADE_2,
     makeRow("Here you can increase max gold capacity. You also carry more gold at the beginning "
             "of the fight.",
             "这里可以提升金币最大容量。高等级的容量会让你在每场战争的开始时拥有更多的金币。")},
    {TEXT_TUTORIAL_UPGRADE_3,
     makeRow(
         "Here you can upgrade the gold growth rate.",
         "这里可以提升金币恢复速度。在战争中金币会随着时间慢慢恢复，高等级的恢复速度可以让你更快"
         "的建造一些昂贵的坦克。")},
    {TEXT_TUTORIAL_UPGRADE_4, makeRow("When everything is ready, go on to the next campaign.",
                                      "当一切都准备好以后，就可以选择下一场战争了。")},
    {TEXT_TUTORIAL_BOMB_ARROW,
     makeRow("New function: Special weapon!\nTap here to show Special weapon.",
             "新功能：特殊武器！\n按下这里显示特殊武器。")},
    {TEXT_TUTORIAL_BOMB_1,
     makeRow(
         "Super bomb. Damage in AOE range after explosion. Usually used to get out of a tight "
         "spot.",
         "·超级炸弹·在到达目标点后立刻产生大范围的爆炸伤害，是战争中缓解被动情况的常用武器。\n在"
         "提升等级后可以大幅提升携带上限。")},
    {TEXT_TUTORIAL_BOMB_2,
     makeRow(
         "Laser shooter. It shoots out a laser beam, hitting every enemy in the beam "
         "continuously. Good to remove slow enemies.",
         "·激光发射器·会在战场两端发射一道激光，所有经过的敌人都会受到持续性伤害。对付不会移动的"
         "敌人效果非常显著。\n提升等级会增加持续时间和携带上限。")},
    {TEXT_TUTORIAL_BOMB_3,
     makeRow(
         "Magnetic vortex. Caution. This weapon will bring both ally and enemy tanks to some "
         "unknown space.",
         "·磁极漩涡·使用这个武器请千万小心！磁极漩涡可是不分敌我的，所有靠近它的坦克都会被卷入另"
         "一个未知的空间。\n每提升三个等级增加一个携带上限。")},
    {TEXT_SPLASH_LOADING, makeRow("Loading...", "加载中...")},
    {TEXT_RESULT_FIRST_CLEAR, makeRow("FIRST CLEAR!", "首次通关！")},
    {TEXT_AIDS_NONE, makeRow("None", "暂无")},
};

// The words of the Chinese texts a line must not split (Chinese writes no
// spaces between words): "坦克" broken into "坦" and "克" reads as two words.
constexpr const char* kChineseWords[] = {
    "坦克",     "建造",     "慢慢",       "金币",     "宝石",     "敌人",     "基地",
    "武器",     "特殊武器", "合金甲坦克", "轻型坦克", "导弹坦克", "光束坦克", "磁力坦克",
    "超级坦克", "超级炸弹", "激光发射器", "磁极漩涡", "导弹",     "激光",     "升级",
    "等级",     "能力",     "属性",       "攻击",     "支援",     "战争",     "战斗",
    "战役",     "恢复",     "速度",       "容量",     "最大",     "提升",     "花费",
    "容易",     "积攒",     "移动",       "生命力",   "生命值",   "射程",     "外壳",
    "守卫",     "火力",     "大家伙",     "顽强",     "缓慢",     "对付",     "炸弹",
    "伤害",     "爆炸",     "目标",       "范围",     "携带",     "上限",     "持续",
    "时间",     "空间",     "未知",       "卷入",     "千万",     "小心",     "发起",
    "进攻",     "这里",     "一个",       "一辆",     "恭喜",     "获得",     "可以",
    "自动",     "交战",     "完成",       "随着",     "更多",     "足够",     "拖动",
    "地图",     "观察",     "战况",       "现在",     "教学",     "模式",     "关卡",
    "胜利",     "失败",     "奖励",       "挑战",     "能量",     "不足",     "勋章",
    "成就",     "消灭",     "拥有",       "使用",     "解锁",     "所有",     "设置",
    "帮助",     "开始",     "关于",       "确定",     "取消",     "返回",     "主菜单",
    "主界面",   "空间站",   "总部",       "冰封",     "敌方",     "单位",     "无法",
    "购买",     "需要",     "初始",       "回复",     "超过",     "不能",     "功能",
    "显示",     "按下",     "再次",       "正在",     "太棒了",   "虽然",     "但是",
    "不会",     "很远",     "坚固",       "选择",     "不错",     "大型",     "试着",
    "前期",     "把握",     "先机",       "性能",     "比较",     "普通",     "并不",
    "驾驶员",   "抱怨",     "追踪",       "缺点",     "易爆",     "弹药",     "行动",
    "击落",     "瞬间",     "击中",       "同时",     "飞行",     "可惜",     "轻薄",
    "机身",     "承受",     "口号",       "领域",     "佼佼者",   "传播",     "其他",
    "效果",     "惊人",     "造价",       "昂贵",     "物有所值", "传说",     "幻影",
    "狂野",     "到达",     "立刻",       "产生",     "大范围",   "常用",     "缓解",
    "被动",     "情况",     "大幅",       "两端",     "发射",     "经过",     "受到",
    "持续性",   "显著",     "增加",       "不分敌我", "靠近",     "另一个",   "暂时",
    "没有",     "信息",     "还未",       "维护",     "抱歉",     "稍后",     "再试",
    "提示",     "暂停",     "数量",       "继续",     "游戏",     "重新",     "背景音乐",
    "效果音",   "语言",     "简体中文",   "战斗时间", "杀敌",     "损失",     "新的",
    "去看看",   "下一关",   "吸引",       "最明智",   "个体",     "互相",     "配合",
    "出色",     "表现",     "相应",       "搅乱",     "作战计划", "打不过",   "攻打",
    "好办法",   "胜算",     "非常",       "战略",     "解决",     "难题",     "取得",
    "回复速度", "最大容量", "每场",       "所花费",   "查看",     "方式",     "改变",
    "当然",     "高级",     "一些",       "准备好",   "以后",     "下一场",   "新功能",
    "大型敌人", "对方",     "特殊",       "有着",     "如果",     "你可以",   "之后",
};

// Every id has exactly one row, at its own position.
constexpr bool rowsInIdOrder() {
    // Compared before the loop, which runs up to TEXT_COUNT: with the last row missing it would
    // read past the end of kRows, which a constant expression may not do, and the build would stop
    // without the assertion's message. A row too many at the end is caught only here, since the
    // loop does not look beyond the first TEXT_COUNT rows.
    if (sizeof kRows / sizeof kRows[0] != TEXT_COUNT) return false;
    for (int i = 0; i < TEXT_COUNT; ++i) {
        // Equal counts do not prove the order. With the rows of TEXT_HELP and TEXT_OPTIONS swapped
        // the count still fits, but at i = 1 the row found has id 2 and the check fails. A doubled
        // row in another's place is found the same way: a second TEXT_HELP where TEXT_OPTIONS
        // belongs gives id 1 at i = 2.
        if (kRows[i].id != i) return false;
    }
    return true;
}
// Checking at compile time keeps a misplaced row out of a running program, so row() needs no
// search and no id comparison of its own. If it fires after a change to TextId or kRows, look
// first at the id that was added, moved or removed: one missing row puts all the rows after it a
// place too early.
static_assert(rowsInIdOrder(), "kRows must hold one row per TextId, in TextId order");

// Labels lay their text out through the line breaker; it learns the words
// before the first label is made.
const bool kWordsKnown = [] {
    // The call sits in the initialiser of a namespace-scope constant, so it runs without anyone
    // having to call it; the bool only gives the lambda a result to store. kChineseWords is
    // constexpr and therefore ready before any initialiser that runs code, whatever their order.
    // When a new Chinese text brings a word that must not be split, add the word to that table and
    // it reaches the breaker through this call.
    engine::LineBreaker::setWholeWords(Texts::chineseWords());
    return true;
}();

}  // namespace

// Makes a new vector with its own strings at each call, so the caller may change or keep it
// without touching the table. The words come in the table's order, which does not go by length,
// and compounds stand beside their parts: 坦克, 合金甲坦克 and 超级坦克 are all entries. Code that uses the
// list must not expect the longest match first.
std::vector<std::string> Texts::chineseWords() {
    // The braces select the vector's iterator-range constructor. Both values are pointers to const
    // char* elements, which do not convert to std::string, so they cannot be taken for a list of
    // two strings; each element between them becomes one string.
    return {std::begin(kChineseWords), std::end(kChineseWords)};
}

// Returns an id's texts in all language columns, by a reference that stays valid because kRows and
// kNoRow both have static storage. The order check makes the id its own index: TEXT_ABOUT is the
// fourth row, so its value is 3 and it reads kRows[3]. Rows are separate even where the words
// agree: TEXT_BAG_IN_TUTORIAL, TEXT_MISSION_IN_TUTORIAL and TEXT_OPTION_IN_TUTORIAL hold the same
// sentence, and rewording one leaves the other two as they were.
const TextRow& Texts::row(TextId id) {
    // Static because a reference to it is returned; an ordinary local would be gone before the
    // caller could read it.
    static constexpr TextRow kNoRow = makeRow("", "");
    // An id that was cast or computed, such as a first id plus an index, can fall outside the
    // table; TEXT_COUNT itself is the first value past the end and gets kNoRow as well. An index
    // that leaves its own group but stays in the table is not noticed: TEXT_LOADING_TIP_11 plus 1
    // is TEXT_MAINTENANCE.
    if (id < 0 || id >= TEXT_COUNT) return kNoRow;
    return kRows[id].row;
}

int Texts::slot() {
    // Any saved value other than LAN_CHINESE counts as English, so the result is one of the two
    // columns makeRow fills and can index a row without a range check. The setting is loaded at
    // each call and not kept here. A pointer that get() returned earlier goes on pointing to the
    // text of the language it was fetched for, so a screen has to ask again after a switch.
    return Data::LOAD(KEY_LANGUAGE) == LAN_CHINESE ? LAN_CHINESE : LAN_ENGLISH;
}

const char* Texts::newBadgeFrame() {
    // Chosen by column number: column 1 gets the "icon_new_zh.png" frame and any other column the
    // plain one. Renumbering the language constants has to take this line into account.
    return slot() == 1 ? "icon_new_zh.png" : "icon_new.png";
}

// The result points to a string literal, so it stays valid for the whole run and the caller must
// neither free it nor write to it. An id outside the table is no error and does not give null,
// since row() then supplies its fallback row. TEXT_OPTION_LANGUAGE_NAME shows the column at work:
// each column holds its own language's name, so the call returns "ENGLISH" or "简体中文" to match the
// language in use.
const char* Texts::get(TextId id) {
    return row(id)[slot()];
}
