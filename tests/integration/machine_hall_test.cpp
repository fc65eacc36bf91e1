// The machine hall against the stand-in server: the hall's list follows another player's seat through the
// room's machine topic, a machine is entered by its number and changed for the next free one (the old seat
// freed), an emoji goes to the server and comes back over the own seat, and in the dart-board game 9006
// the own dart owns its cell and a finished board settles its gold once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "TokenLobbyTest.h"
#include "content/ShortCuter.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/DartBoardReportProxy.h"
#include "hall/MachineChange.h"
#include "hall/MachineEntry.h"
#include "hall/MachineList.h"
#include "hall/MachineUI.h"
#include "hall/MechActivityProxy.h"
#include "hall/SimpleChatLayout.h"
#include "hall/SimpleChatProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/SlotBetControls.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/PayTable.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace {

using platform::Json;

class MachineHallIntegrationTest : public glix::integration::TokenLobbyTest {
  protected:
    std::string Texts() const override { return R"({"ok": "OK", "b120": "No free machine"})"; }

    // The dart board's poke tutorial seen already, before the lobby signs in: its cover would take the
    // taps these tests make.
    void BeforeLobbyStarts() override {
        glix::integration::Control("POST", "/__control/lobbyArrival", {{"uid", uid_}, {"rookieTriggerPoke", 1}});
    }

    // What the log-in gives a player and the scenes after the lobby read from the stored state: the own
    // id, the room's machine topic and the realtime database's address.
    void SetUp() override {
        TokenLobbyTest::SetUp();
        if (HasFatalFailure()) return;
        PlayerProxy::Instance()->Id(uid_);
        PlayerProxy::Instance()->SlotMac("slot/mac/:gameId/:roomId");
        PlayerProxy::Instance()->SaveDataImmediate();
        SharedInformationProxy::Instance()->RealtimeDbEndPoint(server().Url(""));
        SharedInformationProxy::Instance()->Save();
    }

