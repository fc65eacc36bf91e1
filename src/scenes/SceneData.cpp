/*
 * Loads packaged JSON objects for the scene builders, by full path or by bare asset name.
 */
#include "scenes/SceneData.h"

#include "foundation/core/Debug.h"
#include "platform/assets/PackagedResources.h"
#include "platform/data/JsonText.h"

namespace scenes {

std::optional<platform::Json> PackagedJsonObject(std::string_view path) {
    std::optional<std::string> text = platform::PackagedResources::ReadText(std::string(path));
    platform::Json data;
    // The text is read only once it exists. Valid JSON that is an array or a number fails too.
    if (!text || !platform::TryParseJson(*text, data) || !data.is_object()) {
        Debug::LogError("[SceneData] the data asset \"" + std::string(path) + "\" is missing or not a JSON object");
        return std::nullopt;
    }
    return data;
}

std::optional<platform::Json> SceneDataAsset(std::string_view name) {
    return PackagedJsonObject("data/" + std::string(name) + ".json");
}

}  // namespace scenes
