#pragma once
// The maintenance switch: a page "GameSwitch.html" on the status server whose
// JSON says whether the game is out of service. The home scene fetches it at
// every entry; what it says is stored in save key 101, so a start without
// network (or without a server) still honours the last word, and the stored
// flag alone decides when a fetch fails or says nothing usable.
//
// The server is a setting (the command line, or the build's default), never
// an address in code; with none set, no request is made.

#include <functional>
#include <string>

#include "game/shell/SwitchReply.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class RemoteSwitch {
  public:
    static constexpr const char* kPage = "GameSwitch.html";
    // Frames between the notice and the quit: 6 s at 30 frames per second.
    static constexpr float kShutdownDelay = 6.0f;

    // The folder the page is in, e.g. "https://status.example.org/tank/".
    static void setStatusUrl(std::string url);
    static const std::string& statusUrl();
    // The page's URL; empty when no server is set.
    static std::string pageUrl();

    using Reply = SwitchReply;
    // Null: no response at all.
    static Reply readReply(const engine::HttpResponse* response) {
        return readSwitchReply(response);
    }
    // Stores Freeze or Open in save key 101 and flushes; Keep writes nothing.
    static void store(Reply reply);
    static bool isFrozen();

    // Where requests go: the engine's shared client unless a test sets one.
    static void setHttpClient(engine::HttpClient* client);
    static engine::HttpClient& httpClient();

    // How the game ends after the notice: at once, status 0, unless a test
    // sets its own.
    static void setQuitHandler(std::function<void()> quit);
    static void quit();
};
