// The pictures of the inventory items, one table per kind: a luxury item's, a prop's and a present's
// picture by the item's id. The first entry whose id equals the one asked (exact, case-sensitive) wins;
// an empty id, or one no entry has, gives no picture.
//
//   row->_luxuryIconParameter->GetSpite("watch");   // the watch's picture, or null
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct LuxuryItemData {
    std::string id;
    std::shared_ptr<platform::Sprite> icon;
};
struct PropItemData {
    std::string id;
    std::shared_ptr<platform::Sprite> icon;
};
struct PresentItemData {
    std::string id;
    std::shared_ptr<platform::Sprite> icon;
};

class LuxuryIconParameter {
  public:
    std::vector<LuxuryItemData> _luxuryItemData;
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view id) const;
    // The asset from its JSON form: {"_luxuryItemData": [{"id": ..., "icon": ...}]}.
    static LuxuryIconParameter FromJson(const platform::Json& data);
};

class PropIconParameter {
  public:
    std::vector<PropItemData> _propItemData;
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view id) const;
    static PropIconParameter FromJson(const platform::Json& data);  // {"_propItemData": [...]}
};

class PresentItemParameter {
  public:
    std::vector<PresentItemData> _presentItemData;
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view id) const;
    static PresentItemParameter FromJson(const platform::Json& data);  // {"_presentItemData": [...]}
};
