/*
 * Joins names onto one process-wide root, "assets" until setRoot() runs: "img/a.png" then resolves
 * to "assets/img/a.png".
 */
#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {
std::string& rootStorage() {
    static std::string root = "assets";
    return root;
}
}  // namespace

// Trailing slashes are dropped because resolve() adds its own; a lone "/" is kept.
void AssetPaths::setRoot(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    rootStorage() = std::move(root);
}

const std::string& AssetPaths::root() {
    return rootStorage();
}

std::string AssetPaths::resolve(std::string_view name) {
    if (name.empty() || name.front() == '/') return std::string(name);
    const std::string& root = rootStorage();
    if (root.empty()) return std::string(name);
    return root + "/" + std::string(name);
}

std::string AssetPaths::folderOf(std::string_view path) {
    size_t slash = path.rfind('/');
    // The slash stays, so a file name can be appended directly.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace engine
