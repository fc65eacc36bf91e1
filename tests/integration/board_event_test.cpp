// The board event and the quest list against the stand-in, through the client: from the lobby's board list
// into the board's scene, turns on the server's dice landing on a reward, a house (then built up), the card
// table (every card turned, the drawn ones paid once), a tunnel, the landmark and an exit to the other zone,
// a move the server refuses for want of points; and the quest list's first task collected once with its box.
#include <gtest/gtest.h>

#include <string>

#include "LobbyClientTest.h"
#include "app/LayoutCheck.h"
#include "events/boards/board/MonopolyMapProxy.h"
#include "events/boards/board/MonopolyServers.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

class BoardEventTest : public glix::integration::LobbyClientTest {
  protected:
    static constexpr const char* kZone0 = "Canvas/Board/Content/Zone0/";

    std::string TextAt(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    Json Server() { return glix::integration::Control("GET", "/__control/monopoly?uid=" + uid_); }
    void EnterBoard() {
        ASSERT_TRUE(Tap("LobbyCanvas/MonopolyButton"));
        const std::string go = "LobbyCanvas/MonopolyEntrance/Entrances/mono-1/GoButton";
        ASSERT_TRUE(StepUntil([&] { return Shown(go); }));
        ASSERT_TRUE(Tap(go));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "monopoly01"; }));
        ASSERT_TRUE(StepUntil([&] { return Shown(std::string(kZone0) + "Grid1/MonopolyReward(Clone)"); }));
    }
    // One move from a tap, until its turn has ended.
    void Turn(const std::string& tap) {
        ASSERT_TRUE(Tap(tap));
        ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Moving"; }));
        ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Your turn"; }));
    }
    // The board's layout holds while a show plays: no show covers a text.
    static void ShowsClearOfTexts(const std::string& show) {
        for (const std::string& fault : LayoutCheck::Faults("monopoly01"))
            EXPECT_EQ(fault.find(show), std::string::npos) << fault;
    }
    static bool TokenOn(const std::string& slot) {
        platform::SceneObject* root = platform::SceneObject::Find(slot);
        if (!root || root->childCount() == 0) return false;
        for (int i = 0; i < root->childCount(); ++i)
            if (platform::Transform* t = root->child(i)->transform()->Find("Token"))
                if (t->sceneObject()->activeSelf()) return true;
        return false;
    }
};

