#include "game/units/P_Bullet_4.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/units/BulletTables.h"
#include "game/units/Elements.h"
#include "game/units/Light.h"

bool P_Bullet_4::initWithTarget(Elements* s, Elements* t) {
    if (!Bullets::initWithTarget(s, t)) return false;
    visualLevel_ = level;
    return true;
}

void P_Bullet_4::setLv(int lv) {
    visualLevel_ = lv;
}

void P_Bullet_4::onEnter() {
    Bullets::onEnter();
    setVisible(false);
    unscheduleUpdate();
    engine::Ptr<P_Bullet_4> keep(this);
    bomb();
}

void P_Bullet_4::bomb() {
    const engine::Color3B colour = laserColour(visualLevel_);
    const float lv = static_cast<float>(visualLevel_);
    beam = Light::lightWithPoint(imageName, target.get(), colour);
    if (beam && parent()) {
        beam->setPosition(position());
        beam->setScaleX(0.2f + 0.08f * lv);
        parent()->addChild(beam.get(), zOrder());
    }
    hurt();
    flash = engine::Sprite::createWithSpriteFrameName(imageName);
    if (!flash || !parent()) {
        die();
        return;
    }
    flash->setPosition(destination);
    flash->setColor(colour);
    flash->setBlendFunc(engine::BlendFunc::additive());
    flash->setScale(0.2f + 0.2f * lv);
    flash->setRotation(static_cast<float>(engine::Random::visual().range(0, 360)));
    parent()->addChild(flash.get(), zOrder());
    registerEffect(flash.get());
    flash->runAction(
        engine::Sequence::create({engine::FadeTo::create(kFlashFade, 0),
                                  engine::CallFunc::create(this, &P_Bullet_4::anmEnd)}));
}

void P_Bullet_4::hurt() {
    if (target && !target->dead) target->setLife(attackPower, false);
}

void P_Bullet_4::anmEnd() {
    engine::Ptr<P_Bullet_4> keep(this);
    if (flash) {
        unregisterEffect(flash.get());
        flash->removeFromParent(true);
        flash = nullptr;
    }
    beam = nullptr;
    die();
}
