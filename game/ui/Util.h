#pragma once
// The game's calls into its host application (clock and calendar, local
// reminders, network state, e-mail, version, level analytics, the banner,
// quitting) and a few helpers that need no host. Called on the main thread.
// With no host installed every host call gives its empty result: false, 0,
// an empty text or an all-zero date.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/HttpClient.h"

class UtilHost;

// A calendar moment as the host reports it; the weekday is only logged.
struct vqTimeStruct_ {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;
};

class Util {
  public:
    // The host is not owned and must outlive its use; null restores the
    // empty host.
    static void setHost(UtilHost* host);

    static bool isNetworkOK();
    static double getDateTime();
    static void getLocalDateTime(vqTimeStruct_* out);
    static void getLocalDateTimeAfter(double seconds, const vqTimeStruct_* from,
                                      vqTimeStruct_* out);
    static void startRemind(double seconds);
    static void cancelRemind();
    static void sendEmail(const char* first, const char* to, const char* text1, const char* text2,
                          const char* text3);
    static bool canSendEmail();
    static std::string getAppVersion();
    static void umStartLevel(const std::string& levelId);
    static void umFailLevel(const std::string& levelId);
    static void umFinishLevel(const std::string& levelId);
    // Sends a GET or POST through the engine's HTTP client (the shared one
    // unless `client` is given). `target` stays retained until its callback
    // has run on the main thread, so the callback never meets a dead target.
    using HttpCallback =
        std::function<void(engine::HttpClient* client, const engine::HttpResponse* response)>;
    static void startHttpRequest(
        const std::string& url, engine::Ref* target, HttpCallback callback,
        engine::HttpRequest::Method type = engine::HttpRequest::Method::Get,
        const std::string* body = nullptr, engine::HttpClient* client = nullptr);
    static void showAd();
    static void closeAd();
    static void exitApp();

    static std::string getLevelId(int stage);
    static void splitString(const std::string& text, const std::string& delimiters,
                            std::vector<std::string>& out);
    static bool isIpad() { return false; }
    // Ends the game without asking the host: the main loop stops after this
    // frame and the program leaves through its one way out (the save, the
    // report), with status 0.
    static void quitApplication();

    // A host date-time reply as a record; all zeros unless it is seven integers.
    static vqTimeStruct_ parseDateTime(const std::string& reply);

  private:
    static UtilHost& host();
};
