/*
 * Checks the profile's static helpers directly and its components against a scripted transport. In
 * the fixture a test calls a component, looks at the request that went out, feeds a reply through
 * Answer() and compares the events, alerts and player state that follow. Many tests collect events
 * as texts in one vector, so a single comparison covers both their values and their order.
 * Requests stay open until a test answers them, which is how the refusals and waits during a
 * running request are reached. The later tests also use the slot game state, the recycled list and
 * an animator.
 */
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "net/http/RpcTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/text/Base64.h"
#include "scenes/ScrollRows.h"
#include "slot/core/GameProxy.h"
#include "social/profile/OtherProfileInfoRequest.h"
#include "social/profile/ProfileInfoUpdateRequest.h"
#include "social/profile/ProfilePanels.h"
#include "social/profile/ProfileRecordTabs.h"
#include "social/profile/ProfileViews.h"
#include "social/profile/RecordProxy.h"
#include "store/MainStoreUI.h"

namespace {

using platform::Color32;
using platform::Json;
using platform::Picture;

// A picture whose every pixel tells its own place: red the column, green the row.
std::shared_ptr<Picture> ProfileTestPicture(int w, int h) {
    // Coordinates are cut to 8 bits, so in a picture 300 wide column 256 has red 0 again. The
    // checks here read places below that, where a colour names one column and one row.
    auto picture = Picture::Create("picked", w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture->SetPixel(x, y, Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255});
    return picture;
}

// Covers both halves of the avatar's path: the cut is checked pixel by pixel on the picture, the
// upload by decoding the text that would be sent.
TEST(ProfileAvatar, TheCentredSquareIsCutAndSentAsA128JpegWhateverTheSize) {
    struct Case {
        int w, h;
        int side, firstColumn, firstRow;
    };
    // The side is the shorter edge and the rest is split evenly: 300x200 gives side 200 and starts
    // at column (300 - 200) / 2 = 50, 200x300 starts at row 50, and a square picture loses
    // nothing.
    const std::vector<Case> cases = {{300, 200, 200, 50, 0}, {200, 300, 200, 0, 50}, {150, 150, 150, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto source = ProfileTestPicture(c.w, c.h);
        auto square = ProfileInfoUpdateRequest::SquareCut(*source);
        ASSERT_TRUE(square);
        EXPECT_EQ(square->width(), c.side);
        EXPECT_EQ(square->height(), c.side);
        // The corner pixel's colour is the source column and row it came from, so it proves where
        // the cut began.
        EXPECT_EQ(square->GetPixel(0, 0),
                  (Color32{static_cast<uint8_t>(c.firstColumn), static_cast<uint8_t>(c.firstRow), 9, 255}));

        const std::string uri = ProfileInfoUpdateRequest::AvatarDataUri(*source, 75);
        const std::string prefix = "data:image/jpeg;base64,";
        // rfind with position 0 can match only at the start, so this is a prefix test. It is an
        // ASSERT because the substr below relies on the prefix being there.
        ASSERT_EQ(uri.rfind(prefix, 0), 0u);
        const std::string bytes = platform::FromBase64(uri.substr(prefix.size()));
        auto sent = Picture::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(sent);
        // Only the size is compared after decoding: JPEG is lossy, so the pixels need not come
        // back equal.
        EXPECT_EQ(sent->width(), 128);
        EXPECT_EQ(sent->height(), 128);
    }
    // A picture without pixels gives an empty text, not a prefix with nothing behind it.
    EXPECT_EQ(ProfileInfoUpdateRequest::AvatarDataUri(*Picture::Create("empty", 0, 0), 75), "");
}

TEST(ProfileAvatar, ResizeCanvasPadsEvenlyAndCropsAroundTheCentre) {
    auto small = ProfileTestPicture(2, 2);
    // The call changes the picture itself and also returns its new pixels, so both are checked.
    // From 2x2 to 4x4 one pixel is added on each side, which moves the old (0,0) to (1,1) and the
    // old (1,1) to (2,2).
    auto pixels = ProfileInfoUpdateRequest::ResizeCanvas(*small, 4, 4);
    ASSERT_EQ(pixels.size(), 16u);
    EXPECT_EQ(small->width(), 4);
    EXPECT_EQ(small->GetPixel(1, 1), (Color32{0, 0, 9, 255}));
    EXPECT_EQ(small->GetPixel(2, 2), (Color32{1, 1, 9, 255}));
    // Indices 0, 3, 12 and 15 are the four corners of the 4x4 pixels.
    for (int i : {0, 3, 12, 15}) EXPECT_EQ(pixels[i].a, 0) << i;  // the transparent border

    auto wide = ProfileTestPicture(6, 2);
    // From six columns to two, (6 - 2) / 2 = 2 columns go on each side; columns 2 and 3 stay, and
    // both rows are kept.
    ProfileInfoUpdateRequest::ResizeCanvas(*wide, 2, 2);
    EXPECT_EQ(wide->GetPixel(0, 0), (Color32{2, 0, 9, 255}));
    EXPECT_EQ(wide->GetPixel(1, 1), (Color32{3, 1, 9, 255}));
}

TEST(ProfileAnswers, TheHideVipAnswerCountsOnlyAnUpperCaseY) {
    // Blanks around the letter are ignored, but its case and the length of the text count.
    const std::vector<std::pair<std::string, bool>> cases = {{"Y", true},  {"  Y \t", true}, {"y", false},
                                                             {"N", false}, {"", false},      {"YY", false}};
    for (const auto& [text, on] : cases) EXPECT_EQ(ProfileInfoUpdateRequest::HiddenVipIsOn(text), on) << text;
    // A hidden level 6 is shown as 5, one below the real level, and not as no level at all.
    EXPECT_EQ(ProfileAccount::ShownVip(6, true), 5);
    EXPECT_EQ(ProfileAccount::ShownVip(6, false), 6);
}

TEST(ProfileAnswers, JoinTextsComeOnlyFromASeatTheAnswerNamed) {
    struct Case {
        const char* name;
        Json answer;
        std::string text;
    };
    // A machine's text is number/game/room/group, a fish table's is game_room_table_seat. A
    // missing room empties the text even when game and number are there, while room 0 is a real
    // room. A null machine counts as absent, so the fish table behind it is read, and its numeric
    // game id 9101 becomes text.
    const std::vector<Case> cases = {
        {"slot machine",
         Json{{"data", {{"gameType", "slot"}}},
              {"playingSlotMac", {{"groupId", "g5"}, {"number", 17}, {"room", 1}, {"gameId", "1001"}}}},
         "17/1001/1/g5"},
        {"fish table",
         Json{{"data", {{"gameType", "fish"}}},
              {"playingFishMac", {{"room", 2}, {"gameId", "fish01"}, {"tableId", "t9"}, {"seatNumber", 3}}}},
         "fish01_2_t9_3"},
        {"lobby", Json{{"data", {{"status", "lobby"}}}}, ""},
        {"elsewhere, no seat", Json{{"data", {{"status", "mall"}}}}, ""},
        {"machine without its keys", Json{{"data", {{"gameType", "slot"}}}, {"playingSlotMac", Json::object()}}, ""},
        {"machine without a room",
         Json{{"data", Json::object()}, {"playingSlotMac", {{"gameId", "1001"}, {"number", 2}}}}, ""},
        {"null machine, fish table",
         Json{{"data", {{"gameType", "fish"}}},
              {"playingSlotMac", nullptr},
              {"playingFishMac", {{"room", 0}, {"gameId", 9101}, {"tableId", "a"}, {"seatNumber", 1}}}},
         "9101_0_a_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes through both steps, reading the status from the raw answer and building the text
        // from it, so a failure can lie in either.
        EXPECT_EQ(OtherProfileInfoRequest::JoinText(OtherProfileInfoRequest::ReadProfileStatus(c.answer)), c.text);
    }
}

TEST(ProfileRecords, GameRecordNamesAndWins) {
    // A type outside the three special ones, such as "mg", gets no suffix, just like "Normal".
    const std::vector<std::pair<std::string, std::string>> suffixes = {
        {"Normal", ""}, {"FreeGame", "Free Game"}, {"BonusGame", "Bonus Game"}, {"Gamble", "GAMBLE"}, {"mg", ""}};
    for (const auto& [type, suffix] : suffixes) EXPECT_EQ(GameRecordBoardItem::PlayTypeSuffix(type), suffix) << type;
    // 5000000000 does not fit 32 bits and must come out whole; a text that is no number, or an
    // empty one, shows as "0" and not as a blank.
    const std::vector<std::pair<std::string, std::string>> wins = {
        {"150", "150"}, {"-20", "0"}, {"12.5", "12.5"}, {"5000000000", "5000000000"}, {"abc", "0"}, {"", "0"}};
    for (const auto& [win, shown] : wins) EXPECT_EQ(GameRecordBoardItem::WinText(win), shown) << win;
}

// The components against the scripted transport, in a scene with the player state and the dialogs.
class ProfileTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The tests compare shown texts with these. "06060" stands in for an empty intro, "Level
        // {0}" takes a value, and the last key is the alert of a join that cannot happen. A test
        // that needs other texts calls InitConfig again.
        Mgl::I18n::InitConfig(R"({"06060": "No intro yet", "lvup": "Level {0}", "gift": "Gift", "sureRemove": "Sure?",
            "playTogetherPlayerNotPlaying": "Not playing"})");
        object_ = platform::SceneObject::Create("Profiles");
        other = object_->AddComponent<OtherProfileInfoRequest>();
        // The request components share one requester, so http_ sees the traffic of them all in the
        // order it was sent.
        other->_RpcRequester = rpc_;
        update = object_->AddComponent<ProfileInfoUpdateRequest>();
        update->_RpcRequester = rpc_;
        records = object_->AddComponent<RecordProxy>();
        // These are keys, not texts: the records look them up in the table above, giving "Level
        // {0}" and "Gift".
        records->MultiLVUpKey = "lvup";
        records->MultiLuckyMailKey = "gift";
        // The own uid "me" and the name "Ann" are what later tests build on: asking for "me" sends
        // nothing, and a failed rename goes back to "Ann".
        PlayerProxy::Instance()->SetPlayerData(Json{{"uid", "me"}, {"nickname", "Ann"}});
        Step();
    }
    void Answer(const std::string& code, const Json& members = Json::object()) {
        // A failed ASSERT leaves only this helper; the calling test runs on, so its later checks
        // may fail as well.
        ASSERT_GE(http_.open(), 1u);
        // Picks the oldest request still open, taking requests to be answered in the order sent:
        // with three sent and one open, the index is 3 - 1 = 2. Its "d" value is put into the
        // reply's envelope, so the reply belongs to that request.
        const int64_t d = std::stoll(rpc_test::Query(http_.sent()[http_.count() - http_.open()].url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", members));
        Step();
    }
    platform::SceneObject* object_ = nullptr;
    platform::Ref<OtherProfileInfoRequest> other;
    platform::Ref<ProfileInfoUpdateRequest> update;
    platform::Ref<RecordProxy> records;
};

TEST_F(ProfileTest, AnotherPlayersProfileShowsItsValuesAndOpensOnce) {
    other->GetOtherUserData("me");  // the own uid: nothing
    EXPECT_EQ(http_.count(), 0u);

    std::vector<std::string> shown;
    // All listeners write into one list, so the comparison further down also checks that the panel
    // opens after its values are set.
    other->_OnOtherIntro.AddListener([&](const std::string& t) { shown.push_back("intro " + t); });
    other->_OnFollowEvent.AddListener([&](double f) { shown.push_back("followers " + std::to_string(int(f))); });
    other->_OnMedalItemDatasEvent.AddListener(
        [&](const std::vector<MedalItemData>& m) { shown.push_back("medals " + std::to_string(m.size())); });
    other->_OnTitleItemDatasEvent.AddListener(
        [&](const std::vector<TitleItemData>& t) { shown.push_back("titles " + std::to_string(t.size())); });
    other->_OnPresentButtonStatusEvent.AddListener([&](bool on) { shown.push_back(on ? "ask on" : "ask off"); });
    other->_OpenPanel.AddListener([&] { shown.push_back("open"); });

    other->GetOtherUserData("u7");
    EXPECT_NE(http_.last().url.find("/api/player/info?"), std::string::npos);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "uid"), "u7");
    // entries that are no objects read as default records; no followers key: no followers event
    Answer("200", {{"data", {{"uid", "u7"}, {"intro", ""}, {"status", "offline"}}},
                   {"titleList", Json::array({5, Json{{"type", "gameWin"}}})},
                   {"medalList", {{"owned", Json::array()}}}});
    // The bare 5 still counts as a title, hence "titles 2". An offline player turns the ask button
    // off, and "open" comes last.
    EXPECT_EQ(shown, (std::vector<std::string>{"intro No intro yet", "titles 2", "medals 0", "ask off", "open"}));
    // Entry 0 is the bare 5, so -1 is the rank of a record that nothing was read into.
    EXPECT_EQ(other->_titleItemDatas[0].rank, -1);
    EXPECT_EQ(other->_OtherPlayerUId, "u7");