    bool InScene(const std::string& scene) {
        return StepUntil([&] {
                   const std::string s = glix::integration::ActiveSceneName();
                   return s == scene || s == "ExitRoom";
               }) &&
               glix::integration::ActiveSceneName() == scene;
    }
    // The stand-in's record of a room: its machines, greetings, relayed chats and boards.
    static Json Machines(const std::string& game, int room) {
        return glix::integration::Control("GET", "/__control/slotMac?gameId=" + game + "&room=" + std::to_string(room));
    }
    void Seat(const std::string& game, int room, int number) {
        MachineEntry::Instance()->SpecifyEntry(std::to_string(number) + "/" + game + "/" + std::to_string(room) + "/");
    }
    // The spin button is back and ready for the next spin.
    bool SpinReady() {
        const std::string spin = std::string("Canvas/") + scenes::kSlotTitleSpinButton;
        platform::SceneObject* button = engine_->Find(spin);
        auto* states = engine_->FindComponent<ButtonSwitcher>(spin);
        return button && button->activeInHierarchy() && states && states->State() == ButtonSwitcher::kSpin;
    }
    void Spin() {
        ASSERT_TRUE(StepUntil([&] { return SpinReady(); }));
        platform::testing::PointerHarness pointer(*engine_);
        ASSERT_TRUE(pointer.Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        ASSERT_TRUE(StepUntil([&] { return SpinReady(); }));
    }
};

TEST_F(MachineHallIntegrationTest, TheHallsListFollowsAnotherPlayersSeatThroughTheRoomsTopic) {
    ShortCuter::Instance()->GoTo("MachineHall");
    ASSERT_TRUE(InScene("MachineHall"));
    ASSERT_TRUE(StepUntil([] { return MachineList::IsExist() && MachineList::Instance()->AllMachine.size() == 25; }));
    const std::string tile = "MachineHallCanvas/MachineList/Page1/Machine6";  // machine 17
    ASSERT_TRUE(engine_->Find(tile));
    // the list subscribes the topic after its answer: the seat is written again until the change arrives
    int steps = 0;
    auto seatOther = [&] {
        if (steps++ % 30 == 0)
            glix::integration::Control(
                "POST", "/__control/slotMac/seat",
                {{"uid", uid_ + "_other"}, {"gameId", "9001"}, {"room", 0}, {"number", 17}, {"avatar", "a17"}});
        return MachineList::Instance()->GetMachine(17)->Status == "playing";
    };
    ASSERT_TRUE(StepUntil(seatOther));
    EXPECT_EQ(MachineList::Instance()->GetMachine(17)->Uid, uid_ + "_other");
    EXPECT_TRUE(engine_->Find(tile + "/Used")->activeSelf());
    glix::integration::Control("POST", "/__control/slotMac/leave", {{"gameId", "9001"}, {"room", 0}, {"number", 17}});
    ASSERT_TRUE(StepUntil([] { return MachineList::Instance()->GetMachine(17)->Status == "free"; }));
    EXPECT_FALSE(engine_->Find(tile + "/Used")->activeSelf());
    const auto& free = MachineList::Instance()->FreeMachine;
    EXPECT_TRUE(std::any_of(free.begin(), free.end(), [](const SlotMachines& m) { return m.Number == 17; }));
}

// A stand-in of its own: the room's machines and their wins are server-wide, and the plays and other
// tests of the shared stand-in seat and win on them meanwhile.
class MachineHallOwnServerTest : public MachineHallIntegrationTest {
  protected:
    glix::integration::OwnServer own_;
};

// A big win on machine 7 plays the coin effect over its tile; the tile takes the next win only once the
// effect's animation has ended (1.3 s), and then the win is cleared from its record.
TEST_F(MachineHallOwnServerTest, ABigWinPlaysTheCoinEffectOverItsTileUntilTheEffectEnds) {
    ShortCuter::Instance()->GoTo("MachineHall");
    ASSERT_TRUE(InScene("MachineHall"));
    ASSERT_TRUE(StepUntil([] { return MachineList::IsExist() && MachineList::Instance()->AllMachine.size() == 25; }));
    // the topic is subscribed once a seat written on it reaches the list (machine 23, which no other test
    // of the shared stand-in seats; the seat is left at the end)
    int steps = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (steps++ % 30 == 0)
            glix::integration::Control("POST", "/__control/slotMac/seat",
                                       {{"uid", uid_ + "_other"}, {"gameId", "9001"}, {"room", 0}, {"number", 23}});
        return MachineList::Instance()->GetMachine(23)->Status == "playing";
    }));
    const std::string tile = "MachineHallCanvas/MachineList/Page0/Machine6";  // machine 7
    glix::integration::Control("POST", "/__control/slotMac/win", {{"gameId", "9001"}, {"room", 0}, {"number", 7}});
    const std::string coin = tile + "/BigWinRoot/MachineBigWinCoin(Clone)";
    ASSERT_TRUE(StepUntil([&] {
        auto* animator = engine_->FindComponent<platform::Animator>(coin);
        return animator && animator->sceneObject()->activeInHierarchy() &&
               animator->GetCurrentAnimatorStateInfo(0).IsName("Play");
    }));
    const double started = platform::Time::time();
    auto* machine = engine_->FindComponent<MachineUI>(tile);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->Machine().Action, "win");
    ASSERT_TRUE(StepUntil([&] { return !machine->_effect; }));
    const double played = platform::Time::time() - started;
    EXPECT_GT(played, 1.1);
    EXPECT_LT(played, 1.6);
    EXPECT_EQ(machine->Machine().Action, "");
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* o = engine_->Find(coin);
        return !o || !o->activeInHierarchy();
    }));
    glix::integration::Control("POST", "/__control/slotMac/leave", {{"gameId", "9001"}, {"room", 0}, {"number", 23}});
}

