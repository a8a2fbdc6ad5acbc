/*
 * Stands in for a drawing backend by keeping sizes and no pixels. Images, PNG files and render
 * targets all end as the same size-only texture, and text is measured by arithmetic from its code
 * points and the face's pixel size. Loading a PNG reads just its first 24 bytes through
 * AssetReader.
 */
#include "engine/backend/null/NullRenderer.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/platform/AssetReader.h"

namespace engine {

namespace {

class NullTexture : public Texture {
  public:
    NullTexture(int w, int h, bool target) : Texture(w, h, target) {}
};

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Width and height from a PNG's header chunk, without decoding it.
bool readPngSize(const std::string& path, int& w, int& h) {
    std::string bytes;
    std::array<unsigned char, 24> header{};
    // A file shorter than the limit can still read successfully, so the length is checked before
    // the header is trusted to be full.
    bool ok = AssetReader::readPrefix(path, header.size(), bytes) && bytes.size() == header.size();
    if (ok) std::copy(bytes.begin(), bytes.end(), header.begin());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; ok && i < 8; ++i) ok = header[i] == kSignature[i];
    if (!ok) return false;
    // Width follows the 8-byte signature and the chunk's 4-byte length and 4-byte type, hence
    // offset 16. A value above INT_MAX turns negative here and is refused below.
    w = static_cast<int>(bigEndian32(&header[16]));
    h = static_cast<int>(bigEndian32(&header[20]));
    return w > 0 && h > 0;
}

// Code points, not bytes, so Chinese measures like Latin.
int countCodePoints(std::string_view utf8) {
    int n = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped: C3 A9 counts as one.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void NullRenderer::setViewport(Size designSize, Size pixelSize, Rect pixelViewport) {
    viewport_ = pixelViewport;
}

Ptr<Texture> NullRenderer::createTexture(const Image& image) {
    if (image.empty()) return nullptr;
    return Ptr<Texture>::adopt(new NullTexture(image.width, image.height, false));
}

Ptr<Texture> NullRenderer::loadTexture(const std::string& path) {
    int w = 0, h = 0;
    if (!readPngSize(path, w, h)) {
        ENGINE_LOG_WARN("cannot load image %s", path.c_str());
        return nullptr;
    }
    return Ptr<Texture>::adopt(new NullTexture(w, h, false));
}

Ptr<Texture> NullRenderer::createRenderTarget(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
    return Ptr<Texture>::adopt(new NullTexture(pixelWidth, pixelHeight, true));
}

int NullRenderer::textWidth(const FontFace& face, std::string_view utf8) {
    // Multiplies before halving, so odd sizes round once: 3 code points at 15 give 22, not 21.
    return countCodePoints(utf8) * face.pixelSize / 2;
}

bool NullRenderer::rasterizeText(const FontFace& face, std::string_view utf8, Image& out) {
    // Empty text measures 0, and createTexture refuses an image without width.
    out = Image(std::max(1, textWidth(face, utf8)), lineHeight(face));
    return true;
}

}  // namespace engine
