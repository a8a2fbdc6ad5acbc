/*
 * Answers the game's platform requests with POSIX calls and desktop helper programs. Calendar
 * dates travel as comma-separated numbers and delays as decimal text, so input is parsed strictly
 * and a bad value gives an empty reply or a logged refusal. Notifications and mail go out through
 * launch_, and the mail handler lookup through query_; the constructor can replace both. Analytics
 * lines take their time from datetime(), which follows setClock(), while localtime() and
 * dateafter() stay on the system's clock and time zone.
 */
#include "host/desktop/DesktopUtilHost.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/base/FileRotation.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/ui/Util.h"

namespace host {

namespace {

// Interfaces rarely change; a few seconds of staleness costs nothing and keeps
// the check off every frame.
constexpr std::chrono::seconds kNetworkCacheTime{3};

// Plain ASCII ranges, not isalnum(), so the locale cannot change which bytes stay unencoded in a
// URL.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Encodes byte by byte, so a UTF-8 character becomes several escapes: the bytes C3 A9 give
// "%C3%A9". The loop variable must be unsigned, since a negative char would index outside kHex.
// With `address` set '@' stays bare; '&', '?' and '=' are escaped in either mode, so a value
// cannot end its own field.
std::string percentEncode(const std::string& text, bool address) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (isUnreserved(c) || (address && c == '@')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Mail bodies break lines with CRLF.
std::string crlfLines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "a\nb" becomes "a\r\nb", while a "\r\n" already there is not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// A subject is one header line: breaks in it would start new headers.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string text(const char* value) {
    return value ? value : "";
}

// Takes six numbers: year, month, day, hour, minute, second. There is no weekday, unlike the seven
// that formatLocalTime() writes, so the two forms are not interchangeable.
bool parseFrom(const std::string& from, std::tm& tm) {
    std::vector<std::string> tokens;
    Util::splitString(from, ",", tokens);
    if (tokens.size() != 6) return false;
    int* const fields[] = {&tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                           &tm.tm_hour, &tm.tm_min, &tm.tm_sec};
    for (size_t i = 0; i < tokens.size(); ++i) {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(tokens[i].c_str(), &end, 10);
        // The limit keeps each value inside int, also after the 1900 is taken off below. It is no
        // calendar check: month 13 passes, and mktime() carries it into January of the next year.
        if (end == tokens[i].c_str() || *end || errno || value < -1000000 || value > 1000000)
            return false;
        *fields[i] = static_cast<int>(value);
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;  // let the zone's rules decide, as the host's calendar does
    return true;
}

// The number must run to the end of the text, so "5s" fails. strtod() also accepts "inf" and "nan"
// and turns "1e999" into infinity; isfinite() refuses all three.
bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(seconds);
}

}  // namespace

// An empty `launch` or `query` selects the real helper. The lambdas capture `this`, so the object
// must stay at one address, which the launcher's deleted copy operations enforce.
DesktopUtilHost::DesktopUtilHost(std::string dataDir, Launch launch, Query query)
    : dataDir_(std::move(dataDir)),
      launch_(launch ? std::move(launch) : Launch([this](const std::vector<std::string>& argv) {
          return launcher_.launch(argv);
      })),
      query_(query ? std::move(query) : Query(&DesktopLauncher::output)),
      reminder_([this](const std::string& reminderText) { showReminder(reminderText); }) {}

bool DesktopUtilHost::isNetReachable() {
    const auto now = Clock::now();
    // networkChecked_ is needed because the initial networkCheckedAt_ stands for no real check. A
    // failed getifaddrs() is cached as "not reachable" for the same three seconds.
    if (networkChecked_ && now - networkCheckedAt_ < kNetworkCacheTime) return networkReachable_;
    ifaddrs* interfaces = nullptr;
    networkReachable_ = getifaddrs(&interfaces) == 0 && hasNetworkInterface(interfaces);
    if (interfaces) freeifaddrs(interfaces);
    networkChecked_ = true;
    networkCheckedAt_ = now;
    return networkReachable_;
}

bool DesktopUtilHost::hasNetworkInterface(const ifaddrs* interfaces) {
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        // getifaddrs() may list an interface without an address, with a null ifa_addr.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned wanted = IFF_UP | IFF_RUNNING;
        if ((i->ifa_flags & wanted) == wanted && !(i->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

double DesktopUtilHost::datetime() {
    if (clock_) return clock_();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

// Months count from 1 and weekdays from 1 for Sunday to 7 for Saturday. Numbers are not padded, so
// seven minutes past is "7". A moment localtime_r() cannot convert gives an empty string.
std::string DesktopUtilHost::formatLocalTime(time_t moment) {
    std::tm tm{};
    if (!localtime_r(&moment, &tm)) return {};
    char reply[96];
    std::snprintf(reply, sizeof reply, "%d,%d,%d,%d,%d,%d,%d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_wday + 1, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return reply;
}

std::string DesktopUtilHost::localtime() {
    return formatLocalTime(std::time(nullptr));
}

std::string DesktopUtilHost::dateafter(const std::string& from, const std::string& seconds) {
    std::tm tm{};
    double delay = 0;
    if (!parseFrom(from, tm) || !parseSeconds(seconds, delay)) return {};
    const time_t start = mktime(&tm);
    // The bound on the delay keeps the cast to time_t below within range.
    if (start == static_cast<time_t>(-1) || std::fabs(delay) > 1e12) return {};
    // floor() rounds towards the past for negative delays too: -0.5 moves back one second, where a
    // bare cast would give 0. The delay is elapsed time, so 86400 seconds across a clock change
    // lands on a different hour of the day.
    return formatLocalTime(start + static_cast<time_t>(std::floor(delay)));
}

void DesktopUtilHost::startRemind(const std::string& seconds) {
    double delay = 0;
    // A bad delay returns before schedule(), so a reminder already pending stays as it was.
    if (!parseSeconds(seconds, delay)) {
        ENGINE_LOG_WARN("reminder: bad delay \"%s\" ignored", seconds.c_str());
        return;
    }
    reminder_.schedule(delay, kReminderText);
    ENGINE_LOG_INFO("reminder: scheduled in %.0f s", delay);
}

void DesktopUtilHost::cancelRemind() {
    reminder_.cancel();
}

// Called on the reminder's timer thread, so a replacement `launch` must cope with being called
// from there. Its result is ignored; the text has been logged by then.
void DesktopUtilHost::showReminder(const std::string& reminderText) {
    ENGINE_LOG_INFO("reminder: %s", reminderText.c_str());
    launch_({"notify-send", "--app-name=Tank Ascent", "Tank Ascent", reminderText});
}

std::string DesktopUtilHost::mailtoUrl(const char* to, const char* subject, const char* body) {
    std::string url = "mailto:" + percentEncode(text(to), true);
    const std::pair<const char*, std::string> fields[] = {
        {"subject", oneLine(text(subject))},
        {"body", crlfLines(text(body))},
    };
    // '?' goes before the first field actually written and '&' before later ones, so with an empty
    // subject the body still starts with "?body=". Spaces become %20, not '+', which a mailto: URL
    // would take literally.
    char separator = '?';
    for (const auto& [name, value] : fields) {
        if (value.empty()) continue;
        url += separator;
        url += name;
        url += '=';
        url += percentEncode(value, false);
        separator = '&';
    }
    return url;
}

// text1 is the subject; text2 and text3 form the body with a blank line between them. If text2 is
// empty, text3 stands alone without leading breaks.
void DesktopUtilHost::sendEmail(const char*, const char* to, const char* text1, const char* text2,
                                const char* text3) {
    std::string body = text(text2);
    if (text3 && *text3) body += (body.empty() ? "" : "\n\n") + std::string(text3);
    const std::string url = mailtoUrl(to, text1, body.c_str());
    if (!launch_({"xdg-open", url}))
        ENGINE_LOG_WARN("e-mail: no mail handler to open %s", url.c_str());
}

bool DesktopUtilHost::canSendEmail() {
    const std::string handler = query_({"xdg-mime", "query", "default", "x-scheme-handler/mailto"});
    // A failed query and a desktop with no handler both leave nothing but whitespace, so the two
    // are treated alike.
    const bool found = handler.find_first_not_of(" \t\r\n") != std::string::npos;
    if (!found) ENGINE_LOG_INFO("e-mail: no mail handler, showing the address");
    return found;
}

std::string DesktopUtilHost::getAppVersion() {
    return TA_VERSION;
}

void DesktopUtilHost::umStartLevel(const std::string& levelId) {
    appendAnalytics("level_start", levelId);
}

void DesktopUtilHost::umFailLevel(const std::string& levelId) {
    appendAnalytics("level_fail", levelId);
}

void DesktopUtilHost::umFinishLevel(const std::string& levelId) {
    appendAnalytics("level_finish", levelId);
}

std::string DesktopUtilHost::jsonString(const std::string& value) {
    std::string out = "\"";
    for (unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// `event` is written without escaping, so it must be a plain literal like those the callers above
// pass; only the level goes through jsonString(). A record looks like
// {"time":12.500,"event":"level_start","level":"3"}.
void DesktopUtilHost::appendAnalytics(const char* event, const std::string& levelId) {
    char time[48];
    std::snprintf(time, sizeof time, "%.3f", datetime());
    const std::string line = std::string("{\"time\":") + time + ",\"event\":\"" + event +
                             "\",\"level\":" + jsonString(levelId) + "}\n";
    if (dataDir_.empty()) {
        ENGINE_LOG_INFO("analytics: %.*s", static_cast<int>(line.size() - 1), line.c_str());
        return;
    }
    const std::string path = dataDir_ + "/" + kAnalyticsFile;
    // Comes before the open, so the descriptor refers to whichever file bears the name after
    // rotation.
    engine::rotateWhenFull(path);
    // One write of a whole line to an append-only file: lines never interleave.
    // Never blocks: a named pipe nobody reads fails the write instead.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    // A short write counts as a failure and is not continued, since a second write could land
    // after another writer's line.
    const bool written =
        fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (fd >= 0) ::close(fd);
    if (!written) ENGINE_LOG_WARN("analytics: cannot append to %s", path.c_str());
}

void DesktopUtilHost::showAd() {
    ENGINE_LOG_INFO("advertising: no banner on desktop");
}

void DesktopUtilHost::closeAd() {
    ENGINE_LOG_INFO("advertising: no banner to close");
}

void DesktopUtilHost::quitGame() {
    engine::Director::instance().end();
}

}  // namespace host