TEST_F(MachineHallIntegrationTest, AMachineEnteredByNumberChangesForTheNextFreeOneAndTheOldSeatIsFreed) {
    Seat("9001", 1, 7);
    ASSERT_TRUE(InScene("SampleMainGame"));
    ASSERT_TRUE(StepUntil(
        [] { return MachineChange::IsExist() && PlayerProxy::Instance()->GetPlayerMachineInfo().Number == 7; }));
    EXPECT_EQ(Machines("9001", 1)["machines"][6]["status"], "playing");
    platform::Ref<MachineChange> before(MachineChange::Instance());
    MachineChange::Instance()->Change(-1);
    ASSERT_TRUE(StepUntil([&] { return !before && MachineChange::IsExist(); }));
    ASSERT_TRUE(InScene("SampleMainGame"));
    EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().Number, 8);
    const Json machines = Machines("9001", 1)["machines"];
    EXPECT_EQ(machines[6]["status"], "free");
    EXPECT_EQ(machines[7]["status"], "playing");
    EXPECT_EQ(machines[7]["playerInfo"]["uid"], uid_);
}

TEST_F(MachineHallIntegrationTest, AnEmojiIsRelayedBackOverTheOwnSeat) {
    Seat("9001", 1, 11);
    ASSERT_TRUE(InScene("SampleMainGame"));
    const std::string seat = "Canvas/SimpleChatLayout/Seat0";
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* self = engine_->Find(seat + "/Self");
        return self && self->activeInHierarchy();
    }));
    // the group's topic is subscribed after the seat answer: the emoji goes again until it comes back
    int steps = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (steps++ % 60 == 0) SimpleChatProxy::Instance()->SendSimpleEmoji({"SimpleChat", "3", 0});
        return engine_->Find(seat + "/SimpleChat_3(Clone)") != nullptr;
    }));
    const Json chats = Machines("9001", 1)["chats"];
    ASSERT_FALSE(chats.empty());
    EXPECT_EQ(chats.back(), (Json{{"uid", uid_}, {"slotMacId", "9001_1_11"}, {"message", "SimpleChat_3"}}));
}

// A seated player's profile opens from his seat in the seat row and from his island seat; a seat whose
// player the server does not know gets the profile's refusal, and the row goes on opening the others.
TEST_F(MachineHallIntegrationTest, ASeatedPlayersProfileOpensFromHisSeatAndHisIslandSeat) {
    glix::integration::Control("POST", "/__control/slotMac/seat",
                               {{"uid", "seat-neighbour"},
                                {"nickname", "Seat Neighbour"},
                                {"gameId", "9006"},
                                {"room", 2},
                                {"number", 2},
                                {"avatar", "neighbour-face"}});
    Seat("9006", 2, 1);
    ASSERT_TRUE(InScene("SampleDartGame"));
    platform::testing::PointerHarness pointer(*engine_);
    const std::string profile = "Canvas/OtherProfilePanel";
    auto shown = [&](const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    };
    auto profileOf = [&](const std::string& nickname) {
        return StepUntil([&] {
            auto* name = engine_->FindComponent<platform::Text>(profile + "/NickName");
            return shown(profile) && name && name->text() == nickname;
        });
    };
    auto closeProfile = [&] {
        ASSERT_TRUE(pointer.Tap(profile + "/CloseButton"));
        ASSERT_TRUE(StepUntil([&] { return !shown(profile); }));
    };
    // the neighbour's seat in the row, by the picture it shows
    std::string seat;
    ASSERT_TRUE(StepUntil([&] {
        for (int i = 0; i < 5 && seat.empty(); ++i) {
            const std::string at = "Canvas/SimpleChatLayout/Seat" + std::to_string(i);
            auto* face = engine_->FindComponent<platform::Text>(at + "/Player");
            if (face && face->text() == "neighbour-face") seat = at;
        }
        return !seat.empty();
    }));
    ASSERT_TRUE(pointer.Tap(seat));
    ASSERT_TRUE(profileOf("Seat Neighbour"));
    closeProfile();

    // a player the server does not know: refused with the profile's alert, nothing else opens
    auto* layout = engine_->FindComponent<SimpleChatLayout>("Canvas/SimpleChatLayout");
    ASSERT_NE(layout, nullptr);
    SimpleChatMachineData ghost;
    ghost.slotMacId = "9006_2_5";
    ghost.simpleChatPlayerData.uid = "nobody-here";
    layout->_simpleChatPlayer.back()->Initialize(ghost);
    ASSERT_TRUE(pointer.Tap("Canvas/SimpleChatLayout/Seat4"));
    ASSERT_TRUE(StepUntil([&] { return shown("LoadingCanvas/Alert(Clone)/OkButton"); }));
    EXPECT_FALSE(shown(profile));
    ASSERT_TRUE(pointer.Tap("LoadingCanvas/Alert(Clone)/OkButton"));

    // the island panel: the neighbour's seat has its profile button, the own and the free ones none
    ASSERT_TRUE(pointer.Tap("Canvas/SelectIslandButton"));
    std::string info;
    ASSERT_TRUE(StepUntil([&] {
        for (int island = 0; island < 3 && info.empty(); ++island)
            for (int j = 0; j < 5 && info.empty(); ++j) {
                const std::string at = "Canvas/SelectIslandPanel/Island" + std::to_string(island) +
                                       "/Sample_SelectIslandGroupItem(Clone)/Seats/";
                auto* label = engine_->FindComponent<platform::Text>(at + "Seat" + std::to_string(j) + "/Label");
                if (label && label->text().find("Seat Neighbour") != std::string::npos) {
                    info = at + "Info" + std::to_string(j);
                    EXPECT_FALSE(shown(at + "Info" + std::to_string(j == 0 ? 1 : 0)));
                }
            }
        return !info.empty();
    }));
    ASSERT_TRUE(pointer.Tap(info));
    ASSERT_TRUE(profileOf("Seat Neighbour"));
    closeProfile();
}

