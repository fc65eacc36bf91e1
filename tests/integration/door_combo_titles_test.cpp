// RerovOriz and VarezErodi: scripts/plays/door-combo-titles.play from the lobby, with the titles' features
// counted as the client plays them, and VarezErodi's combo level kept on the device for its player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/score/ScorePlayer.h"
#include "titles/big_reels/DoorComboScenes.h"
#include "titles/big_reels/rerovoriz/RerovOrizPlayers.h"
#include "titles/big_reels/varezerodi/VarezErodiPlayers.h"

namespace {

using Json = platform::Json;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

class DoorComboTitlesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scene != hookedScene_) hooked_ = false;
        hookedScene_ = scene;
        if (hooked_) return;
        auto* players = engine_->Find(scene == big_reels::kRerovOriz ? "RerovOrizPlayers" : "VarezErodiPlayers");
        if (!players || (scene != big_reels::kRerovOriz && scene != big_reels::kVarezErodi)) return;
        hooked_ = true;
        if (scene == big_reels::kRerovOriz) {
            auto* special = players->GetComponent<RerovOriz_SpecialPlayer>();
            players->GetComponent<RerovOriz_ListenPlayer>()->_ReelListenPlay.AddListener(
                [this](int32_t) { ++listens_; });
            players->GetComponent<RerovOriz_OpenDoorPlayer>()->OnBigDoorOpen.AddListener([this, special] {
                listensAtDoor_.push_back(listens_);
                auto* big = special->_3x3_Reel.get();
                bigRanks_.push_back(big && big->BigSymbol() ? static_cast<int64_t>(big->BigSymbol()->Rank()) : -1);
            });
            special->OnNineWildStop.AddListener([this](const Response&) { rero_.push_back("nine"); });
        } else {
            players->GetComponent<VarezErodi_ComboPartyPlayer>()->_OnStart.AddListener(
                [this](const Response&) { varez_.push_back("combo"); });
            auto* check = players->GetComponent<VarezErodi_SpecialPlayCheck>();
            check->_OnCrownReSpinTipStart.AddListener([this](const Response&) { varez_.push_back("party"); });
            check->_OnCrownReSpinStart.AddListener(
                [this](const Response& r) { varez_.push_back("respin" + std::to_string(r->DllIndex)); });
            players->GetComponent<VarezErodi_CrownWinEffectPlayer>()->_OnEffectStop.AddListener(
                [this](const Response& r) {
                    varez_.push_back("crown" + std::to_string(r->DllIndex));
                    crownScore_ = static_cast<double>(VarezErodi_SpDataParameter::Instance()->Game_jp_win());
                });
            // the respun cells: counted per entry, and the frames still standing when an entry's reels stopped
            auto* respin = players->GetComponent<VarezErodi_CrownReSpinReels>();
            respin->_OnReelStop.AddListener([this](int32_t) { ++respunReels_; });
            respin->_OnStop.AddListener(
                [this, check](const Response&) { framesLeft_.push_back(check->FrameDictionary.size()); });
            check->_OnPlayMultiKindOfKindStart.AddListener(
                [this](const std::shared_ptr<platform::Sprite>&) { varez_.push_back("kind"); });
            players->GetComponent<VarezErodi_SpecialPlayerStopCheckPlayer>()->_OnPlayMultiKindOfKindStop.AddListener(
                [this](const Response&) { varez_.push_back("kindStop"); });
            // each spin's end: the entry's own booked score (the server's total is put over the spin's total
            // before the score shows it) and the win the score player shows
            if (auto* end = engine_->FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer"))
                end->OnResponse.AddListener([this](const Response& r) { lastEntryScores_.push_back(r->CurrentScore); });
            if (auto* score = engine_->FindComponent<ScorePlayer>("Canvas/Players/ScorePlayer"))
                score->_Start.AddListener([this](const Response& r) {
                    shownWins_.push_back(r->TotalScore);
                    CountWindowCellsOffTheFrame();
                });
        }
    }
    // The window's cells standing outside the machine's frame, where its mask hides them (and their wins'
    // effects, drawn over the frame, play where no cell is seen).
    void CountWindowCellsOffTheFrame() {
        if (!SlotsMachine::IsExist()) return;
        const SlotsMachine* machine = SlotsMachine::Instance();
        const auto* frame = platform::RectTransform::Of(machine->sceneObject());
        if (!frame) return;
        const platform::Vector3 middle = frame->position();
        const platform::Rect box = frame->rect();
        for (const SlotModule_Symbol* cell : machine->SlotModule_GetWindowSymbols()) {
            if (!cell) continue;
            const platform::Vector3 at = cell->transform()->position();
            if (std::abs(at.x - middle.x) > box.width / 2 || std::abs(at.y - middle.y) > box.height / 2)
                ++cellsOffFrame_;
        }
    }
    std::string Meter() const {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/VarezErodiComboMeter/Level");
        return text ? text->text() : "";
    }
    bool hooked_ = false;
    std::string hookedScene_;
    int listens_ = 0;
    std::vector<int> listensAtDoor_;  // the listens heard before each big door opened
    std::vector<int64_t> bigRanks_;
    std::vector<std::string> rero_, varez_;
    double crownScore_ = -1;
    int respunReels_ = 0;
    std::vector<size_t> framesLeft_;
    std::vector<double> lastEntryScores_, shownWins_;
    int cellsOffFrame_ = 0;
};

