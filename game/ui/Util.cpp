/*
 * Forwards platform requests such as date, reminders, email, ads and level events to one
 * replaceable host object, and adds a few helpers of its own. Each forwarded call looks the host
 * up again, so a newly set host takes effect from the next call. Dates come back from the host as
 * comma-separated text, which is split, checked and turned into a record. HTTP requests and
 * quitting the application go to the engine instead.
 */
#include "game/ui/Util.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Director.h"
#include "game/ui/UtilHost.h"

namespace {

// Stands in until the program installs its host (tests, tools): the base
// host's defaults answer as a host whose methods cannot be found.
UtilHost emptyHost;
std::atomic<UtilHost*> installedHost{nullptr};

std::string decimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// Accepts a token only if strtol consumes it to the end, so "12" passes while "", "12x" and "12 "
// fail; value is untouched on failure.
bool parseInt(const std::string& token, int& value) {
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(token.c_str(), &end, 10);
    if (end == token.c_str() || *end != '\0' || errno == ERANGE) return false;
    // Where long is 64 bits, 2147483648 raises no ERANGE, so the int range needs its own check.
    if (parsed < -2147483647L - 1 || parsed > 2147483647L) return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

// Stores the bare pointer without taking ownership, so the host must outlive its use; null brings
// back emptyHost.
void Util::setHost(UtilHost* host) {
    installedHost.store(host);
}

UtilHost& Util::host() {
    // One load serves both the test and the dereference, so a concurrent setHost cannot slip a
    // null in between.
    UtilHost* host = installedHost.load();
    return host ? *host : emptyHost;
}

bool Util::isNetworkOK() {
    return host().isNetReachable();
}

double Util::getDateTime() {
    return host().datetime();
}

void Util::getLocalDateTime(vqTimeStruct_* out) {
    if (out) *out = parseDateTime(host().localtime());
}

void Util::getLocalDateTimeAfter(double seconds, const vqTimeStruct_* from, vqTimeStruct_* out) {
    if (!from || !out) return;
    char fromText[96];
    // The weekday is not sent, though the reply carries it. The text is complete before out is
    // written, so from and out may be the same record.
    std::snprintf(fromText, sizeof fromText, "%d,%d,%d,%d,%d,%d", from->year, from->month,
                  from->day, from->hour, from->minute, from->second);
    *out = parseDateTime(host().dateafter(fromText, decimal(seconds)));
}

void Util::startRemind(double seconds) {
    host().startRemind(decimal(seconds));
}

void Util::cancelRemind() {
    host().cancelRemind();
}

void Util::sendEmail(const char* first, const char* to, const char* text1, const char* text2,
                     const char* text3) {
    host().sendEmail(first, to, text1, text2, text3);
}

bool Util::canSendEmail() {
    return host().canSendEmail();
}

std::string Util::getAppVersion() {
    return host().getAppVersion();
}

void Util::umStartLevel(const std::string& levelId) {
    host().umStartLevel(levelId);
}

void Util::umFailLevel(const std::string& levelId) {
    host().umFailLevel(levelId);
}

void Util::umFinishLevel(const std::string& levelId) {
    host().umFinishLevel(levelId);
}

void Util::showAd() {
    host().showAd();
}

void Util::closeAd() {
    host().closeAd();
}

void Util::exitApp() {
    host().quitGame();
}

std::string Util::getLevelId(int stage) {
    std::string id = "m";
    id += std::to_string(stage);
    return id;
}

void Util::splitString(const std::string& text, const std::string& delimiters,
                       std::vector<std::string>& out) {
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const size_t end = text.find_first_of(delimiters, start);
        // For the last piece end is npos and substr stops at the end of the text. Runs of
        // delimiters yield no empty pieces: "a,,b" gives "a" and "b".
        out.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

void Util::quitApplication() {
    engine::Director::instance().end();
}

vqTimeStruct_ Util::parseDateTime(const std::string& reply) {
    // The reply's order differs from the record's: the weekday comes fourth.
    std::vector<std::string> tokens;
    splitString(reply, ",", tokens);
    vqTimeStruct_ time;
    int* const fields[] = {&time.year, &time.month,  &time.day,   &time.weekday,
                           &time.hour, &time.minute, &time.second};
    // A wrong count or one bad number yields an empty record, never a half-filled one.
    // "2024,5,17,6,8,30,0" reads as weekday 6, 08:30:00.
    if (tokens.size() != std::size(fields)) return {};
    for (size_t i = 0; i < tokens.size(); ++i)
        if (!parseInt(tokens[i], *fields[i])) return {};
    return time;
}

void Util::startHttpRequest(const std::string& url, engine::Ref* target, HttpCallback callback,
                            engine::HttpRequest::Method type, const std::string* body,
                            engine::HttpClient* client) {
    engine::HttpClient& http = client ? *client : engine::HttpClient::shared();
    engine::HttpRequest request;
    request.url = url;
    request.method = type;
    if (body) request.body = *body;
    engine::Ptr<engine::Ref> keep(target);
    http.send(std::move(request),
              [keep, callback = std::move(callback), &http](const engine::HttpResponse& response) {
                  if (callback) callback(&http, &response);
              });
}
