// The readers that the profile components share: typed members of an answer entry with the defaults the
// profile answers use (-1 for a missing number, "" for a missing or non-text text), and the lists that
// stand beside an answer's "data" (titles, medals, presents, stamps, plates). An entry that is no object
// gives a record of these defaults; nothing here throws on a bad answer.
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

std::vector<TitleItemData> Titles(const platform::Json& holder);             // "titleList"
std::vector<MedalItemData> Medals(const platform::Json& holder);             // "medalList"."owned"
PresentBoxMainData Presents(const platform::Json& holder);                   // "presentList"
std::vector<StampAlbumTextureData> Stamps(const platform::Json& holder);     // "textureList"
std::vector<PlateImageInfo> Plates(const platform::Json& holder);            // "plateImages"

}  // namespace profile_read
