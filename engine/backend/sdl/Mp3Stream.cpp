/*
 * Decodes an MP3 from an SDL stream with mpg123 and hands it out in the mix bus's format. open
 * builds an Impl step by step, and a failure on the way releases what exists so far through its
 * destructor. read then calls getSome in rounds: each takes converted bytes from the converter or,
 * when that is empty, decodes one block into it. play sets the number of plays and rewinds; until
 * it is called playsLeft is 0 and read brings nothing.
 */
#include "engine/backend/sdl/Mp3Stream.h"

#include <mpg123.h>

#include <mutex>
#include <vector>

#include "engine/platform/MixBus.h"

namespace engine {

namespace {

// The block mpg123 decodes into: one device buffer of 16-bit stereo.
constexpr size_t kBlockBytes = 1024 * sizeof(Sint16) * 2;

// The library is started once per process, even when several threads open sounds together. A
// failure is kept, so later calls report it too.
bool startLibrary(std::string& error) {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = mpg123_init() == MPG123_OK; });
    if (!ready) error = "mpg123_init() failed";
    return ready;
}

SDL_AudioFormat sdlFormat(int encoding) {
    // These cases match the encodings open allows mpg123 to give; a new one has to be added in
    // both places.
    switch (encoding) {
        case MPG123_ENC_SIGNED_8:
            return AUDIO_S8;
        case MPG123_ENC_UNSIGNED_8:
            return AUDIO_U8;
        case MPG123_ENC_SIGNED_16:
            return AUDIO_S16SYS;
        case MPG123_ENC_UNSIGNED_16:
            return AUDIO_U16SYS;
        case MPG123_ENC_SIGNED_32:
            return AUDIO_S32SYS;
        case MPG123_ENC_FLOAT_32:
            return AUDIO_F32SYS;
        default:
            return 0;
    }
}

const char* describe(mpg123_handle* handle, int result) {
    // MPG123_ERR only says that something failed and the handle knows what; other codes carry
    // their own text and need no handle.
    return handle && result == MPG123_ERR ? mpg123_strerror(handle) : mpg123_plain_strerror(result);
}

// mpg123 reads through the SDL stream, so assets inside an archive play too.
ssize_t readStream(void* stream, void* into, size_t bytes) {
    return static_cast<ssize_t>(SDL_RWread(static_cast<SDL_RWops*>(stream), into, 1, bytes));
}

off_t seekStream(void* stream, off_t offset, int whence) {
    const int from = whence == SEEK_CUR   ? RW_SEEK_CUR
                     : whence == SEEK_END ? RW_SEEK_END
                                          : RW_SEEK_SET;
    return static_cast<off_t>(SDL_RWseek(static_cast<SDL_RWops*>(stream), offset, from));
}

void keepStream(void*) {}  // closed by the decoder's owner

}  // namespace

struct Mp3Stream::Impl {
    SDL_RWops* source = nullptr;
    mpg123_handle* handle = nullptr;
    SDL_AudioStream* converter = nullptr;
    std::vector<unsigned char> block = std::vector<unsigned char>(kBlockBytes);
    // Plays still to come, the current one included: 0 means the sound has ended, a negative
    // number repeats it without end.
    int playsLeft = 0;

    // mpg123 goes before the source, because its callbacks work on that stream. Members may be
    // null when open stopped halfway.
    ~Impl() {
        if (handle) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
        if (converter) SDL_FreeAudioStream(converter);
        if (source) SDL_RWclose(source);
    }

    // A converter from what mpg123 now gives to the bus's format.
    bool convertFromDecoder(std::string& error) {
        long rate = 0;
        int channels = 0, encoding = 0;
        const int result = mpg123_getformat(handle, &rate, &channels, &encoding);
        if (result != MPG123_OK) {
            error = std::string("mpg123_getformat: ") + describe(handle, result);
            return false;
        }
        // Runs in open and again whenever the decoder reports a new format, so an earlier
        // converter may have to go first.
        if (converter) SDL_FreeAudioStream(converter);
        converter = SDL_NewAudioStream(sdlFormat(encoding), static_cast<Uint8>(channels),
                                       static_cast<int>(rate), AUDIO_S16SYS, 2, MixBus::kRate);
        if (!converter) error = SDL_GetError();
        return converter != nullptr;
    }
};

Mp3Stream::Mp3Stream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Mp3Stream::~Mp3Stream() = default;

