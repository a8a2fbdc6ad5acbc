#include "game/units/Base.h"

#include <algorithm>
#include <array>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/GameAi.h"

namespace {

constexpr std::array<int, 50> kPlayerLife{
    600,    1000,   2000,   3500,   5000,   7000,   10000,  15000,  23000,  32000,
    43000,  53000,  63000,  73000,  83000,  93000,  100000, 110000, 120000, 130000,
    140000, 150000, 160000, 170000, 180000, 190000, 200000, 210000, 220000, 230000,
    250000, 270000, 290000, 310000, 330000, 350000, 370000, 390000, 410000, 430000,
    460000, 490000, 520000, 550000, 570000, 600000, 640000, 660000, 690000, 720000};
constexpr std::array<int, 50> kEnemyLife{
    600,    1000,    2000,    3500,    5000,    7000,    10000,   15000,   23000,   32000,
    43000,  55000,   67000,   79000,   91000,   105000,  120000,  140000,  170000,  200000,
    230000, 250000,  270000,  300000,  330000,  360000,  400000,  440000,  470000,  500000,
    530000, 560000,  600000,  640000,  680000,  720000,  760000,  800000,  850000,  900000,
    950000, 1000000, 1050000, 1100000, 1150000, 1200000, 1250000, 1300000, 1350000, 1400000};

template <class B>
B* makeBase(bool enemySide, int stage) {
    B* b = new B();
    if (!b->initBase(nullptr, enemySide, stage)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

}  // namespace

int Base::playerLifeFor(int stage) {
    return kPlayerLife[static_cast<size_t>(std::clamp(stage, 1, 50) - 1)];
}

int Base::enemyLifeFor(int stage) {
    return stage >= 1 && stage <= 50 ? kEnemyLife[static_cast<size_t>(stage - 1)] : 0;
}

bool Base::initBase(GameAi* /*director*/, bool enemySide, int stage) {
    if (!setSpriteFrame(enemySide ? "e_base_1a.png" : "base_1a.png")) return false;
    setOpacity(0);
    enemy = enemySide;
    life = maxLife = enemySide ? enemyLifeFor(stage) : playerLifeFor(stage);
    return true;
}

void Base::setLife(int damage, bool /*raw*/) {
    if (dead) return;
    life -= damage;
    if (life > 0) return;
    dead = true;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (auto* ai = dynamic_cast<GameAi*>(scene->getChildByTag(GameAi::kTag))) ai->endGame();
}

Base_1* Base_1::layer(int stage) {
    return makeBase<Base_1>(false, stage);
}

Base_2* Base_2::layer(int stage) {
    return makeBase<Base_2>(true, stage);
}
