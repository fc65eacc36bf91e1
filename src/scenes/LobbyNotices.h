// What the lobby tells the player and the entrances it leads through: the marquee and the notice area of
// the pushed banners, the announcement, the activity pages with their web view, the big cover banner, the
// event strip and the property buttons with the inventory boxes' windows, the cheque panel, the blind box
// and the present store. The slot scenes carry the marquee.
#pragma once

class MoneyFlow;
class PlayerProxy;
namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kLobbyMarquee = "Marquee";
inline constexpr const char* kLobbyNoticeArea = "NoticeArea";
inline constexpr const char* kBindBoxBundle = "BindBox";
inline constexpr const char* kPresentStoreBundle = "PresentStore";

// Builds them under the lobby's canvas; `services` is the lobby's services object (its push dispatcher
// and notice service), `player` and `flow` the scene's player state and purchase pipeline (may be null).
void BuildLobbyNotices(platform::SceneObject& canvas, platform::SceneObject& services, PlayerProxy* player,
                       MoneyFlow* flow);
// The marquee along the top of a slot scene's canvas.
void BuildSlotNotices(platform::SceneObject& canvas, bool withCheques);

}  // namespace scenes
