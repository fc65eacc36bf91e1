// The fixed table of the properties that the analytics components may read by name.
#include "services/analytics/AnalyticsElement.h"
#include "services/pictures/PhotoShareProxy.h"
#include "services/pictures/PhotoSticker.h"
#include "social/chat/CannedMsg.h"
#include "social/chat/GroupChatProxy.h"

namespace AnalyticsProperties {

// Registers one getter for each pair of component type and property name, under the kind of value
// it yields: Text, Enum, Flag or Integer. A name belongs to its type, so IsCountingDown can stand
// in the table twice. The work runs in the initializer of a function-local static: the first call
// fills the table, and later calls do nothing.
void RegisterBuiltIn() {
    static const bool registered = [] {
        Text<PhotoSticker>("PhotoStickerUrl", [](const PhotoSticker& c) { return c.PhotoStickerUrl(); });
        // Every value except eVertical is reported as "eHorizontal", so a new enumerator needs its
        // own case here.
        Enum<PhotoShareProxy>("_ePhotoShareType", [](const PhotoShareProxy& c) {
            return c._ePhotoShareType == ePhotoShareType::eVertical ? "eVertical" : "eHorizontal";
        });
        Flag<PhotoShareProxy>("ShowShareBtnIcon", [](const PhotoShareProxy& c) { return c.ShowShareBtnIcon(); });
        Integer<PhotoShareProxy>("RoomId", [](const PhotoShareProxy& c) { return c.RoomId(); });
        Text<PhotoShareProxy>("GameId", [](const PhotoShareProxy& c) { return c.GameId(); });
        Integer<CannedMsgCDTimeCtrl>("_countDownTime", [](const CannedMsgCDTimeCtrl& c) { return c._countDownTime; });
        Flag<CannedMsgCDTimeCtrl>("IsCountingDown", [](const CannedMsgCDTimeCtrl& c) { return c.IsCountingDown(); });
        Flag<GroupChatProxy>("IsCountingDown", [](const GroupChatProxy& c) { return c.IsCountingDown(); });
        Integer<GroupChatProxy>("MessageCount",
                                [](const GroupChatProxy& c) { return static_cast<int64_t>(c.ChatRoomDataList().size()); });
        Text<AnalyticsParameterCtrl>("Value", [](const AnalyticsParameterCtrl& c) { return c.Value(); });
        return true;
    }();
    (void)registered;
}

}  // namespace AnalyticsProperties
