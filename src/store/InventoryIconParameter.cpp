/*
 * Builds the icon tables from JSON and answers lookups of a picture by item id. Each FromJson
 * hands its own list key to one shared template, which turns the list's items into id and icon
 * entries, and each GetSpite then searches the resulting vector through FirstIconWithKey.
 */
#include "store/InventoryIconParameter.h"

#include "foundation/assets/ParameterJson.h"
#include "foundation/assets/SpriteLookup.h"

namespace {

// Entry is filled by position, so a type used here must declare its id first and its icon second.
template <class Entry>
std::vector<Entry> InventoryIconEntries(const platform::Json& data, const char* listKey) {
    return ParameterJson::List<Entry>(data, listKey, [](const platform::Json& item) {
        return Entry{ParameterJson::Text(item, "id"), ParameterJson::Sprite(item, "icon")};
    });
}

}  // namespace

std::shared_ptr<platform::Sprite> LuxuryIconParameter::GetSpite(std::string_view id) const {
    // Answered before the search, so an entry whose own id is empty is never returned.
    if (id.empty()) return nullptr;
    return FirstIconWithKey(_luxuryItemData, &LuxuryItemData::id, id);
}

LuxuryIconParameter LuxuryIconParameter::FromJson(const platform::Json& data) {
    return {InventoryIconEntries<LuxuryItemData>(data, "_luxuryItemData")};
}

std::shared_ptr<platform::Sprite> PropIconParameter::GetSpite(std::string_view id) const {
    if (id.empty()) return nullptr;
    return FirstIconWithKey(_propItemData, &PropItemData::id, id);
}

PropIconParameter PropIconParameter::FromJson(const platform::Json& data) {
    return {InventoryIconEntries<PropItemData>(data, "_propItemData")};
}

std::shared_ptr<platform::Sprite> PresentItemParameter::GetSpite(std::string_view id) const {
    if (id.empty()) return nullptr;
    return FirstIconWithKey(_presentItemData, &PresentItemData::id, id);
}

PresentItemParameter PresentItemParameter::FromJson(const platform::Json& data) {
    return {InventoryIconEntries<PresentItemData>(data, "_presentItemData")};
}
