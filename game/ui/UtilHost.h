#pragma once
// The host application's services as `Util` reaches them: one call per host
// method, with arguments and replies in the host's own string forms, so every
// host speaks the same wire format and `Util` alone formats and parses it.
// The desktop program and the Android bridge each implement it; the program
// installs its host once at start with `Util::setHost`.
//
// Every method has a do-nothing default that answers as a host that cannot
// find the method (no network, zero clock, empty replies), so a stand-in or a
// test host overrides only what it scripts.
//
// Date-time replies are seven integers joined by commas: year, month (1-12),
// day, weekday (1 Sunday .. 7 Saturday), hour, minute, second. An empty reply
// means the host could not answer.

#include <string>

class UtilHost {
  public:
    virtual ~UtilHost() = default;

    virtual bool isNetReachable() { return false; }
    // Wall-clock seconds since the epoch, with fraction.
    virtual double datetime() { return 0.0; }
    virtual std::string localtime() { return {}; }
    // `from` is "year,month,day,hour,minute,second", `seconds` a decimal number.
    virtual std::string dateafter(const std::string& /*from*/, const std::string& /*seconds*/) {
        return {};
    }
    // `seconds` is a decimal number; a new reminder replaces a pending one.
    virtual void startRemind(const std::string& /*seconds*/) {}
    virtual void cancelRemind() {}
    // Any text may be null. `first` titles the composer where the host asks
    // for one; text1 is the subject, text2 the body and text3 a closing
    // paragraph of the body.
    virtual void sendEmail(const char* /*first*/, const char* /*to*/, const char* /*text1*/,
                           const char* /*text2*/, const char* /*text3*/) {}
    // Whether a mail program is there to take sendEmail; without one the game
    // shows the address instead.
    virtual bool canSendEmail() { return true; }
    virtual std::string getAppVersion() { return {}; }
    virtual void umStartLevel(const std::string& /*levelId*/) {}
    virtual void umFailLevel(const std::string& /*levelId*/) {}
    virtual void umFinishLevel(const std::string& /*levelId*/) {}
    virtual void showAd() {}
    virtual void closeAd() {}
    virtual void quitGame() {}
};