TEST_F(BoardEventTest, TurnsOnTheServersDiceLandAndPayOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // reward, house, card, tunnel, the tunnel again (once round the ring), landmark, then the exit three grids on
    glix::integration::Control("POST", "/__control/monopoly", Json{{"uid", uid_}, {"rolls", {1, 1, 1, 1, 10, 1, 3}}});
    ASSERT_NO_FATAL_FAILURE(EnterBoard());
    EXPECT_EQ(TextAt("Canvas/PlayNeedText"), "Play: 10 pts");
    // the zone's header: its ground and landmark kinds, its ground's look on the zone's level animator
    EXPECT_EQ(TextAt(std::string(kZone0) + "Ground").rfind("Ground ", 0), 0u);
    EXPECT_EQ(TextAt(std::string(kZone0) + "LandmarkType").rfind("Landmark ", 0), 0u);
    auto* zoneLook = engine_->FindComponent<platform::Animator>("Canvas/Board/Content/Zone0");
    ASSERT_NE(zoneLook, nullptr);
    EXPECT_EQ(std::to_string(zoneLook->GetInteger("level")), TextAt(std::string(kZone0) + "Ground").substr(7));

    // the play cost table: one row per price range
    ASSERT_TRUE(Tap("Canvas/NeedInfoButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/NeedInfo/Rows"); }));
    platform::SceneObject* rows = engine_->Find("Canvas/NeedInfo/Rows");
    ASSERT_EQ(rows->childCount(), 2);
    platform::Transform* range = rows->child(0)->transform()->Find("Range");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->sceneObject()->GetComponent<platform::Text>()->text(), "Plays 0 to 9");
    ASSERT_TRUE(Tap("Canvas/NeedInfo/CloseButton"));
    EXPECT_FALSE(Shown("Canvas/NeedInfo"));

    // the dice roll first, and the token sets off at the roll's end
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    auto* dice = engine_->FindComponent<platform::Animator>("Canvas/Dice");
    ASSERT_NE(dice, nullptr);
    ASSERT_TRUE(StepUntil([&] { return dice->GetCurrentAnimatorStateInfo(0).IsName("Roll"); }));
    const double rolled = platform::Time::time();
    ASSERT_TRUE(StepUntil([&] { return TokenOn(std::string(kZone0) + "Grid1"); }));
    EXPECT_GE(platform::Time::time() - rolled, 0.85);
    EXPECT_EQ(TextAt("Canvas/Dice/Number"), "1");
    // the reward landing shows its reward, and the turn ends when that show ends
    auto* reward = engine_->FindComponent<platform::Animator>(std::string(kZone0) + "Grid1/MonopolyReward(Clone)");
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(StepUntil([&] { return reward->GetCurrentAnimatorStateInfo(0).IsName("Bonus"); }));
    const double landed = platform::Time::time();
    EXPECT_EQ(TextAt("Canvas/TurnText"), "Moving");
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Your turn"; }));
    EXPECT_GE(platform::Time::time() - landed, 1.0);
    Json server = Server();
    EXPECT_EQ(server["nowGrid"], 1);
    ASSERT_EQ(server["paid"].size(), 1u);
    EXPECT_EQ(server["paid"][0]["reward"], (Json{{"gold", 500}}));
    EXPECT_TRUE(TokenOn(std::string(kZone0) + "Grid1"));
    EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->Gold(), server["gold"].get<double>());

    // the house: its reel pays, then it is built up to level 1
    ASSERT_NO_FATAL_FAILURE(Turn("Canvas/PlayButton"));
    const std::string build = std::string(kZone0) + "Grid2/MonopolyHouse(Clone)/UpgradeButton";
    ASSERT_TRUE(StepUntil([&] { return Shown(build); }));
    const double before = Server()["gold"].get<double>();
    // the build's price shows beside the next level, the button open while the gold reaches it
    const std::string house = std::string(kZone0) + "Grid2/MonopolyHouse(Clone)/";
    EXPECT_EQ(TextAt(house + "NextLevel"), "L1");
    EXPECT_EQ(TextAt(house + "Price/Amount"), "1,000 ");
    EXPECT_TRUE(engine_->FindComponent<platform::Button>(build)->interactable());
    auto* rising = engine_->FindComponent<platform::Animator>(std::string(kZone0) + "Grid2/MonopolyHouse(Clone)");
    ASSERT_NE(rising, nullptr);
    ASSERT_TRUE(Tap(build));
    // the build show plays at the house; at its end the house rises a level and the turn ends
    const std::string buildShow = "Canvas/HouseBuildShow(Clone)";
    ASSERT_TRUE(StepUntil([&] { return Shown(buildShow); }));
    const double building = platform::Time::time();
    auto* buildAnimator = engine_->FindComponent<platform::Animator>(buildShow);
    ASSERT_NE(buildAnimator, nullptr);
    const platform::Vector3 showAt = buildAnimator->transform()->position();
    const platform::Vector3 houseAt = rising->transform()->position();
    EXPECT_NEAR(showAt.x, houseAt.x, 0.5);
    EXPECT_NEAR(showAt.y, houseAt.y, 0.5);
    ShowsClearOfTexts("HouseBuildShow");
    EXPECT_TRUE(buildAnimator->GetCurrentAnimatorStateInfo(0).IsName("Play"));
    EXPECT_EQ(TextAt("Canvas/TurnText"), "Moving");
    EXPECT_EQ(TextAt(house + "Level"), "L0");
    ASSERT_TRUE(StepUntil([&] { return rising->GetCurrentAnimatorStateInfo(0).IsName("LevelUp"); }));
    EXPECT_GE(platform::Time::time() - building, 0.85);
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Your turn"; }));
    EXPECT_TRUE(StepUntil([&] { return !Shown(buildShow); }));  // back in its pool
    server = Server();
    EXPECT_EQ(server["houses"][0][0], 1);
    EXPECT_DOUBLE_EQ(server["gold"].get<double>(), before - 1000);
    EXPECT_EQ(TextAt(std::string(kZone0) + "Grid2/MonopolyHouse(Clone)/Level"), "L1");
    auto* houseLook = engine_->FindComponent<platform::Animator>(std::string(kZone0) + "Grid2/MonopolyHouse(Clone)");
    ASSERT_NE(houseLook, nullptr);
    EXPECT_EQ(houseLook->GetInteger("level"), 1);
    EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->Gold(), server["gold"].get<double>());

    // the house's reward table: a row per level, each listing that level's rewards and those below
    ASSERT_TRUE(Tap(std::string(kZone0) + "Grid2/MonopolyHouse(Clone)/InfoButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/SmallRewardInfo/Row2"); }));
    EXPECT_EQ(TextAt("Canvas/SmallRewardInfo/Row0/Level"), "L0");
    EXPECT_EQ(TextAt("Canvas/SmallRewardInfo/Row2/Level"), "L2 max");
    EXPECT_EQ(engine_->Find("Canvas/SmallRewardInfo/Row1/Rewards")->childCount(), 3);
    ASSERT_TRUE(Tap("Canvas/SmallRewardInfo/CloseButton"));

    // the card table: two cards turned by the player, the other two by themselves
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/CardBonus/Card0"); }));
    ASSERT_TRUE(Tap("Canvas/CardBonus/Card0"));
    ASSERT_TRUE(Tap("Canvas/CardBonus/Card3"));
    {
        // once every card shows its face the table plays its last look and closes at its end
        auto* allShown = engine_->FindComponent<platform::Animator>("Canvas/CardBonus/AllShownShow");
        ASSERT_NE(allShown, nullptr);
        ASSERT_TRUE(StepUntil([&] { return allShown->GetCurrentAnimatorStateInfo(0).IsName("AllShown"); }));
        const double lookAt = platform::Time::time();
        EXPECT_TRUE(Shown("Canvas/CardBonus"));
        ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/CardBonus"); }));
        EXPECT_GE(platform::Time::time() - lookAt, 0.6 - 0.05);
    }
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Your turn"; }));
    EXPECT_NE(TextAt("Canvas/CardBonus/Card0/Face"), "?");
    EXPECT_NE(TextAt("Canvas/CardBonus/Card3/Face"), "?");
    server = Server();
    EXPECT_EQ(server["cardPays"], 1);
    int cardRewards = 0;
    for (const Json& p : server["paid"]) cardRewards += p["why"] == "card";
    EXPECT_EQ(cardRewards, 2);

    // the tunnel counts the landing, the landmark spins the zone's houses
    ASSERT_NO_FATAL_FAILURE(Turn("Canvas/PlayButton"));
    EXPECT_EQ(TextAt(std::string(kZone0) + "Grid4/MonopolyTunnel(Clone)/Progress"), "1/2");
    // the second landing completes the task: its collect effect pays it and then ends the turn
    EXPECT_EQ(Server()["tunnelPays"], 0);
    {
        // the collect animation plays, and its own event halfway opens the reward display
        const std::string tunnel = std::string(kZone0) + "Grid4/MonopolyTunnel(Clone)/Collect";
        auto* collect = engine_->FindComponent<platform::Animator>(tunnel);
        ASSERT_NE(collect, nullptr);
        ASSERT_TRUE(Tap("Canvas/PlayButton"));
        ASSERT_TRUE(StepUntil([&] { return collect->GetCurrentAnimatorStateInfo(0).IsName("Bonus"); }));
        const double bonusAt = platform::Time::time();
        double turnEndAt = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (turnEndAt == 0 && TextAt("Canvas/TurnText") == "Your turn") turnEndAt = platform::Time::time();
            return turnEndAt > 0;
        }));
        EXPECT_GE(turnEndAt - bonusAt, 0.4 - 0.05);
    }
    EXPECT_EQ(Server()["tunnelPays"], 1);
    EXPECT_EQ(TextAt(std::string(kZone0) + "Grid4/MonopolyTunnel(Clone)/Progress"), "0/2");
    EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->Gold(), Server()["gold"].get<double>());
    // the landmark: its reel spins, then the zone's houses spin theirs; its result shows the houses' rewards
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    auto* bigReel = engine_->FindComponent<platform::Animator>(std::string(kZone0) + "Grid5/Landmark/Reel");
    ASSERT_NE(bigReel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return bigReel->GetCurrentAnimatorStateInfo(0).IsName("Spin"); }));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Your turn"; }));
    EXPECT_FALSE(Shown("Canvas/BigRewardGroup"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/BigRewardGroup"); }));
    platform::SceneObject* houses = engine_->Find("Canvas/BigRewardGroup/Houses");
    int shownHouses = 0;
    for (int i = 0; i < houses->childCount(); ++i) shownHouses += houses->child(i)->activeSelf();
    EXPECT_GE(shownHouses, 1);
    ASSERT_TRUE(Tap("Canvas/BigRewardGroup/CloseButton"));
    EXPECT_FALSE(Shown("Canvas/BigRewardGroup"));
    EXPECT_TRUE(TokenOn(std::string(kZone0) + "Grid5"));
    int landmarkRewards = 0;
    server = Server();
    for (const Json& p : server["paid"]) landmarkRewards += p["why"] == "landmark";
    EXPECT_EQ(landmarkRewards, 2);

    // the exit: the arrows' show plays on landing and the turn ends at its end; an arrow takes the token to
    // the other zone
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Moving"; }));
    const std::string show = "Canvas/ExitArrowsShow(Clone)";
    ASSERT_TRUE(StepUntil([&] { return Shown(show); }));
    auto* showAnimator = engine_->FindComponent<platform::Animator>(show);
    ASSERT_NE(showAnimator, nullptr);
    EXPECT_TRUE(showAnimator->GetCurrentAnimatorStateInfo(0).IsName("Play"));
    ShowsClearOfTexts("ExitArrowsShow");
    EXPECT_EQ(TextAt("Canvas/TurnText"), "Moving");
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Your turn"; }));
    EXPECT_TRUE(StepUntil([&] { return !Shown(show); }));  // back in its pool
    const std::string arrow = std::string(kZone0) + "Exit1";
    ASSERT_TRUE(StepUntil([&] { return Shown(arrow); }));
    // the arrows bring the zone's exit view: the board stands risen until the next zone is centred
    platform::Transform* content = engine_->Find("Canvas/Board/Content")->transform();
    EXPECT_FLOAT_EQ(content->localPosition().y, 60);
    // the zone change: the new zone is centred with the token on its grid, its show plays, and the turn
    // ends at the show's end
    ASSERT_TRUE(Tap(arrow));
    const std::string change = "Canvas/ZoneChangeShow(Clone)";
    ASSERT_TRUE(StepUntil([&] { return Shown(change); }));
    const double changing = platform::Time::time();
    ShowsClearOfTexts("ZoneChangeShow");
    EXPECT_EQ(TextAt("Canvas/TurnText"), "Moving");
    EXPECT_TRUE(Shown("Canvas/Board/Content/Zone1"));
    EXPECT_FALSE(Shown("Canvas/Board/Content/Zone0"));
    EXPECT_TRUE(TokenOn("Canvas/Board/Content/Zone1/Grid0"));
    ASSERT_TRUE(StepUntil([&] { return TextAt("Canvas/TurnText") == "Your turn"; }));
    EXPECT_GE(platform::Time::time() - changing, 0.7);
    EXPECT_EQ(Server()["nowZone"], 1);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0);
    EXPECT_TRUE(StepUntil([&] { return !Shown(change); }));  // back in its pool

    // the server refuses a play it finds no points for: the turn is free again and the price shows
    glix::integration::Control("POST", "/__control/monopoly", Json{{"uid", uid_}, {"points", 0}});
    const int plays = Server()["plays"].get<int>();
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/NotEnough"); }));
    EXPECT_EQ(TextAt("Canvas/TurnText"), "Your turn");
    EXPECT_EQ(Server()["plays"], plays);
    EXPECT_TRUE(MonopolyMapProxy::Instance()->inPlayActionDone());
    {
        // the price notice stands for its show and goes at its end
        auto* notice = engine_->FindComponent<platform::Animator>("Canvas/NotEnough/NoticeShow");
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(StepUntil([&] { return notice->GetCurrentAnimatorStateInfo(0).IsName("Notice"); }));
        const double shownAt = platform::Time::time();
        ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/NotEnough"); }));
        EXPECT_GE(platform::Time::time() - shownAt, 2.2 - 0.1);  // (the old pause was 2 s)
    }

    // the event is over: its dialog leads back to the lobby
    glix::integration::Control("POST", "/__control/monopoly", Json{{"uid", uid_}, {"end", true}});
    ASSERT_TRUE(Tap("Canvas/PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kAlertOkButton) != nullptr; }));
    ASSERT_TRUE(Tap(kAlertOkButton));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
}

TEST_F(BoardEventTest, TheEventStripsBoardEntranceEntersTheBoard) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(Tap("LobbyCanvas/EventTab"));
    const std::string entrance = "LobbyCanvas/LobbyEventCtrl/Strip/monopolylobby(Clone)";
    ASSERT_TRUE(StepUntil([&] { return Shown(entrance); }));
    ASSERT_TRUE(Tap(entrance));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "monopoly01"; }));
    ASSERT_TRUE(StepUntil([&] { return Shown(std::string(kZone0) + "Grid1/MonopolyReward(Clone)"); }));
    // the board the player chose is kept on the device
    EXPECT_EQ(MonopolyProxy::Instance()->id(), "mono-1");
    EXPECT_EQ(MonopolyProxy::Instance()->bundle(), "Monopoly01");
}

