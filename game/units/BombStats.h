#pragma once
// The special weapons' balance tables by weapon kind (1 Super bomb, 2 Laser
// shooter, 3 Magnetic vortex) and weapon level 1..10, as stored: a weapon
// truncates them to whole numbers when it is made. The upgrade screen shows
// the same values.

// Super bomb: blast damage; laser: damage per frame; vortex: never applied.
// 0 outside the tables.
float bombDamage(int kind, int level);
// Seconds a weapon acts once it has arrived; 0 outside the tables.
float bombDuration(int kind, int level);
// Super bomb blast radius.
int bombBlastRadius(int level);
// Half-height of the laser's band once it fires.
int bombLaserBand(int level);
