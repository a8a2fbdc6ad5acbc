/*
 * Keeps the energy count and a reference time in the save data, and a one-point timer in the
 * scheduler. Spending or adding starts the timer when the count is below full; each firing adds a
 * point, moves the reference to now and plans the next. The timer does not count time spent
 * closed, so checkRestore drops it, works out the gain from the stored reference and schedules
 * just the rest of the current period. The restoreScheduled_ flag must change together with the
 * timer, since the other methods decide by it.
 */
#include "game/shell/EnergyManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "game/ui/Util.h"

namespace {

constexpr const char* kRestoreKey = "restoreFunc";
constexpr int kMorningHour = 9;
constexpr int kLastHour = 22;
constexpr double kDay = 86400;
constexpr double kMorning = kMorningHour * 3600.0;

engine::Scheduler& scheduler() {
    return engine::Director::instance().scheduler();
}

void flush() {
    engine::SettingsStore::shared().flush();
}

void logDateTime(const char* prefix, const vqTimeStruct_& t) {
    ENGINE_LOG_INFO("%s%d-%02d-%02d %02d:%02d:%02d (%d)", prefix, t.year, t.month, t.day, t.hour,
                    t.minute, t.second, t.weekday);
}

// Reminders never ring at night: before 09:00 they wait for 09:00 that day,
// after 22:59 for 09:00 the next day.
double awakeDelay(double seconds, const vqTimeStruct_& at) {
    // At 07:30 the day is 27000 s old and 09:00 is 32400 s, so 5400 s are added. At 23:15 it is
    // 83700 s old, so 86400 - 83700 + 32400 = 35100 s are added. The seconds of the minute are
    // left out, so the result may fall up to 59 s after 09:00.
    const double intoDay = 3600.0 * at.hour + 60.0 * at.minute;
    if (at.hour < kMorningHour) return seconds + kMorning - intoDay;
    if (at.hour > kLastHour) return seconds + kDay - intoDay + kMorning;
    return seconds;
}

}  // namespace

