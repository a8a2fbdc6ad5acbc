#pragma once
// The platform services of the browser page behind `Util`: the system clock
// and the browser's time zone, the browser's own idea of being online, the
// build's version and quitting through the director. Reminders and analytics
// have nowhere to go in a page and become log lines; cancelling a reminder and
// the banner are the do-nothing defaults. There is no mail program to hand a
// message to, so the game shows its address instead.

#include <ctime>
#include <string>

#include "game/ui/UtilHost.h"

namespace host {

class WebUtilHost : public UtilHost {
  public:
    bool isNetReachable() override;
    double datetime() override;
    std::string localtime() override;
    std::string dateafter(const std::string& from, const std::string& seconds) override;
    void startRemind(const std::string& seconds) override;
    bool canSendEmail() override { return false; }
    std::string getAppVersion() override;
    void umStartLevel(const std::string& levelId) override;
    void umFailLevel(const std::string& levelId) override;
    void umFinishLevel(const std::string& levelId) override;
    void quitGame() override;

    // A moment as the seven integers of a date-time reply; empty if it has none.
    static std::string formatLocalTime(std::time_t moment);
};

}  // namespace host
