#pragma once
// The JSON summary the program writes at exit for tests and benches: frames
// run, the scene running at the end, every scene entered in order, the seed and
// sizes, and whatever sections the game adds. The scenes come from the
// director's scene-entered notification, which the game may post as well.
// Nothing in it depends on the wall clock, so a seed and a script reproduce it
// byte for byte.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace host {

class RunReport {
  public:
    RunReport();
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // The node's name, else its class name.
    static std::string nameOf(const engine::Node* node);

    void noteSceneEntered(const std::string& name) { scenes_.push_back(name); }
    const std::vector<std::string>& scenesEntered() const { return scenes_; }
    // Sets a top-level key to a fixed value, e.g. the seed.
    void set(const std::string& key, nlohmann::json value);
    // A key whose value is computed when the report is written.
    void addSection(const std::string& key, std::function<nlohmann::json()> make);

    nlohmann::json toJson(uint64_t framesRun, const engine::Node* runningScene) const;
    // False, with the reason, when the file cannot be written.
    bool write(const std::string& path, uint64_t framesRun, const engine::Node* runningScene,
               std::string& error) const;

  private:
    void sceneEntered(engine::Ref* scene);

    std::vector<std::string> scenes_;
    nlohmann::json fixed_ = nlohmann::json::object();
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> sections_;
};

}  // namespace host
