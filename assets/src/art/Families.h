// The art families. Each returns the frames (or images, or particle files) it draws;
// Catalog.cpp decides which atlas holds which frame.
#pragma once

#include <string>
#include <vector>

#include "core/Plan.h"

namespace gen::art {

std::vector<FramePlan> tankFrames();   // t_k_l, c_k_l, plain_6_lv_15
std::vector<FramePlan> enemyFrames();  // e_k_l, b_k_l
std::vector<FramePlan> guardFrames();  // fixed_enemy_k, fixed_enemy_k_gun
std::vector<FramePlan> bossFrames();   // boss_e_k, boss_b_k
std::vector<FramePlan> baseFrames();   // headquarters halves and decorations
std::vector<FramePlan> playerBulletFrames();
std::vector<FramePlan> enemyBulletFrames();  // e_bullet_*, b_bullet_*
std::vector<FramePlan> explosionFrames(const std::string& name, int count, int size, int style);
std::vector<FramePlan> plainFireFrames();
std::vector<FramePlan> bombFrames();  // special weapons, their halves, the target marker

std::vector<FramePlan> buttonFrames();     // allBt
std::vector<FramePlan> panelFrames();      // shared boxes: numBackground, tip box, arrow
std::vector<FramePlan> iconFrames();       // icons
std::vector<FramePlan> playerBagFrames();  // build bar
std::vector<FramePlan> battleHudFrames();  // HUD, minimap, life bars
std::vector<FramePlan> medalFrames();
std::vector<FramePlan> medalIconFrames();
std::vector<FramePlan> missionFrames();
std::vector<FramePlan> planetFrames();
std::vector<FramePlan> homeFrames();
std::vector<FramePlan> upgradeFrames();

std::vector<ImagePlan> screenImages();    // splash, logo, backgrounds, windows, loading bars
std::vector<ImagePlan> battleImages();    // crater, track, ice, support pictures
std::vector<ImagePlan> mapImages();       // img/map/map_00N.png
std::vector<ImagePlan> particleImages();  // textures of the particle files
std::vector<ParticlePlan> particleFiles();
std::vector<ImagePlan> appIconImages();  // icons/tankascent_N.png, for the desktop entry

// Helpers for the catalog: pick frames by name from a family, render a frame as an image.
std::vector<FramePlan> pick(const std::vector<FramePlan>& from,
                            const std::vector<std::string>& names);
FramePlan find(const std::vector<FramePlan>& from, const std::string& name);
ImagePlan asImage(const FramePlan& f, const std::string& path);

}  // namespace gen::art
