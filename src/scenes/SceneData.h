// The editor-made data assets that scene builders bind into their components: JSON files packaged with
// the app under "data/<name>.json", read into the component's own parameter type. The same files serve
// a scene whether it comes by address from a bundle or by name, since both run the same builder.
//
//   manager->_MultiLanguageServerKeyParameter = scenes::SceneParameter<MultiLanguageServerKeyParameter>(
//       "MultiLanguageServerKeyParameter");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/data/Record.h"

namespace scenes {

// The packaged JSON object at that path of the packaged resources; none (and an error line) when it is
// missing or not a JSON object.
std::optional<platform::Json> PackagedJsonObject(std::string_view path);

// The packaged data asset of that name ("data/<name>.json").
std::optional<platform::Json> SceneDataAsset(std::string_view name);

// The data asset read over the type's defaults; none when the asset is missing.
template <class T>
std::shared_ptr<T> SceneParameter(std::string_view name) {
    std::optional<platform::Json> data = SceneDataAsset(name);
    if (!data) return nullptr;
    auto parameter = std::make_shared<T>();
    platform::FromJsonOverwrite(*data, *parameter);
    return parameter;
}

// A packaged parameter asset at that path (such as "parameters/GameNameParameter.json") read over the
// type's defaults; none when it is missing.
template <class T>
std::shared_ptr<T> PackagedParameter(std::string_view path) {
    std::optional<platform::Json> data = PackagedJsonObject(path);
    if (!data) return nullptr;
    auto parameter = std::make_shared<T>();
    platform::FromJsonOverwrite(*data, *parameter);
    return parameter;
}

}  // namespace scenes
