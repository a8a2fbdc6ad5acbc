/*
 * Centres a picture and a particle effect on the design size; either is left out if it cannot be
 * created, and init still succeeds.
 */
#include "game/screens/home/HomeBackground.h"

#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

HomeBackground* HomeBackground::layer() {
    // The object is autoreleased, so the caller has to add it to a parent to keep it.
    auto* background = engine::makeAutoreleased<HomeBackground>();
    return background->init() ? background : nullptr;
}

bool HomeBackground::init() {
    setName("HomeBackground");
    const engine::Size design = engine::Director::instance().designSize();
    const engine::Vec2 centre{design.width / 2, design.height / 2};
    if (engine::Sprite* picture = engine::Sprite::create("img/homeBG.png")) {
        picture->setPosition(centre);
        addChild(picture);
    }
    if (engine::ParticleSystem* dust =
            engine::ParticleSystem::create("plist/missionList_effect.plist")) {
        dust->setPosition(centre);
        // Order 10 draws the particles over the picture.
        addChild(dust, 10);
    }
    return true;
}
