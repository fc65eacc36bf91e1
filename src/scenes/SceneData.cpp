#include "scenes/SceneData.h"

#include "foundation/core/Debug.h"
#include "platform/assets/PackagedResources.h"
#include "platform/data/JsonText.h"

namespace scenes {

std::optional<platform::Json> SceneDataAsset(std::string_view name) {
    const std::string path = "data/" + std::string(name) + ".json";
    std::optional<std::string> text = platform::PackagedResources::ReadText(path);
    platform::Json data;
    if (!text || !platform::TryParseJson(*text, data) || !data.is_object()) {
        Debug::LogError("[SceneData] the data asset \"" + path + "\" is missing or not a JSON object");
        return std::nullopt;
    }
    return data;
}

}  // namespace scenes
