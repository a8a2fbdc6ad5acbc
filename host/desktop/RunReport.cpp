/*
 * Collects scene names as the run goes on and merges them at its end with preset values and
 * late-computed sections into one JSON object. Construction subscribes to the scene notification
 * and destruction unsubscribes. Building the JSON works on a copy, so asking for it does not alter
 * what has been collected.
 */
#include "host/desktop/RunReport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/action/TransitionScene.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/FileWrite.h"
#include "engine/scene/Node.h"

namespace host {

RunReport::RunReport() {
    engine::NotificationCenter::instance().addObserver(this, engine::Director::kSceneEntered,
                                                       &RunReport::sceneEntered);
}

RunReport::~RunReport() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

std::string RunReport::nameOf(const engine::Node* node) {
    if (!node) return "";
    if (!node->name().empty()) return node->name();
    int status = 0;
    // __cxa_demangle hands back a malloc'd buffer, hence std::free as the deleter. The returned
    // string copies the text before that buffer goes.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : typeid(*node).name();
}

void RunReport::sceneEntered(engine::Ref* scene) {
    // A null or non-Node object casts to null and is recorded as an empty name.
    noteSceneEntered(nameOf(dynamic_cast<engine::Node*>(scene)));
}

void RunReport::set(const std::string& key, nlohmann::json value) {
    fixed_[key] = std::move(value);
}

void RunReport::addSection(const std::string& key, std::function<nlohmann::json()> make) {
    sections_.emplace_back(key, std::move(make));
}

nlohmann::json RunReport::toJson(uint64_t framesRun, const engine::Node* runningScene) const {
    nlohmann::json out = fixed_;
    out["frames"] = framesRun;
    out["scenes"] = scenes_;
    // A run that ends during a fade ends in the scene being entered: it has
    // entered already, though its entry is announced when the fade is over.
    const auto* fade = dynamic_cast<const engine::TransitionScene*>(runningScene);
    if (fade && fade->inScene()) {
        runningScene = fade->inScene();
        // Added to the output, not to scenes_, so a second call does not list the scene twice.
        out["scenes"].push_back(nameOf(runningScene));
    }
    out["scene"] = nameOf(runningScene);
    // Sections come last: one keyed "frames" would replace the count set above, just as that count
    // replaces a fixed value of the same key.
    for (auto& [key, make] : sections_) out[key] = make();
    return out;
}

bool RunReport::write(const std::string& path, uint64_t framesRun, const engine::Node* runningScene,
                      std::string& error) const {
    std::string why;
    if (!engine::writeWholeFile(path, toJson(framesRun, runningScene).dump(2) + '\n', why)) {
        error = "cannot write the report '" + path + "': " + why;
        return false;
    }
    return true;
}

}  // namespace host
