// A lobby tile filled from its game row: the premium and room locks of its button, the room marks and
// the lock's arrangement, the top player of an online game only, the layout chosen by game or kind; and
// the heart-time panel and the tile's tickers following the clamped bet tier.
#include "lobby/LobbyGameEntranceItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "lobby/ControlGameEnterJackpot.h"
#include "lobby/JackpotProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"

namespace {

// Builds one tile with a button, a player and a ticker below it, and records what the tile's
// events report, so that tests compare plain values.
class LobbyGameEntranceItemTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            // The fill reads room and membership from this object; without it the cases could not
            // vary them.
            platform::SceneObject::Create("PlayerProxy")->AddComponent<PlayerProxy>();
            platform::SceneObject* tile = platform::SceneObject::Create("9001");
            button_ = tile->AddComponent<platform::Button>();
            item_ = tile->AddComponent<LobbyGameEntranceItem>();
            // Bound by hand, because the tile skips its button handling while _button is empty.
            item_->_button = button_;
            // Four entries in each table give rooms 0 to 3 a mark and counts of one to four rooms
            // an arrangement.
            item_->_OnRoomLimit.resize(4);
            item_->_OnLimitLayout.resize(4);
            for (size_t i = 0; i < 4; ++i) {
                item_->_OnRoomLimit[i].AddListener([this, i](bool open) { limits_[i] = open ? 1 : 0; });
                item_->_OnLimitLayout[i].AddListener([this, i] { layouts_.push_back(static_cast<int>(i)); });
            }
            item_->_OnPremiumMask.AddListener([this](bool shown) { premiumMask_ = shown ? 1 : 0; });
            item_->_OnRoomMask.AddListener([this](bool shown) { roomMask_ = shown ? 1 : 0; });
            item_->_SetTopPlayer.AddListener([this](const std::string& name) { tops_.push_back(name); });
            // Sits on a child object, where StartSetValue finds it by searching below the tile.
            ticker_ = tile->CreateChild("Jackpot")->AddComponent<JackpotProxy>();
        });
        Step();
    }
    // Clears the records before filling, so each check sees the events of one fill only. The value
    // -1 keeps "not raised" apart from "raised with false". The button is not reset here.
    void Fill(LobbyGameStatus status, const GameValueData& row) {
        limits_ = {-1, -1, -1, -1};
        layouts_.clear();
        tops_.clear();
        premiumMask_ = roomMask_ = -1;
        item_->StartSetValue({status, row});
    }

    platform::Ref<platform::Button> button_;
    platform::Ref<LobbyGameEntranceItem> item_;
    platform::Ref<JackpotProxy> ticker_;
    std::vector<int> limits_;  // per room: 1 allowed, 0 not, -1 not raised
    std::vector<int> layouts_;
    std::vector<std::string> tops_;
    int premiumMask_ = -1, roomMask_ = -1;
};

// Runs one tile through every case in turn, as a pooled tile would be, so a lock left over from
// the case before would show up as a failure.
TEST_F(LobbyGameEntranceItemTest, ThePremiumAndRoomLocksDecideWhetherTheTileTakesTaps) {
    struct Case {
        const char* name;
        bool premiumOnly, member;
        std::vector<int32_t> whitelist;
        int32_t room;
        bool interactable;
        int premiumMask, roomMask;
        std::vector<int> limits, layouts;
    };
    // Reading the expected values: the premium mask stays -1 for rows that are not premium-only,
    // and limits and layouts stay untouched when the room is listed. Whitelist {0, 2} in room 1
    // gives marks 1, 0, 1, 0 and entry 1 for two rooms. {3, 3} counts as one room and raises entry
    // 0. Rooms 4 to 8 have no marks, and five rooms exceed the four arrangements, so none is
    // raised.
    for (const Case& c : {
             Case{"an open game in a listed room", false, false, {0, 1, 2}, 1, true, -1, 0, {-1, -1, -1, -1}, {}},
             Case{"premium-only without membership, room listed",
                  true,
                  false,
                  {0, 1},
                  1,
                  false,
                  1,
                  0,
                  {-1, -1, -1, -1},
                  {}},
             Case{"premium-only for a member", true, true, {1}, 1, true, 0, 0, {-1, -1, -1, -1}, {}},
             Case{"a room the list lacks", false, false, {0, 2}, 1, false, -1, 1, {1, 0, 1, 0}, {1}},
             Case{"a list naming a room twice", false, false, {3, 3}, 0, false, -1, 1, {0, 0, 0, 1}, {0}},
             Case{"an empty list", false, false, {}, 0, false, -1, 1, {0, 0, 0, 0}, {}},
             Case{"rooms past the marks", false, false, {4, 5, 6, 7, 8}, 0, false, -1, 1, {0, 0, 0, 0}, {}},
         }) {
        SCOPED_TRACE(c.name);
        PlayerProxy::Instance()->Premium(c.member);
        PlayerProxy::Instance()->BetLevel(c.room);
        // The case before may have left the button off. Starting from on means an expected false
        // can only come from this fill.
        button_->setInteractable(true);
        GameValueData row;
        row.gameId = "9001";
        row.isPremium = c.premiumOnly;
        row.roomWhitelist = c.whitelist;
        Fill(LobbyGameStatus::Online, row);
        EXPECT_EQ(button_->interactable(), c.interactable);
        // The flag reports the membership lock alone; a tile locked by its room still answers
        // false.
        EXPECT_EQ(item_->PremiumLocked(), c.premiumOnly && !c.member);
        EXPECT_EQ(premiumMask_, c.premiumMask);
        EXPECT_EQ(roomMask_, c.roomMask);
        EXPECT_EQ(limits_, c.limits);
        EXPECT_EQ(layouts_, c.layouts);
        EXPECT_EQ(ticker_->BetLevel(), c.room);  // the tile's ticker shows the player's room
    }
}

