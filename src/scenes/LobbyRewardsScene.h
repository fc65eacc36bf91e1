// The lobby's collect rewards and offer entrances, on a block of small buttons under the game list's last
// row: the treasure map ("TreasureMapButton", its screen "TreasureMapLayout"), the Lucky Pick strip
// ("LuckyPickStatus", its cards "LuckyPickPanel"), the stamp album ("StampAlbumButton", "StampAlbumLayout"),
// the Kelvo lottery ("LotteryEntrance", "KelvoLotteryPanel"), the accumulated-value offers
// ("AccumulatValueButton" with its red dot, "AccumulatValueList", "AccumulatValueActivity"), the revival
// offer ("ReBirthButton", "ReBirthPanel"), the specialised activities ("SpecialiseActivities"), a ticket
// game's entrance ("TicketGameEntrance"); above, beside the mail button, the lucky words
// ("LuckyWordsButton", "LuckyWordsPanel") and the count-down activity ("CountDownActivity").
#pragma once

#include <functional>

namespace platform {
class SceneObject;
}

namespace scenes {

// Builds the entrances, their panels under `canvas` and their services at the scene's root. Returns what
// opens the board event's reward map on the treasure map's screen.
std::function<void()> BuildLobbyRewards(platform::SceneObject& canvas);

}  // namespace scenes
