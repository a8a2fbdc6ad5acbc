// The art families. Each returns the frames (or images, or particle files) it draws;
// Catalog.cpp decides which atlas holds which frame.
#pragma once

#include <string>
#include <vector>

#include "core/Spec.h"

namespace gen::art {

std::vector<FrameSpec> tankFrames();   // t_k_l, c_k_l, plain_6_lv_15
std::vector<FrameSpec> enemyFrames();  // e_k_l, b_k_l
std::vector<FrameSpec> guardFrames();  // fixed_enemy_k, fixed_enemy_k_gun
std::vector<FrameSpec> bossFrames();   // boss_e_k, boss_b_k
std::vector<FrameSpec> baseFrames();   // headquarters halves and decorations
std::vector<FrameSpec> playerBulletFrames();
std::vector<FrameSpec> enemyBulletFrames();  // e_bullet_*, b_bullet_*
std::vector<FrameSpec> explosionFrames(const std::string& name, int count, int size, int style);
std::vector<FrameSpec> plainFireFrames();
std::vector<FrameSpec> bombFrames();  // special weapons, their halves, the target marker

std::vector<FrameSpec> buttonFrames();     // allBt
std::vector<FrameSpec> panelFrames();      // shared boxes: numBackground, tip box, arrow
std::vector<FrameSpec> iconFrames();       // icons
std::vector<FrameSpec> playerBagFrames();  // build bar
std::vector<FrameSpec> battleHudFrames();  // HUD, minimap, life bars
std::vector<FrameSpec> medalFrames();
std::vector<FrameSpec> medalIconFrames();
std::vector<FrameSpec> missionFrames();
std::vector<FrameSpec> planetFrames();
std::vector<FrameSpec> homeFrames();
std::vector<FrameSpec> upgradeFrames();

std::vector<ImageSpec> screenImages();    // splash, logo, backgrounds, windows, loading bars
std::vector<ImageSpec> battleImages();    // crater, track, ice, support pictures
std::vector<ImageSpec> mapImages();       // img/map/map_00N.png
std::vector<ImageSpec> particleImages();  // textures of the particle files
std::vector<ParticleSpec> particleFiles();

// Helpers for the catalog: pick frames by name from a family, render a frame as an image.
std::vector<FrameSpec> pick(const std::vector<FrameSpec>& from,
                            const std::vector<std::string>& names);
FrameSpec find(const std::vector<FrameSpec>& from, const std::string& name);
ImageSpec asImage(const FrameSpec& f, const std::string& path);

}  // namespace gen::art
