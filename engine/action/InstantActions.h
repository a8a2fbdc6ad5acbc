#pragma once
// Small one-shot changes to a node, used as steps of sequences: show, hide or
// flip its visibility, put it somewhere, take it out of its parent.

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Show : public InstantAction {
  public:
    static Show* create();

  protected:
    void execute() override;
};

class Hide : public InstantAction {
  public:
    static Hide* create();

  protected:
    void execute() override;
};

class ToggleVisibility : public InstantAction {
  public:
    static ToggleVisibility* create();

  protected:
    void execute() override;
};

class Place : public InstantAction {
  public:
    static Place* create(Vec2 position);
    explicit Place(Vec2 position) : position_(position) {}

  protected:
    void execute() override;

  private:
    Vec2 position_;
};

// With clean-up (the default) the node's actions and timers stop, this one
// and the rest of its sequence included.
class RemoveSelf : public InstantAction {
  public:
    static RemoveSelf* create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

  protected:
    void execute() override;

  private:
    bool cleanup_;
};

}  // namespace engine
