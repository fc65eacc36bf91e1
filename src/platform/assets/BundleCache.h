// The device's cache of downloaded bundles, in the data folder: one file per bundle name and version
// hash, "<data folder>/BundleCache/<bundle name>/<hash>". A bundle is written there only after its bytes
// matched the hash its catalog or manifest gives, and a newer version of a bundle replaces the older.
// File names come from the bundle name and the hash alone, and a name from data is used only when it is
// a plain file name (IsSafeBundleName): never "." or "..", no path separator, no NUL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Hash128.h"

namespace platform {

// Letters, digits, '.', '_' and '-', at most 128 characters, not starting with '.', so never "." or ".."
// and never a path.
bool IsSafeBundleName(std::string_view name);

class Caching {
  public:
    // The cache folder of the running engine's data folder; "" when there is none.
    static std::string cachePath();
    // Whether the bundle at that address (its last path segment names it) or of that name is cached
    // with that version hash.
    static bool IsVersionCached(std::string_view urlOrName, const Hash128& hash);
    // Removes every cached bundle; false when some could not be removed.
    static bool ClearCache();
};

namespace detail {

// The bundle name an address ends with ("http://h/a/lobby?x=1" names "lobby"); "" when it is not safe.
std::string BundleNameOfUrl(std::string_view url);
// The cached bytes of a bundle version; none when absent or unreadable.
std::optional<std::string> ReadCachedBundle(std::string_view name, const Hash128& hash);
// Writes a verified bundle version and removes its other versions.
bool StoreCachedBundle(std::string_view name, const Hash128& hash, std::string_view bytes, std::string& error);

// A whole file, when it exists and is at most `maxBytes` long.
std::optional<std::string> ReadWholeFile(const std::string& path, int64_t maxBytes);
// Writes through a temporary file and a rename, so that a crash never leaves half a file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace detail
}  // namespace platform
