// The readers that the profile components share: typed members of an answer entry with the defaults the
// profile answers use (-1 for a missing number, "" for a missing or non-text text), and the lists that
// stand beside an answer's "data" (titles, medals, presents, stamps, plates), which the player state reads
// too. A list entry's texts take numbers by their text forms; nothing here throws on a bad answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/rewards/StampAlbumTextureData.h"
#include "platform/data/Json.h"
#include "social/profile/MedalItemData.h"
#include "social/profile/PlateImageInfo.h"
#include "social/profile/TitleItemData.h"
#include "store/PresentBoxMainData.h"

namespace profile_read {

// A text member; "" when missing or not text.
std::string Text(const platform::Json& entry, const char* key);
// A member as text: a text as it is, a number in decimal; "" otherwise.
std::string AsText(const platform::Json& entry, const char* key);
// Numbers: `fallback` when missing, null or not convertible (numbers given as text are read).
int32_t Int(const platform::Json& entry, const char* key, int32_t fallback = -1);
int64_t Long(const platform::Json& entry, const char* key, int64_t fallback = -1);
double Double(const platform::Json& entry, const char* key, double fallback = -1);
// A flag: true, a non-zero number, or the text "true"; false otherwise.
bool Flag(const platform::Json& entry, const char* key);
// The list member `key` of `holder`; none when it is no list.
const platform::Json& List(const platform::Json& holder, const char* key);

// How a list's entries read: the number a missing member gives, and whether entries that are no objects
// are left out (else they give records of the defaults).
struct ListReading {
    int32_t missingNumber = -1;
    bool skipNonObjects = false;
};

std::vector<TitleItemData> Titles(const platform::Json& holder, ListReading how = {});          // "titleList"
std::vector<MedalItemData> Medals(const platform::Json& holder, ListReading how = {});          // "medalList"."owned"
PresentBoxMainData Presents(const platform::Json& holder, ListReading how = {});                // "presentList"
std::vector<StampAlbumTextureData> Stamps(const platform::Json& holder, ListReading how = {});  // "textureList"
std::vector<PlateImageInfo> Plates(const platform::Json& holder, ListReading how = {});         // "plateImages"

}  // namespace profile_read