// A player who has not met the dart board's poke tutorial meets it on his seat when the board comes up:
// the cover darkens the screen around the own seat, whose tap closes it and reports the tutorial seen;
// the board coming up again opens it no more.
TEST_F(MachineHallIntegrationTest, ANewPlayerMeetsTheBoardsPokeTutorialOnHisSeatOnce) {
    glix::integration::Control("POST", "/__control/lobbyArrival", {{"uid", uid_}, {"rookieTriggerPoke", 0}});
    PlayerProxy::Instance()->RookiePoke(false);
    Seat("9006", 3, 23);
    ASSERT_TRUE(InScene("SampleDartGame"));
    auto shown = [&](const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    };
    ASSERT_TRUE(StepUntil([&] { return shown("Canvas/NewbieCover") && shown("Canvas/NewbieMask/Unmask"); }));
    // the hole stands over the own seat, the cover's panels around it
    std::string own;
    for (int i = 0; i < 5 && own.empty(); ++i)
        if (shown("Canvas/SimpleChatLayout/Seat" + std::to_string(i) + "/Self"))
            own = "Canvas/SimpleChatLayout/Seat" + std::to_string(i);
    ASSERT_FALSE(own.empty());
    const auto seat = platform::EnsureRectTransform(*engine_->Find(own))->GetWorldCorners();
    const auto hole = platform::EnsureRectTransform(*engine_->Find("Canvas/NewbieMask/Unmask"))->GetWorldCorners();
    EXPECT_NEAR(hole[0].x, seat[0].x - 15, 0.5f);
    EXPECT_NEAR(hole[2].x, seat[2].x + 15, 0.5f);
    EXPECT_NEAR(hole[0].y, seat[0].y - 1, 0.5f);
    EXPECT_NEAR(hole[2].y, seat[2].y + 1, 0.5f);
    EXPECT_TRUE(shown("Canvas/NewbieText/UnmaskText"));
    // the spin button, ready under the cover, takes no tap
    ASSERT_TRUE(StepUntil([&] { return SpinReady(); }));
    platform::testing::PointerHarness pointer(*engine_);
    EXPECT_FALSE(pointer.Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    EXPECT_TRUE(shown("Canvas/NewbieCover"));

    auto reports = [&] {
        const Json booked = glix::integration::Control("GET", "/__control/lobbyArrival?uid=" + uid_);
        std::vector<std::string> types;
        for (const Json& update : booked["rookieUpdates"]) types.push_back(update.value("type", ""));
        return types;
    };
    const size_t before = reports().size();
    ASSERT_TRUE(pointer.Tap("Canvas/NewbieMask/Unmask"));
    EXPECT_FALSE(shown("Canvas/NewbieCover"));
    EXPECT_FALSE(shown("Canvas/NewbieMask/Unmask"));
    EXPECT_FALSE(shown("Canvas/NewbieText/UnmaskText"));
    ASSERT_TRUE(StepUntil([] { return PlayerProxy::Instance()->GetNewbieInfo().rookieTriggerPoke; }));
    const std::vector<std::string> after = reports();
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(after.back(), "rookieTriggerPoke");

    // the group's data asked for again brings the board up again: the tutorial stays closed
    int boards = 0;
    DartBoardProxy::Instance()->_OnDartBoardUI.AddListener([&boards] { ++boards; });
    SimpleChatProxy::Instance()->InitialDartInfo();
    ASSERT_TRUE(StepUntil([&] { return boards == 1 && SpinReady(); }));
    EXPECT_FALSE(shown("Canvas/NewbieCover"));
    EXPECT_TRUE(pointer.Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
}

// The island panel's buttons, of many sizes (its seats, their profile buttons, its pages, its close
// button), each keep their captions within them.
TEST_F(MachineHallIntegrationTest, TheIslandPanelsButtonsKeepTheirCaptionsWithinThem) {
    Seat("9006", 3, 21);  // clear of the other tests' seats in room 2
    ASSERT_TRUE(InScene("SampleDartGame"));
    platform::testing::PointerHarness pointer(*engine_);
    ASSERT_TRUE(pointer.Tap("Canvas/SelectIslandButton"));
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* seat =
            engine_->Find("Canvas/SelectIslandPanel/Island0/Sample_SelectIslandGroupItem(Clone)/Seats/Seat0");
        return seat && seat->activeInHierarchy();
    }));
    int checked = 0;
    platform::SceneObject* panel = engine_->Find("Canvas/SelectIslandPanel");
    ASSERT_NE(panel, nullptr);
    for (platform::Button* button : panel->GetComponentsInChildren<platform::Button>()) {
        platform::Transform* found = button->transform()->Find(scenes::kButtonLabel);
        if (!found || !found->sceneObject()->GetComponent<platform::Text>()) continue;
        const auto outer = platform::EnsureRectTransform(*button->sceneObject())->GetWorldCorners();
        const auto inner = platform::EnsureRectTransform(*found->sceneObject())->GetWorldCorners();
        EXPECT_TRUE(inner[0].x >= outer[0].x - 0.01f && inner[0].y >= outer[0].y - 0.01f &&
                    inner[2].x <= outer[2].x + 0.01f && inner[2].y <= outer[2].y + 0.01f)
            << button->sceneObject()->name() << ": label from (" << inner[0].x << ", " << inner[0].y << ") to ("
            << inner[2].x << ", " << inner[2].y << "), button from (" << outer[0].x << ", " << outer[0].y << ") to ("
            << outer[2].x << ", " << outer[2].y << ")";
        ++checked;
    }
    EXPECT_GE(checked, 10);  // the panel's five and an island's seats
}

