// CountrySpriteParameter: a country's flag by country code. The first entry with the code (exact,
// case-sensitive) gives its flag; a code that no entry has, or an entry without a flag, gives the flag of
// the first entry whose code is "default". An empty code gives no flag at all, not the default one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct CountrySpriteData {
    std::string countryCode;
    std::shared_ptr<platform::Sprite> icon;
};

class CountrySpriteParameter {
  public:
    // ---- editor data ----
    std::vector<::CountrySpriteData> _countrySpriteData;

    const std::vector<::CountrySpriteData>& CountrySpriteData() const { return _countrySpriteData; }

    // ---- lookups ----
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view code) const;

    // The asset from its JSON form: {"_countrySpriteData": [{"countryCode": ..., "icon": ...}]}.
    static CountrySpriteParameter FromJson(const platform::Json& data);

  private:
    std::shared_ptr<platform::Sprite> IconOf(std::string_view code) const;
};
