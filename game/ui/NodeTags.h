#pragma once
// The tags by which the game's layers find each other among a scene's
// children, each defined here once; the classes that carry one (and the links
// they implement) refer to these.

class NodeTags {
  public:
    static constexpr int kPlayerBag = 791;       // the build bar
    static constexpr int kHomeBackground = 792;  // the home base's backdrop
    static constexpr int kGameAi = 793;          // the battle director
    static constexpr int kBattleLayer = 794;     // the battle HUD
    static constexpr int kMiniMap = 795;         // the battle's mini map
    static constexpr int kHomeLayer = 1096;      // the home base's roof and buttons
};