TEST_F(DoorComboTitlesTest, EachTitlesRoadAndACrownPartyPaidOnceAtItsLastEntry) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayFrom("door-combo-titles.play", "tap LobbyCanvas/HallButton"));
    ASSERT_EQ(ActiveScene(), "Lobby");
    // four doors and more: the reel still turning after four stopped ones listened; the doors opened on the
    // 3x3 symbol
    // (the fourth spin's last reel at least: it follows the nine-grid spin, whose skip flag must not carry
    // over and stop it unheard)
    // the first door spin's reel 0 stops on three Fives, so its last reel listens before the 3x3 door
    // opens; the 3x4 door's spin listens once more
    EXPECT_EQ(listensAtDoor_, (std::vector<int>{1, 2}));
    ASSERT_EQ(bigRanks_.size(), 2u);  // the 3x3 and then the 3x4 big door
    EXPECT_EQ(bigRanks_[0], static_cast<int64_t>(SlotModule::SlotModule_SymbolRank::Four));
    EXPECT_EQ(rero_, (std::vector<std::string>{"nine"}));
    // the party's tip once, three respins, the crown award once, at the last entry; then the combo party;
    // then the multi-kind-of-kind party's big reel, closed at its last entry
    EXPECT_EQ(varez_, (std::vector<std::string>{"party", "respin1", "respin2", "respin3", "crown3", "combo", "kind",
                                                "kindStop"}));
    const Json varez =
        glix::integration::Control("GET", "/__control/titles/door_combo?uid=" + uid_ + "&gameId=9714", Json());
    EXPECT_EQ(varez["spins"].get<int>(), 5);  // the fifth won the free games
    // each respin spins the cells without a crown again: 7, 6, 5 of the nine; one of them stops on a
    // crown each time and loses its frame
    EXPECT_EQ(respunReels_, 7 + 6 + 5);
    EXPECT_EQ(framesLeft_, (std::vector<size_t>{6, 5, 4}));
    // the award of the last entry, ten bets, is the crown party's whole win on the stand-in: the client
    // books it in that entry's score once and shows the server's total
    const auto& wins = varez["wins"];
    ASSERT_EQ(wins.size(), 5u);
    ASSERT_EQ(lastEntryScores_.size(), 5u);
    ASSERT_EQ(shownWins_.size(), 5u);
    EXPECT_GT(crownScore_, 0);
    EXPECT_EQ(crownScore_, wins[1].get<double>());
    EXPECT_EQ(lastEntryScores_[1], wins[1].get<double>());
    for (size_t i = 0; i < wins.size(); ++i) EXPECT_EQ(shownWins_[i], wins[i].get<double>()) << "spin " << i + 1;
    // every cell of both windows stands inside its frame as each win shows
    EXPECT_EQ(cellsOffFrame_, 0);
}

TEST_F(DoorComboTitlesTest, TheComboLevelIsKeptAcrossARestartForItsPlayerOnly) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string enter =
        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9714 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9714\nwait scene VarezErodi 60\nwait object "
        "Canvas/SpinButton 30\n";
    const std::string leave =
        "tap Canvas/ExitButton\nwait object LoadingCanvas/Confirm(Clone)/ConfirmButton 10\n"
        "tap LoadingCanvas/Confirm(Clone)/ConfirmButton\nwait scene Lobby 60\n";
    ASSERT_NO_FATAL_FAILURE(PlayLines(
        "tap LobbyCanvas/HallButton\nwait object LobbyCanvas/LobbyHallPanel/Hall1 30\ntap "
        "LobbyCanvas/LobbyHallPanel/Hall1\n"
        "wait gone LobbyCanvas/LobbyHallPanel 30\n" +
        enter + "tap Canvas/SpinButton\nwait gone Canvas/SpinButton 10\nwait object Canvas/SpinButton 60\n" + leave));
    const std::string level = Meter();
    EXPECT_TRUE(level.empty());  // the scene is gone
    // the next entry's server record says nothing of the combo: the level comes from the device
    glix::integration::Control("POST", "/__control/game/lastRoll", Json{{"uid", uid_}, {"lastRoll", nullptr}});
    ASSERT_NO_FATAL_FAILURE(PlayLines(enter));
    EXPECT_EQ(Meter(), "COMBO 1");
    // kept under this player's key; another account on the device has none
    const std::string own = PlayerPrefsUtility::uid;
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(PlayerPrefsUtility::LoadData<Json>("VarezErodiComboData").has_value());
    PlayerPrefsUtility::uid = own + "9";
    EXPECT_FALSE(PlayerPrefsUtility::LoadData<Json>("VarezErodiComboData").has_value());
    PlayerPrefsUtility::uid = own;
    ASSERT_NO_FATAL_FAILURE(PlayLines(leave));
}

}  // namespace