TEST_F(LobbyGameEntranceItemTest, OnlyAnOnlineGameShowsItsTopPlayerAndTheLayoutFallsBackByKindThenFirst) {
    GameValueData row;
    row.gameId = "9001";
    row.type = "normal";
    row.topPlayer = "Rival 1";
    row.roomWhitelist = {0};
    // Fill empties tops_ first, so an empty list proves that neither status raised the event.
    for (LobbyGameStatus status : {LobbyGameStatus::CommingSoon, LobbyGameStatus::Offline}) {
        Fill(status, row);
        EXPECT_TRUE(tops_.empty());
    }
    Fill(LobbyGameStatus::Online, row);
    EXPECT_EQ(tops_, std::vector<std::string>{"Rival 1"});
    // the hot tile shows its top player whatever the status
    auto* hot = platform::SceneObject::Create("Hot")->AddComponent<LobbyHotPanel>();
    std::vector<std::string> hotTops;
    hot->_SetTopPlayer.AddListener([&](const std::string& name) { hotTops.push_back(name); });
    // Empty parameters are enough here, since the top player is taken from the row.
    hot->SetParameters({}, {}, {LobbyGameStatus::CommingSoon, row});
    hot->SetLobbyBigBanner();
    EXPECT_EQ(hotTops, std::vector<std::string>{"Rival 1"});

    std::vector<std::string> laid;
    GamePlatformParameterInformation game;
    game.GameId = "9001";
    item_->SetParameters(game, {});
    // The order matters: the exact id stands last and the kind second, so a lookup that simply
    // took the first row, or tried the kind before the id, would fail.
    for (const char* type : {"first", "normal", "9001"}) {
        item_->_LobbyGameItemDatas.push_back({type, {}});
        // The listener outlives the loop, so it copies type and refers only to laid, which lives
        // as long as the test body.
        item_->_LobbyGameItemDatas.back()._layout.AddListener([&laid, type] { laid.push_back(type); });
    }
    struct Case {
        std::string gameId, kind, expected;
    };
    // Game 9001 finds its own row although "normal" stands before it. Game 9002 has no row and
    // falls to its kind, and with kind "fish", which has none either, to the first row.
    for (const Case& c :
         {Case{"9001", "normal", "9001"}, Case{"9002", "normal", "normal"}, Case{"9002", "fish", "first"}}) {
        SCOPED_TRACE(c.gameId + "/" + c.kind);
        game.GameId = c.gameId;
        // The id for the layout is read from these parameters, not from the row, whose gameId
        // stays "9001" in all three cases.
        item_->SetParameters(game, {});
        row.type = c.kind;
        laid.clear();
        Fill(LobbyGameStatus::Online, row);
        EXPECT_EQ(laid, std::vector<std::string>{c.expected});
    }
}

