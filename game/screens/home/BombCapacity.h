#pragma once
// How many of a special weapon the player can carry at its weapon level: the
// upgrade screen's limit on buying, and the cap on what the result panel and
// the medal bonuses hand out.

// Kind 1..3 (Super bomb, Laser shooter, Magnetic vortex); level 1..10, a level
// above 10 counts as 10. 0 for any other kind or a level below 1.
int bombCapacity(int kind, int level);