    // joining an offline player alerts and joins nothing
    std::vector<std::string> joins;
    other->_OnJoinGameEvent.AddListener([&](const std::string& t) { joins.push_back(t); });
    // Uses the status kept from the answer above; no request is sent for it.
    other->OnJoinGame();
    EXPECT_TRUE(joins.empty());
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Content(Alerts().back()), "Not playing");

    // an answer without "data" shows nothing
    shown.clear();
    // Called directly, without a request. The false result and the empty list together show that a
    // rejected answer raises none of the events listened to.
    EXPECT_FALSE(other->ReadProfileAnswer(Json{{"code", "200"}}));
    EXPECT_TRUE(shown.empty());
}

TEST_F(ProfileTest, BlockAndUnblockRaiseTheListEventsAndRefusalsTheirTexts) {
    Mgl::I18n::InitConfig(R"({"07020": "Cannot block", "a078": "Nobody"})");
    // Makes u7 the player being looked at, which BlacklistAdd() and BlacklistRemove() act on when
    // they get no uid.
    ASSERT_TRUE(other->ReadProfileAnswer(Json{{"data", {{"uid", "u7"}, {"nickname", "Bob"}}}}));
    std::vector<std::string> events;
    other->_OnAddBlackList.AddListener([&](const std::string& u) { events.push_back("add " + u); });
    other->_OnRemoveBlackList.AddListener([&](const std::string& u) { events.push_back("remove " + u); });
    other->_OnUpLoadFriendList.AddListener([&] { events.push_back("reload"); });
    other->_OnShowPrivateChatEvent.AddListener([&](bool on) { events.push_back(on ? "chat on" : "chat off"); });

    other->BlacklistAdd();
    other->BlacklistRemove();  // refused while the block is under way
    EXPECT_EQ(http_.count(), 1u);
    // Also proves that the one request sent is the block and not the refused unblock.
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"action", "add"}, {"uid", "u7"}}));
    Answer("200", {{"message", "blocked"}});
    other->BlacklistRemove();
    Answer("200");
    // For both actions the chat button changes first, then the list event names the player, and
    // the friend list is reloaded last.
    EXPECT_EQ(events, (std::vector<std::string>{"chat off", "add u7", "reload", "chat on", "remove u7", "reload"}));

    events.clear();
    // The refusals come from both directions: unblocking u7 is answered with "018.004", which
    // shows the text of "a078", and blocking u8 with "018.0022", which shows that of "07020".
    other->BlacklistRemove();
    Answer("018.004");
    other->BlacklistAdd("u8");
    Answer("018.0022");
    EXPECT_TRUE(events.empty());
    // The alerts are counted from the end, so others raised earlier in the test do not matter.
    ASSERT_GE(Alerts().size(), 2u);
    EXPECT_EQ(Content(Alerts()[Alerts().size() - 2]), "Nobody");
    EXPECT_EQ(Content(Alerts().back()), "Cannot block");
}

