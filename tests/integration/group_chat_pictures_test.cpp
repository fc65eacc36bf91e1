// The group chat of a slot machine against the stand-in: a guest in the sample machine opens the group's
// chat, sends a line and sees it come back on the group's topic with the line of another player of the
// group (a blocked player's line is dropped); both rows show the same avatar address, which is downloaded
// once; and a screenshot is uploaded as the profile's plate. At a fish table, a canned emoji thrown by the
// player of another seat plays at that seat.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FishTwoSeatsFixture.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/GroupChatScene.h"
#include "services/pictures/PhotoSticker.h"
#include "slot/core/SlotMachineProxy.h"
#include "social/chat/CannedMsg.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/GroupChatProxy.h"
#include "social/friends/FriendBlackProxy.h"

namespace {

using platform::Json;

class GroupChatPicturesTest : public glix::integration::LobbyClientTest {
  protected:
    static bool Said(const std::string& message) {
        if (!GroupChatProxy::IsExist()) return false;
        for (const auto& line : GroupChatProxy::Instance()->ChatRoomDataList())
            if (line.message == message) return true;
        return false;
    }
    std::string Stickers() {
        std::string all;
        for (auto* s : engine_->Find(std::string("Canvas/") + scenes::kGroupChatPanel)
                           ->GetComponentsInChildren<PhotoSticker>(true))
            all += s->sceneObject()->name() + "=" + s->PhotoStickerUrl() + "/" + s->shown() +
                   (s->sceneObject()->activeInHierarchy() ? "+" : "-") + " ";
        return all;
    }
    int AvatarRows(const std::string& url) {
        int rows = 0;
        for (auto* sticker :
             engine_->Find(std::string("Canvas/") + scenes::kGroupChatPanel)->GetComponentsInChildren<PhotoSticker>())
            rows += sticker->shown() == url && sticker->sceneObject()->name() == "Avatar";
        return rows;
    }
};

TEST_F(GroupChatPicturesTest, PlayersOfOneMachineGroupChatAndAScreenshotBecomesAPlate) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    const std::string group = SlotMachineProxy::Instance()->PlayerSlotMacGroup();
    ASSERT_FALSE(group.empty());
    ASSERT_TRUE(StepUntil([] { return FriendBlackProxy::IsExist() && FriendBlackProxy::Instance()->IsInit(); }));
    FriendBlackProxy::Instance()->_blackList.insert("blocked-" + uid_);

    // the window, and the own line through its send button
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kGroupChatButton));
    ASSERT_TRUE(StepUntil(
        [&] { return engine_->Find(std::string("Canvas/") + scenes::kGroupChatPanel)->activeInHierarchy(); }));
    engine_->Step(3);  // the topic's first value has come and gone
    const std::string own = "hello from " + uid_;
    engine_->FindComponent<platform::InputField>("Canvas/GroupChat/Input")->setText(own);
    ASSERT_TRUE(Tap("Canvas/GroupChat/SendButton"));
    ASSERT_TRUE(StepUntil([&] { return Said(own); }));

    // another player of the group speaks; a blocked one does not reach the window
    const std::string url = glix::integration::DevServer::Get().Url("/pictures/avatars/1.png");
    const int64_t downloads = PhotoSticker::DownloadCount();
    glix::integration::Control("POST", "/__control/groupChat/say",
                               {{"uid", "blocked-" + uid_}, {"groupId", group}, {"message", "spam"}, {"avatar", "1"}});
    engine_->Step(3);
    glix::integration::Control(
        "POST", "/__control/groupChat/say",
        {{"uid", "other-" + uid_}, {"groupId", group}, {"message", "hi there"}, {"avatar", "1"}});
    ASSERT_TRUE(StepUntil([&] { return Said("hi there"); }));
    engine_->Step(3);
    glix::integration::Control(
        "POST", "/__control/groupChat/say",
        {{"uid", "other-" + uid_}, {"groupId", group}, {"message", "hi again"}, {"avatar", "1"}});
    ASSERT_TRUE(StepUntil([&] { return Said("hi again"); }));
    EXPECT_FALSE(Said("spam"));
    // the other's two rows show one avatar address, downloaded once
    ASSERT_TRUE(
        StepUntil([&] { return AvatarRows(url) >= 2 && PhotoSticker::CacheHas(url); }, std::chrono::seconds(20)))
        << AvatarRows(url) << " rows of " << url << ": " << Stickers();
    EXPECT_LE(PhotoSticker::DownloadCount() - downloads, 1);
    ASSERT_TRUE(Tap("Canvas/GroupChat/CloseButton"));

    // the screenshot, uploaded as the profile's plate
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kShareButton));
    ASSERT_TRUE(
        StepUntil([&] { return engine_->Find(std::string("Canvas/") + scenes::kSharePanel)->activeInHierarchy(); }));
    ASSERT_TRUE(Tap("Canvas/SharePanel/UploadButton"));
    ASSERT_TRUE(StepUntil([&] {
        const auto& plates = PlayerProxy::Instance()->PlateImage();
        return !plates.empty() && plates[0].url.find("/pictures/uploads/") != std::string::npos;
    }));
    const Json seen = glix::integration::Control("GET", "/__control/groupChat");
    bool uploaded = false;
    for (const Json& u : seen["uploads"])
        uploaded |= u["uid"] == uid_ && u["path"] == "plate" && u["bytes"].get<int>() > 0;
    EXPECT_TRUE(uploaded) << seen.dump();
}

