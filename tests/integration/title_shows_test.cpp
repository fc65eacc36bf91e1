// The titles' own win shows against the stand-in. Rideru Zezedov: an all-plate win (kind 2) plays every
// cell's win effect, names its kind on the banner with the prize and books the prize once the banner has
// gone; a big win (a line paying 25 times the bet) plays the title's win player and its big-win panel;
// the balance is the stand-in's after each. DEDIDAZU and VazoZezoZezovi: the won feature's main spin
// listens to the reels after its two scatters; the first free spin of the third free game lands the
// chosen wild with its multiplier (5) and its two added free spins, so the series plays seven spins, and
// the balance is the stand-in's at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUPayPlayers.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUReelListen.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUWildShows.h"
#include "titles/choice_rows/dragon_jackpot/DJPHighScore.h"
#include "titles/choice_rows/dragon_jackpot/DJPKindOfKind.h"
#include "titles/choice_rows/dragon_jackpot/DJPWinPlayer.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Shows.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SmallParts.h"

namespace {

using glix::integration::Control;
using platform::Json;

class TitleShowsTest : public glix::integration::LobbyClientTest {
  protected:
    void EveryFrame() override {
        if (!watch_) return;
        watch_();
    }
    double Credit() const {
        const Json balance = Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    double LastBet() const {
        const Json spins = Control("GET", "/__control/game?uid=" + uid_, Json())["spins"];
        return spins.empty() ? 0.0 : spins.back()["body"].value("bet", 0.0);
    }
    void Answer(const Json& answer) {
        const Json set = Control("POST", "/__control/game/answers", Json{{"uid", uid_}, {"answers", {answer}}});
        ASSERT_TRUE(set.value("ok", false)) << set.dump();
    }
    // Taps spin and steps until the chain has ended and the button is back.
    void SpinToTheEnd() {
        int ended = 0;
        auto* check = engine_->FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer");
        ASSERT_NE(check, nullptr);
        check->OnResponse.AddListener([&ended](const auto&) { ++ended; });
        ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSlotTitleSpinButton)));
        ASSERT_TRUE(StepUntil([&] { return ended > 0 && ReelsStill() && SpinButtonShown(); }));
        check->OnResponse.RemoveAllListeners();
    }
    // The sprite name on child `child` of an active object named `name` under `layer`; empty when none.
    std::string ShownPicture(const std::string& layer, const std::string& name, int child) const {
        platform::SceneObject* root = engine_->Find(layer);
        if (!root) return {};
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            platform::Transform* t = root->transform()->GetChild(i);
            // a pooled copy's name begins with its template's
            if (t->sceneObject()->name().rfind(name, 0) != 0 || !t->sceneObject()->activeInHierarchy() ||
                t->childCount() <= child)
                continue;
            auto* image = t->GetChild(child)->sceneObject()->GetComponent<platform::Image>();
            if (image && image->sprite()) return image->sprite()->name();
        }
        return {};
    }

    std::function<void()> watch_;
};

TEST_F(TitleShowsTest, RideruZezedovShowsItsAllPlateBannerAndItsBigWinAtTheStandInsTotals) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9211", "RideruZezedov"));
    auto* kind = engine_->FindComponent<DJPKindOfKindPayResultPlayer>("DJPKindOfKindPayResultPlayer");
    auto* control = engine_->FindComponent<DJPKindOfKindEffectControl>("DJPKindOfKindEffectControl");
    auto* win = engine_->FindComponent<DJPWinPlayer>("DJPWinPlayer");
    auto* big = engine_->FindComponent<DJPHighScoreEffectPlayer>("DJPHighScoreEffectPlayer");
    ASSERT_TRUE(kind && control && win && big);
    EXPECT_NE(engine_->Find("Textureoverride"), nullptr);
    EXPECT_NE(engine_->Find("CheckAllword"), nullptr);
    EXPECT_EQ(engine_->Find("Canvas/Players/HighScoreEffectPlayer"), nullptr);  // the title's own replaced it

    // the all-plate win: the banner shows the prize, the prize is booked once it has gone
    int banners = 0, bigWins = 0, winShows = 0;
    std::string bannerText;
    control->_OnEffectDespawn.AddListener([&banners] { ++banners; });
    big->_Stop.AddListener([&bigWins] { ++bigWins; });
    win->_OnStart.AddListener([&winShows](const auto&) { ++winShows; });
    watch_ = [&] {
        platform::SceneObject* root = engine_->Find("Canvas/DJPKindOfKindEffect");
        if (!root) return;
        for (auto* banner : root->GetComponentsInChildren<DJPKindOfKindEffect>())
            if (banner->SourceText && !banner->SourceText->text().empty()) bannerText = banner->SourceText->text();
    };
    ASSERT_NO_FATAL_FAILURE(Answer(Json{{"lines", 0}, {"allPlate", {{"type", 2}, {"win", 350}}}}));
    const double before = Credit();
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    const double bet = LastBet();
    ASSERT_GT(bet, 0);
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(bannerText, "350");
    // the prize counted up beside the banner
    auto* tally = engine_->FindComponent<platform::Text>("Canvas/DJPKindWin");
    ASSERT_NE(tally, nullptr);
    EXPECT_TRUE(StepUntil([&] { return tally->text() == "350"; }));
    EXPECT_EQ(winShows, 0);
    ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, 350);
    EXPECT_DOUBLE_EQ(Credit(), before - bet + 350);
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == Credit(); }));

    // a line paying 25 times the bet: the title's win player and its big-win panel
    const auto lineWin = static_cast<int64_t>(25 * bet);
    ASSERT_NO_FATAL_FAILURE(Answer(Json{{"lines", 1}, {"lineWin", lineWin}}));

    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    EXPECT_EQ(winShows, 1);
    // the score shows the big win after the chain's end
    ASSERT_TRUE(StepUntil([&] { return bigWins > 0; }));
    EXPECT_EQ(bigWins, 1);
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->TotalScore, static_cast<double>(lineWin));
    EXPECT_DOUBLE_EQ(Credit(), before - 2 * bet + 350 + static_cast<double>(lineWin));
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == Credit(); }));
    watch_ = nullptr;
}