TEST_F(ProfileTest, TheOwnProfileUpdatesItsNicknameAndHidesTheTopVip) {
    update->UpdateNickName("Ann");  // unchanged: nothing sent
    EXPECT_EQ(http_.count(), 0u);
    std::vector<std::string> names;
    update->_OnUpdateNickName.AddListener([&](const std::string& n) { names.push_back(n); });
    update->_OnUpdateNickNameFail.AddListener([&](const std::string& n) { names.push_back("back to " + n); });
    update->UpdateNickName("Rival 1");
    // The refused name never becomes the player's: the field is handed the kept name, and the next
    // change can be sent.
    Answer("006.002", {{"message", "taken"}});
    update->UpdateNickName("Zed");
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"nickname", "Zed"}}));
    Answer("200", {{"data", {{"nickname", "Zed"}}}});
    EXPECT_EQ(names, (std::vector<std::string>{"back to Ann", "Zed"}));
    // The player state follows the answer, so other views read the new name from there.
    EXPECT_EQ(PlayerProxy::Instance()->Name(), "Zed");

    update->HiddenVIP6();
    update->HiddenVIP6();  // refused: the first is under way
    EXPECT_EQ(http_.open(), 1u);
    // The call is a toggle that sends the opposite of the kept flag: "Y" while it is off and,
    // after the next answer, "N".
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"hiddenVip6", "Y"}}));
    // The flag is taken from the answer, blanks ignored: " Y " turns it on.
    Answer("200", {{"data", {{"hiddenVip6", " Y "}}}});
    EXPECT_TRUE(PlayerProxy::Instance()->HiddenVIP6());
    update->HiddenVIP6();
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"hiddenVip6", "N"}}));
    // A lower-case "y" does not count as on, so the flag ends off.
    Answer("200", {{"data", {{"hiddenVip6", "y"}}}});
    EXPECT_FALSE(PlayerProxy::Instance()->HiddenVIP6());
}

