/*
 * Holds a fixed table of guard rows for each mission and turns it into concrete placements on
 * request. A mission number is first resolved to a layout row, which pairs a ground map with a
 * reference to a guard table; numbers outside the table share one fallback row. drawGuards then
 * walks that table in order, drawing from the game's random source only where a row leaves its
 * kind or height open. Heights shared by several guards are drawn before the walk so that those
 * guards line up. The tables are constant, so two calls for one mission differ only through the
 * random draws.
 */
#include "game/screens/battle/MissionLayouts.h"

#include <algorithm>
#include <array>

#include "engine/base/Random.h"

namespace {

using S = GuardSpot::Shared;

// One mission's ground map and guard table. The table is held by reference, not copied, so it must
// outlive the row; binding a temporary vector here would leave the row dangling.
struct MissionLayout {
    int map;
    const std::vector<GuardSpot>& guards;
};

// Mission 30's shared heights are whole numbers drawn from these ranges.
constexpr float kSharedALow = 350, kSharedAHigh = 450;
// Both shared ranges fit between the other guards of mission 30: its first guard stays below 310
// and its next fixed row is at 710. Widening a range past those heights could make guards overlap
// or change places.
constexpr float kSharedBLow = 520, kSharedBHigh = 600;

// Mission 1 uses this empty table, so drawGuards returns an empty list for it and takes nothing
// from the random source.
const std::vector<GuardSpot> kNone;

// kind, kinds to draw among, x, shared height, y low, y high
// clang-format off
const std::vector<GuardSpot> kMission2{
    {1, 1, 160, S::None, 400, 400},
};
// A kind span of 1 and equal low and high heights leave nothing to chance, so both guards come out
// the same in every battle.
const std::vector<GuardSpot> kMission3{
    {1, 1, 100, S::None, 1250, 1250},
    {1, 1, 220, S::None, 670, 670},
};
// The two guards share x = 160, but their ranges do not meet: the first is at 1100 or more and the
// second below 1000. Keep such a gap when editing ranges in one column.
const std::vector<GuardSpot> kMission4{
    {1, 1, 160, S::None, 1100, 1400},
    {2, 1, 160, S::None, 400, 1000},
};
// The last row leaves both values open, so it takes two random numbers, kind first and height
// second. The first row takes one, for its kind of 1 or 2, and the second takes none.
const std::vector<GuardSpot> kMission5{
    {1, 2, 90, S::None, 1100, 1100},
    {2, 1, 230, S::None, 1100, 1100},
    {1, 2, 160, S::None, 450, 900},
};
const std::vector<GuardSpot> kMission6{
    {2, 1, 160, S::None, 1200, 1200},
    {2, 1, 160, S::None, 1070, 1070},
    {1, 2, 160, S::None, 940, 940},
    {1, 2, 160, S::None, 810, 810},
    {2, 1, 160, S::None, 680, 680},
};
// The last two guards stand level at 610 and mirror each other around x = 160, the column used by
// the three above them.
const std::vector<GuardSpot> kMission7{
    {2, 1, 160, S::None, 1280, 1280},
    {2, 1, 160, S::None, 990, 990},
    {2, 1, 160, S::None, 910, 910},
    {2, 1, 40, S::None, 610, 610},
    {1, 1, 280, S::None, 610, 610},
};
// Four guards form a line at 1380, and a fifth is drawn somewhere from 800 up to 1100, well clear
// of that line.
const std::vector<GuardSpot> kMission8{
    {2, 1, 50, S::None, 1380, 1380},
    {2, 1, 120, S::None, 1380, 1380},
    {2, 1, 200, S::None, 1380, 1380},
    {2, 1, 270, S::None, 1380, 1380},
    {2, 1, 160, S::None, 800, 1100},
};
// The fourth row has base kind 2 and span 2, so it gives kind 2 or 3. A 3 there matches the fixed
// guard in the first row.
const std::vector<GuardSpot> kMission9{
    {3, 1, 80, S::None, 1170, 1170},
    {2, 1, 240, S::None, 1170, 1170},
    {1, 1, 160, S::None, 1080, 1080},
    {2, 2, 160, S::None, 990, 990},
    {2, 1, 160, S::None, 390, 690},
};
const std::vector<GuardSpot> kMission10{
    {3, 1, 80, S::None, 1240, 1240},
    {3, 1, 240, S::None, 1240, 1240},
    {2, 2, 160, S::None, 1010, 1010},
    {3, 1, 160, S::None, 820, 820},
    {2, 2, 80, S::None, 630, 630},
    {2, 2, 240, S::None, 630, 630},
};
const std::vector<GuardSpot> kMission11{
    {3, 1, 160, S::None, 1400, 1400},
    {3, 1, 60, S::None, 1210, 1210},
    {3, 1, 260, S::None, 1210, 1210},
    {2, 2, 160, S::None, 760, 760},
    {2, 2, 160, S::None, 670, 670},
    {3, 1, 160, S::None, 460, 460},
};
const std::vector<GuardSpot> kMission12{
    {3, 1, 100, S::None, 1020, 1020},
    {3, 1, 220, S::None, 1020, 1020},
    {3, 1, 100, S::None, 900, 900},
    {3, 1, 220, S::None, 900, 900},
    {3, 1, 100, S::None, 780, 780},
    {3, 1, 220, S::None, 780, 780},
    {3, 1, 100, S::None, 650, 650},
    {3, 1, 220, S::None, 650, 650},
};
const std::vector<GuardSpot> kMission13{
    {3, 1, 160, S::None, 1020, 1020},
    {3, 1, 160, S::None, 890, 890},
    {3, 1, 80, S::None, 750, 750},
    {3, 1, 160, S::None, 750, 750},
    {3, 1, 240, S::None, 750, 750},
    {3, 1, 160, S::None, 610, 610},
    {3, 1, 160, S::None, 460, 460},
};
// Only the middle guard of the line at 1150 has an open kind. It comes out as 3 like its
// neighbours or as 4 like the guard at 1390.
const std::vector<GuardSpot> kMission14{
    {4, 1, 160, S::None, 1390, 1390},
    {3, 1, 160, S::None, 1270, 1270},
    {3, 1, 80, S::None, 1150, 1150},
    {3, 2, 160, S::None, 1150, 1150},
    {3, 1, 240, S::None, 1150, 1150},
    {3, 1, 80, S::None, 1050, 1050},
    {3, 1, 240, S::None, 1050, 1050},
};
// The last two guards share a column and draw both kind and height. Their ranges, 750 to 950 and
// 500 to 670, keep at least 80 between them.
const std::vector<GuardSpot> kMission15{
    {4, 1, 40, S::None, 1390, 1390},
    {4, 1, 100, S::None, 1390, 1390},
    {3, 2, 160, S::None, 1390, 1390},
    {3, 2, 220, S::None, 1390, 1390},
    {4, 1, 280, S::None, 1390, 1390},
    {4, 1, 160, S::None, 1330, 1330},
    {3, 2, 160, S::None, 750, 950},
    {3, 2, 160, S::None, 500, 670},
};
const std::vector<GuardSpot> kMission16{
    {4, 1, 160, S::None, 1260, 1260},
    {4, 1, 80, S::None, 1180, 1180},
    {4, 1, 240, S::None, 1180, 1180},
    {4, 1, 160, S::None, 1100, 1100},
    {3, 2, 160, S::None, 750, 750},
    {3, 2, 80, S::None, 670, 670},
    {3, 2, 240, S::None, 670, 670},
    {4, 1, 160, S::None, 590, 590},
};
// Two columns at x = 50 and x = 280 are staggered in height, and a drawn guard stands between them
// lower down. Rows are placed as listed, not sorted by height: 1230 comes before 1350.
const std::vector<GuardSpot> kMission17{
    {4, 1, 50, S::None, 1230, 1230},
    {4, 1, 50, S::None, 1350, 1350},
    {4, 1, 50, S::None, 1100, 1100},
    {4, 1, 50, S::None, 970, 970},
    {4, 1, 280, S::None, 1290, 1290},
    {4, 1, 280, S::None, 1170, 1170},
    {4, 1, 280, S::None, 1040, 1040},
    {4, 1, 280, S::None, 910, 910},
    {4, 1, 160, S::None, 350, 750},
};
const std::vector<GuardSpot> kMission18{
    {4, 1, 60, S::None, 1200, 1200},
    {4, 1, 160, S::None, 1200, 1200},
    {4, 1, 260, S::None, 1200, 1200},
    {4, 1, 160, S::None, 1000, 1000},
    {4, 1, 90, S::None, 900, 900},
    {4, 1, 160, S::None, 900, 900},
    {4, 1, 230, S::None, 900, 900},
    {4, 1, 160, S::None, 550, 750},
};
// The five guards at 910 span the width in steps of 60, from x = 40 to x = 280. Each draws its
// kind separately, so the line can mix kinds 4 and 5.
const std::vector<GuardSpot> kMission19{
    {5, 1, 160, S::None, 1340, 1340},
    {5, 1, 160, S::None, 1070, 1070},
    {4, 2, 160, S::None, 990, 990},
    {4, 2, 40, S::None, 910, 910},
    {4, 2, 100, S::None, 910, 910},
    {4, 2, 160, S::None, 910, 910},
    {4, 2, 220, S::None, 910, 910},
    {4, 2, 280, S::None, 910, 910},
    {4, 2, 160, S::None, 830, 830},
    {4, 2, 160, S::None, 750, 750},
};
const std::vector<GuardSpot> kMission20{
    {5, 1, 100, S::None, 1270, 1270},
    {5, 1, 220, S::None, 1270, 1270},
    {4, 2, 100, S::None, 1140, 1140},
    {4, 2, 220, S::None, 1140, 1140},
    {5, 1, 100, S::None, 990, 990},
    {5, 1, 220, S::None, 990, 990},
    {4, 2, 160, S::None, 780, 780},
    {4, 2, 160, S::None, 670, 670},
};
const std::vector<GuardSpot> kMission21{
    {5, 1, 100, S::None, 1370, 1370},
    {5, 1, 160, S::None, 1370, 1370},
    {5, 1, 220, S::None, 1370, 1370},
    {5, 1, 100, S::None, 1230, 1230},
    {4, 2, 220, S::None, 1230, 1230},
    {4, 2, 100, S::None, 1050, 1050},
    {5, 1, 220, S::None, 1050, 1050},
    {5, 1, 100, S::None, 860, 860},
    {4, 2, 220, S::None, 860, 860},
};
// The last two guards draw heights in one column. The lower range ends at 320 and the upper starts
// at 390, so at least 70 stays between them.
const std::vector<GuardSpot> kMission22{
    {5, 1, 160, S::None, 1130, 1130},
    {5, 1, 110, S::None, 1040, 1040},
    {5, 1, 210, S::None, 1040, 1040},
    {5, 1, 160, S::None, 950, 950},
    {5, 1, 160, S::None, 820, 820},
    {5, 1, 160, S::None, 700, 700},
    {5, 1, 160, S::None, 390, 490},
    {5, 1, 160, S::None, 270, 320},
};
const std::vector<GuardSpot> kMission23{
    {5, 1, 160, S::None, 1130, 1130},
    {5, 1, 160, S::None, 1040, 1040},
    {5, 1, 60, S::None, 950, 950},
    {5, 1, 160, S::None, 950, 950},
    {5, 1, 160, S::None, 860, 860},
    {5, 1, 260, S::None, 860, 860},
    {5, 1, 160, S::None, 770, 770},
    {5, 1, 160, S::None, 680, 680},
    {5, 1, 160, S::None, 590, 590},
};
// The guard drawn from 900 to 1050 falls between the fixed lines at 1130 and 810, so it cannot
// land on either of them.
const std::vector<GuardSpot> kMission24{
    {6, 1, 160, S::None, 1250, 1250},
    {6, 1, 40, S::None, 1130, 1130},
    {5, 2, 110, S::None, 1130, 1130},
    {5, 2, 210, S::None, 1130, 1130},
    {5, 2, 280, S::None, 1130, 1130},
    {5, 2, 160, S::None, 900, 1050},
    {5, 2, 80, S::None, 810, 810},
    {5, 2, 240, S::None, 810, 810},
    {5, 2, 160, S::None, 380, 600},
};
// The two drawn guards at the end keep at least 60 apart: one starts at 540 and the other stays
// below 480.
const std::vector<GuardSpot> kMission25{
    {6, 1, 160, S::None, 1370, 1370},
    {6, 1, 80, S::None, 1040, 1040},
    {5, 2, 160, S::None, 1040, 1040},
    {5, 2, 240, S::None, 1040, 1040},
    {6, 1, 110, S::None, 840, 840},
    {6, 1, 210, S::None, 840, 840},
    {5, 2, 160, S::None, 540, 690},
    {5, 2, 160, S::None, 390, 480},
};
const std::vector<GuardSpot> kMission26{
    {6, 1, 160, S::None, 1250, 1250},
    {6, 1, 160, S::None, 1180, 1180},
    {5, 2, 160, S::None, 1040, 1040},
    {5, 2, 60, S::None, 970, 970},
    {6, 1, 160, S::None, 970, 970},
    {6, 1, 260, S::None, 970, 970},
    {5, 2, 160, S::None, 890, 890},
    {5, 2, 160, S::None, 810, 810},
    {6, 1, 160, S::None, 520, 620},
    {6, 1, 160, S::None, 380, 460},
};
// Kinds are fixed at 6 throughout, and only the last height varies. Its range ends at 390, which
// leaves 100 up to the guard at 490.
const std::vector<GuardSpot> kMission27{
    {6, 1, 120, S::None, 1250, 1250},
    {6, 1, 200, S::None, 1250, 1250},
    {6, 1, 160, S::None, 1170, 1170},
    {6, 1, 160, S::None, 1080, 1080},
    {6, 1, 160, S::None, 990, 990},
    {6, 1, 40, S::None, 830, 830},
    {6, 1, 280, S::None, 830, 830},
    {6, 1, 160, S::None, 590, 590},
    {6, 1, 160, S::None, 490, 490},
    {6, 1, 160, S::None, 280, 390},
};
const std::vector<GuardSpot> kMission28{
    {6, 1, 40, S::None, 1300, 1300},
    {6, 1, 120, S::None, 1300, 1300},
    {6, 1, 200, S::None, 1300, 1300},
    {6, 1, 280, S::None, 1300, 1300},
    {6, 1, 160, S::None, 1210, 1210},
    {6, 1, 160, S::None, 1120, 1120},
    {6, 1, 60, S::None, 900, 900},
    {6, 1, 160, S::None, 900, 900},
    {6, 1, 260, S::None, 900, 900},
    {6, 1, 160, S::None, 520, 780},
};
// The heights here, including the drawn 400 to 530, are used again by mission 31, where the side
// guards stand further out and more of the kinds are fixed.
const std::vector<GuardSpot> kMission29{
    {7, 1, 160, S::None, 1330, 1330},
    {7, 1, 160, S::None, 1240, 1240},
    {6, 2, 100, S::None, 930, 930},
    {6, 2, 220, S::None, 930, 930},
    {6, 2, 60, S::None, 810, 810},
    {6, 2, 160, S::None, 810, 810},
    {6, 2, 260, S::None, 810, 810},
    {6, 2, 160, S::None, 620, 620},
    {6, 2, 160, S::None, 400, 530},
};
// Rows marked S::A or S::B ignore their own two heights, so the zeros are only fillers. If a is
// drawn as 412, the guards at x = 80 and x = 240 both stand at 412. The rows run from low to high,
// and the shared ranges keep that order whatever is drawn: below 310, then 350 to 450, then 520 to
// 600, then 710.
const std::vector<GuardSpot> kMission30{
    {7, 1, 160, S::None, 250, 310},
    {7, 1, 80, S::A, 0, 0},
    {7, 1, 240, S::A, 0, 0},
    {6, 1, 80, S::B, 0, 0},
    {6, 1, 240, S::B, 0, 0},
    {6, 2, 80, S::None, 710, 710},
    {6, 2, 240, S::None, 710, 710},
    {7, 1, 160, S::None, 820, 820},
    {7, 1, 40, S::None, 1150, 1150},
    {6, 2, 120, S::None, 1150, 1150},
    {6, 2, 200, S::None, 1150, 1150},
    {6, 2, 280, S::None, 1150, 1150},
    {6, 2, 80, S::None, 1360, 1360},
    {6, 2, 240, S::None, 1360, 1360},
};
const std::vector<GuardSpot> kMission31{
    {7, 1, 160, S::None, 1330, 1330},
    {7, 1, 160, S::None, 1240, 1240},
    {6, 2, 50, S::None, 930, 930},
    {7, 1, 270, S::None, 930, 930},
    {6, 2, 50, S::None, 810, 810},
    {7, 1, 160, S::None, 810, 810},
    {7, 1, 270, S::None, 810, 810},
    {6, 2, 160, S::None, 620, 620},
    {7, 1, 160, S::None, 400, 530},
};
const std::vector<GuardSpot> kMission32{
    {7, 1, 160, S::None, 1100, 1100},
    {7, 1, 60, S::None, 950, 950},
    {7, 1, 160, S::None, 950, 950},
    {7, 1, 260, S::None, 950, 950},
    {7, 1, 160, S::None, 850, 850},
    {7, 1, 160, S::None, 750, 750},
    {7, 1, 160, S::None, 550, 550},
    {7, 1, 60, S::None, 450, 450},
    {7, 1, 260, S::None, 450, 450},
    {7, 1, 160, S::None, 350, 350},
};
// The block narrows as y falls: three guards at 1050 and at 950, two at 850 and one at 750, with a
// single guard apart at 350.
const std::vector<GuardSpot> kMission33{
    {7, 1, 60, S::None, 1050, 1050},
    {7, 1, 160, S::None, 1050, 1050},
    {7, 1, 260, S::None, 1050, 1050},
    {7, 1, 60, S::None, 950, 950},
    {7, 1, 160, S::None, 950, 950},
    {7, 1, 260, S::None, 950, 950},
    {7, 1, 110, S::None, 850, 850},
    {7, 1, 210, S::None, 850, 850},
    {7, 1, 160, S::None, 750, 750},
    {7, 1, 160, S::None, 350, 350},
};
// Past the first two rows each guard draws between kinds 7 and 8, so nine random numbers are used
// although no height varies.
const std::vector<GuardSpot> kMission34{
    {8, 1, 60, S::None, 1200, 1200},
    {8, 1, 260, S::None, 1200, 1200},
    {7, 2, 60, S::None, 950, 950},
    {7, 2, 260, S::None, 950, 950},
    {7, 2, 60, S::None, 850, 850},
    {7, 2, 260, S::None, 850, 850},
    {7, 2, 160, S::None, 750, 750},
    {7, 2, 110, S::None, 650, 650},
    {7, 2, 210, S::None, 650, 650},
    {7, 2, 60, S::None, 550, 550},
    {7, 2, 260, S::None, 550, 550},
};
// Guards stand as close as 50 units here, with five across at 550 from x = 60 to x = 260. Moving
// one row by a single step would put it on top of a neighbour.
const std::vector<GuardSpot> kMission35{
    {8, 1, 160, S::None, 800, 800},
    {8, 1, 110, S::None, 750, 750},
    {7, 2, 210, S::None, 750, 750},
    {7, 2, 160, S::None, 700, 700},
    {7, 2, 60, S::None, 550, 550},
    {8, 1, 110, S::None, 550, 550},
    {7, 2, 160, S::None, 550, 550},
    {7, 2, 210, S::None, 550, 550},
    {8, 1, 260, S::None, 550, 550},
    {8, 1, 110, S::None, 500, 500},
    {7, 2, 160, S::None, 500, 500},
    {7, 2, 210, S::None, 500, 500},
    {7, 2, 160, S::None, 450, 450},
};
const std::vector<GuardSpot> kMission36{
    {8, 1, 160, S::None, 1150, 1150},
    {8, 1, 60, S::None, 1000, 1000},
    {7, 2, 160, S::None, 1000, 1000},
    {7, 2, 260, S::None, 1000, 1000},
    {8, 1, 160, S::None, 900, 900},
    {8, 1, 60, S::None, 750, 750},
    {8, 1, 260, S::None, 750, 750},
    {8, 1, 160, S::None, 600, 600},
    {7, 2, 160, S::None, 525, 525},
    {7, 2, 160, S::None, 400, 400},
};
const std::vector<GuardSpot> kMission37{
    {8, 1, 60, S::None, 1050, 1050},
    {8, 1, 160, S::None, 1050, 1050},
    {8, 1, 260, S::None, 1050, 1050},
    {8, 1, 160, S::None, 950, 950},
    {8, 1, 60, S::None, 700, 700},
    {8, 1, 260, S::None, 700, 700},
    {8, 1, 160, S::None, 600, 600},
    {8, 1, 60, S::None, 500, 500},
    {8, 1, 260, S::None, 500, 500},
    {8, 1, 160, S::None, 400, 400},
};
// Two columns face each other: x = 280 runs from 1300 down to 900 and x = 40 from 900 down to 500,
// so they are level only at 900.
const std::vector<GuardSpot> kMission38{
    {8, 1, 280, S::None, 1300, 1300},
    {8, 1, 280, S::None, 1200, 1200},
    {8, 1, 280, S::None, 1100, 1100},
    {8, 1, 280, S::None, 1000, 1000},
    {8, 1, 280, S::None, 900, 900},
    {8, 1, 40, S::None, 900, 900},
    {8, 1, 40, S::None, 800, 800},
    {8, 1, 40, S::None, 700, 700},
    {8, 1, 40, S::None, 600, 600},
    {8, 1, 40, S::None, 500, 500},
};
// Kinds 8 and 9 are mixed by the open rows, while the two leading rows are fixed at 9, so at least
// two guards of that kind appear.
const std::vector<GuardSpot> kMission39{
    {9, 1, 60, S::None, 1300, 1300},
    {9, 1, 160, S::None, 1300, 1300},
    {8, 2, 260, S::None, 1300, 1300},
    {8, 2, 160, S::None, 1200, 1200},
    {8, 2, 160, S::None, 1125, 1125},
    {8, 2, 160, S::None, 1050, 1050},
    {8, 2, 160, S::None, 975, 975},
    {8, 2, 160, S::None, 750, 750},
    {8, 2, 160, S::None, 650, 650},
};
const std::vector<GuardSpot> kMission40{
    {9, 1, 160, S::None, 1250, 1250},
    {9, 1, 160, S::None, 1000, 1000},
    {8, 2, 60, S::None, 950, 950},
    {8, 2, 260, S::None, 950, 950},
    {8, 2, 160, S::None, 900, 900},
    {9, 1, 160, S::None, 800, 800},
    {9, 1, 85, S::None, 550, 550},
    {8, 2, 160, S::None, 550, 550},
    {8, 2, 235, S::None, 550, 550},
};
const std::vector<GuardSpot> kMission41{
    {9, 1, 160, S::None, 1250, 1250},
    {9, 1, 60, S::None, 1150, 1150},
    {8, 2, 160, S::None, 1150, 1150},
    {8, 2, 260, S::None, 1150, 1150},
    {9, 1, 160, S::None, 1050, 1050},
    {9, 1, 160, S::None, 900, 900},
    {8, 2, 60, S::None, 800, 800},
    {9, 1, 160, S::None, 800, 800},
    {9, 1, 260, S::None, 800, 800},
    {9, 1, 160, S::None, 700, 700},
};
// A single column at x = 160, with a guard every 150 units from 1300 down to 250.
const std::vector<GuardSpot> kMission42{
    {9, 1, 160, S::None, 1300, 1300},
    {9, 1, 160, S::None, 1150, 1150},
    {9, 1, 160, S::None, 1000, 1000},
    {9, 1, 160, S::None, 850, 850},
    {9, 1, 160, S::None, 700, 700},
    {9, 1, 160, S::None, 550, 550},
    {9, 1, 160, S::None, 400, 400},
    {9, 1, 160, S::None, 250, 250},
};
const std::vector<GuardSpot> kMission43{
    {9, 1, 160, S::None, 1200, 1200},
    {9, 1, 160, S::None, 1100, 1100},
    {9, 1, 60, S::None, 1050, 1050},
    {9, 1, 260, S::None, 1050, 1050},
    {9, 1, 60, S::None, 950, 950},
    {9, 1, 260, S::None, 950, 950},
    {9, 1, 160, S::None, 900, 900},
    {9, 1, 160, S::None, 800, 800},
    {9, 1, 60, S::None, 250, 250},
    {9, 1, 260, S::None, 250, 250},
};
// Open rows with base 9 and span 2 give kind 9 or 10. Ten is the highest kind these tables can
// produce, so the kind-10 rows keep a span of 1.
const std::vector<GuardSpot> kMission44{
    {10, 1, 60, S::None, 1300, 1300},
    {10, 1, 160, S::None, 1300, 1300},
    {9, 2, 260, S::None, 1300, 1300},
    {9, 2, 110, S::None, 1200, 1200},
    {9, 2, 210, S::None, 1200, 1200},
    {9, 2, 160, S::None, 1100, 1100},
    {9, 2, 40, S::None, 800, 800},
    {9, 2, 110, S::None, 800, 800},
    {9, 2, 210, S::None, 800, 800},
    {9, 2, 280, S::None, 800, 800},
};
const std::vector<GuardSpot> kMission45{
    {10, 1, 160, S::None, 1150, 1150},
    {10, 1, 40, S::None, 900, 900},
    {9, 2, 160, S::None, 900, 900},
    {9, 2, 280, S::None, 900, 900},
    {9, 2, 85, S::None, 800, 800},
    {10, 1, 235, S::None, 800, 800},
    {10, 1, 160, S::None, 700, 700},
    {9, 2, 160, S::None, 500, 500},
    {9, 2, 160, S::None, 400, 400},
};
const std::vector<GuardSpot> kMission46{
    {10, 1, 40, S::None, 1150, 1150},
    {10, 1, 280, S::None, 1150, 1150},
    {10, 1, 110, S::None, 1100, 1100},
    {10, 1, 210, S::None, 1100, 1100},
    {9, 2, 110, S::None, 850, 850},
    {9, 2, 210, S::None, 850, 850},
    {9, 2, 40, S::None, 800, 800},
    {10, 1, 280, S::None, 800, 800},
    {10, 1, 160, S::None, 550, 550},
};
// Eight guards ring the one at (160, 1150), with pairs 50 and 100 units above and below it, and
// the tenth stands below the ring at 950.
const std::vector<GuardSpot> kMission47{
    {10, 1, 110, S::None, 1250, 1250},
    {10, 1, 210, S::None, 1250, 1250},
    {10, 1, 40, S::None, 1200, 1200},
    {10, 1, 280, S::None, 1200, 1200},
    {10, 1, 160, S::None, 1150, 1150},
    {10, 1, 40, S::None, 1100, 1100},
    {10, 1, 280, S::None, 1100, 1100},
    {10, 1, 110, S::None, 1050, 1050},
    {10, 1, 210, S::None, 1050, 1050},
    {10, 1, 160, S::None, 950, 950},
};
const std::vector<GuardSpot> kMission48{
    {10, 1, 110, S::None, 1250, 1250},
    {10, 1, 210, S::None, 1250, 1250},
    {10, 1, 110, S::None, 1050, 1050},
    {10, 1, 210, S::None, 1050, 1050},
    {10, 1, 160, S::None, 900, 900},
    {10, 1, 160, S::None, 775, 775},
    {10, 1, 160, S::None, 650, 650},
    {10, 1, 110, S::None, 500, 500},
    {10, 1, 210, S::None, 500, 500},
    {10, 1, 110, S::None, 300, 300},
    {10, 1, 210, S::None, 300, 300},
};
// The guards zigzag: each row lowers y by 50 while x moves by 50, from 260 to 60, back to 260 and
// again to 60.
const std::vector<GuardSpot> kMission49{
    {10, 1, 260, S::None, 1100, 1100},
    {10, 1, 210, S::None, 1050, 1050},
    {10, 1, 160, S::None, 1000, 1000},
    {10, 1, 110, S::None, 950, 950},
    {10, 1, 60, S::None, 900, 900},
    {10, 1, 110, S::None, 850, 850},
    {10, 1, 160, S::None, 800, 800},
    {10, 1, 210, S::None, 750, 750},
    {10, 1, 260, S::None, 700, 700},
    {10, 1, 210, S::None, 650, 650},
    {10, 1, 160, S::None, 600, 600},
    {10, 1, 110, S::None, 550, 550},
    {10, 1, 60, S::None, 500, 500},
};
// A block of three by three at 1050, 930 and 810 has a column of single guards above and below it.
// Only the last height is drawn, and its range ends at 520, short of the guard at 580.
const std::vector<GuardSpot> kMission50{
    {10, 1, 160, S::None, 1330, 1330},
    {10, 1, 160, S::None, 1240, 1240},
    {10, 1, 160, S::None, 1145, 1145},
    {10, 1, 60, S::None, 1050, 1050},
    {10, 1, 160, S::None, 1050, 1050},
    {10, 1, 260, S::None, 1050, 1050},
    {10, 1, 60, S::None, 930, 930},
    {10, 1, 160, S::None, 930, 930},
    {10, 1, 260, S::None, 930, 930},
    {10, 1, 60, S::None, 810, 810},
    {10, 1, 160, S::None, 810, 810},
    {10, 1, 260, S::None, 810, 810},
    {10, 1, 160, S::None, 695, 695},
    {10, 1, 160, S::None, 580, 580},
    {10, 1, 160, S::None, 400, 520},
};
// Used for mission numbers outside the table. It contains no open kinds or heights, so the
// fallback battle has the same three guards each time.
const std::vector<GuardSpot> kDefault{
    {1, 1, 270, S::None, 1200, 1200},
    {1, 1, 80, S::None, 410, 410},
    {2, 1, 220, S::None, 410, 410},
};

// Row order matters, because a mission is found by its position and the trailing numbers are only
// comments. The ground maps repeat 1 to 6 through mission 49, but mission 50 uses map 6 where the
// cycle would give 2, so the map cannot be computed from the mission number.
const std::array<MissionLayout, 50> kLayouts{{
    {1, kNone},  // 1
    {2, kMission2},  // 2
    {3, kMission3},  // 3
    {4, kMission4},  // 4
    {5, kMission5},  // 5
    {6, kMission6},  // 6
    {1, kMission7},  // 7
    {2, kMission8},  // 8
    {3, kMission9},  // 9
    {4, kMission10},  // 10
    {5, kMission11},  // 11
    {6, kMission12},  // 12
    {1, kMission13},  // 13
    {2, kMission14},  // 14
    {3, kMission15},  // 15
    {4, kMission16},  // 16
    {5, kMission17},  // 17
    {6, kMission18},  // 18
    {1, kMission19},  // 19
    {2, kMission20},  // 20
    {3, kMission21},  // 21
    {4, kMission22},  // 22
    {5, kMission23},  // 23
    {6, kMission24},  // 24
    {1, kMission25},  // 25
    {2, kMission26},  // 26
    {3, kMission27},  // 27
    {4, kMission28},  // 28
    {5, kMission29},  // 29
    {6, kMission30},  // 30
    {1, kMission31},  // 31
    {2, kMission32},  // 32
    {3, kMission33},  // 33
    {4, kMission34},  // 34
    {5, kMission35},  // 35
    {6, kMission36},  // 36
    {1, kMission37},  // 37
    {2, kMission38},  // 38
    {3, kMission39},  // 39
    {4, kMission40},  // 40
    {5, kMission41},  // 41
    {6, kMission42},  // 42
    {1, kMission43},  // 43
    {2, kMission44},  // 44
    {3, kMission45},  // 45
    {4, kMission46},  // 46
    {5, kMission47},  // 47
    {6, kMission48},  // 48
    {1, kMission49},  // 49
    {6, kMission50},  // 50
}};
// Pairs the fallback guards with ground map 1, so a caller gets a usable map as well as guards for
// an unknown mission.
const MissionLayout kDefaultLayout{1, kDefault};

// clang-format on

const MissionLayout& layoutOf(int mission) {
    // The range test comes before the subtraction: mission 0 would otherwise become -1 and then a
    // huge unsigned index. The upper limit follows the array's size, so 50 reads index 49 and 51
    // gets the fallback.
    if (mission < 1 || mission > static_cast<int>(kLayouts.size())) return kDefaultLayout;
    return kLayouts[static_cast<size_t>(mission - 1)];
}

// The one place that reaches the random source. Kinds and heights come from the same sequence, so
// adding or reordering calls changes the values that later draws receive.
double draw(double low, double high) {
    return engine::Random::game().range(low, high);
}

float wholeDraw(double low, double high) {
    // The cast drops the fraction instead of rounding, so a draw of 437.8 becomes 437.
    return static_cast<float>(static_cast<int>(draw(low, high)));
}

// Lets drawGuards skip a shared draw that no guard needs. An empty table gives false.
bool names(const std::vector<GuardSpot>& spots, S shared) {
    return std::any_of(spots.begin(), spots.end(),
                       [shared](const GuardSpot& s) { return s.shared == shared; });
}

}  // namespace

