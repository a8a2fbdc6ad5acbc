// The Android build's answer: SDL asks the activity for its files folder.
#include <SDL.h>

#include "engine/backend/sdl/AndroidSystem.h"

namespace engine::AndroidSystem {

std::string internalStoragePath() {
    const char* path = SDL_AndroidGetInternalStoragePath();
    return path ? path : "";
}

}  // namespace engine::AndroidSystem
