#pragma once
// The build bar's economy tables: gold at the start of a battle and the gold
// capacity by gold-capacity level (save key 12), and per tank kind and level
// the gold cost, the build time and the button cooldown. Both the build bar and
// `PlainMaker` price and time a build from here; the upgrade screen shows them.
// Level 0 of either gold table gives 0; an unknown kind or level gives 0.

// Gold a battle starts with at gold-capacity level 0..20.
int goldAtStart(int capacityLevel);
// The most gold the bar holds at gold-capacity level 0..20.
int goldCapacity(int capacityLevel);
// Gold per refill tick at gold-rate level 0..20.
int goldPerTick(int rateLevel);

// Tank kind 1..6, level 1..15. Costs are kept as floats, as the bar compares them.
float tankCost(int kind, int level);
float tankBuildTime(int kind, int level);
float tankCooldown(int kind, int level);
