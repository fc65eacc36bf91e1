// The sample machine's other win shows against the stand-in: an attachment jackpot queued on 9001 plays
// its cells' hit effects and its card, is collected by the player and credited once (the client's credit
// stays the server's), while the level bar follows the server's experience; a free game that pays a line
// of five symbols shows the "5 OF A KIND" card of the entire-line player.
#include <gtest/gtest.h>

#include <string>

#include "DevServer.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/ui/Text.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/flow/attach/SlotModule_AttachPlayer.h"
#include "slot/present/effects/ProgressBarManager.h"

namespace {

using glix::integration::Control;
using platform::Json;

// Keeps what EveryFrame has seen in members that stay set, so a test can still assert on a hit
// effect or a card after it has left the scene. The tests step the engine until a condition holds
// and then read these members.
class WinShowsTest : public glix::integration::LobbyClientTest {
  protected:
    void EveryFrame() override {
        if (engine_->Find("Canvas/EffectRoot/Hit_Jackpot(Clone)")) jackpotHit_ = true;
        // Text counts only while the title is active and non-empty, so a hidden or unfilled card
        // leaves fiveCard_ empty.
        if (auto* title = engine_->FindComponent<platform::Text>("Canvas/FiveOfKind(Clone)/Card/Title"))
            if (title->sceneObject()->activeInHierarchy() && !title->text().empty()) fiveCard_ = title->text();
    }
    // A missing object counts as not shown, so waiting for !Shown(path) ends whether the object
    // was removed or only deactivated.
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    Json Game() const { return Control("GET", "/__control/game?uid=" + uid_, Json()); }
    // Gold and chip are summed, so the check holds whichever of the two the bet or the win moves.
    static double ServerCredit(const Json& balance) {
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }

    bool jackpotHit_ = false;
    std::string fiveCard_;
};

TEST_F(WinShowsTest, AnAttachmentJackpotShowsItsCardAndIsCreditedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    // Read after the first spin has settled, so only the jackpot spin's bet and win lie between
    // this figure and the later one.
    const double before = ServerCredit(Game()["balance"]);
    // Above the signed 32-bit maximum of 2,147,483,647, so a score or credit narrowed to int on
    // the way would not match.
    constexpr int64_t kWin = 3'000'000'000;
    const Json queued =
        Control("POST", "/__control/game/answers",
                Json{{"uid", uid_},
                     {"answers", {{{"lines", 0}, {"jackpot", {{"type", 2}, {"win", kWin}, {"cells", {0, 7, 14}}}}}}}});
    ASSERT_TRUE(queued.value("ok", false)) << queued.dump();
    int jackpots = 0;
    auto* attach = engine_->FindComponent<SlotModule::SlotModule_AttachPlayer>("WinShows/AttachPlayer");
    ASSERT_TRUE(attach);
    // Counts calls instead of setting a flag, so a second score event for the same jackpot fails
    // the check for exactly one.
    attach->_JackpotScoreEvent.AddListener(attach, [&](const Jackpot& j) {
        ++jackpots;
        EXPECT_EQ(j.gameId, "9001");
    });

    std::string why;
    // A non-empty why also ends the wait for the collect button, so a jackpot that is passed over
    // fails at once with these details instead of running out the time.
    attach->_OnPass.AddListener(attach, [&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
        // a pass names what the player read
        why = "passed: score " + std::to_string(r->JackpotPayResult.Score) + " type " +
              std::to_string(attach->_ServerPlatformBackend ? attach->_ServerPlatformBackend->JpType() : -1) +
              " index " + std::to_string(r->DllIndex) + " entries " + std::to_string(r->SCRIPT_DATA_ST.size()) +
              " positions " + std::to_string(r->JackpotPayResult.Position.size());
    });
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    const std::string collect = "Canvas/EffectRoot/GameJackpotEffect(Clone)/Card/CollectButton";
    ASSERT_TRUE(StepUntil([&] { return Shown(collect) || !why.empty(); }));
    ASSERT_TRUE(why.empty()) << why;
    EXPECT_TRUE(jackpotHit_);
    auto* score = engine_->FindComponent<platform::Text>("Canvas/EffectRoot/GameJackpotEffect(Clone)/Card/Score");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text(), "3,000,000,000");
    ASSERT_TRUE(Tap(collect));
    // The card must be gone as well as the reels still, since the reels may already stand still
    // while it waits to be collected.
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown() && !Shown(collect); }));
    EXPECT_EQ(jackpots, 1);

    const Json game = Game();
    const double bet = game["spins"].back()["body"]["bet"].get<double>();
    // With 10,000 before and a bet of 100, the server must hold 3,000,009,900; a second credit
    // would give 6,000,009,900.
    EXPECT_DOUBLE_EQ(ServerCredit(game["balance"]), before - bet + static_cast<double>(kWin));
    // The target is the snapshot just checked, and the client may take some frames to reach it.
    ASSERT_TRUE(StepUntil([&] {
        return PlayerProxy::Instance()->PlayerScoreCredit() == ServerCredit(game["balance"]);
    })) << PlayerProxy::Instance()->PlayerScoreCredit();

    // the level bar holds the server's experience of the level
    auto* bar = engine_->FindComponent<ProgressBarManager>("Canvas/InfoBar/LevelBar");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(StepUntil([&] { return !bar->IsPlaying(); }));
    EXPECT_GT(bar->MaxValue(), 0);
    EXPECT_GT(bar->CurrentValue(), 0);
}

TEST_F(WinShowsTest, AFreeGameLineOfFiveShowsTheFiveOfAKindCard) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    const Json set =
        Control("POST", "/__control/game/sample_free", Json{{"uid", uid_}, {"feature", 1}, {"fiveLine", 3}});
    ASSERT_TRUE(set.value("ok", false)) << set.dump();
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleFreeGame"; })) << ActiveScene();
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/Choice/Item1"); }));
    ASSERT_TRUE(Tap("Canvas/Choice/Item1"));
    // Waits on the recorded text, not on the card itself, so a card that has already closed still
    // counts.
    ASSERT_TRUE(StepUntil([&] { return !fiveCard_.empty(); }, std::chrono::seconds(100))) << engine_->DumpTree();
    EXPECT_EQ(fiveCard_, "5 OF A KIND");
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleMainGame" && ReelsStill() && SpinButtonShown(); },
                          std::chrono::seconds(150)));
}

}  // namespace