TEST_F(ProfileTest, AChangeTappedWhileTheSyncIsUnderWayWaitsForItGoesOutOnceAndItsAnswerIsRead) {
    // The wait tested here rests on this setting; a requester that sent several at once would let
    // the change out beside the sync.
    ASSERT_FALSE(web_->Sendcontinuously);  // the page's requester sends one request at a time
    platform::SceneObject* loading = object_->CreateChild("Loading");
    update->_LoadingWaitPanel = loading;
    std::vector<std::string> names;
    update->_OnUpdateNickName.AddListener([&](const std::string& n) { names.push_back(n); });
    update->_OnUpdateNickNameFail.AddListener([&](const std::string& n) { names.push_back("back to " + n); });

    // The sync holds the gate from here until it is answered, and its cover is up for that time.
    update->SycnProfile();  // opening the page
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_TRUE(loading->activeSelf());
    update->UpdateNickName("Zed");
    update->UpdateNickName("Zed");  // a second tap of the same change: it waits once
    // A few frames pass to show that the waiting change does not slip out while the sync is still
    // open.
    Step(3);
    EXPECT_EQ(http_.count(), 1u);
    Answer("200");  // the sync's answer: the change goes out then
    Step(2);
    EXPECT_FALSE(loading->activeSelf());
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"nickname", "Zed"}}));
    Answer("200", {{"data", {{"nickname", "Zed"}}}});
    EXPECT_EQ(names, (std::vector<std::string>{"Zed"}));
    EXPECT_EQ(PlayerProxy::Instance()->Name(), "Zed");
    Step(3);
    // Had both taps been queued, a third request would have gone out by now.
    EXPECT_EQ(http_.count(), 2u);

    // a sync that stays unanswered: the change waits ten seconds, then takes its failure path
    const size_t alerts = Alerts().size();
    // Opens the third request and leaves it unanswered, so the change to "Max" starts its wait
    // behind it.
    update->SycnProfile();
    update->UpdateNickName("Max");
    // Stops one second short of the limit, where nothing may have happened yet; the two seconds
    // after it pass the limit by one.
    Advance(ProfileInfoUpdateRequest::kBusyWaitSeconds - 1);
    EXPECT_TRUE(names.size() == 1u && http_.count() == 3u);
    Advance(2);
    // The name kept is "Zed" by now, from the answer in the first half, so that is what the field
    // goes back to.
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "back to Zed"}));
    ASSERT_EQ(Alerts().size(), alerts + 1);
    // The expected text comes from the same lookup, so the check does not depend on the table
    // holding this key.
    EXPECT_EQ(Content(Alerts().back()), Mgl::I18n::Instance().__("noNetWork"));
    // Settles the sync after the change was given up, the moment at which a change still queued
    // would go out.
    Answer("200");
    Step(3);
    EXPECT_EQ(http_.count(), 3u);  // the given-up change is not sent late
}

