/*
 * Decodes PNG files into plain ARGB arrays and cuts named frames out of an atlas. For an atlas,
 * the plist is parsed, the texture it names is loaded once from the same folder, and each wanted
 * rectangle is copied out. Failures give an empty result instead of an error, so callers have to
 * check for one.
 */
#include "AssetPixels.h"

#include <SDL.h>

#include <algorithm>

#include "AssetFiles.h"
#include "engine/backend/sdl/PngCodec.h"

namespace assets_test {

Pixels loadPng(const std::filesystem::path& file) {
    Pixels p;
    SDL_Surface* raw = engine::readPng(SDL_RWFromFile(file.string().c_str(), "rb"));
    if (!raw) return p;
    // One fixed layout whatever the PNG's own format: callers shift by 24 for alpha and 16 for
    // red.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.argb.resize(size_t(p.w) * size_t(p.h));
    for (int y = 0; y < p.h; ++y) {
        // Rows lie pitch bytes apart, which can be more than w * 4, so the step is taken in bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            y * s->pitch);
        std::copy(row, row + p.w, p.argb.begin() + ptrdiff_t(y) * p.w);
    }
    SDL_FreeSurface(s);
    return p;
}

std::vector<Frame> atlasFrames(const std::filesystem::path& plist,
                               bool (*wanted)(const std::string& name)) {
    std::vector<Frame> out;
    std::string error;
    auto root = parsePlist(readFile(plist.string()), error);
    if (!root || !root->get("frames") || !root->get("metadata")) return out;
    const PlistNode* texture = root->get("metadata")->get("textureFileName");
    if (!texture) return out;
    Pixels atlas = loadPng(plist.parent_path() / texture->text);
    for (const auto& [name, node] : root->get("frames")->dict) {
        if (!wanted(name) || !node->get("frame")) continue;
        std::vector<int> r = parseBraces(node->get("frame")->text);
        // If the texture failed to load, atlas is 0 by 0 and this skips its frames.
        if (r.size() != 4 || r[0] + r[2] > atlas.w || r[1] + r[3] > atlas.h) continue;
        Frame f{name, {r[2], r[3], {}}};
        for (int y = 0; y < r[3]; ++y)
            for (int x = 0; x < r[2]; ++x) f.pixels.argb.push_back(atlas.at(r[0] + x, r[1] + y));
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace assets_test
