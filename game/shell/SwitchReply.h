#pragma once
// What the maintenance switch's page says, read from the server's reply alone:
// no save, no network, so the reading can be checked (and fuzzed) by itself.

namespace engine {
struct HttpResponse;
}  // namespace engine

enum class SwitchReply {
    Freeze,  // "gameswitch" is "1"
    Open,    // "gameswitch" is "0"
    Keep,    // anything else: a failure, an empty or odd body
};

// Null: no response at all.
SwitchReply readSwitchReply(const engine::HttpResponse* response);
