#pragma once
// The title splash's exit: the sprite is cut into a grid of tiles that shrink
// away one after another, starting at the bottom-left corner and sweeping to
// the top right. Each tile takes a fifth of the duration to vanish; when the
// action ends every tile is gone.

#include "engine/action/Action.h"

namespace engine {

class Sprite;

class TileFadeOut : public IntervalAction {
  public:
    static TileFadeOut* create(float duration, int columns, int rows);
    TileFadeOut(float duration, int columns, int rows);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    // A tile's scale at progress t: 1 until its turn, then down to 0.
    static float tileScale(float t, int column, int row, int columns, int rows);

  private:
    Sprite* sprite_ = nullptr;
    int columns_;
    int rows_;
};

}  // namespace engine
