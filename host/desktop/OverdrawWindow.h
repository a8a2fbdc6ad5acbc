#pragma once
// A window whose frames are drawn through an overdraw meter (--overdraw), and
// the report section that sums up what the meter counted.

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/HostWindow.h"
#include "engine/core/OverdrawMeter.h"

namespace host {

class OverdrawWindow : public engine::HostWindow {
  public:
    explicit OverdrawWindow(engine::HostWindow& inner) : inner_(inner) {}

    bool poll(engine::HostEvent& event) override { return inner_.poll(event); }
    engine::Renderer* renderer() override;
    void present() override { inner_.present(); }
    void finishDrawing() override { inner_.finishDrawing(); }
    bool paced() const override { return inner_.paced(); }
    bool drawsOnlyWhenAsked() const override { return inner_.drawsOnlyWhenAsked(); }

    // Frames counted; the overdraw's median, p95 and max over them; and, on
    // average per frame, each kind of write per pixel shown.
    nlohmann::json summary() const;

  private:
    engine::HostWindow& inner_;
    engine::Renderer* metered_ = nullptr;  // what meter_ wraps
    std::unique_ptr<engine::OverdrawMeter> meter_;
};

}  // namespace host
