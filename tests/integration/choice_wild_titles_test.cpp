// ZazIvurez's out-of-frame layer, RIraVedaz's archer, DidedoRidud, Dizo, Vorar and Razorudi: scripts/plays/choice-wild-titles.play
// from the lobby, in two parts, with what the titles' steps did counted as the client plays them; and a
// player who leaves Dizo's free game with a locked column finds it locked on his return.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "foundation/effects/Effect.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Reel.h"
#include "titles/choice_rows/prize_row/RIraVedaz_FeatureEffectPlayer.h"
#include "titles/choice_rows/didedoridud/DidedoRidudChoice.h"
#include "titles/pick_wheel/Dizo/DizoPlayers.h"
#include "titles/pick_wheel/Vorar/Vorar_GiveWildHorizontal.h"

namespace {

using Json = platform::Json;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// EveryFrame attaches listeners to the active scene's player or reels while a script is being
// played. Those listeners write into the fields below, and each test reads them once its script
// has ended, when the scenes concerned may already have been left. A field still at its starting
// value therefore means that the step never ran or its hook was never attached.
class ChoiceWildTitlesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        // A change of scene drops the hook, so a title that is left and entered again gets its
        // listeners anew. Within one scene the flag stays set, so nothing is attached twice.
        if (scene != hookedScene_) hooked_ = false;
        hookedScene_ = scene;
        // This has to stand before the early return below: the arrows are polled on every call
        // after the archer is hooked, not reported by a listener. An arrow seen playing over many
        // frames still counts once, because the set drops repeats.
        if (scene == "RIraVedaz" && hooked_)
            if (platform::SceneObject* shots = engine_->Find("Canvas/RIraVedazArrows"))
                for (int i = 0; i < shots->transform()->childCount(); ++i)
                    if (auto* e = shots->transform()->GetChild(i)->sceneObject()->GetComponent<Effect>();
                        e && e->Status() == EffectStatus::Play)
                        shotReels_.insert(e->Zorder());
        // Past this point the code runs only until the scene's hook succeeds. A component that
        // isn't there yet leaves the flag false, and the next call tries again.
        if (hooked_) return;
        if (scene == "ZazIvurez") {
            std::vector<SlotModule_Reel*> outs;
            for (int k = 0; k < 5; ++k)
                if (auto* r = engine_->FindComponent<SlotModule_Reel>("Canvas/ZazIvurezOutFrame/OutFrameReel" + std::to_string(k)))
                    outs.push_back(r);
            // All five reels must be found before any listener is added. Hooking three and
            // returning would add second listeners to those three on the next try, and their
            // starts and landings would be counted double.
            if (outs.size() != 5) return;
            hooked_ = true;
            // Sized before the stop listeners index into it, and emptied for a new visit;
            // outStarts_ isn't reset and keeps adding up.
            outLanded_.assign(5, {});
            for (int k = 0; k < 5; ++k) {
                SlotModule_Reel* r = outs[static_cast<size_t>(k)];
                r->_OnSpinStart.AddListener([this](int32_t) { ++outStarts_; });
                r->_OnSpinStop.AddListener([this, r, k] {
                    // Ranks are appended, not replaced, so a second stop of the same reel would
                    // leave six entries and fail the test's check for three.
                    for (const auto& p : r->FrontSymbols()) outLanded_[static_cast<size_t>(k)].push_back(p.Rank);
                });
            }
        } else if (scene == "RIraVedaz") {
            auto* archer = engine_->FindComponent<SlotModule::RIraVedaz_FeatureEffectPlayer>("Canvas/RIraVedazArcher");
            if (!archer) return;
            hooked_ = true;
            // The kiss flag is read at the moment the love step starts, so the recorded text
            // proves the order of the two: "love" alone would mean the kiss hadn't stopped yet.
            archer->_OnLoveStart.AddListener([this, archer] {
                archerSteps_.push_back(archer->_KissEffectIsStop ? "love after the kiss" : "love");
            });
            archer->_OnStop.AddListener([this](const Response&) { archerSteps_.push_back("stop"); });
            archer->_OnSkip.AddListener([this](const Response&) { archerSteps_.push_back("skip"); });
        } else if (scene == "DidedoRidud_Select") {
            auto* buttons = engine_->FindComponent<SlotModule::DidedoRidud_ButtonController>("Canvas/ChoicePanel");
            if (!buttons) return;
            hooked_ = true;
            buttons->_CallAPI.AddListener([this, buttons](int32_t n) {
                choice_ = n;
                scatters_ = buttons->MGScatterCount;
            });
        } else if (scene == "Dizo_FreeGame") {
            auto* wild = engine_->FindComponent<SlotModule::Dizo_WildReelPlayer>("DizoWildReelPlayer");
            if (!wild) return;
            hooked_ = true;
            // Set again at each hooking, so after a return to the free game it refers to the
            // player found on the latest visit.
            dizo_ = wild;
            // Stores a copy of the whole list at each stop, so later locks don't alter earlier
            // entries.
            wild->OnStop.AddListener([this, wild](const Response&) { locked_.push_back(wild->_lockFrameList); });
        } else if (scene == "Vorar") {
            auto* rows = engine_->FindComponent<SlotModule::Vorar_GiveWildHorizontal>("VorarGiveWildHorizontal");
            if (!rows) return;
            hooked_ = true;
            rows->_OnStop.AddListener([this, rows](const Response&) {
                vorarRows_ = rows->RowEffectList;
                vorarCounts_ = rows->RowEffectWildNumList;
            });
        }
    }
    // Plays scripts/plays/`name` from its line `from` up to its line `to`.
    void PlayBetween(const std::string& name, const std::string& from, const std::string& to) {
        // A file that can't be opened gives an empty text, which then fails the search for `from`.
        std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/" + name);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        // The search starts at `from`, and the `to` line itself isn't played. An empty `to` plays
        // through to the end of the script.
        const size_t end = to.empty() ? text.size() : text.find(to, at);
        ASSERT_NE(end, std::string::npos) << to;
        ASSERT_NO_FATAL_FAILURE(PlayLines(text.substr(at, end - at)));
    }
    bool hooked_ = false;
    std::string hookedScene_;
    // -1 marks a choice never reported, since 0 is a valid button index.
    int32_t choice_ = -1, scatters_ = -1;
    platform::Ref<SlotModule::Dizo_WildReelPlayer> dizo_;
    std::vector<std::vector<int32_t>> locked_;
    std::vector<int32_t> vorarRows_, vorarCounts_;
    int outStarts_ = 0;
    std::vector<std::vector<SlotModule::SlotModule_SymbolRank>> outLanded_;
    std::vector<std::string> archerSteps_;
    std::set<int32_t> shotReels_;
};