TEST_F(MachineHallIntegrationTest, ADartOwnsItsCellAndAFinishedBoardSettlesItsGoldOnce) {
    glix::integration::Control("POST", "/__control/game/balance", {{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    PlayerProxy::Instance()->Gold(100000);
    PlayerProxy::Instance()->Chip(5000);
    const std::string group = "9006_2_1";
    glix::integration::Control("POST", "/__control/slotMac/board", {{"group", group}, {"owned", 0}});
    MachineEntry::Instance()->RandomEntry("9006/2");
    ASSERT_TRUE(InScene("SampleDartGame"));
    ASSERT_TRUE(StepUntil([] {
        return DartBoardProxy::IsExist() && DartBoardProxy::Instance()->_DartBoardMainData()._itemDataList.size() == 15;
    }));
    EXPECT_TRUE(engine_->Find("Canvas/DartBoard/Cell0"));

    // the first dart hits the first free cell and owns it: its effect flies there with the dart's win, and
    // the board shows the hit at the effect's end
    ASSERT_TRUE(StepUntil([&] { return SpinReady(); }));
    {
        platform::testing::PointerHarness pointer(*engine_);
        ASSERT_TRUE(pointer.Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
    }
    const std::string flight = "Canvas/" + DartBoardProxy::Instance()->DartSuccessGetEffectName() + "(Clone)";
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* o = engine_->Find(flight);
        return o && o->activeInHierarchy();
    }));
    const double flownAt = platform::Time::time();
    auto* dart = engine_->FindComponent<DynamicEffect>(flight);
    ASSERT_NE(dart, nullptr);
    ASSERT_TRUE(StepUntil([&] { return dart->Status() == EffectStatus::Play; }));  // its animation runs
    auto* platformData = platform::Object::FindObjectOfType<ServerPlatformBackend>();
    ASSERT_NE(platformData, nullptr);
    EXPECT_EQ(dart->_Value, static_cast<double>(platformData->DartWinScore()));
    EXPECT_FALSE(DartBoardProxy::Instance()->DartGetPlayFinish());
    ASSERT_TRUE(StepUntil([] { return DartBoardProxy::Instance()->DartGetPlayFinish(); }));
    EXPECT_GE(platform::Time::time() - flownAt, 1.25);  // the effect's own length, not a fixed second
    EXPECT_LT(platform::Time::time() - flownAt, 1.6);
    ASSERT_TRUE(StepUntil([&] { return SpinReady(); }));
    ASSERT_TRUE(
        StepUntil([&] { return DartBoardProxy::Instance()->_DartBoardMainData()._itemDataList[0].uid == uid_; }));
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* mine = engine_->Find("Canvas/DartBoard/Cell0/Mine");
        return mine && mine->activeInHierarchy();
    }));
    // the own dart's landing plays the hit's animation on the cell
    auto* landing = engine_->FindComponent<platform::Animator>("Canvas/DartBoard/Cell0/DartSelf(Clone)");
    ASSERT_NE(landing, nullptr);
    EXPECT_TRUE(StepUntil([&] { return landing->GetCurrentAnimatorStateInfo(0).IsName("Get"); }));

    // with every other cell owned, the next dart finishes the board: its gold once, the board new
    glix::integration::Control("POST", "/__control/slotMac/board",
                               {{"group", group}, {"owned", 14}, {"owner", "someone"}});
    EXPECT_TRUE(Machines("9006", 2)["boards"][group]["settled"].empty());
    Spin();
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* panel = engine_->Find("Canvas/DartBoardReport/Panel");
        return panel && panel->activeInHierarchy();
    }));
    EXPECT_EQ(DartBoardReportProxy::Instance()->TargetScore(), 1500);
    const Json settled = Machines("9006", 2)["boards"][group]["settled"];
    EXPECT_EQ(settled, (Json::array({{{"uid", uid_}, {"gold", 1500}}})));
    // the settlement refreshes the board from the server: all cells free again
    ASSERT_TRUE(
        StepUntil([] { return DartBoardProxy::Instance()->GetCurrentCellGetCount() == 0; }, std::chrono::seconds(15)));
    EXPECT_FALSE(DartBoardProxy::Instance()->GetIsFinishShow());
}