// However the sync ends, its cover comes down and the gate is free: the next change goes out, and a name
// the field showed while the change was under way goes back to the name kept when the layer settled it.
TEST_F(ProfileTest, EveryEndingOfARequestFreesTheGateTakesItsCoverDownAndLetsTheNextChangeOut) {
    platform::SceneObject* loading = object_->CreateChild("Loading");
    update->_LoadingWaitPanel = loading;
    std::vector<std::string> names;
    update->_OnUpdateNickNameFail.AddListener([&](const std::string& n) { names.push_back("back to " + n); });
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // Like Answer(), but without members and with two steps, so that what follows an ending has
    // run before the checks.
    const auto frame = [this](const std::string& code) {
        const int64_t d = std::stoll(rpc_test::Query(http_.sent()[http_.count() - http_.open()].url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d));
        Step(2);
    };
    // The five endings cover the answer callback, the error callback and the ways in which the
    // request layer settles a request without calling either.
    const Case cases[] = {
        {"answered", [&] { frame("200"); }},
        {"an error the feature handles", [&] { frame("006.002"); }},
        {"an answer that does not decode", [&] {
             http_.Answer(200, "not an envelope");
             Step(2);
         }},
        {"a code the layer alerts itself", [&] { frame("406"); }},
        {"a code the layer drops", [&] { frame("400"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew in each round, since every case adds two requests, the sync and the change
        // after it.
        const size_t before = http_.count();
        update->SycnProfile();
        ASSERT_EQ(http_.count(), before + 1);
        EXPECT_TRUE(loading->activeSelf());
        EXPECT_TRUE(update->IsRequesting());
        c.end();
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_FALSE(update->IsRequesting());
        // the next change goes out at once, and its settled end gives the field the name kept
        names.clear();
        // The change is sent within the call itself, with no step in between, so the gate must
        // already be free.
        update->UpdateNickName("Zed");
        ASSERT_EQ(http_.count(), before + 2);
        frame("406");
        // No answer in this test carries a nickname, so the name kept is still "Ann" in each
        // round.
        EXPECT_EQ(names, (std::vector<std::string>{"back to Ann"}));
        EXPECT_FALSE(update->IsRequesting());
    }
}

TEST_F(ProfileTest, DiamondRowsByClassKeepTheLastHundred) {
    struct Case {
        const char* name;
        Json entry;
        std::string detail, get, spend, total;
    };
    // "gain" puts the value under Get and "0" under Spend, "use" the other way round. Without a
    // value both stay empty, which differs from "0". An unknown class loses only its detail text,
    // an entry that is no object gives an empty row, and 5000000000 must not be cut to 32 bits.
    const std::vector<Case> cases = {
        {"level up", Json{{"class1", "lvup"}, {"param1", 25}, {"value", 10}, {"action", "gain"}, {"total", 110}},
         "Level 25", "10", "0", "110"},
        {"mail gift", Json{{"class1", "mail"}, {"value", 5000000000LL}, {"action", "use"}}, "Gift", "0", "5000000000",
         ""},
        {"no value", Json{{"class1", "lvup"}, {"action", "gain"}}, "Level ", "", "", ""},
        {"unknown class", Json{{"class1", "shop"}, {"value", 3}, {"action", "gain"}}, "", "3", "0", ""},
        {"no object", Json(7), "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rows of the case before, so back() can only be the row just added.
        records->ClearDiamonData();
        records->AddDiamondRecord(c.entry);
        const DiamondRecordData& row = records->DiamondDatas().back();
        EXPECT_EQ(row.Detail, c.detail);
        EXPECT_EQ(row.Get, c.get);
        EXPECT_EQ(row.Spend, c.spend);
        EXPECT_EQ(row.Total, c.total);
    }
    records->ClearDiamonData();
    for (int i = 1; i <= 150; ++i) records->AddDiamondRecord(Json{{"total", i}});
    ASSERT_EQ(records->DiamondDatas().size(), 100u);
    // Of 150 rows the first 50 were dropped, so the list begins with the 51st and new rows stand
    // at the end.
    EXPECT_EQ(records->DiamondDatas().front().Total, "51");

    auto* row = object_->AddComponent<DiamondRecordBoardItem>();
    std::vector<bool> spendShown;
    row->_OnSpendShowText.AddListener([&](bool on) { spendShown.push_back(on); });
    // The list holds rows 0 to 99, which makes 100 the first index outside it.
    row->GetDate(100);  // past the end: nothing
    row->SetItem({"", "10", "0", "110", ""});
    // The single entry is the one from SetItem, whose spend of "0" is hidden; the call past the
    // end raised nothing.
    EXPECT_EQ(spendShown, std::vector<bool>{false});
}

TEST_F(ProfileTest, ReopeningTheLuckyTimeTabStartsFromNoRowsAndTheShadingGoesOn) {
    platform::SceneObject* root = object_->CreateChild("Rows");
    auto* tab = object_->AddComponent<ProfileLuckyTimeRecord>();
    tab->_RpcRequester = rpc_;
    tab->MainLayoutRootRect = root;
    std::vector<bool> shading;
    // The builder hands back the row's component, not its object. The "Lit" child is the
    // background whose active state the shading check reads.
    tab->_rowBuilder = [&](platform::SceneObject& parent) {
        auto* row = parent.CreateChild("Row")->AddComponent<ProfileLuckyTimeRecordText>();
        platform::SceneObject* lit = row->sceneObject()->CreateChild("Lit");
        row->TextBackColor = lit;
        return row;
    };
    int opened = 0;
    tab->OpenLuckyTimeRecord.AddListener([&] { ++opened; });
    // Three is odd on purpose: the shading alternates per row, so an even count would end where it
    // began and could not show that it carries over. Two entries lack a time and still get their
    // rows.
    const Json three =
        Json::array({Json{{"name", "a"}, {"time", 1546419261}}, Json{{"name", "b"}}, Json{{"name", "c"}}});
    tab->OpenProfileLuckyTimeRecord();
    EXPECT_NE(http_.last().url.find("/profile.getLuckyTimeRecord"), std::string::npos);
    Answer("200", {{"data", three}});
    EXPECT_EQ(tab->RowCount(), 3);
    for (int i = 0; i < root->childCount(); ++i)
        shading.push_back(root->child(i)->GetComponent<ProfileLuckyTimeRecordText>()->TextBackColor->activeSelf());
    EXPECT_EQ(shading, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(tab->OpenLightColor);  // the next load starts lit

    tab->OpenProfileLuckyTimeRecord();
    Answer("200", {{"data", three}});
    // Still three and not six, because the rows of the first opening went before the new ones were
    // added.
    EXPECT_EQ(tab->RowCount(), 3);
    EXPECT_EQ(opened, 2);

    tab->OpenProfileLuckyTimeRecord();
    // Nothing is shown for a failed load: the open event belongs to the answer, not to the tap.
    Answer("500.001");  // a failed load: the tab stays closed
    EXPECT_EQ(opened, 2);
    // Only the length is compared, since the text is in local time: west of Greenwich, second 0
    // falls on the last day of 1969.
    EXPECT_EQ(ProfileLuckyTimeRecordText::TimeOf(0, "en").size(), std::string("01/01/70 00:00:00").size());
}

TEST_F(ProfileTest, TheViewsShowMedalsTitlesPlatesAndWhereabouts) {
    auto* wall = object_->CreateChild("Medals")->AddComponent<MedalContent>();
    std::vector<std::string> seen;
    // Mirrors what a scene does: a row under the given parent that carries the item component. The
    // index is not needed here.
    wall->_rowBuilder = [&](platform::SceneObject& parent, int32_t) {
        platform::SceneObject* row = parent.CreateChild("Medal");
        auto* item = row->AddComponent<MedalItem>();
        item->_OnGameIdEvent.AddListener([&](const std::string& g) { seen.push_back("game " + g); });
        return row;
    };
    wall->_OnNoDataEvent.AddListener([&](bool none) { seen.push_back(none ? "none" : "some"); });
    wall->_OnInitialized.AddListener([&] { seen.push_back("done"); });
    wall->Initialize({});
    wall->Initialize({MedalItemData{"m", "", "1001", 2, "", 0, ""}});
    // The medal list reports "done" even when it is empty. The medal with game id "1001" takes the
    // game branch and raises its id between "some" and "done".
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "done", "some", "game 1001", "done"}));
    EXPECT_EQ(wall->RowCount(), 1);
    wall->Despawn();
    // Holds with no step in between, because rows on their way out are not counted.
    EXPECT_EQ(wall->RowCount(), 0);

    auto* titles = object_->CreateChild("Titles")->AddComponent<TitleContent>();
    seen.clear();
    titles->_OnHaveDataEvent.AddListener([&](bool have) { seen.push_back(have ? "have" : "empty"); });
    titles->_OnInitialized.AddListener([&] { seen.push_back("done"); });
    titles->Initialize({});
    // No "done" follows here: an empty title list returns early, before it would even ask for a
    // row builder, and none is set.
    EXPECT_EQ(seen, std::vector<std::string>{"empty"});

    auto* plate = object_->AddComponent<PlateImageState>();
    seen.clear();
    plate->_OnLockEvent.AddListener([&](bool l) { seen.push_back(l ? "locked" : "open"); });
    plate->_OnImageTicEvent.AddListener([&](bool e) { seen.push_back(e ? "empty mark" : "picture"); });
    plate->Initialize({1, ""});
    plate->Initialize({0, "http://x/p.png"});
    // The second plate has an address but state 0, so the lock alone is reported and the address
    // is ignored.
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "empty mark", "locked"}));

    auto* badge = object_->AddComponent<ProfileStatus>();
    // Entry 0 keeps its default state, offline; the two others are set to the remaining states, so
    // each state has one look.
    badge->_OnStateEvents.resize(3);
    badge->_OnStateEvents[1].State = eProfileStatusState::eLobby;
    badge->_OnStateEvents[2].State = eProfileStatusState::eInGame;
    std::string place;
    badge->_OnStateEvents[1].OnPostionEvent.AddListener([&](const std::string& p) { place = p; });
    ProfileStatusData mall;
    mall.state = "mall";
    // "mall" is neither "offline" nor a game, so it takes the lobby look and its own text is
    // passed on.
    badge->Initialize(mall);
    EXPECT_EQ(place, "mall");
    EXPECT_EQ(badge->ProfileStatusState(), eProfileStatusState::eLobby);
}

}  // namespace

