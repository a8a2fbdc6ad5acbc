#include "core/Catalog.h"

#include "art/Families.h"
#include "audio/Sounds.h"

namespace gen {

namespace {

void append(std::vector<FramePlan>& dst, const std::vector<FramePlan>& src) {
    dst.insert(dst.end(), src.begin(), src.end());
}

}  // namespace

Catalog Catalog::build() {
    using namespace art;
    Catalog c;
    const std::vector<FramePlan> icons = iconFrames();
    const std::vector<FramePlan> panels = panelFrames();

    // Loaded by every scene: buttons, shared boxes, icons, tanks, weapons, build bar.
    std::vector<FramePlan> allBt = buttonFrames();
    append(allBt, panels);
    c.atlases.push_back({"img/allBt", allBt});
    c.atlases.push_back({"img/icons", icons});
    c.atlases.push_back({"img/tanks", tankFrames()});
    c.atlases.push_back({"img/bombs", bombFrames()});
    std::vector<FramePlan> bag = playerBagFrames();
    append(bag, pick(panels, {"numBackground.png"}));
    append(bag, pick(icons, {"icon_stone.png", "icon_gem.png", "icon_lock.png", "icon_new.png",
                             "icon_new_zh.png"}));
    c.atlases.push_back({"img/playerBag", bag});

    // Only a battle holds these, all the while it runs, so they are packed tight.
    std::vector<FramePlan> units = enemyFrames();
    append(units, guardFrames());
    append(units, bossFrames());
    auto battleOnly = [&c](std::string path, std::vector<FramePlan> frames, bool trimmed = false) {
        c.atlases.push_back({std::move(path), std::move(frames), trimmed, /*tight=*/true});
    };
    battleOnly("img/enemys", units);
    std::vector<FramePlan> hud = battleHudFrames();
    append(hud, pick(icons, {"icon_plain.png", "icon_enemy.png", "icon_warning.png"}));
    battleOnly("img/battle", hud);
    battleOnly("img/p_bullets", playerBulletFrames());
    battleOnly("img/e_bullets", enemyBulletFrames());
    battleOnly("img/bases", baseFrames());
    battleOnly("img/explodes/explode_A", explosionFrames("explode_A", 16, 96, 0));
    // The smoky blast only ever plays over a falling headquarters: drawn large so the
    // fall reads as the end of the battle. Its early frames are small balls and its
    // last one clear, so it is stored trimmed.
    battleOnly("img/explodes/explode_B", explosionFrames("explode_B", 16, 224, 1), true);
    battleOnly("img/explodes/explode_C", explosionFrames("explode_C", 20, 128, 2));
    battleOnly("img/explodes/plainFire", plainFireFrames());
    std::vector<FramePlan> medal = medalFrames();
    append(medal, pick(icons, {"icon_medal.png"}));
    c.atlases.push_back({"img/medal", medal});

    // Home.
    c.atlases.push_back({"img/medal_icons", medalIconFrames()});
    c.atlases.push_back({"img/mission", missionFrames()});
    c.atlases.push_back({"img/mission_icons", planetFrames()});
    std::vector<FramePlan> home = homeFrames();
    // The doors are also frames, so the home scene can release them by name.
    for (const ImagePlan& img : screenImages())
        if (img.path == "img/door_l.png" || img.path == "img/door_r.png")
            home.push_back({img.path.substr(4), img.w, img.h, img.draw});
    c.atlases.push_back({"img/home", home});
    c.atlases.push_back({"img/upgrade", upgradeFrames()});

    c.images = screenImages();
    for (const auto& list : {battleImages(), mapImages(), particleImages(), appIconImages()})
        c.images.insert(c.images.end(), list.begin(), list.end());
    c.particles = particleFiles();
    c.sounds = effectSounds();
    const std::vector<SoundPlan> music = musicLoops();
    c.sounds.insert(c.sounds.end(), music.begin(), music.end());
    return c;
}

}  // namespace gen