// The bet panel of the dart-board game marks the bets that take part in its board: those of at least its
// open bet.
TEST_F(MachineHallIntegrationTest, TheBetPanelMarksTheBetsThatTakePartInTheDartBoard) {
    glix::integration::Control("POST", "/__control/game/balance", {{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    MachineEntry::Instance()->RandomEntry("9006/2");
    ASSERT_TRUE(InScene("SampleDartGame"));
    ASSERT_TRUE(StepUntil([] {
        return DartBoardProxy::IsExist() && DartBoardProxy::Instance()->OpenBetValue() >= 1 &&
               DartBoardProxy::Instance()->_DartBoardMainData()._itemDataList.size() == 15 &&
               MechActivityProxy::IsExist() && MechActivityProxy::Instance()->currentType() == MechTypeEnum::dart &&
               PayTable::IsExist() && !PayTable::Instance()->SlotModule_Bets().empty();
    }));
    const auto room = static_cast<size_t>(PlayerProxy::Instance()->BetLevel());
    ASSERT_LT(room, PayTable::Instance()->SlotModule_Bets().size());
    const auto bets = PayTable::Instance()->SlotModule_Bets()[room].SubBet;
    ASSERT_GE(bets.size(), 2u);
    // the board opens at the room's second bet
    DartBoardProxy::Instance()->OpenBetValue(static_cast<int64_t>(bets[1]));
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* bet = engine_->Find(std::string("Canvas/") + scenes::kSlotBetText);
        return bet && bet->activeInHierarchy();
    }));
    platform::testing::PointerHarness pointer(*engine_);
    ASSERT_TRUE(pointer.Tap(std::string("Canvas/") + scenes::kSlotBetText));
    const std::string layout = std::string("Canvas/") + scenes::kSlotBetPanel + "/Layout/Bet";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(layout + std::to_string(bets.size() - 1)) != nullptr; }));
    for (size_t k = 0; k < bets.size(); ++k) {
        SCOPED_TRACE(k);
        platform::SceneObject* dart = engine_->Find(layout + std::to_string(k) + "/Dart");
        ASSERT_NE(dart, nullptr);
        EXPECT_EQ(dart->activeSelf(), bets[k] >= bets[1]);
    }
}

