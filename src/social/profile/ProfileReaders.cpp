#include "social/profile/ProfileReaders.h"

#include "foundation/core/AnswerValue.h"

using platform::Json;

namespace profile_read {

std::string Text(const Json& entry, const char* key) {
    if (!entry.is_object()) return "";
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string AsText(const Json& entry, const char* key) {
    if (!entry.is_object()) return "";
    auto it = entry.find(key);
    if (it == entry.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    if (it->is_number()) return AnswerValue::Read<std::string>(entry, key).value_or("");
    return "";
}

int32_t Int(const Json& entry, const char* key, int32_t fallback) {
    return entry.is_object() ? AnswerValue::Read<int32_t>(entry, key).value_or(fallback) : fallback;
}

int64_t Long(const Json& entry, const char* key, int64_t fallback) {
    return entry.is_object() ? AnswerValue::Read<int64_t>(entry, key).value_or(fallback) : fallback;
}

double Double(const Json& entry, const char* key, double fallback) {
    return entry.is_object() ? AnswerValue::Read<double>(entry, key).value_or(fallback) : fallback;
}

bool Flag(const Json& entry, const char* key) {
    if (!entry.is_object()) return false;
    auto it = entry.find(key);
    if (it == entry.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return it->get<double>() != 0;
    return it->is_string() && it->get<std::string>() == "true";
}

const Json& List(const Json& holder, const char* key) {
    static const Json kEmpty = Json::array();
    if (!holder.is_object()) return kEmpty;
    auto it = holder.find(key);
    return it != holder.end() && it->is_array() ? *it : kEmpty;
}

std::vector<TitleItemData> Titles(const Json& holder) {
    std::vector<TitleItemData> titles;
    for (const Json& entry : List(holder, "titleList")) {
        TitleItemData title;
        title.rank = Int(entry, "rank");
        title.room = Int(entry, "room");
        title.type = Text(entry, "type");
        title.gameId = Text(entry, "gameId");
        titles.push_back(std::move(title));
    }
    return titles;
}

std::vector<MedalItemData> Medals(const Json& holder) {
    std::vector<MedalItemData> medals;
    const Json* list = nullptr;
    if (holder.is_object()) {
        auto it = holder.find("medalList");
        if (it != holder.end() && it->is_object()) list = &List(*it, "owned");
    }
    if (!list) return medals;
    for (const Json& entry : *list) {
        MedalItemData medal;
        medal.id = Text(entry, "id");
        medal.name = Text(entry, "name");
        medal.room = Int(entry, "room");
        medal.gameId = Text(entry, "gameId");
        medal.explaination = Text(entry, "explaination");
        medal.iconId = Text(entry, "iconId");
        medals.push_back(std::move(medal));
    }
    return medals;
}

PresentBoxMainData Presents(const Json& holder) {
    PresentBoxMainData box;
    for (const Json& entry : List(holder, "presentList")) {
        PresentBoxElementData present;
        present.presentId = Text(entry, "presentId");
        present.amount = Long(entry, "amount");
        present.canHoldAmount = Long(entry, "canHoldAmount");
        present.type = Text(entry, "type");
        present.title = Text(entry, "title");
        present.isLimit = Int(entry, "isLimit");
        present.isPremium = Int(entry, "isPremium");
        box.PresentBoxElementDataList.push_back(std::move(present));
    }
    return box;
}

std::vector<StampAlbumTextureData> Stamps(const Json& holder) {
    std::vector<StampAlbumTextureData> stamps;
    for (const Json& entry : List(holder, "textureList")) {
        StampAlbumTextureData stamp;
        stamp.id = Text(entry, "textureId");
        stamp.categoryId = Text(entry, "categoryId");
        stamp.amount = Int(entry, "amount");
        stamp.type = Text(entry, "type");
        stamp.title = Text(entry, "title");
        stamp.isLimit = Int(entry, "isLimit");
        stamp.isPremium = Int(entry, "isPremium");
        stamps.push_back(std::move(stamp));
    }
    return stamps;
}

std::vector<PlateImageInfo> Plates(const Json& holder) {
    std::vector<PlateImageInfo> plates;
    for (const Json& entry : List(holder, "plateImages")) {
        PlateImageInfo plate;
        plate.state = Int(entry, "state");
        plate.url = Text(entry, "url");
        plates.push_back(std::move(plate));
    }
    return plates;
}

}  // namespace profile_read
