#pragma once
// Decodes a whole sound file (WAV or MP3) into the mix bus's format, 16-bit stereo
// at 44.1 kHz, converted by SDL. On the desktop WAV is SDL's own and MP3 goes
// through libmpg123 (SoundDecoder.cpp); the phone and browser builds decode
// through SDL_mixer (SoundDecoderSdlMixer.cpp), which must be open in that
// format to convert to it.

#include <memory>
#include <string>

#include "engine/platform/MixBus.h"

namespace engine {

// Makes decoding ready. With SDL_mixer that opens the mixer on the current audio
// driver in the bus's format, with no channels of its own (a program that only
// decodes sets the "dummy" driver first); on the desktop it needs no device.
// False with the reason when it cannot.
bool startDecoding(std::string& error);
// Undoes startDecoding.
void stopDecoding();

// Null with the reason when the file is missing or cannot be decoded.
std::shared_ptr<const SoundPcm> decodeSound(const std::string& file, std::string& error);

}  // namespace engine
