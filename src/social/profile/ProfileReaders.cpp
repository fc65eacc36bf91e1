/*
 * Turns parts of a server answer into typed values and records without trusting their shape. The
 * single-member readers test that the entry is an object and fall back to a default, and the list
 * readers are built on them. List hands out the array or a shared empty one, EachEntry walks it by
 * the ListReading rules, and a lambda fills one record for each entry. A bad list therefore gives
 * an empty result and a bad member a default, so callers need no checks of their own. Records keep
 * the order of the answer.
 */
#include "social/profile/ProfileReaders.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"

using platform::Json;

namespace profile_read {

// Strict about the type: a number gives "", where AsText and EntryText would give its digits.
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
    // Whole numbers and fractions are converted separately. Booleans, null, lists and objects pass
    // both tests by and end as "".
    if (it->is_number_integer()) return AnswerValueNumberText(*it);
    if (it->is_number()) return AnswerValue::Read<std::string>(entry, key).value_or("");
    return "";
}

int32_t Int(const Json& entry, const char* key, int32_t fallback) {
    // value_or covers a missing member and an unconvertible one alike, so a caller cannot tell
    // them apart from a member that really holds the fallback.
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
    // Read as a double so that a fraction counts as non-zero: 0.5 is true, where a whole-number
    // reading could lose it.
    if (it->is_number()) return AnswerValue::Of<double>(*it).value_or(0) != 0;
    // The comparison is exact: "true" is on, while "True" and "1" as texts are off.
    return it->is_string() && it->get<std::string>() == "true";
}

const Json& List(const Json& holder, const char* key) {
    // Static because the function returns a reference: a local array would be gone by the time the
    // caller walks it. In the other case the reference points into `holder`, which must outlive
    // its use.
    static const Json kEmpty = Json::array();
    if (!holder.is_object()) return kEmpty;
    auto it = holder.find(key);
    return it != holder.end() && it->is_array() ? *it : kEmpty;
}

namespace {

// A list entry's text: a text, or a number by its text form; "" otherwise.
std::string EntryText(const Json& entry, const char* key) {
    return entry.is_object() ? AnswerValue::Read<std::string>(entry, key).value_or("") : "";
}

// Calls `read` for each entry of the list, those left out that the reading leaves out.
template <class Read>
void EachEntry(const Json& list, ListReading how, Read read) {
    // With the default reading, [5, {"rank": 2}] gives two titles, the first with rank -1, room -1
    // and empty texts. With skipNonObjects it gives just the second.
    for (const Json& entry : list)
        if (entry.is_object() || !how.skipNonObjects) read(entry);
}

}  // namespace

std::vector<TitleItemData> Titles(const Json& holder, ListReading how) {
    std::vector<TitleItemData> titles;
    EachEntry(List(holder, "titleList"), how, [&](const Json& entry) {
        TitleItemData title;
        title.rank = Int(entry, "rank", how.missingNumber);
        // `missingNumber` goes in as the fallback, so the caller chooses what a missing number
        // looks like in the record.
        title.room = Int(entry, "room", how.missingNumber);
        title.type = EntryText(entry, "type");
        title.gameId = EntryText(entry, "gameId");
        titles.push_back(std::move(title));
    });
    return titles;
}

std::vector<MedalItemData> Medals(const Json& holder, ListReading how) {
    std::vector<MedalItemData> medals;
    if (!holder.is_object()) return medals;
    // The medals lie one level deeper than the other lists, in an object's "owned" member, so that
    // object is looked up and tested first. Without it the result is empty.
    auto it = holder.find("medalList");
    if (it == holder.end() || !it->is_object()) return medals;
    EachEntry(List(*it, "owned"), how, [&](const Json& entry) {
        MedalItemData medal;
        medal.id = EntryText(entry, "id");
        medal.name = EntryText(entry, "name");
        medal.room = Int(entry, "room", how.missingNumber);
        medal.gameId = EntryText(entry, "gameId");
        medal.explaination = EntryText(entry, "explaination");
        medal.iconId = EntryText(entry, "iconId");
        medals.push_back(std::move(medal));
    });
    return medals;
}

PresentBoxMainData Presents(const Json& holder, ListReading how) {
    PresentBoxMainData box;
    EachEntry(List(holder, "presentList"), how, [&](const Json& entry) {
        PresentBoxElementData present;
        present.presentId = EntryText(entry, "presentId");
        // The amounts are read as 64-bit numbers, with the 32-bit `missingNumber` widened; the two
        // flags below stay 32-bit.
        present.amount = Long(entry, "amount", how.missingNumber);
        present.canHoldAmount = Long(entry, "canHoldAmount", how.missingNumber);
        present.type = EntryText(entry, "type");
        present.title = EntryText(entry, "title");
        present.isLimit = Int(entry, "isLimit", how.missingNumber);
        present.isPremium = Int(entry, "isPremium", how.missingNumber);
        box.PresentBoxElementDataList.push_back(std::move(present));
    });
    return box;
}

std::vector<StampAlbumTextureData> Stamps(const Json& holder, ListReading how) {
    std::vector<StampAlbumTextureData> stamps;
    EachEntry(List(holder, "textureList"), how, [&](const Json& entry) {
        StampAlbumTextureData stamp;
        // The record's id comes from "textureId"; the other members keep the names they have in
        // the answer.
        stamp.id = EntryText(entry, "textureId");
        stamp.categoryId = EntryText(entry, "categoryId");
        stamp.amount = Int(entry, "amount", how.missingNumber);
        stamp.type = EntryText(entry, "type");
        stamp.title = EntryText(entry, "title");
        stamp.isLimit = Int(entry, "isLimit", how.missingNumber);
        stamp.isPremium = Int(entry, "isPremium", how.missingNumber);
        stamps.push_back(std::move(stamp));
    });
    return stamps;
}

std::vector<PlateImageInfo> Plates(const Json& holder, ListReading how) {
    // Position matters here, since the account tab matches plates to its slots by index. Leaving
    // out an entry that is no object moves the later plates up by one; the default reading keeps
    // its place with a default record.
    std::vector<PlateImageInfo> plates;
    // a plate's address that is no text reads as none
    EachEntry(List(holder, "plateImages"), how, [&](const Json& entry) {
        PlateImageInfo plate;
        plate.state = Int(entry, "state", how.missingNumber);
        plate.url = Text(entry, "url");
        plates.push_back(std::move(plate));
    });
    return plates;
}

}  // namespace profile_read
