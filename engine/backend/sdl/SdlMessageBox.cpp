/*
 * Routes the engine's message boxes to NoticeBox while a window exists; the window pointer is only
 * tested for null, not kept.
 */
#include "engine/backend/sdl/SdlMessageBox.h"

#include "engine/scene/NoticeBox.h"

namespace engine {

void SdlMessageBox::install(SDL_Window* window) {
    if (!window) {
        MessageBox::setPresenter({});
        return;
    }
    MessageBox::setPresenter([](const std::string& title, const std::string& message) {
        NoticeBox::show(title, message);
    });
}

void SdlMessageBox::uninstall() {
    MessageBox::setPresenter({});
}

}  // namespace engine