const char* kChoiceWildPlay = "choice-wild-titles.play";
const char* kChoiceWildZaz = "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9301 30";
// Ends the first test's part and begins the second's, so the script must keep this exact text.
const char* kChoiceWildDizo = "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9611 30";

TEST_F(ChoiceWildTitlesTest, ZazIvurezAndDidedoRidudPlayTheirRoads) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    glix::integration::Control("POST", "/__control/titles/choice_rows/answers",
                               Json{{"uid", uid_},
                                    {"gameId", "9301"},
                                    {"answers", {{{"scatterReels", {0, 1, 2}}, {"scatterScore", {100, 255, 50, 255, 255}}}}}});
    // Reels 0 and 2 given here are the ones shotReels_ is compared with after the play.
    glix::integration::Control("POST", "/__control/titles/choice_rows/answers",
                               Json{{"uid", uid_},
                                    {"gameId", "9302"},
                                    {"answers", {{{"scatterReels", {0, 2}}, {"scatterScore", {100, 255, 50, 255, 255}}}}}});
    ASSERT_NO_FATAL_FAILURE(PlayBetween(kChoiceWildPlay, kChoiceWildZaz, kChoiceWildDizo));
    EXPECT_EQ(ActiveScene(), "Lobby");
    // ZazIvurez's own out-of-frame reels spun with the machine's and landed on the stop's scatters (top
    // row of reels 0 to 2), every other cell blank or a wild
    EXPECT_EQ(outStarts_, 5);
    // Stops the test before the loop indexes an empty vector, which is what remains if the reels
    // were never hooked.
    ASSERT_EQ(outLanded_.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(outLanded_[k].size(), 3u);
        // Compares two booleans, so it checks both directions: reel 1 must have the scatter on
        // top, and reel 4 must not.
        EXPECT_EQ(outLanded_[k][0] == SlotModule::SlotModule_SymbolRank::ScatterA, k < 3);
        for (auto rank : outLanded_[k])
            EXPECT_TRUE(rank == SlotModule::SlotModule_SymbolRank{} || rank == SlotModule::SlotModule_SymbolRank::ScatterA ||
                        rank == SlotModule::SlotModule_SymbolRank::WildAll);
    }
    // RIraVedaz's archer shot after his kiss, then at the cells of reels 0 and 2, and handed on to the pay
    EXPECT_EQ(archerSteps_, (std::vector<std::string>{"love after the kiss", "stop"}));
    EXPECT_EQ(shotReels_, (std::set<int32_t>{0, 2}));
    // the timer's pick went to the server as the button's index, at the winning spin's three scatters
    EXPECT_EQ(scatters_, 3);
    // The timer makes the pick, so only its range is checked; an unreported choice fails here with
    // -1.
    EXPECT_GE(choice_, 0);
    EXPECT_LE(choice_, 3);
    const Json st = glix::integration::Control("GET", "/__control/titles/choice_wild?uid=" + uid_ + "&gameId=9610", Json());
    EXPECT_TRUE(st["series"].is_null());  // the series was played out
}