TEST_F(ProfileTest, SpinRecordsAreAddedFromTheAnswerUpToTheLimitAndTheLastOnesWinIsWrittenWhole) {
    // The spin history lives in GameProxy. The profile component is not handed the proxy, yet its
    // records land there, so the proxy must exist before the first one is added.
    auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    auto* history = object_->AddComponent<ProfileGameRecord>();
    history->_recordDateLimitCount = 2;
    // Room and machine number of a record come from here, since the spin's answer does not carry
    // them.
    PlayerProxy::Instance()->GetPlayerMachineInfo().Room = 3;
    PlayerProxy::Instance()->GetPlayerMachineInfo().Number = 12;
    history->AddScoreToLastRecord(5);  // no record yet: nothing
    EXPECT_TRUE(game->GameRecordDates().empty());
    // The win arrives as text here and as a number in the later answer; both end up as the
    // record's text.
    history->AddGameSpinRecord(Json{{"totalBet", 250}, {"totalWin", "1000"}, {"time", 1700000000}});
    // the slot game state's own record of a later spin stands before it (newest first)
    game->AddGameSpinRecord("Normal", 600, 0);
    history->AddGameSpinRecord(Json{{"totalBet", 750}, {"totalWin", 30}, {"time", 1700000100}});
    // This local name hides the fixture's RecordProxy member for the rest of the test.
    const auto& records = game->GameRecordDates();
    // The history went from [250] to [600, 250]; adding 750 at a limit of 2 drops 250 and leaves
    // [750, 600].
    ASSERT_EQ(records.size(), 2u);  // the oldest went at the limit: the newest stand first
    EXPECT_EQ(records[0].Bet, "750");
    EXPECT_EQ(records[0].Win, "30");
    EXPECT_EQ(records[0].Time, 1700000100);
    EXPECT_EQ(records[0].GameType, "Normal");
    EXPECT_EQ(records[0].RoomType, 3);
    EXPECT_EQ(records[0].RoomNumber, 12);
    EXPECT_EQ(records[1].Bet, "600");
    // the answer's missing win and time stay empty
    history->_recordDateLimitCount = 3;
    history->AddGameSpinRecord(Json{{"totalBet", 500}});
    EXPECT_EQ(game->GameRecordDates()[0].Bet, "500");
    EXPECT_EQ(game->GameRecordDates()[0].Win, "");
    EXPECT_EQ(game->GameRecordDates()[0].Time, 0);
    // the win goes to the record added last, the newest
    history->AddScoreToLastRecord(1234.6);
    // 1234.6 is rounded to the nearest whole number, not cut to 1234.
    EXPECT_EQ(game->GameRecordDates()[0].Win, "1235");
    // Entry 1 is the 750 spin, moved down by the new record; its win must stay untouched.
    EXPECT_EQ(game->GameRecordDates()[1].Win, "30");
}

