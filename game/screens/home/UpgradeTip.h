#pragma once
// The confirmation the upgrade screen opens before it spends gems on a level:
// what is upgraded, its gem cost, and every value it changes as "old -> new"
// (tank stats, weapon stats and price, starting gold and capacity, or the
// recovery rate). UPGRADE runs the screen's agree function and closes; the
// cross and the back key just close.

#include <string>
#include <vector>

#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class MenuItem;
class NineSliceSprite;
class Sprite;
}  // namespace engine

class UpgradeTip : public PopWindow {
  public:
    enum UpgradeTyp { TYPE_RATE = 0, TYPE_CAPACITY = 1, TYPE_PLAIN = 2, TYPE_BOMB = 3 };
    // Our digit face is wider than the one these screens were laid out for:
    // their numbers are drawn narrower by this much, so six digits fit a column.
    static constexpr float kDigitCondense = 0.75f;

    // One line of the window: its caption, the value now and after the upgrade.
    struct Line {
        engine::Label* caption = nullptr;
        engine::Label* before = nullptr;
        engine::Label* after = nullptr;
    };

    // Level and kind are the current ones (kind 0 for the gold types). The
    // caller adds the window to the running scene.
    static UpgradeTip* initLayer(UpgradeTyp type, int level, int kind, engine::Ref* target,
                                 WindowCallback actionCallback, WindowCallback closeCallback,
                                 engine::Color4B dimColor);

    using PopWindow::init;
    virtual bool init(UpgradeTyp type, int level, int kind);
    virtual void rateInfo();
    virtual void maxInfo();
    virtual void bombInfo();
    virtual void plainInfo();
    virtual engine::Sprite* getArrowText();
    virtual engine::Label* getNumText(float size);

    void actionCall() override;
    void closeCall() override;
    void onEnter() override;

    UpgradeTyp type() const { return type_; }
    int level() const { return level_; }
    int kind() const { return kind_; }
    // The gems the upgrade costs.
    int cost() const;
    engine::NineSliceSprite* box() const { return box_; }
    engine::MenuItem* upgradeItem() const { return upgradeItem_; }
    engine::MenuItem* closeItem() const { return closeItem_; }
    engine::Label* title() const { return title_; }
    engine::Label* costLabel() const { return costLabel_; }
    // The level line first, then the rows of the type.
    const std::vector<Line>& lines() const { return lines_; }

  private:
    struct Geometry;
    static const Geometry& geometry(UpgradeTyp type);

    void addBox();
    void addButtons();
    void addTitle(const char* text);
    void addLevelLine();
    void addLine(const char* caption, const std::string& before, const std::string& after);
    Line makeLine(engine::Label* caption, float y, const std::string& before,
                  const std::string& after);
    void onUpgrade(engine::Node*) { actionCall(); }
    void onClose(engine::Node*) { closeCall(); }

    UpgradeTyp type_ = TYPE_RATE;
    int level_ = 1;
    int kind_ = 0;
    engine::NineSliceSprite* box_ = nullptr;  // children of the content layer
    engine::NineSliceSprite* panel_ = nullptr;
    engine::MenuItem* closeItem_ = nullptr;
    engine::MenuItem* upgradeItem_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* costLabel_ = nullptr;
    std::vector<Line> lines_;
};