TEST_F(ChoiceWildTitlesTest, DizoVorarAndRazorudiPlayTheirRoads) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayBetween(kChoiceWildPlay, kChoiceWildDizo, ""));
    EXPECT_EQ(ActiveScene(), "Lobby");
    // reel 1 locked by the first free spin, reel 3 moved and locked by the second; the third adds none
    ASSERT_EQ(locked_.size(), 2u) << ::testing::PrintToString(locked_);
    // Each entry is the full list at its stop, so the second one repeats column 1 beside the new
    // column 3.
    EXPECT_EQ(locked_[0], (std::vector<int32_t>{1}));
    EXPECT_EQ(locked_[1], (std::vector<int32_t>{1, 3}));
    // the middle row from column 2: three cells turn wild
    EXPECT_EQ(vorarRows_, (std::vector<int32_t>{1}));
    EXPECT_EQ(vorarCounts_, (std::vector<int32_t>{3}));
    // its row effect played and ended: the step went on at its end, not at its wait's bound
    for (const auto& e : engine_->errors()) EXPECT_EQ(e.find("Vorar_GiveWildHorizontal"), std::string::npos) << e;
}

TEST_F(ChoiceWildTitlesTest, DizoFreeGameComesBackWithItsLockedColumns) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // The wait for the button to go must come first. Otherwise the button still on screen after
    // the tap would satisfy the last wait at once, before the spin had run.
    const std::string spin = "tap Canvas/SpinButton\nwait gone Canvas/SpinButton 10\nwait object Canvas/SpinButton 60\n";
    // One full spin, then a second that leads into the free game; one free spin locks a column,
    // and the player leaves through the confirm dialog. The tile then leads straight to
    // Dizo_FreeGame, not to the main game.
    ASSERT_NO_FATAL_FAILURE(PlayLines(
        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9611 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9611\nwait scene Dizo 60\nwait object Canvas/SpinButton 30\n" +
        spin + "tap Canvas/SpinButton\nwait scene Dizo_FreeGame 60\nwait object Canvas/SpinButton 30\n"
        "tap Canvas/SpinButton\nwait object Canvas/DizoLockWilds/Dizo_LockWild(Clone) 30\nwait object Canvas/SpinButton 60\n"
        "tap Canvas/ExitButton\nwait object LoadingCanvas/Confirm(Clone)/ConfirmButton 10\n"
        "tap LoadingCanvas/Confirm(Clone)/ConfirmButton\nwait scene Lobby 60\n"
        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9611 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9611\nwait scene Dizo_FreeGame 60\n"
        "wait object Canvas/DizoLockWilds/Dizo_LockWild(Clone) 30\n"));
    ASSERT_TRUE(dizo_);
    // No spin is tapped after the return, so column 1 can only be in the list because it was
    // restored.
    EXPECT_EQ(dizo_->_lockFrameList, (std::vector<int32_t>{1}));
}

}  // namespace
