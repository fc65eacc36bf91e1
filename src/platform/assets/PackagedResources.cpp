/*
 * Resolves relative paths against the streaming assets folder and reads the files found there.
 * Path is the single gate: the other methods reach the disk only through it, and its empty string
 * becomes false in Exists, none in ReadText and null in LoadTextAsset.
 */
#include "platform/assets/PackagedResources.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/assets/BundleCache.h"

namespace platform {

namespace {
constexpr int64_t kMaxPackagedBytes = int64_t{64} << 20;

bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // With `<=`, a trailing slash is still examined: "a/" leaves start at 2, equal to the size, so
    // an empty segment is seen and refused. For "a", start ends at 2, past the size of 1, and the
    // loop stops.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (c == '\\' || c == '\0') return false;
        start = slash + 1;
    }
    return true;
}
}  // namespace

std::string PackagedResources::Path(std::string_view relative) {
    const std::string& root = Application::streamingAssetsPath();
    if (root.empty() || !IsPlainPath(relative)) return {};
    return (std::filesystem::path(root) / std::string(relative)).string();
}

bool PackagedResources::Exists(std::string_view relative) {
    std::string path = Path(relative);
    std::error_code ec;
    // The error_code overload makes a failed file query give false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> PackagedResources::ReadText(std::string_view relative) {
    std::string path = Path(relative);
    if (path.empty()) return std::nullopt;
    return detail::ReadWholeFile(path, kMaxPackagedBytes);
}

std::shared_ptr<TextAsset> PackagedResources::LoadTextAsset(std::string_view relative) {
    auto text = ReadText(relative);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(std::filesystem::path(std::string(relative)).stem().string(), std::move(*text));
}

}  // namespace platform