TEST_F(BoardEventTest, TheQuestListsFirstTaskIsCollectedOnceWithItsBox) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(Tap("LobbyCanvas/QuestButton"));
    const std::string collect = "LobbyCanvas/QuestSystemMain/Tasks/Task0/CollectButton";
    ASSERT_TRUE(StepUntil([&] { return Shown(collect); }));
    EXPECT_FALSE(Shown("LobbyCanvas/QuestSystemMain/Tasks/Task1/CollectButton"));
    const double chips = Server()["chip"].get<double>();
    ASSERT_TRUE(Tap(collect));
    // the key flies to its slot with the hidden task out of the way, the close held until the show ends;
    // the box opens at the flight's end
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/QuestSystemMain/HideTask"); }));
    auto flying = [&] {
        for (int k = 0; k < 3; ++k)
            if (auto* key = engine_->FindComponent<platform::Animator>(
                    "LobbyCanvas/QuestSystemMain/RewardInfo/Key" + std::to_string(k));
                key && key->GetCurrentAnimatorStateInfo(0).IsName("Fly"))
                return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(flying));
    const double flightAt = platform::Time::time();
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/QuestSystemMain/BoxWin/OkButton"); }));
    EXPECT_GE(platform::Time::time() - flightAt, 0.7 - 0.05);
    EXPECT_EQ(TextAt("LobbyCanvas/QuestSystemMain/BoxWin/Ticket"), "1 tickets");
    EXPECT_FALSE(engine_->FindComponent<platform::Button>("LobbyCanvas/QuestSystemMain/CloseButton")->interactable());
    auto* chest = engine_->FindComponent<platform::Animator>("LobbyCanvas/QuestSystemMain/BoxWin");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->GetInteger("Chest"), 0);
    ASSERT_TRUE(Tap("LobbyCanvas/QuestSystemMain/BoxWin/OkButton"));
    EXPECT_EQ(TextAt("LobbyCanvas/QuestSystemMain/FlyText"), "+1 tickets");
    EXPECT_TRUE(Shown("LobbyCanvas/QuestSystemMain/HideTask"));
    EXPECT_TRUE(engine_->FindComponent<platform::Button>("LobbyCanvas/QuestSystemMain/CloseButton")->interactable());
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/QuestSystemMain/Tasks/Task0/Received"); }));
    EXPECT_FALSE(Shown(collect));
    Json server = Server();
    ASSERT_EQ(server["questCollects"].size(), 1u);
    EXPECT_TRUE(server["questCollects"][0]["isbox"].get<bool>());
    EXPECT_DOUBLE_EQ(server["chip"].get<double>(), chips + 1000);
    // the panel asks for the quest again and shows the box opened
    EXPECT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/QuestSystemMain/RewardInfo/Box") == "Copper box (open)"; }));
}

TEST_F(BoardEventTest, TheQuestsLastTaskEndsTheQuestWithItsCompletion) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // the other tasks are collected already: this collect ends the quest
    glix::integration::Control("POST", "/__control/monopoly", Json{{"uid", uid_}, {"othersDone", true}});
    ASSERT_TRUE(Tap("LobbyCanvas/QuestButton"));
    const std::string collect = "LobbyCanvas/QuestSystemMain/Tasks/Task0/CollectButton";
    ASSERT_TRUE(StepUntil([&] { return Shown(collect); }));
    ASSERT_TRUE(Tap(collect));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/QuestSystemMain/BoxWin/OkButton"); }));
    ASSERT_TRUE(Tap("LobbyCanvas/QuestSystemMain/BoxWin/OkButton"));
    // its completion plays and the panel says so
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/QuestSystemMain/Quest_Completed(Clone)"); }));
    EXPECT_TRUE(Shown("LobbyCanvas/QuestSystemMain/QuestOverText"));
    const double start = platform::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/QuestSystemMain/Quest_Completed(Clone)"); }));
    EXPECT_GE(platform::Time::time() - start, 1.0);
}

}  // namespace
