#include "engine/backend/null/NullRenderer.h"

namespace engine {

void NullRenderer::setViewport(Size designSize, Size pixelSize, Rect pixelViewport) {
    viewport_ = pixelViewport;
}

}  // namespace engine
