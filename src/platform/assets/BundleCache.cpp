/*
 * Maps a bundle name and a version hash to one file below the data folder, and checks, reads,
 * writes and clears such files. IsVersionCached, ClearCache, ReadCachedBundle and
 * StoreCachedBundle take their root from cachePath, and an empty root stops them before any disk
 * access. Storing goes through WriteFileAtomically and then prunes the bundle's folder; reading
 * goes through ReadWholeFile with a size limit.
 */
#include "platform/assets/BundleCache.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/core/Engine.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// The limit ReadCachedBundle passes on: 256 << 20 is 268,435,456 bytes, and a file one byte longer
// reads as absent.
constexpr int64_t kBundleCacheMaxBytes = int64_t{256} << 20;

// Spelled out as ASCII ranges, so the locale has no say and the bytes of a UTF-8 letter outside
// ASCII are refused.
bool SafeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}
}  // namespace

bool IsSafeBundleName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name)
        if (!SafeChar(c)) return false;
    return true;
}

std::string Caching::cachePath() {
    if (!Engine::Current()) return {};
    const std::string& data = Application::persistentDataPath();
    if (data.empty()) return {};
    return (fs::path(data) / "BundleCache").string();
}

bool Caching::IsVersionCached(std::string_view urlOrName, const Hash128& hash) {
    // A full address contains ':' and '/', so it fails the name check and is cut down to its last
    // segment.
    std::string name = IsSafeBundleName(urlOrName) ? std::string(urlOrName) : detail::BundleNameOfUrl(urlOrName);
    std::string root = cachePath();
    if (name.empty() || root.empty() || !hash.isValid()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(root) / name / hash.ToString(), ec);
}

bool Caching::ClearCache() {
    std::string root = cachePath();
    if (root.empty()) return false;
    std::error_code ec;
    // A cache folder that does not exist is no error for remove_all, so clearing an empty cache
    // answers true.
    fs::remove_all(root, ec);
    return !ec;
}

namespace detail {

std::string BundleNameOfUrl(std::string_view url) {
    // The query goes first, so a '/' inside it is not taken for a path separator: "h/lobby?x=a/b"
    // gives "lobby".
    size_t end = url.find_first_of("?#");
    if (end != std::string_view::npos) url = url.substr(0, end);
    size_t slash = url.rfind('/');
    std::string_view last = slash == std::string_view::npos ? url : url.substr(slash + 1);
    return IsSafeBundleName(last) ? std::string(last) : std::string();
}

std::optional<std::string> ReadCachedBundle(std::string_view name, const Hash128& hash) {
    std::string root = Caching::cachePath();
    if (root.empty() || !IsSafeBundleName(name) || !hash.isValid()) return std::nullopt;
    return ReadWholeFile((fs::path(root) / std::string(name) / hash.ToString()).string(), kBundleCacheMaxBytes);
}

bool StoreCachedBundle(std::string_view name, const Hash128& hash, std::string_view bytes, std::string& error) {
    std::string root = Caching::cachePath();
    if (root.empty()) {
        error = "there is no data folder to cache bundles in";
        return false;
    }
    if (!IsSafeBundleName(name) || !hash.isValid()) {
        error = "a bundle without a safe name and a hash is not cached";
        return false;
    }
    fs::path folder = fs::path(root) / std::string(name);
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string file = hash.ToString();
    if (!WriteFileAtomically((folder / file).string(), bytes, error)) return false;
    // Runs only after the new file is in place, so a failed write leaves the older version usable.
    // It also sweeps up a ".part" file left by an interrupted write; a failed removal does not
    // change the result.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().filename() != file) fs::remove_all(entry.path(), ec);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path, int64_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto size = fs::file_size(path, ec);
    if (ec || static_cast<int64_t>(size) > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    // An empty file skips the read and gives an empty string, which differs from nullopt.
    if (size > 0 && !in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::string temporary = path + ".part";
    {
        // The inner scope closes the stream before the rename, and the flush brings out buffered
        // write errors while the old file is still untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            error = "cannot write " + path;
            std::error_code ec;
            fs::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        // The message is taken before the removal below reuses ec.
        error = "cannot write " + path + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace detail
}  // namespace platform
