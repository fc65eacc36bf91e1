/*
 * Resolves a medal key to a picture by flattening the groups into one list and searching that, and
 * builds the groups from JSON.
 */
#include "foundation/assets/MedalSpriteParameter.h"

#include "foundation/assets/ParameterJson.h"

std::shared_ptr<platform::Sprite> MedalSpriteParameter::GetSpite(std::string_view key) {
    // An empty key gets null, not the "Default" picture, and leaves the working list as it was.
    if (key.empty()) return nullptr;
    if (_medalDataInfo.empty()) return nullptr;

    // Without this, entries would pile up with each lookup.
    _medalSpriteData.clear();
    for (const auto& group : _medalDataInfo) {
        _medalSpriteData.insert(_medalSpriteData.end(), group.data.begin(), group.data.end());
    }
    for (const auto& entry : _medalSpriteData) {
        if (entry.key == key) {
            if (entry.icon) return entry.icon;
            // The first match settles the search: a later duplicate that has a picture is not
            // tried, and "Default" takes over.
            break;
        }
    }
    for (const auto& entry : _medalSpriteData) {
        if (entry.key == "Default") return entry.icon;
    }
    return nullptr;
}

MedalSpriteParameter MedalSpriteParameter::FromJson(const platform::Json& data) {
    MedalSpriteParameter asset;
    asset._medalDataInfo =
        ParameterJson::List<::MedalDataInfo>(data, "_medalDataInfo", [](const platform::Json& group) {
            return ::MedalDataInfo{
                ParameterJson::Text(group, "key"),
                ParameterJson::List<::MedalSpriteData>(group, "data", [](const platform::Json& item) {
                    return ::MedalSpriteData{ParameterJson::Text(item, "key"), ParameterJson::Sprite(item, "icon")};
                })};
        });
    return asset;
}
