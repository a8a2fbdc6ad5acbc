#pragma once
// An MP3 decoded with libmpg123 a block at a time and converted by SDL into the
// mix bus's format (16-bit stereo at its rate), the way the music has always
// been played: every rate, channel count and encoding mpg123 offers is
// accepted, and SDL's audio stream turns it into the bus's. Used for the music
// while it plays and for decoding a whole effect once.

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class Mp3Stream {
  public:
    // Takes `stream` (closed with the decoder). Null, with why, when it holds no
    // MP3 that mpg123 can read.
    static std::unique_ptr<Mp3Stream> open(SDL_RWops* stream, std::string& error);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // From the start, `plays` times over (-1: for ever). False, with why, when the
    // decoder cannot go back to the start.
    bool play(int plays, std::string& error);
    // Writes up to `bytes` of audio to `out` and returns how many it could not
    // fill: 0 while the sound lasts, the rest once it has ended (after its last
    // play) or failed to decode.
    int read(Uint8* out, int bytes);
    // Drops what has been decoded but not read yet.
    void clear();

  private:
    struct Impl;
    explicit Mp3Stream(std::unique_ptr<Impl> impl);
    // Converted audio when there is some; else decodes the next block (0), says
    // `done` after the last play, or -1 on an error.
    int getSome(Uint8* out, int bytes, bool& done);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