TEST_F(ProfileTest, TheAccountTabSizesTheRecycledListToTheGameRecordsAndFillsItAgain) {
    auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    auto* account = object_->AddComponent<ProfileAccount>();
    std::vector<int32_t> filled;
    DynamicScrollContent* list = scenes::ScrollRowsList(
        *object_, "GameRow", {0, 0}, {600, 400}, {600, 50}, [&filled](platform::SceneObject& row) {
            // Each row reports the index it is filled with, so the vector shows which records the
            // list asked for and in what order.
            row.GetComponent<DynamicScrollElement>()->_gettingIndex.AddListener(
                [&filled](int32_t index) { filled.push_back(index); });
        });
    Step();
    // the count follows the records each time: a list left longer than the records is cut back
    for (size_t records : {3u, 0u, 2u}) {
        GameRecordDate record;
        record.GameId = "9001";
        // Replaces the whole history with equal copies; only their number matters to the list.
        game->GameRecordDates(std::vector<GameRecordDate>(records, record));
        filled.clear();
        // The count comes from the game records, not from the caller. The fill is seen after the
        // step that follows.
        account->SetItemCount(*list);
        Step();
        EXPECT_EQ(list->ElementCount(), static_cast<int32_t>(records));
        // Every index from 0 up must appear once, in order: {0, 1, 2} for three records, an empty
        // list for none, and {0, 1} when it grows again.
        std::vector<int32_t> expected(records);
        for (size_t i = 0; i < records; ++i) expected[i] = static_cast<int32_t>(i);
        EXPECT_EQ(filled, expected) << records << " records";
    }
}

