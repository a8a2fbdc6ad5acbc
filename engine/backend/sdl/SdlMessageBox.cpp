/*
 * Plugs SDL's simple message box into MessageBox as its presenter, or an empty function to unplug
 * it.
 */
#include "engine/backend/sdl/SdlMessageBox.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

void SdlMessageBox::install(SDL_Window* window) {
    if (!window) {
        MessageBox::setPresenter({});
        return;
    }
    // The lambda holds the bare window pointer and does not keep the window alive.
    MessageBox::setPresenter([window](const std::string& title, const std::string& message) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                     window) != 0) {
            ENGINE_LOG_WARN("message box: cannot show it: %s", SDL_GetError());
        }
    });
}

void SdlMessageBox::uninstall() {
    MessageBox::setPresenter({});
}

}  // namespace engine
