#pragma once
// Decodes a whole sound file (WAV, MP3, OGG: whatever SDL_mixer was built with) into the
// mix bus's format, 16-bit stereo at 44.1 kHz. The mixer must be open in that format
// (openMixer below does so), since SDL_mixer converts to the format it was opened with.

#include <memory>
#include <string>

#include "engine/platform/MixBus.h"

namespace engine {

// Opens SDL_mixer on the current audio driver in the bus's format, with no channels of
// its own: the bus does the mixing. False with SDL_mixer's message when there is no device.
bool openMixer(std::string& error);

// Null with SDL_mixer's message when the file is missing or cannot be decoded.
std::shared_ptr<const SoundPcm> decodeSound(const std::string& file, std::string& error);

}  // namespace engine