// The VIP points still to go are shown when they fit 32 bits; points that make no such remainder (a
// hostile answer's ends) leave the shown remainder as it is.
TEST_F(ProfileTest, TheVipPointsStillToGoShowOnlyWhenTheyFit) {
    auto* account = object_->AddComponent<ProfileAccount>();
    std::vector<int32_t> remains;
    account->_PlayerVipRemain.AddListener([&](int32_t v) { remains.push_back(v); });
    struct Case {
        const char* name;
        int32_t max, exp;
        std::vector<int32_t> shown;
    } cases[] = {
        {"points to go", 1000, 250, {750}},
        {"past the level", 100, 250, {-150}},
        {"a level far ahead of negative points", INT32_MAX, -5, {}},
        {"points far past a negative level", INT32_MIN, 5, {}},
    };
    // The remainder is level points minus own points. 1000 - 250 gives 750, and a negative -150 is
    // still shown. INT32_MAX - (-5) and INT32_MIN - 5 leave the 32-bit range, so an empty list is
    // expected: the event is not raised at all, not even with 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remains.clear();
        PlayerProxy::Instance()->maxVipExp(c.max);
        PlayerProxy::Instance()->VipExp(c.exp);
        account->ShowPlayerVip();
        EXPECT_EQ(remains, c.shown);
    }
}

TEST_F(ProfileTest, TheVipLevelUpHookShowsTheValuesOnLeavingItsExitStateOnly) {
    // The controller text below names the hook by its type, so the type is registered before that
    // text is read.
    VipLevelUpEffect::Register();
    std::string error;
    // the hook stands on both states: only leaving the exit state counts
    auto controller = platform::AnimatorController::FromJsonText(R"({"name": "VipLevelUp", "layers": [{
        "defaultState": "VIP_LevelUp", "states": [
        {"name": "VIP_LevelUp", "length": 0.5, "behaviours": [{"type": "VipLevelUpEffect"}],
         "transitions": [{"to": "VIP_LevelUp_Exit", "hasExitTime": true, "exitTime": 1}]},
        {"name": "VIP_LevelUp_Exit", "length": 0.5, "behaviours": [{"type": "VipLevelUpEffect"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Idle", "length": 1, "loop": true}]}]})",
                                                                 &error);
    ASSERT_TRUE(controller) << error;
    platform::SceneObject* shown = platform::SceneObject::Create("VipLevelUp");
    // The control stands on the same object as the animator, and its event is how the test sees
    // the hook at work.
    auto* control = shown->AddComponent<VipLevelUpControl>();
    int values = 0;
    control->_OnShowUserValue.AddListener([&values] { ++values; });
    shown->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
    Step();
    // The first state lasts 0.5 seconds, so at 0.75 it has been left and the exit state is
    // running. The hook on the first state has had its chance and must have stayed silent.
    Advance(0.75);
    EXPECT_EQ(values, 0);
    // At 1.25 seconds the exit state, which ends at about 1.0, has been left for Idle, and that
    // raises the event once.
    Advance(0.5);
    EXPECT_EQ(values, 1);
    // Idle loops and has no way out, so the longer wait must not raise the event again.
    Advance(2);
    EXPECT_EQ(values, 1);
}
