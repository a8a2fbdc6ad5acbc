/*
 * Answers the game's platform calls from the system clock, the page and the director. Times leave
 * as comma-separated text through formatLocalTime(), which localtime() and dateafter() share;
 * dateafter() parses its two strings first and gives an empty string when either does not parse.
 * Reminders and level events only reach the log.
 */
#include "host/web/WebUtilHost.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "host/web/PageCalls.h"

#ifndef TA_VERSION
#define TA_VERSION "0"
#endif

namespace host {

namespace {

// "year,month,day,hour,minute,second", nothing else.
bool parseFrom(const std::string& from, std::tm& tm) {
    int fields[6];
    int used = 0;
    // %n is not counted in the result, so six means every field matched. "2024,1,2,3,4,5x" matches
    // six but stops after 14 of its 15 characters and is refused.
    if (std::sscanf(from.c_str(), "%d,%d,%d,%d,%d,%d%n", &fields[0], &fields[1], &fields[2],
                    &fields[3], &fields[4], &fields[5], &used) != 6 ||
        static_cast<size_t>(used) != from.size()) {
        return false;
    }
    tm = {};
    tm.tm_year = fields[0] - 1900;
    tm.tm_mon = fields[1] - 1;
    tm.tm_mday = fields[2];
    tm.tm_hour = fields[3];
    tm.tm_min = fields[4];
    tm.tm_sec = fields[5];
    // A negative value has mktime() work out whether daylight saving applies.
    tm.tm_isdst = -1;
    return true;
}

bool parseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // strtod() also accepts "inf" and "nan", which the finite check turns away.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

}  // namespace

bool WebUtilHost::isNetReachable() {
    return ta_online() != 0;
}

double WebUtilHost::datetime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

std::string WebUtilHost::formatLocalTime(std::time_t moment) {
    std::tm tm{};
    if (!localtime_r(&moment, &tm)) return {};
    char reply[96];
    // Weekdays count from 0 in tm, so Sunday goes out as 1, between the day and the hour.
    std::snprintf(reply, sizeof reply, "%d,%d,%d,%d,%d,%d,%d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_wday + 1, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return reply;
}

std::string WebUtilHost::localtime() {
    return formatLocalTime(std::time(nullptr));
}

std::string WebUtilHost::dateafter(const std::string& from, const std::string& seconds) {
    std::tm tm{};
    double delay = 0;
    if (!parseFrom(from, tm) || !parseSeconds(seconds, delay)) return {};
    const std::time_t start = mktime(&tm);
    if (start == static_cast<std::time_t>(-1) || std::fabs(delay) > 1e12) return {};
    // floor() rounds towards the past: -0.5 moves back one second, where the cast alone would give
    // 0.
    return formatLocalTime(start + static_cast<std::time_t>(std::floor(delay)));
}

void WebUtilHost::startRemind(const std::string& seconds) {
    ENGINE_LOG_INFO("reminder: the energy is full in %s s (a page shows no reminders)",
                    seconds.c_str());
}

std::string WebUtilHost::getAppVersion() {
    return TA_VERSION;
}

void WebUtilHost::umStartLevel(const std::string& levelId) {
    ENGINE_LOG_INFO("analytics: start %s", levelId.c_str());
}

void WebUtilHost::umFailLevel(const std::string& levelId) {
    ENGINE_LOG_INFO("analytics: fail %s", levelId.c_str());
}

void WebUtilHost::umFinishLevel(const std::string& levelId) {
    ENGINE_LOG_INFO("analytics: finish %s", levelId.c_str());
}

void WebUtilHost::quitGame() {
    engine::Director::instance().end();
}

}  // namespace host
