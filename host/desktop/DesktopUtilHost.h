#pragma once
// The platform services of the desktop program behind `Util`: the system
// clock and calendar, reminders shown as desktop notifications (or a log line
// where there is no notifier) while the program runs, a network check that
// only looks at the machine's interfaces, e-mail through the system's mail
// handler, the build's version, level analytics as JSON lines in the data
// folder, no advertising banner, and quitting through the director.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/UtilHost.h"
#include "host/desktop/DesktopLauncher.h"
#include "host/desktop/DesktopReminder.h"

struct ifaddrs;

namespace host {

class DesktopUtilHost : public UtilHost {
  public:
    // Starts a helper program from an argument vector; false when it cannot.
    using Launch = std::function<bool(const std::vector<std::string>& argv)>;
    // Runs a helper program to its end; what it printed, empty when it could not run.
    using Query = std::function<std::string(const std::vector<std::string>& argv)>;

    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kReminderText =
        "Your energy is full. The tanks are ready to roll!";

    // `dataDir` holds the analytics file; empty keeps analytics in the log.
    // Without `launch` and `query` helpers are started for real.
    explicit DesktopUtilHost(std::string dataDir, Launch launch = {}, Query query = {});

    bool isNetReachable() override;
    double datetime() override;
    std::string localtime() override;
    std::string dateafter(const std::string& from, const std::string& seconds) override;
    void startRemind(const std::string& seconds) override;
    void cancelRemind() override;
    void sendEmail(const char* first, const char* to, const char* text1, const char* text2,
                   const char* text3) override;
    // True when the desktop names a handler for mailto: links.
    bool canSendEmail() override;
    std::string getAppVersion() override;
    void umStartLevel(const std::string& levelId) override;
    void umFailLevel(const std::string& levelId) override;
    void umFinishLevel(const std::string& levelId) override;
    void showAd() override;
    void closeAd() override;
    void quitGame() override;

    // The date and time the game reads; the system clock unless set (a
    // campaign runs on game time).
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    bool isReminderPending() const { return reminder_.isPending(); }

    // A mailto: address whose every field is percent-encoded; empty fields are left out.
    static std::string mailtoUrl(const char* to, const char* subject, const char* body);
    // Up and running, not loopback, with an IPv4 or IPv6 address.
    static bool hasNetworkInterface(const ifaddrs* interfaces);
    // A moment in the host's date-time reply form, in local time.
    static std::string formatLocalTime(time_t moment);
    static std::string jsonString(const std::string& text);

  private:
    using Clock = std::chrono::steady_clock;

    void showReminder(const std::string& text);
    void appendAnalytics(const char* event, const std::string& levelId);

    std::string dataDir_;
    std::function<double()> clock_;
    DesktopLauncher launcher_;
    Launch launch_;
    Query query_;
    Clock::time_point networkCheckedAt_{};
    bool networkReachable_ = false;
    bool networkChecked_ = false;
    // Last, so its thread stops before what it uses goes away.
    DesktopReminder reminder_;
};

}  // namespace host
