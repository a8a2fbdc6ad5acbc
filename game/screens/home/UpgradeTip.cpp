/*
 * Builds the confirmation window for one upgrade, with its gem price and a row of before and after
 * values for each stat. The type, level and kind are stored at creation, and everything visible is
 * built from them in onEnter: box, buttons, level row, then the rows of the type. Rows are stacked
 * by how many are already in `lines_`, so the order of the calls is the order on screen. The code
 * here reads levels and prices but changes neither.
 */
#include "game/screens/home/UpgradeTip.h"

#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BagTables.h"
#include "game/screens/home/UpgradeTables.h"
#include "game/shell/AllValue.h"
#include "game/ui/GameStyle.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"
#include "game/units/BombStats.h"
#include "game/units/TankStats.h"

using namespace engine;

namespace {

constexpr float kBoxHeight = 480;
constexpr float kPanelTop = 64;  // below the box's top edge
constexpr float kPanelHeight = 320;
// Taken off the width as a whole, so the centred panel stands 10 in from each side of the box.
constexpr float kPanelInset = 20;
constexpr uint8_t kPanelOpacity = 200;
constexpr float kTitleSize = 32;
constexpr float kLevelSize = 28;
constexpr float kCaptionSize = 24;
constexpr Size kCaptionBox{400, 100};
constexpr float kNumberDrop = 2;
constexpr float kArrowRise = 38;
// From the arrow's left edge to the new value's left edge.
constexpr float kNewValueGap = 50;
constexpr float kBeforeArrow = 6;
constexpr float kButtonY = 52;
constexpr float kCostSize = 30;
constexpr Color3B kLabelNormal = Palette::kSand;
constexpr Color3B kLabelActive = Palette::kSky;
constexpr Color3B kTitleColour{220, 200, 150};
constexpr Color3B kNumberColour{100, 255, 255};
constexpr Color3B kCostColour = Palette::kYellow;

// Sixteen characters hold any 32-bit value: the longest, -2147483648, takes 11 and the terminator.
std::string integer(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// Two decimals, so 1.5 reads "1.50"; the minimum width of 3 never pads, as even "0.00" is longer.
std::string decimal(float value) {
    char text[24];
    std::snprintf(text, sizeof text, "%3.2f", value);
    return text;
}

// Picks the second entry of the paired offsets in Geometry; every other language uses the first.
bool chinese() {
    return Texts::language() == LAN_CHINESE;
}

}  // namespace

// Where the rows go, by type: the box's height and how far it is raised, the
// LEVEL caption (English / Chinese x, y below the box's top), the gap from a
// caption to its old value (English / Chinese), from an old value to its
// arrow, and the row step.
struct UpgradeTip::Geometry {
    float boxHeight, raise;
    float levelX[2];
    float levelDrop;
    float valueGap[2];
    float arrowGap;
    float step;
};

// The type itself is the index, so the rows must stay in the enum's order.
const UpgradeTip::Geometry& UpgradeTip::geometry(UpgradeTyp type) {
    static const Geometry kGeometry[] = {
        {kBoxHeight, 0, {70, 100}, 220, {230, 200}, 80, 50},
        {kBoxHeight, 0, {50, 80}, 196, {230, 200}, 90, 50},
        {590, 50, {50, 50}, 160, {200, 170}, 90, 50},
        {560, 36, {64, 80}, 184, {200, 200}, 110, 54},
    };
    return kGeometry[type];
}

// Gives null for a type outside the four or when the window can't be built. Level and kind are
// passed on unchecked; the table lookups deal with values that have no row.
UpgradeTip* UpgradeTip::initLayer(UpgradeTyp type, int level, int kind, Ref* target,
                                  WindowCallback actionCallback, WindowCallback closeCallback,
                                  Color4B dimColor) {
    // Keeps geometry() from indexing past its table later.
    if (type < TYPE_RATE || type > TYPE_BOMB) return nullptr;
    UpgradeTip* tip = build<UpgradeTip>(target, actionCallback, closeCallback, dimColor);
    if (!tip || !tip->init(type, level, kind)) return nullptr;
    return tip;
}

bool UpgradeTip::init(UpgradeTyp type, int level, int kind) {
    type_ = type;
    level_ = level;
    kind_ = kind;
    return true;
}

// The price of leaving the current level, or 0 where the tables have none. The two gold types
// share one price list and ignore the kind.
int UpgradeTip::cost() const {
    switch (type_) {
        case TYPE_RATE:
        case TYPE_CAPACITY:
            return goldUpgradeCost(level_);
        case TYPE_PLAIN:
            return plainUpgradeCost(kind_, level_);
        case TYPE_BOMB: {
            const auto row = bombTableRow(kind_, level_);
            return row ? row->upgradeCost : 0;
        }
    }
    return 0;
}

void UpgradeTip::onEnter() {
    PopWindow::onEnter();
    // Row heights are worked out from the size of this list, so rows left from an earlier entry
    // would push the new ones down.
    lines_.clear();
    addBox();
    // Everything after this is added to the box or measured from it.
    if (!box_) return;
    addButtons();
    // Must come before the type's own rows: it takes the top place, and addLine counts it to find
    // the next one.
    addLevelLine();
    switch (type_) {
        case TYPE_RATE:
            rateInfo();
            break;
        case TYPE_CAPACITY:
            maxInfo();
            break;
        case TYPE_PLAIN:
            plainInfo();
            break;
        case TYPE_BOMB:
            bombInfo();
            break;
    }
}

void UpgradeTip::addBox() {
    const Size screen = visibleSize();
    const Geometry& g = geometry(type_);
    // Cut to a whole number: a screen 640 wide gives a box of 576 and a panel of 556.
    const float width = float(int(screen.width * 0.9f));
    box_ = windowBox({width, g.boxHeight},
                     {float(int(screen.width / 2)), float(int(screen.height * 0.8f)) + g.raise});
    if (!box_) return;
    contentLayer()->addChild(box_);
    const bool tall = type_ == TYPE_PLAIN || type_ == TYPE_BOMB;
    panel_ = NineSliceSprite::createWithSpriteFrameName("bt_buy_gem_4.png");
    if (!panel_) return;
    // The 160 is the 64 above the panel and 96 left below it for the button. A box of 590 gets a
    // panel of 430 and one of 560 gets 400; the short box also keeps 480 - 64 - 320 = 96.
    panel_->setPreferredSize({width - kPanelInset, tall ? g.boxHeight - 160 : kPanelHeight});
    // Hung from its top edge, so it ends the same height above the box's bottom in every type.
    panel_->setAnchorPoint({0.5f, 1});
    panel_->setPosition(width / 2, g.boxHeight - kPanelTop);
    panel_->setOpacity(kPanelOpacity);
    box_->addChild(panel_);
}

void UpgradeTip::addButtons() {
    const Size box = box_->contentSize();
    Menu* menu = Menu::create();
    // With the menu at the box's origin, item positions are plain box coordinates.
    menu->setPosition(0, 0);
    closeItem_ =
        imageItem("close_0.png", "close_1.png", MenuItemSpriteEx::bind(this, &UpgradeTip::onClose));
    if (closeItem_) {
        // On the window's face, not over its frame's corner.
        closeItem_->setPosition(faceTopRight(closeItem_->contentSize(), box));
        menu->addChild(closeItem_);
    }
    MenuItemSpriteEx* upgrade = MenuItemSpriteEx::itemWithFrameName(
        "bt_main_0.png", "bt_main_1.png", "", Texts::get(TEXT_UP_UPGRADE), kLabelNormal,
        kLabelActive, kLabelActive, {200, 44}, TextAlignment::Center, VerticalTextAlignment::Center,
        GameFonts::kBold, 34, MenuItemSpriteEx::bind(this, &UpgradeTip::onUpgrade));
    if (upgrade) {
        upgrade->setScale(0.84f);
        // Follows setScale so that only the width changes: 1.4 across, 0.84 still in height. The
        // price's position below uses the same 1.4 and has to change with it.
        upgrade->setScaleX(1.4f);
        // Undoes the stretch for the lettering: 1.4 x 0.6 = 0.84 across, equal to 0.84 x 1.0 in
        // height.
        upgrade->setTextScale(0.6f, 1.0f);
        // Moves the text right to leave room for the gem and the price.
        upgrade->setTextPositionFineTuning(64, 0);
        upgrade->setPosition(box.width / 2, kButtonY);
        menu->addChild(upgrade);
        upgradeItem_ = upgrade;
        // The price sits on the button's left, clear of its text.
        const float left = box.width / 2 - upgrade->contentSize().width * 1.4f * 0.36f;
        // The gem and the price belong to the box, not the button, so the button's uneven scale
        // doesn't distort them. They don't follow it if it moves, and they need a z-order above
        // the menu's 2 to show on top of it.
        if (Sprite* gem = Sprite::createWithSpriteFrameName("icon_gem.png")) {
            gem->setPosition(left, kButtonY);
            box_->addChild(gem, 3);
        }
        costLabel_ = Label::create(integer(cost()), AllValue::digitFont(), kCostSize, {200, 32},
                                   TextAlignment::Left, VerticalTextAlignment::Center);
        costLabel_->setColor(kCostColour);
        // Anchored at its left edge, so a longer price grows away from the gem.
        costLabel_->setAnchorPoint({0, 0.5f});
        costLabel_->setScaleX(kDigitCondense);
        costLabel_->setPosition(left + 24, kButtonY - 2);
        box_->addChild(costLabel_, 3);
    }
    box_->addChild(menu, 2);
}

// Centred near the box's top edge, with 40 kept free on each side.
void UpgradeTip::addTitle(const char* text) {
    const Size box = box_->contentSize();
    title_ = Label::create(text, GameFonts::kBold, kTitleSize, {box.width - 80, 44},
                           TextAlignment::Center, VerticalTextAlignment::Center);
    title_->setColor(kTitleColour);
    title_->setPosition(box.width / 2, box.height - 34);
    box_->addChild(title_, 1);
}

// Places one row's numbers and arrow at the caption's height. The offsets start from the caption's
// x, not from the end of its text, so the columns line up whatever the captions' lengths. For a
// tank in English the arrow is at 50 + 200 + 90 = 340, the old value ends at 334 and the new one
// starts at 390.
UpgradeTip::Line UpgradeTip::makeLine(Label* caption, float y, const std::string& before,
                                      const std::string& after) {
    const Geometry& g = geometry(type_);
    const int lang = chinese() ? 1 : 0;
    // getNumText doubles its argument, so these are 28 high.
    Line line{caption, getNumText(14), getNumText(14)};
    const Vec2 old{g.levelX[lang] + g.valueGap[lang], y - kNumberDrop};
    const Vec2 arrowAt{old.x + g.arrowGap, old.y + kArrowRise};
    // Even condensed, a long old value would run into its arrow: it ends just before it.
    line.before->setString(before);
    // Both this and the anchor are needed: the anchor puts the label box's right edge at the
    // arrow, and the alignment puts the digits against that edge.
    line.before->setAlignment(TextAlignment::Right);
    line.before->setAnchorPoint({1, 0.5f});
    line.before->setPosition(arrowAt.x - kBeforeArrow, old.y);
    box_->addChild(line.before, 1);
    // Without the image the row still shows both values in their usual places.
    if (Sprite* arrow = getArrowText()) {
        arrow->setPosition(arrowAt);
        box_->addChild(arrow, 1);
    }
    line.after->setString(after);
    line.after->setPosition(old.x + g.arrowGap + kNewValueGap, old.y);
    box_->addChild(line.after, 1);
    return line;
}

void UpgradeTip::addLevelLine() {
    const Geometry& g = geometry(type_);
    const float y = box_->contentSize().height - g.levelDrop;
    Label* caption = Label::create(Texts::get(TEXT_UP_LEVEL), GameFonts::kBold, kLevelSize,
                                   kCaptionBox, TextAlignment::Left);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(g.levelX[chinese() ? 1 : 0], y);
    box_->addChild(caption, 1);
    // Counted as the first row, which makes addLine start one step lower.
    lines_.push_back(makeLine(caption, y, integer(level_), integer(level_ + 1)));
}

// Each further row one step below the last.
void UpgradeTip::addLine(const char* text, const std::string& before, const std::string& after) {
    const Geometry& g = geometry(type_);
    // For a tank the level row is at 590 - 160 = 430, the first stat at 380 and the sixth at 130,
    // still above the panel's lower edge at 96. A further row would land at 80, below the panel,
    // so it needs a taller box or a smaller step.
    const float y = box_->contentSize().height - g.levelDrop - g.step * float(lines_.size());
    Label* caption =
        Label::create(text, GameFonts::kBold, kCaptionSize, kCaptionBox, TextAlignment::Left);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(g.levelX[chinese() ? 1 : 0], y);
    box_->addChild(caption, 1);
    lines_.push_back(makeLine(caption, y, before, after));
}

void UpgradeTip::rateInfo() {
    addTitle(Texts::get(TEXT_UP_RATE_TITLE));
    addLine(Texts::get(TEXT_UP_RECOVERY_RATE), integer(goldPerTick(level_)),
            integer(goldPerTick(level_ + 1)));
}

void UpgradeTip::maxInfo() {
    addTitle(Texts::get(TEXT_UP_CAPACITY_TITLE));
    addLine(Texts::get(TEXT_UP_INITIAL_GOLD), integer(goldAtStart(level_)),
            integer(goldAtStart(level_ + 1)));
    addLine(Texts::get(TEXT_UP_GOLD_CAPACITY), integer(goldCapacity(level_)),
            integer(goldCapacity(level_ + 1)));
}

void UpgradeTip::plainInfo() {
    // Relies on the tank titles having consecutive text ids in kind order: kind 3 takes the id two
    // after the first.
    addTitle(Texts::get(static_cast<TextId>(TEXT_UP_TANK_1 + kind_ - 1)));
    const auto now = tankTableRow(kind_, level_);
    const auto next = tankTableRow(kind_, level_ + 1);
    // If either level has no row, the window keeps its title and level line but shows no stats.
    if (!now || !next) return;
    addLine(Texts::get(TEXT_UP_LIFE), integer(now->life), integer(next->life));
    addLine(Texts::get(TEXT_UP_ATT), integer(now->attack), integer(next->attack));
    addLine(Texts::get(TEXT_UP_DEF), integer(now->defence), integer(next->defence));
    // Speed keeps its fraction; as an integer, a small gain could show the same number twice.
    addLine(Texts::get(TEXT_UP_SPD), decimal(now->speed), decimal(next->speed));
    addLine(Texts::get(TEXT_UP_RANGE), integer(now->range), integer(next->range));
    addLine(Texts::get(TEXT_UP_NEED_GOLD), integer(now->goldCost), integer(next->goldCost));
}

void UpgradeTip::bombInfo() {
    addTitle(Texts::get(static_cast<TextId>(TEXT_UP_WEAPON_1 + kind_ - 1)));
    const auto now = bombTableRow(kind_, level_);
    const auto next = bombTableRow(kind_, level_ + 1);
    if (!now || !next) return;
    addLine(Texts::get(TEXT_UP_ATT), integer(now->damage), integer(next->damage));
    addLine(Texts::get(TEXT_UP_DUR), decimal(now->duration), decimal(next->duration));
    // This is `price`, a different figure from the `upgradeCost` that cost() puts beside the
    // button.
    addLine(Texts::get(TEXT_UP_NEEDS_GEMS), integer(now->price), integer(next->price));
    addLine(Texts::get(TEXT_UP_MAX_CAPACITY), integer(now->capacity), integer(next->capacity));
}

// Anchored at its left edge, which is what the gaps in makeLine are measured from. Null when the
// image can't be loaded.
Sprite* UpgradeTip::getArrowText() {
    Sprite* arrow = Sprite::create("img/upgrade_arrow.png");
    if (arrow) arrow->setAnchorPoint({0, 0.5f});
    return arrow;
}

// Takes half the font size. The label starts empty and left-anchored; makeLine fills it and turns
// the old value's label to the right.
Label* UpgradeTip::getNumText(float size) {
    Label* label =
        Label::create("", AllValue::digitFont(), 2 * size, {200, 100}, TextAlignment::Left);
    label->setAnchorPoint({0, 0.5f});
    label->setColor(kNumberColour);
    label->setScaleX(kDigitCondense);
    return label;
}

// The base class acts first, while the window is still open; the window then closes whatever came
// of it.
void UpgradeTip::actionCall() {
    PopWindow::actionCall();
    closeCall();
}

// Shrinks the content layer, which holds the box, so the panel, rows and buttons go with it.
void UpgradeTip::closeCall() {
    shrinkAndClose(contentLayer());
}
