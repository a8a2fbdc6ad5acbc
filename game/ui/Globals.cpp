/*
 * Keeps the open-window stack and the fire-support counts in one shared object, and builds tank
 * icons from frame names. The stack holds one retain per entry and gives it back by autorelease
 * when the entry leaves. Support counts are read from the save by loadSupports; each later change
 * goes to the save first and then to the copy in memory.
 */
#include "game/ui/Globals.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/art/UnitArt.h"
#include "game/data/Data.h"
#include "game/data/Saturating.h"

Globals* Globals::instance() {
    static Globals* globals = new Globals;
    return globals;
}

void Globals::pushWin(engine::Node* node) {
    if (!node) return;
    // Each entry owns one retain, so a node pushed twice is retained twice and must be taken off
    // twice.
    node->retain();
    windows_.push_back(node);
}

void Globals::popWin() {
    if (windows_.empty()) return;
    // Autoreleased, so a window popping itself survives to the end of the frame.
    windows_.back()->autorelease();
    windows_.pop_back();
}

void Globals::removeWin(engine::Node* node) {
    // Searches from the top, so of two entries for the same node the newer one goes. A node not on
    // the stack is ignored and nothing is released.
    auto it = std::find(windows_.rbegin(), windows_.rend(), node);
    if (it == windows_.rend()) return;
    (*it)->autorelease();
    // A reverse iterator's base() points one element further on, so it is advanced first. With
    // windows 1, 2, 3 and a match on 2, next(it) stands on 1 and its base() is 2 again, the one to
    // erase.
    windows_.erase(std::next(it).base());
}

engine::Node* Globals::topWin() const {
    return windows_.empty() ? nullptr : windows_.back();
}

void Globals::cleanWinStack() {
    for (engine::Node* node : windows_) node->autorelease();
    windows_.clear();
}

// Call this before adding or subtracting: both count from the values held here and write the
// result to the save. cleanSupports clears only the flag, not the counts.
bool Globals::loadSupports() {
    supports_[0].count = Data::LOAD(KEY_AID_SUPER_PLAIN);
    supports_[1].count = Data::LOAD(KEY_AID_MISSILE);
    supports_[2].count = Data::LOAD(KEY_AID_FREEZE);
    supportsLoaded_ = true;
    return true;
}

void Globals::storeSupport(int index, int count) {
    using Setter = void (*)(int);
    // Must stay in the same order as the keys in loadSupports. The index is not checked here; the
    // callers do that first.
    static constexpr Setter setters[3] = {&Data::SET_AID_SUPER_PLAIN, &Data::SET_AID_MISSILE,
                                          &Data::SET_AID_FREEZE};
    setters[index](count);
}

bool Globals::addSupportBy(int index, unsigned n) {
    if (!validSupport(index)) return false;
    // n is capped before the cast because a larger unsigned value would not fit an int: 3000000000
    // becomes 2147483647.
    const int count =
        saturatingAdd(supports_[index].count, static_cast<int>(std::min<unsigned>(n, INT_MAX)));
    storeSupport(index, count);
    supports_[index].count = count;
    return true;
}

bool Globals::subSupportBy(int index, unsigned n) {
    if (!validSupport(index)) return false;
    // Computed in 64 bits so that an overdraft shows as negative: 2 minus 5 is -3, and the call is
    // refused with nothing stored.
    long long left = static_cast<long long>(supports_[index].count) - n;
    if (left < 0) return false;
    storeSupport(index, static_cast<int>(left));
    supports_[index].count = static_cast<int>(left);
    return true;
}

int Globals::supportCount(int index) const {
    return validSupport(index) ? supports_[index].count : 0;
}

std::string Globals::getPlainName(int kind, int level) {
    return tankBodyFrame(kind, level);
}

std::string Globals::getPlainCannon(int kind, int level) {
    return tankGunFrame(kind, level).value_or("");
}

std::string Globals::getBombFile(int kind, int level) {
    return bombFrame(kind, level);
}

engine::Sprite* Globals::getPlainIcon(int kind, int level, const engine::Size& maximum) {
    engine::Sprite* body = engine::Sprite::createWithSpriteFrameName(getPlainName(kind, level));
    if (!body) return nullptr;
    std::string cannonFrame = getPlainCannon(kind, level);
    if (!cannonFrame.empty()) {
        if (engine::Sprite* cannon = engine::Sprite::createWithSpriteFrameName(cannonFrame)) {
            engine::Size size = body->contentSize();
            cannon->setPosition(size.width / 2, size.height / 2);
            body->addChild(cannon, 0, kCannonTag);
        }
    }
    if (maximum.width <= 0 || maximum.height <= 0) return body;
    engine::Size size = body->contentSize();
    // Only ever shrinks, by the tighter side. A body of 80 by 120 in a limit of 60 by 60 gives
    // 0.75 for the width and 0.5 for the height, so 0.5 is used.
    float s = 1;
    if (size.width > maximum.width) {
        s = maximum.width / size.width;
        if (size.height > maximum.height) s = std::min(s, maximum.height / size.height);
    } else if (size.height > maximum.height) {
        s = maximum.height / size.height;
    }
    // The cannon is the body's child and shrinks with it; scaling it as well
    // would shrink it twice.
    body->setScale(s);
    return body;
}
