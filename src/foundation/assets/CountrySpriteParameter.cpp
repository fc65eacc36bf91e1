/*
 * Finds a flag by country code with a fallback to the "default" entry, and builds the list from
 * JSON.
 */
#include "foundation/assets/CountrySpriteParameter.h"

#include "foundation/assets/ParameterJson.h"
#include "foundation/assets/SpriteLookup.h"

std::shared_ptr<platform::Sprite> CountrySpriteParameter::IconOf(std::string_view code) const {
    return FirstIconWithKey(_countrySpriteData, &::CountrySpriteData::countryCode, code);
}

std::shared_ptr<platform::Sprite> CountrySpriteParameter::GetSpite(std::string_view code) const {
    if (code.empty()) return nullptr;
    // A null icon covers both an unknown code and an entry without a flag. The result is still
    // null when "default" has no flag either.
    if (auto icon = IconOf(code)) return icon;
    return IconOf("default");
}

CountrySpriteParameter CountrySpriteParameter::FromJson(const platform::Json& data) {
    CountrySpriteParameter asset;
    // The leading :: names the struct; inside the class the plain name means the accessor method.
    asset._countrySpriteData =
        ParameterJson::List<::CountrySpriteData>(data, "_countrySpriteData", [](const platform::Json& item) {
            return ::CountrySpriteData{ParameterJson::Text(item, "countryCode"), ParameterJson::Sprite(item, "icon")};
        });
    return asset;
}
