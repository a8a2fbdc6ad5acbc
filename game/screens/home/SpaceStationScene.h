#pragma once
// The home scene: the home base (or, until the first battle is won, the stage
// select straight away) with the build bar in its home form. Every entry
// fetches the maintenance switch, or without network honours the stored one:
// out of service, it shows the notice and quits 6 s later.

#include "engine/scene/Scene.h"
#include "game/shell/HomeAdSwitch.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class SpaceStationScene : public engine::Scene {
  public:
    // Set by the result screen when the player goes back home.
    static inline bool& adSwitch = HomeAdSwitch::on;
    static constexpr float kCheckDelay = 0.1f;

    static engine::Scene* scene();
    static SpaceStationScene* create();

    bool init();
    void onEnter() override;
    void onExit() override;

    void checkRemoteStatus(float dt);
    // A null response is a request that could not be made.
    void onDataRead(engine::HttpClient* client, const engine::HttpResponse* response);
    void informShutdown();
    void autoShutdown(float dt);

  private:
    static void loadAtlases();
};