// The road a new player takes, again and again: into the sample machine, the group chat opened at once and a
// line sent at once, before the topic's first value has come. The line shows every time: the topic's first
// value is skipped as an old line, so a line written before the subscription reached the stand-in was lost
// (about every other time on ./run; here every time, the stand-in taking the topic's listens late as a slow
// connection does; each such test has a stand-in of its own).
class GroupChatRoadTest : public GroupChatPicturesTest {
  protected:
    void TearDown() override {
        glix::integration::Control("POST", "/__services/listenDelay", {{"path", kRoadTopics}, {"ms", 0}});
        GroupChatPicturesTest::TearDown();
    }
    static constexpr const char* kRoadTopics = "slot/mac/groupChat";
};

TEST_F(GroupChatRoadTest, ALineSentRightAfterEnteringShowsEveryTime) {
    ASSERT_TRUE(glix::integration::Control("POST", "/__services/listenDelay",
                                           {{"path", kRoadTopics}, {"ms", 150}})
                    .value("ok", false));
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string tile = TilePath("9001");
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(tile) != nullptr; }));
        ASSERT_TRUE(Tap(tile));
        const std::string button = std::string("Canvas/") + scenes::kGroupChatButton;
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleMainGame" && engine_->Find(button); }));
        ASSERT_TRUE(Tap(button));
        const std::string own = "round " + std::to_string(round) + " from " + uid_;
        engine_->FindComponent<platform::InputField>("Canvas/GroupChat/Input")->setText(own);
        ASSERT_TRUE(Tap("Canvas/GroupChat/SendButton"));
        EXPECT_TRUE(StepUntil([&] { return Said(own); }, std::chrono::seconds(20)));
        ASSERT_TRUE(Tap("Canvas/GroupChat/CloseButton"));
        ASSERT_NO_FATAL_FAILURE(BackToLobby());
    }
}

// Every line the group's chat keeps is a row of its window, filled by its index: the newest at the bottom,
// the first reached by scrolling to the top, each row the line of its own index.
TEST_F(GroupChatPicturesTest, EveryKeptGroupLineIsARowOfItsIndexAndTheFirstScrollsBack) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    const std::string group = SlotMachineProxy::Instance()->PlayerSlotMacGroup();
    ASSERT_FALSE(group.empty());
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kGroupChatButton));
    ASSERT_TRUE(StepUntil(
        [&] { return engine_->Find(std::string("Canvas/") + scenes::kGroupChatPanel)->activeInHierarchy(); }));
    engine_->Step(3);
    for (int i = 0; i < 14; ++i) {
        const std::string line = "line " + std::to_string(i) + " of the group";
        glix::integration::Control("POST", "/__control/groupChat/say",
                                   {{"uid", "talker-" + uid_}, {"groupId", group}, {"message", line}, {"avatar", "1"}});
        ASSERT_TRUE(StepUntil([&] { return Said(line); }));
    }
    const auto& lines = GroupChatProxy::Instance()->ChatRoomDataList();
    const std::string content = "Canvas/GroupChat/Rows/Content";
    auto shown = [&] {
        std::map<int32_t, std::string> rows;
        for (auto* row : engine_->Find(content)->GetComponentsInChildren<ChatRoomMessage>(false))
            rows[row->GetComponent<DynamicScrollElement>()->Index()] = row->chatRoomData().message;
        return rows;
    };
    ASSERT_TRUE(StepUntil([&] { return shown().count(static_cast<int32_t>(lines.size()) - 1) == 1; }));
    for (const auto& [index, message] : shown()) EXPECT_EQ(message, lines[static_cast<size_t>(index)].message) << index;
    EXPECT_EQ(shown().count(0), 0u);  // far above the view
    engine_->FindComponent<platform::ScrollRect>("Canvas/GroupChat/Rows")->setVerticalNormalizedPosition(1);
    ASSERT_TRUE(StepUntil([&] { return shown().count(0) == 1; }));
    EXPECT_EQ(shown()[0], lines[0].message);
    EXPECT_EQ(shown().count(static_cast<int32_t>(lines.size()) - 1), 0u);
}

constexpr int32_t kGroupChatPicturesFishRoom = 2;

class GroupChatPicturesFishTest : public glix::integration::FishTwoSeatsFixture {
  protected:
    GroupChatPicturesFishTest() : FishTwoSeatsFixture(kGroupChatPicturesFishRoom, {scenes::kFishTableEntry}) {}
    CannedMsgPlayer* CannedAt(int32_t seat) {
        return FindComponent<CannedMsgPlayer>("FishCanvas/Seats/Seat" + std::to_string(seat) + "/CannedMsgPlayer");
    }
};

TEST_F(GroupChatPicturesFishTest, ACannedEmojiOfAnotherSeatPlaysAtThatSeat) {
    // what the gate and the log-in would have named: the realtime tree and the table's topic
    SharedInformationProxy::Instance()->RealtimeDbEndPoint(glix::integration::DevServer::Get().Url("/realtime"));
    PlayerProxy::Instance()->_RealtimeDbTopic.fishTable = "fish/table/:gameId/:roomId/:tableId";
    ASSERT_NO_FATAL_FAILURE(SitBoth());
    ASSERT_NE(seatA_, seatB_);
    ASSERT_TRUE(CannedAt(seatA_) && CannedAt(seatB_));
    StepFor(1);  // the table's topics are subscribed as the scene starts
    const std::string table = gameId_ + ":" + std::to_string(room_) + ":" + atB_.TableId;
    glix::integration::Control("POST", "/__control/groupChat/say",
                               {{"uid", uidB_}, {"table", table}, {"message", "basic_3"}, {"type", "2"}});
    ASSERT_TRUE(StepUntil([&] { return !CannedAt(seatB_)->lastTemplate().empty(); }))
        << Json(glix::integration::Control("GET", "/__control/groupChat")).dump();
    EXPECT_EQ(CannedAt(seatB_)->lastTemplate(), "cannedbasic3");
    EXPECT_TRUE(CannedAt(seatA_)->lastTemplate().empty());
}

}  // namespace