std::string EnergyManager::Notice::valueFor(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

EnergyManager* EnergyManager::getInstance() {
    // Lives for the whole run, like the other process-wide stores.
    static EnergyManager* instance = new EnergyManager();
    return instance;
}

int EnergyManager::energy() {
    return Data::LOAD(KEY_ENERGY);
}

void EnergyManager::saveEnergy(int energy) {
    Data::SAVE(KEY_ENERGY, Data::i2s(energy));
}

void EnergyManager::saveReference(double seconds) {
    Data::set_ENERGY_RESTORE_TIME(seconds);
}

double EnergyManager::storedReference(double now) {
    const double ref = Data::LOAD_DOUBLE(KEY_ENERGY_RESTORE_TIME);
    if (std::isfinite(ref) && ref >= 0 && ref <= now) return ref;
    // Not a moment (NaN, an infinity, before 1970) or one to come (the clock
    // went back): count from now, rather than restore a negative or endless amount.
    saveReference(now);
    return now;
}

void EnergyManager::post(const char* name) {
    auto notice = engine::Ptr<Notice>::adopt(new Notice(name));
    engine::NotificationCenter::instance().post(name, notice.get());
}

// A refused spend returns before anything is saved or announced, so callers must check the result
// before they start what was to be paid for.
int EnergyManager::consumeEnergy(int n) {
    int current = energy();
    if (current < n) return 1;
    current -= n;
    saveEnergy(current);
    flush();
    post(kNumChanged);
    // A stored count above the cap can still be full after paying: 115 - 10 = 105 needs no
    // restoring.
    if (current >= kMaxEnergy) {
        if (restoreScheduled_) cancelRestore();
    } else {
        startRestoring();
    }
    return 0;
}

void EnergyManager::addEnergy(int n) {
    int current = energy();
    // A count already at or above the cap is left as it is, not cut down to it, and no change is
    // announced.
    if (current >= kMaxEnergy) {
        if (restoreScheduled_) cancelRestore();
        return;
    }
    // From 95, adding 10 gives 100; the surplus is lost.
    current = std::min(current + n, kMaxEnergy);
    saveEnergy(current);
    if (current == kMaxEnergy) {
        if (restoreScheduled_) cancelRestore();
    } else {
        startRestoring();
    }
    flush();
    post(kNumChanged);
}

void EnergyManager::startRestoring() {
    // A countdown already under way goes on, so spending twice in a row does not push the next
    // point back.
    if (restoreScheduled_) return;
    saveReference(Util::getDateTime());
    scheduleRestore(kRestorePeriod);
}

void EnergyManager::scheduleRestore(float seconds) {
    // Set before the notification, so a listener that asks isRestoreScheduled gets the new state.
    restoreScheduled_ = true;
    post(kRestoreStart);
    scheduler().schedule(
        this, kRestoreKey, [this](float dt) { restoreFunc(dt); }, 0, 0, seconds);
}

void EnergyManager::unscheduleRestore() {
    scheduler().unschedule(this, kRestoreKey);
}

void EnergyManager::cancelRestore() {
    restoreScheduled_ = false;
    unscheduleRestore();
    post(kRestoreCancel);
}

void EnergyManager::restoreFunc(float) {
    // The finished timer and its flag are cleared first, so that scheduleRestore below starts from
    // an idle state.
    unscheduleRestore();
    restoreScheduled_ = false;
    const int before = energy();
    // The store may have been filled by other means while the timer ran; then no point is added
    // and nothing further is planned.
    if (before > kMaxEnergy - 1) {
        saveReference(Util::getDateTime());
        flush();
        return;
    }
    saveEnergy(before + 1);
    saveReference(Util::getDateTime());
    flush();
    post(kNumChanged);
    // Tests the count before the point was added: from 98 it is now 99 and another wait follows,
    // from 99 it is full and the chain ends.
    if (before != kMaxEnergy - 1) scheduleRestore(kRestorePeriod);
}

void EnergyManager::checkRestore() {
    ENGINE_LOG_INFO("restore checking ... ...");
    // Drops the timer without announcing a cancel, because the wait is worked out again below from
    // the wall clock.
    restoreScheduled_ = false;
    unscheduleRestore();
    int current = energy();
    if (current < 0) {
        // Not a count any play leaves: start from empty.
        current = 0;
        saveEnergy(0);
    }
    if (current > kMaxEnergy - 1) {
        ENGINE_LOG_INFO("full energy");
        return;
    }
    const double now = Util::getDateTime();
    const double ref = storedReference(now);
    const double elapsed = now - ref;
    // A stamp from far in the past refills at most to full, and never converts
    // an out-of-range double to int.
    const double periods = elapsed / kRestorePeriod;
    // Whole periods only: 400 s / 180 s = 2.2 gives 2 points.
    const int gained = periods < kMaxEnergy ? static_cast<int>(periods) : kMaxEnergy;
    if (gained > 0) {
        ENGINE_LOG_INFO("%d energy resotred during your leaving", gained);
        current = std::min(current + gained, kMaxEnergy);
        saveEnergy(current);
        // Moves the reference by the periods paid out, not to now, so the part already waited
        // still counts. In the 400 s case it advances 360 s and 40 s stay to the player's credit.
        saveReference(ref + gained * static_cast<double>(kRestorePeriod));
        flush();
        post(kNumChanged);
        if (current == kMaxEnergy) return;
    } else {
        flush();
    }
    // elapsed still counts from the old reference. With 400 s and 2 points the remainder is 40 s
    // and the wait 140 s. A gain cut off at the cap has returned above, so the remainder here is
    // less than one period.
    const double remainder = elapsed - gained * static_cast<double>(kRestorePeriod);
    const double wait = kRestorePeriod - remainder;
    scheduleRestore(static_cast<float>(wait));
    ENGINE_LOG_INFO("wait %d for next restore", static_cast<int>(wait));
}

bool EnergyManager::checkRemind(double* seconds) {
    const int current = energy();
    // No reminder before the first battle is done or while at least half the store is left; the
    // output is then not written.
    if (Data::LOAD(KEY_FIRST_BATTLE_DONE) == 0 || current >= kRemindBelow) return false;
    const double now = Util::getDateTime();
    // The rest of the current period plus one full period for each further point. At 40 energy and
    // 60 s after the reference: 120 + 59 * 180 = 10740 s.
    double untilFull = (kRestorePeriod - (now - storedReference(now))) +
                       (kMaxEnergy - 1.0 - current) * static_cast<double>(kRestorePeriod);
    vqTimeStruct_ from;
    vqTimeStruct_ full;
    Util::getLocalDateTime(&from);
    Util::getLocalDateTimeAfter(untilFull, &from, &full);
    logDateTime("", from);
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%f ---> ", untilFull);
    logDateTime(prefix, full);
    untilFull = awakeDelay(untilFull, full);
    // A caller that only wants the yes or no may pass null.
    if (seconds) *seconds = untilFull;
    return true;
}
