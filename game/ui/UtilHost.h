#pragma once
// The host application's services as `Util` reaches them: one call per host
// method, with arguments and replies in the host's own string forms, so every
// host speaks the same wire format and `Util` alone formats and parses it.
// The desktop program and the Android bridge each implement it; the program
// installs its host once at start with `Util::setHost`.
//
// Date-time replies are seven integers joined by commas: year, month (1-12),
// day, weekday (1 Sunday .. 7 Saturday), hour, minute, second. An empty reply
// means the host could not answer.

#include <string>

class UtilHost {
  public:
    virtual ~UtilHost() = default;

    virtual bool isNetReachable() = 0;
    // Wall-clock seconds since the epoch, with fraction.
    virtual double datetime() = 0;
    virtual std::string localtime() = 0;
    // `from` is "year,month,day,hour,minute,second", `seconds` a decimal number.
    virtual std::string dateafter(const std::string& from, const std::string& seconds) = 0;
    // `seconds` is a decimal number; a new reminder replaces a pending one.
    virtual void startRemind(const std::string& seconds) = 0;
    virtual void cancelRemind() = 0;
    // Any text may be null. `first` titles the composer where the host asks
    // for one; text1 is the subject, text2 the body and text3 a closing
    // paragraph of the body.
    virtual void sendEmail(const char* first, const char* to, const char* text1, const char* text2,
                           const char* text3) = 0;
    // Whether a mail program is there to take sendEmail; without one the game
    // shows the address instead.
    virtual bool canSendEmail() { return true; }
    virtual std::string getAppVersion() = 0;
    virtual void umStartLevel(const std::string& levelId) = 0;
    virtual void umFailLevel(const std::string& levelId) = 0;
    virtual void umFinishLevel(const std::string& levelId) = 0;
    virtual void showAd() = 0;
    virtual void closeAd() = 0;
    virtual void quitGame() = 0;
};