TEST_F(MachineHallIntegrationTest, ABoardRefreshBuildsTheBetPanelsBetsWithTheOpeningBetsMarks) {
    glix::integration::Control("POST", "/__control/game/balance", {{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    MachineEntry::Instance()->RandomEntry("9006/2");
    ASSERT_TRUE(InScene("SampleDartGame"));
    ASSERT_TRUE(StepUntil([] {
        return DartBoardProxy::IsExist() && DartBoardProxy::Instance()->OpenBetValue() >= 1 &&
               MechActivityProxy::IsExist() && MechActivityProxy::Instance()->currentType() == MechTypeEnum::dart &&
               PayTable::IsExist() && !PayTable::Instance()->SlotModule_Bets().empty();
    }));
    const auto room = static_cast<size_t>(PlayerProxy::Instance()->BetLevel());
    ASSERT_LT(room, PayTable::Instance()->SlotModule_Bets().size());
    const auto bets = PayTable::Instance()->SlotModule_Bets()[room].SubBet;
    ASSERT_FALSE(bets.empty());
    // the refresh after a settlement brings the opening bet: the panel builds its bets before it is opened
    const std::string bet = std::string(scenes::kSlotBetPanel) + "/Layout/Bet";
    platform::SceneObject* canvas = engine_->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->transform()->Find(bet + "0"), nullptr);
    DartBoardProxy::Instance()->RefreshDartBoard();
    ASSERT_TRUE(StepUntil([&] { return canvas->transform()->Find(bet + std::to_string(bets.size() - 1)) != nullptr; }));
    platform::SceneObject* panel = engine_->Find(std::string("Canvas/") + scenes::kSlotBetPanel);
    EXPECT_TRUE(!panel || !panel->activeInHierarchy());  // still closed
    const auto open = static_cast<double>(DartBoardProxy::Instance()->OpenBetValue());
    for (size_t k = 0; k < bets.size(); ++k) {
        SCOPED_TRACE(k);
        platform::Transform* dart = canvas->transform()->Find(bet + std::to_string(k) + "/Dart");
        ASSERT_NE(dart, nullptr);
        EXPECT_EQ(dart->sceneObject()->activeSelf(), bets[k] >= open);
    }
}

}  // namespace
