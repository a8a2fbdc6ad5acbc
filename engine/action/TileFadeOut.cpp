#include "engine/action/TileFadeOut.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
constexpr float kTileShare = 0.2f;  // of the duration one tile takes to vanish
}

TileFadeOut* TileFadeOut::create(float duration, int columns, int rows) {
    return makeAutoreleased<TileFadeOut>(duration, columns, rows);
}

TileFadeOut::TileFadeOut(float duration, int columns, int rows)
    : IntervalAction(duration), columns_(std::max(1, columns)), rows_(std::max(1, rows)) {}

float TileFadeOut::tileScale(float t, int column, int row, int columns, int rows) {
    if (t >= 1) return 0;
    float reach = static_cast<float>(std::max(1, columns + rows - 2));
    float order = (column + row) / reach;  // 0 at the bottom-left tile, 1 at the top right
    float start = order * (1 - kTileShare);
    return std::clamp(1 - (t - start) / kTileShare, 0.0f, 1.0f);
}

void TileFadeOut::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
}

void TileFadeOut::update(float t) {
    if (!sprite_) return;
    std::vector<float> scales(static_cast<size_t>(columns_) * rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < columns_; ++col) {
            scales[static_cast<size_t>(row) * columns_ + col] =
                tileScale(t, col, row, columns_, rows_);
        }
    }
    // Before the first tile moves the sprite is drawn whole, in one piece.
    if (std::all_of(scales.begin(), scales.end(), [](float s) { return s >= 1; })) {
        sprite_->clearTileGrid();
        return;
    }
    sprite_->setTileGrid(columns_, rows_, std::move(scales));
}

}  // namespace engine