std::unique_ptr<Mp3Stream> Mp3Stream::open(SDL_RWops* stream, std::string& error) {
    if (!stream) {
        error = "no such file";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // From here the Impl owns the stream: a failed return below closes it, and the caller must
    // not.
    impl->source = stream;
    if (!startLibrary(error)) return nullptr;
    int result = MPG123_OK;
    impl->handle = mpg123_new(nullptr, &result);
    if (!impl->handle) {
        error = "mpg123_new failed";
        return nullptr;
    }
    // The callbacks have to be in place before mpg123_open_handle, which is given the SDL stream
    // they read.
    result = mpg123_replace_reader_handle(impl->handle, readStream, seekStream, keepStream);
    // Empties the list of accepted output formats, which the loop below then fills.
    if (result == MPG123_OK) result = mpg123_format_none(impl->handle);
    if (result != MPG123_OK) {
        error = describe(impl->handle, result);
        return nullptr;
    }
    // Any rate, either channel count, any of these encodings: SDL converts.
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    const int encodings = MPG123_ENC_SIGNED_8 | MPG123_ENC_UNSIGNED_8 | MPG123_ENC_SIGNED_16 |
                          MPG123_ENC_UNSIGNED_16 | MPG123_ENC_SIGNED_32 | MPG123_ENC_FLOAT_32;
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(impl->handle, rates[i], MPG123_MONO | MPG123_STEREO, encodings);
    result = mpg123_open_handle(impl->handle, impl->source);
    if (result != MPG123_OK) {
        error = std::string("mpg123_open_handle: ") + describe(impl->handle, result);
        return nullptr;
    }
    if (!impl->convertFromDecoder(error)) return nullptr;
    return std::unique_ptr<Mp3Stream>(new Mp3Stream(std::move(impl)));
}

bool Mp3Stream::play(int plays, std::string& error) {
    impl_->playsLeft = plays;
    // Only the decoder goes back to the start. Samples already converted stay, so when getSome
    // calls this to repeat the sound, its end is still heard before the new beginning.
    const off_t at = mpg123_seek(impl_->handle, 0, SEEK_SET);
    if (at < 0) {
        error = std::string("mpg123_seek: ") + describe(impl_->handle, static_cast<int>(-at));
        return false;
    }
    return true;
}

void Mp3Stream::clear() {
    // Needed when a restart should not begin with samples left from before, as play does not
    // remove them.
    SDL_AudioStreamClear(impl_->converter);
}

// One round of read: a positive result is the bytes written to out, 0 means nothing yet, and a
// negative one is a failure. Only done marks the end.
int Mp3Stream::getSome(Uint8* out, int bytes, bool& done) {
    Impl& s = *impl_;
    const int filled = SDL_AudioStreamGet(s.converter, out, bytes);
    // Converted samples go out before the check for the end, so what the last flush released is
    // still played after playsLeft has become 0.
    if (filled != 0) return filled;
    if (s.playsLeft == 0) {
        done = true;
        return 0;
    }
    size_t amount = 0;
    const int result = mpg123_read(s.handle, s.block.data(), s.block.size(), &amount);
    std::string ignored;
    switch (result) {
        case MPG123_OK:
            break;
        case MPG123_NEW_FORMAT:
            // 0 only says that this round wrote nothing; the next one goes on with the new
            // converter.
            return s.convertFromDecoder(ignored) ? 0 : -1;
        case MPG123_DONE:
            // The end may arrive together with a last piece of sound, which is converted first;
            // the end itself is then handled in a later round.
            if (amount > 0) break;
            if (s.playsLeft == 1) {
                // The last play: what the converter still holds comes out, then the end.
                s.playsLeft = 0;
                // The converter can hold back a few samples while it waits for more input;
                // flushing releases them for the next rounds.
                SDL_AudioStreamFlush(s.converter);
                return 0;
            }
            // With 3 plays left this starts over with 2. A negative count becomes -1 again and so
            // never runs out.
            return play(s.playsLeft > 0 ? s.playsLeft - 1 : -1, ignored) ? 0 : -1;
        default:
            return -1;
    }
    return SDL_AudioStreamPut(s.converter, s.block.data(), static_cast<int>(amount)) == 0 ? 0 : -1;
}

// Returns how many bytes were not filled: asked for 4096 with 1000 left in the sound, it gives
// 3096 and leaves that part of out untouched. A decoding error ends the loop in the same way as
// the end of the sound.
int Mp3Stream::read(Uint8* out, int bytes) {
    // Rounds in a row that bring nothing: past this many the sound counts as ended
    // (a file that decodes to nothing).
    constexpr int kMostIdleRounds = 10;
    int idle = 0;
    bool done = false;
    while (bytes > 0 && !done) {
        const int got = getSome(out, bytes, done);
        if (got < 0) break;
        if (got == 0) {
            // A round that only decodes also gives 0, so single idle rounds are normal. The
            // eleventh in a row ends the loop; any bytes set the count back.
            if (++idle > kMostIdleRounds) done = true;
            continue;
        }
        idle = 0;
        out += got;
        bytes -= got;
    }
    return bytes;
}

}  // namespace engine