TEST_F(LobbyGameEntranceItemTest, AHeartTimeWithTimeLeftCountsAndOneWithoutHidesThePanel) {
    platform::SceneObject* panel = item_->sceneObject()->CreateChild("HeartTime");
    item_->_HeartTimePnl = platform::Ref<platform::SceneObject>(panel);
    std::vector<int32_t> counts;
    // The listener shows the panel, because the tile itself only ever hides it.
    item_->_HeartTime.AddListener([&](int32_t s) {
        counts.push_back(s);
        panel->SetActive(true);
    });
    item_->ShowHeartTimePnl(90);
    EXPECT_TRUE(panel->activeSelf());
    item_->ShowHeartTimePnl(0);
    EXPECT_FALSE(panel->activeSelf());
    // Opens the panel again, so that CloseHeartTimePnl has something to hide.
    item_->ShowHeartTimePnl(5);
    item_->CloseHeartTimePnl();
    EXPECT_FALSE(panel->activeSelf());
    // Neither the 0 nor the closing raised _HeartTime, so just the two positive values were
    // counted.
    EXPECT_EQ(counts, (std::vector<int32_t>{90, 5}));
    // Closing replaces the 5 stored by the last call with -1.
    EXPECT_EQ(item_->HeartTimeRemaining(), -1);
}

// The game list's filter scales the tile's part to nothing and back, and says so; a hidden tile takes no
// tap. The list's hook for one named game is heard.
TEST_F(LobbyGameEntranceItemTest, TheFilterScalesTheTileAndTheHookForItsGameIsHeard) {
    platform::SceneObject* part = item_->sceneObject()->CreateChild("Scaled");
    item_->ScaleObject = platform::Ref<platform::Transform>(part->transform());
    std::vector<std::string> heard;
    item_->_OnVisableEvent.AddListener([&] { heard.push_back("shown"); });
    item_->_OnInVisableEvent.AddListener([&] { heard.push_back("hidden"); });
    item_->_OnSpecificControl.AddListener([&] { heard.push_back("specific"); });
    item_->ChangeVisable(false);
    EXPECT_EQ(part->transform()->localScale().x, 0.0f);
    EXPECT_EQ(part->transform()->localScale().y, 0.0f);
    item_->ChangeVisable(true);
    // The part returns to OriginScale, whose default is 0.925, and not to whatever scale it had
    // before it was hidden.
    EXPECT_FLOAT_EQ(part->transform()->localScale().x, 0.925f);
    item_->SpecificControl();
    // The order shows that each change raised its own event once and not the opposite one.
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden", "shown", "specific"}));

    auto* hot = platform::SceneObject::Create("Hot")->AddComponent<LobbyHotPanel>();
    // The panel's own transform serves as the scaled part, so the zero scale can be read from the
    // panel directly.
    hot->ScaleObject = platform::Ref<platform::Transform>(hot->transform());
    int hidden = 0;
    hot->_OnInVisableEvent.AddListener([&] { ++hidden; });
    hot->ChangeVisable(false);
    EXPECT_EQ(hot->transform()->localScale().x, 0.0f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(LobbyGameEntranceItemTest, TheTilesTickersTakeTheClampedTierOnceGatheredAndOnlyWhenItChanges) {
    auto* tickers = item_->sceneObject()->AddComponent<ControlGameEnterJackpot>();
    std::vector<int32_t> shown;
    // The tile is not filled in this test, so the values heard here come from the tickers' control
    // and not from StartSetValue.
    ticker_->_OnBetLevel.AddListener([&](int32_t v) { shown.push_back(v); });
    Step();
    // A tier of 7 is past the top and reads back as 3 at once, while the ticker has still heard
    // nothing.
    tickers->BetLevel(7);
    EXPECT_EQ(tickers->BetLevel(), 3);
    Step();
    EXPECT_TRUE(shown.empty());  // not gathered yet: the change waits
    tickers->Stop();
    // The waiting change arrives within these two steps, and as one value: the clamped 3, not the
    // 7 asked for.
    Step();
    Step();
    EXPECT_EQ(shown, std::vector<int32_t>{3});
    // A tier of -2 is clamped to 0, which makes the next call a repeat of the same tier; the
    // ticker must hear a single 0.
    tickers->BetLevel(-2);
    tickers->BetLevel(0);  // unchanged: no second routine
    EXPECT_EQ(tickers->BetLevel(), 0);
    // With the tickers gathered, one step is now enough for a change to reach them.
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{3, 0}));
}

}  // namespace
