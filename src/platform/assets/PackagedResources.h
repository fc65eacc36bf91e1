// The resources packaged inside the app (Application::streamingAssetsPath(), the repository's
// assets/packaged/): files read by a path relative to that folder. A path from data is taken only when
// it stays inside: plain segments joined by '/', none of them "." or "..", no '\', no NUL.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/TextAsset.h"

namespace platform {

class PackagedResources {
  public:
    // The file's full path; "" when the relative path is not a plain one.
    static std::string Path(std::string_view relative);
    static bool Exists(std::string_view relative);
    // The whole file; none when it is absent, not a plain path, or larger than 64 MiB.
    static std::optional<std::string> ReadText(std::string_view relative);
    // The file as a text asset named after it without its extension ("texts/en-US.json" is "en-US").
    static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view relative);
};

}  // namespace platform