int MissionLayouts::mapOf(int mission) {
    // Safe to call without disturbing a battle's random sequence, since it only looks up the row.
    // Missions 0 and 51 both give map 1.
    return layoutOf(mission).map;
}

const std::vector<GuardSpot>& MissionLayouts::spotsOf(int mission) {
    // Returns the table itself, with its ranges still open, as a reference to static data. Nothing
    // is drawn, so callers can inspect a mission without using up random numbers.
    return layoutOf(mission).guards;
}

// Each call draws afresh, so a caller that needs the same guards twice must keep the returned
// list. The result has one placement per table row, in table order.
std::vector<GuardPlacement> MissionLayouts::drawGuards(int mission) {
    const std::vector<GuardSpot>& spots = spotsOf(mission);
    std::vector<GuardPlacement> placed;
    placed.reserve(spots.size());
    // Drawn once, before the guards, for every guard that names them.
    const float a = names(spots, S::A) ? wholeDraw(kSharedALow, kSharedAHigh) : 0;
    // b is drawn after a, and both precede the guards. When no row names a height its value stays
    // 0 and is never read, and the random source does not advance.
    const float b = names(spots, S::B) ? wholeDraw(kSharedBLow, kSharedBHigh) : 0;
    for (const GuardSpot& s : spots) {
        // Truncating a draw from kind up to kind + span picks the kind. For base 2 and span 2, a
        // draw of 2.7 gives 2 and 3.4 gives 3. A span of 1 skips the draw.
        const int kind =
            s.kindSpan > 1 ? static_cast<int>(draw(s.kind, s.kind + s.kindSpan)) : s.kind;
        float y = s.yLow;
        // The shared marks are tested before the row's own range, so a marked row takes the common
        // height whatever its yLow and yHigh hold.
        if (s.shared == S::A) {
            y = a;
        } else if (s.shared == S::B) {
            y = b;
        } else if (s.yHigh != s.yLow) {
            // Unlike the shared heights, this one keeps its fraction. Rows with equal bounds do
            // not get here, so they use no random number for the height.
            y = static_cast<float>(draw(s.yLow, s.yHigh));
        }
        // The point stays in the table's half-size units, so the doubling is left to the caller:
        // (160, 1100) here stands for (320, 2200) on the map.
        placed.push_back({kind, {s.x, y}});
    }
    return placed;
}
