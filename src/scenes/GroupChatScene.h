// The chat of the people around the player's seat, built into every slot title and the fish table: the
// group's chat topic and window ("<canvas>/GroupChatButton" opening "<canvas>/GroupChat": its rows, "Input",
// "SendButton", "CannedButton" opening the canned-message picker "CannedMsgContent"), and in the slot
// titles the screenshot ("Canvas/ShareButton" opening "Canvas/SharePanel" with "UploadButton" and
// "SaveButton"). At the fish table each seat plays the canned messages thrown from it.
#pragma once

#include <string>

#include "foundation/core/Events.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class PlayersGroupControl;
class Player2DView;
class PhotoSticker;

namespace scenes {

struct SlotTitleScene;

inline constexpr const char* kGroupChatButton = "GroupChatButton";
inline constexpr const char* kGroupChatPanel = "GroupChat";
inline constexpr const char* kShareButton = "ShareButton";
inline constexpr const char* kSharePanel = "SharePanel";

void BuildTitleGroupChat(const SlotTitleScene& title);
void BuildFishGroupChat(platform::SceneObject& canvas, PlayersGroupControl& seats);
// The seat's player of canned messages, fed by the seat's view.
void BuildSeatCannedPlayer(platform::SceneObject& seat, Player2DView& view, bool right);
// An image child that shows the picture at an address (a PhotoSticker on an image of `size`).
PhotoSticker* AddPhotoSticker(platform::SceneObject& parent, const std::string& name, float x, float y, float width,
                              float height);
// The waiting mask a PhotoSticker takes from the scene pool while its picture downloads, placed under `at`.
void AddPhotoStickerMaskTemplate(platform::Transform* at);
// A holder of that mask that the scene pool registers as a sub pool, for a scene whose pool is made
// elsewhere (the lobby's rank-list, profile, friend and mail rows show downloaded pictures).
void BuildPhotoStickerMaskPool();
// Every address `addresses` raises is shown by `sticker`.
void BindPhotoSticker(StringEvent& addresses, PhotoSticker* sticker);

}  // namespace scenes
