// The scene events that carry the profile records: a medal, a title, a plate, a whereabouts record, and
// the lists of medals and titles.
#pragma once

#include <vector>

#include "foundation/core/Event.h"
#include "social/profile/MedalItemData.h"
#include "social/profile/PlateImageInfo.h"
#include "social/profile/ProfileStatusData.h"
#include "social/profile/TitleItemData.h"

class MedalItemDataEvent : public Event<MedalItemData> {};
class MedalItemDatasEvent : public Event<std::vector<MedalItemData>> {};
class TitleItemDataEvent : public Event<TitleItemData> {};
class TitleItemDatasEvent : public Event<std::vector<TitleItemData>> {};
class PlateImageInfoEvent : public Event<PlateImageInfo> {};
class ProfileStatusDataEvent : public Event<ProfileStatusData> {};
