// The generated atlases against the frame names the game asks for: every body, gun
// and shot of every unit kind and level, the special weapons with their halves, and no
// gun frame where the game draws the unit without one (the Heavy tank, the laser
// bosses): a stray one would mean the generator and the game disagree on the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "AssetFiles.h"
#include "game/art/UnitArt.h"
#include "game/ui/Globals.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

// The frame names an atlas holds.
std::set<std::string> framesOf(const std::string& plist) {
    std::string error;
    auto root = parsePlist(readFile((fs::path(TA_ASSET_DIR) / plist).string()), error);
    std::set<std::string> names;
    if (!root) {
        ADD_FAILURE() << plist << ": " << error;
        return names;
    }
    if (const PlistNode* frames = root->get("frames"))
        for (const auto& [name, frame] : frames->dict) names.insert(name);
    return names;
}

int countStartingWith(const std::set<std::string>& names, const std::string& prefix) {
    int n = 0;
    for (const std::string& name : names) n += name.rfind(prefix, 0) == 0;
    return n;
}

TEST(UnitFrameNames, EveryTankFrameTheGameAsksForIsInTheTankAtlas) {
    const std::set<std::string> tanks = framesOf("img/tanks.plist");
    for (int kind = 1; kind <= kTankKinds; ++kind)
        for (int level = 1; level <= kTankLevels; ++level) {
            EXPECT_TRUE(tanks.contains(Globals::getPlainName(kind, level))) << kind << "-" << level;
            const std::string cannon = Globals::getPlainCannon(kind, level);
            EXPECT_EQ(cannon.empty(), !tankHasGun(kind)) << kind;
            if (!cannon.empty()) {
                EXPECT_TRUE(tanks.contains(cannon)) << cannon;
            }
        }
    EXPECT_EQ(countStartingWith(tanks, "c_" + std::to_string(kHeavyTankKind) + "_"), 0);
}

TEST(UnitFrameNames, EveryEnemyGuardAndBossFrameIsInTheEnemyAtlas) {
    const std::set<std::string> enemies = framesOf("img/enemys.plist");
    for (int kind = 1; kind <= kEnemyKinds; ++kind)
        for (int level = 1; level <= kEnemyLevels; ++level) {
            EXPECT_TRUE(enemies.contains(enemyBodyFrame(kind, level))) << kind << "-" << level;
            EXPECT_TRUE(enemies.contains(enemyGunFrame(kind, level))) << kind << "-" << level;
        }
    for (int kind = 1; kind <= kGuardKinds; ++kind) {
        EXPECT_TRUE(enemies.contains(guardBodyFrame(kind))) << kind;
        EXPECT_TRUE(enemies.contains(guardGunFrame(kind))) << kind;
    }
    int bossGuns = 0;
    for (int kind = 1; kind <= kBossKinds; ++kind) {
        EXPECT_TRUE(enemies.contains(bossBodyFrame(kind))) << kind;
        // A boss the game gives no gun frame must have none: it would aim with its hull
        // while a turret is drawn on it.
        if (auto gun = bossGunFrame(kind)) {
            EXPECT_TRUE(enemies.contains(*gun)) << *gun;
            ++bossGuns;
        }
    }
    EXPECT_EQ(countStartingWith(enemies, "boss_b_"), bossGuns);
}

// A shot is named by its shooter's side, kind and level.
TEST(UnitFrameNames, EveryShooterHasItsShotFrame) {
    const std::set<std::string> player = framesOf("img/p_bullets.plist");
    for (int kind = 1; kind <= kTankKinds; ++kind)
        for (int level = 1; level <= kTankLevels; ++level)
            EXPECT_TRUE(player.contains(shotFrame("p", kind, level))) << kind << "-" << level;
    const std::set<std::string> enemy = framesOf("img/e_bullets.plist");
    for (int kind = 1; kind <= kEnemyKinds; ++kind)
        for (int level = 1; level <= kEnemyLevels; ++level)
            EXPECT_TRUE(enemy.contains(shotFrame("e", kind, level))) << kind << "-" << level;
    for (int kind = 1; kind <= kGuardKinds; ++kind)
        EXPECT_TRUE(enemy.contains(shotFrame("e", kind, kGuardLevel))) << "guard " << kind;
    for (int kind = 1; kind <= kBossKinds; ++kind)
        EXPECT_TRUE(enemy.contains(shotFrame("b", kind, kBossLevel))) << "boss " << kind;
}

TEST(UnitFrameNames, EverySpecialWeaponFrameIsInTheBombAtlas) {
    const std::set<std::string> bombs = framesOf("img/bombs.plist");
    for (int kind = 1; kind <= kBombKinds; ++kind)
        for (int level = 1; level <= kBombLevels; ++level)
            EXPECT_TRUE(bombs.contains(Globals::getBombFile(kind, level))) << kind << "-" << level;
    // The Laser shooter opens into two halves.
    for (int level = 1; level <= kBombLevels; ++level)
        for (char half : {'A', 'B'})
            EXPECT_TRUE(bombs.contains(bombHalfFrame(2, level, half))) << level << half;
}

}  // namespace