struct ChoiceShowsCase {
    const char* title;
    const char* gameId;
};

class ChoiceShowsTest : public TitleShowsTest, public ::testing::WithParamInterface<ChoiceShowsCase> {};

TEST_P(ChoiceShowsTest, TheChosenWildShowsItsMultiplierAndAddsItsFreeSpins) {
    const ChoiceShowsCase& c = GetParam();
    const std::string t = c.title;
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(c.gameId, t));
    auto* listen = engine_->FindComponent<SlotModule::DEDIDAZUReelListenPlayer>("SlotFlow/SpinPlayer");
    ASSERT_NE(listen, nullptr);
    EXPECT_NE(engine_->FindComponent<SlotModule::DEDIDAZULinePayResultsPlayer>("DEDIDAZULinePayResultsPlayer"),
              nullptr);
    EXPECT_NE(engine_->FindComponent<SlotModule::DEDIDAZUWinPlayer>("DEDIDAZUWinPlayer"), nullptr);
    EXPECT_NE(engine_->FindComponent<SlotModule::DEDIDAZUHighScoreEffectPlayer>("DEDIDAZUHighScoreEffectPlayer"),
              nullptr);
    std::vector<int32_t> listened;
    listen->_ReelListenPlay.AddListener([&listened](int32_t reel) { listened.push_back(reel); });
    const Json set = Control("POST", "/__control/titles/choice",
                             Json{{"uid", uid_}, {"gameId", c.gameId}, {"feature", 1}, {"wildGift", 2}});
    ASSERT_TRUE(set.value("ok", false)) << set.dump();

    // VazoZezoZezovi's pause: the spin's two scatters and the one on its last reel hold the pay back
    double stopped = -1, paused = -1, paid = -1;
    bool waits = false;
    if (t == "VazoZezoZezovi") {
        auto* spin = engine_->FindComponent<SpinPlayer>("SlotFlow/SpinPlayer");
        auto* pause = engine_->FindComponent<SlotModule::VazoZezoZezovi_WaitSec>("SlotFlow/SpinPlayer");
        auto* check = engine_->FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer");
        ASSERT_TRUE(spin && pause && check);
        spin->_OnStop.AddListener([&stopped, &waits, pause](const auto& r) {
            stopped = platform::Time::time();
            waits = r && pause->Waits(*r);
        });
        pause->_OnStop.AddListener([&paused] { paused = platform::Time::time(); });
        check->OnResponse.AddListener([&paid](const auto&) {
            if (paid < 0) paid = platform::Time::time();
        });
    }
    // the won feature's spin: two scatters by the third reel, so reels 2 to 4 listen (a later one may have
    // come to rest by itself while an earlier one listened)
    std::vector<bool> decided;
    listen->_ReelListenPlay.AddListener([&decided, listen](int32_t) {
        if (decided.empty()) decided = listen->CurrentListenReels();
    });
    ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSlotTitleSpinButton)));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == t + "_Select"; }));
    EXPECT_EQ(decided, (std::vector<bool>{false, false, true, true, true}));
    ASSERT_FALSE(listened.empty());
    EXPECT_EQ(listened.front(), 2);
    if (t == "VazoZezoZezovi") {
        // the pay comes after the pause when the stop shows the scatter on the last reel (the stand-in's
        // window is drawn, so not every run does), else at once
        ASSERT_GE(stopped, 0);
        EXPECT_GE(paid, stopped);
        if (waits) {
            EXPECT_GE(paused, stopped + 0.49);
            EXPECT_GE(paid, paused);
        } else {
            EXPECT_LT(paused, 0);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/ChoicePanel/Button2") != nullptr; }));
    ASSERT_TRUE(Tap("Canvas/ChoicePanel/Button2"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == t + "_FreeGame"; }));

    // the first free spin lands the wild: its multiplier 5 (the third wild's) and two more spins
    std::set<std::string> pictures, flown;
    bool landed = false;
    // VazoZezoZezovi's multiplier effect shows the chosen (third) wild while it plays, and hides it at its stop
    platform::Ref<platform::SceneObject> multiCopy;  // the copy seen showing the chosen wild in this show
    int chosenShown = 0, chosenHiddenAtStop = 0, multiStops = 0;
    auto chosenWild = [](const platform::Ref<platform::SceneObject>& copy) -> platform::SceneObject* {
        if (!copy || copy->transform()->childCount() < 1) return nullptr;
        platform::Transform* wilds = copy->transform()->GetChild(0);
        return wilds->childCount() > 2 ? wilds->GetChild(2)->sceneObject() : nullptr;
    };
    if (auto* multi = engine_->FindComponent<SlotModule::VazoZezoZezovi_WildMultiShow>("WildMultiShow")) {
        multi->_OnStop.AddListener([&](const auto&) {
            ++multiStops;
            if (multiCopy) ++chosenShown;
            if (auto* w = chosenWild(multiCopy); w && !w->activeSelf()) ++chosenHiddenAtStop;
            multiCopy = nullptr;  // a later show may take the same copy from the pool
        });
    }
    watch_ = [&] {
        if (platform::SceneObject* layer = engine_->Find("Canvas/" + t + "WinEffects")) {
            for (int i = 0; i < layer->transform()->childCount(); ++i) {
                platform::SceneObject* o = layer->transform()->GetChild(i)->sceneObject();
                if (o->name().rfind(t + "_WildMulti", 0) != 0 || !o->activeInHierarchy()) continue;
                if (auto* w = chosenWild(o); w && w->activeSelf()) multiCopy = o;
            }
        }
        // VazoZezoZezovi's multiplier number flying to the free games' win
        if (auto* number = engine_->FindComponent<platform::Text>("Canvas/WildMultiFly/WildMultiNumber")) {
            if (number->sceneObject()->activeInHierarchy()) {
                flown.insert(number->text());
            } else if (!flown.empty()) {
                landed = true;  // hidden again at the flight's end
            }
        }
        const std::string layer = "Canvas/" + t + "WinEffects";
        for (const char* effect : {"_WildMulti", "_WildFreeSpin"}) {
            std::string shown = ShownPicture(layer, t + effect, 2);
            if (!shown.empty()) pictures.insert(shown);
        }
    };
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == t; }, std::chrono::seconds(240)));
    watch_ = nullptr;
    std::string seen;
    for (const auto& p : pictures) seen += p + " ";
    EXPECT_TRUE(pictures.count(t + "_Multi5")) << seen;
    EXPECT_TRUE(pictures.count(t + "_AddSpins2")) << seen;
    if (t == "VazoZezoZezovi") {
        EXPECT_EQ(flown, (std::set<std::string>{"x5"}));
        EXPECT_FALSE(engine_->LoggedError("flight did not arrive"));
        EXPECT_TRUE(landed);
        EXPECT_GE(multiStops, 1);
        EXPECT_EQ(chosenShown, multiStops);
        EXPECT_EQ(chosenHiddenAtStop, multiStops);
    }
    int free = 0;
    const Json spins = Control("GET", "/__control/game?uid=" + uid_, Json())["spins"];
    for (const auto& s : spins)
        if (s["body"].value("gameId", "") == c.gameId && s["body"].value("clientGameType", "") == "fg") ++free;
    EXPECT_EQ(free, 7);  // the third free game's five and the wild's two
    EXPECT_EQ(GameProxy::Instance()->FreeGameTotalCount(), 0);
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->PlayerScoreCredit() == Credit(); }));
}

INSTANTIATE_TEST_SUITE_P(Titles, ChoiceShowsTest,
                         ::testing::Values(ChoiceShowsCase{"DEDIDAZU", "9201"},
                                           ChoiceShowsCase{"VazoZezoZezovi", "9202"}),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
