#pragma once
// PNG files in and out of Images: decoding through the asset reader (so a
// file packed in the APK is found too), the size from the header alone, and
// encoding a frame's pixels. Thread-safe and silent; nothing here needs a
// renderer, so decoding helpers may outlive the one that started them.

#include <string>

#include "engine/backend/Image.h"

namespace engine {

// Once, before any thread decodes.
void initPngDecoding();
bool decodePng(const std::string& path, Image& image);
// Width and height from the header chunk, which comes first in the file.
bool readPngSize(const std::string& path, int& width, int& height);
// Returns false when the picture cannot be encoded.
bool encodePng(const Image& image, std::string& png);
// Why the last decoding or encoding on this thread failed.
const char* pngError();

}  // namespace engine
