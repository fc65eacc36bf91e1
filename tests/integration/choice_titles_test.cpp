// The choose-your-free-game titles against the stand-in: a guest enters DEDIDAZU (VazoZezoZezovi) from
// its lobby tile and spins a won free game; the choice screen follows, the third button sends its choice
// with the free game's first spin ("selectItem" / "selectType" 3) and plays its five free spins with the
// chosen wild kept in "DedidazuData"; the first free spin wins a further choice, so the series ends back
// on the choice screen, whose first button plays three free spins and goes back to the main game. A
// free spin's win above 32 bits reaches the free game's total whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "boot/CheckCountryCode.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/SharedInformationProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/SceneChangeKit.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/dedidazu/ChoiceSelectFinish.h"
#include "titles/choice_rows/dedidazu/ChoiceWildTexture.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUFeatureGamePlayer.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUStore.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Store.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class ChoiceTitlesTest : public glix::integration::LobbyClientTest {
  protected:
    void EveryFrame() override { Watch(); }
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    // What the free game's results showed, frame by frame.
    void Watch() {
        if (!GameProxy::IsExist()) return;
        if (const auto& free = GameProxy::Instance()->SlotModule_FreeGameResponse())
            bestFreeTotal_ = std::max(bestFreeTotal_, free->TotalScore);
    }

    // Where the client is, for a failed wait: its scene, the spin button, the reels, the last result and
    // the feature player.
    std::string Where(const std::string& title) const {
        std::string s = "scene " + ActiveScene() + ", spin button " + (SpinButtonShown() ? "shown" : "away") +
                        ", reels " + (ReelsStill() ? "still" : "spinning");
        if (GameProxy::IsExist())
            if (const auto& r = GameProxy::Instance()->SlotModule_Response())
                s += ", result: " + std::to_string(r->FeatureGameResult.size()) + " features, " +
                     std::to_string(r->LinePayResults.size()) + " line wins, entry " + std::to_string(r->DllIndex) +
                     " of " + std::to_string(r->SCRIPT_DATA_ST.size()) +
                     (r->IsInFeatureGamePlayerState ? ", feature player done" : "");
        if (auto* f = engine_->FindComponent<SlotModule::DEDIDAZUFeatureGamePlayer>(title + "Title/FeatureGamePlayer"))
            s += std::string(", feature player ") + (f->_Coroutine ? "playing" : "idle");
        return s;
    }

    Json Spins() const { return glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["spins"]; }
    static int32_t StoredWild() {
        auto d = PlayerPrefsUtility::LoadData<SlotModule::DedidazuData>("DedidazuData");
        return d ? d->WildIndex : -1;
    }

    // Plays the title from its tile to the end of its second free game.
    void PlayTitle(const std::string& title, const std::string& gameId, const std::string& choiceKey,
                   const std::function<int32_t()>& hitTimes) {
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        const Json set = glix::integration::Control(
            "POST", "/__control/titles/choice",
            Json{{"uid", uid_}, {"gameId", gameId}, {"feature", 1}, {"extraChoices", 1}, {"freeWin", 3000000000LL}});
        ASSERT_TRUE(set.value("ok", false)) << set.dump();
        const std::string root = std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout + "/" +
                                 scenes::kLobbyGameEntranceRoot + "/";
        ASSERT_TRUE(StepUntil([&] { return Shown(root + gameId); }));
        ASSERT_TRUE(Tap(root + gameId));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), title) << RpcRequester::_SaveData.errorMsg;
        ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/SpinButton") && ReelsStill(); }));
        EXPECT_TRUE(Shown("Canvas/ExitButton"));

        // the spin wins the free game: its symbols, then the choice screen
        ASSERT_TRUE(Tap("Canvas/SpinButton"));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title + "_Select"; })) << Where(title);
        ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
        EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->FeatureGameResult.at(0).FeatureID, 1);
        ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ChoicePanel/Button2"); }));
        ASSERT_TRUE(Tap("Canvas/ChoicePanel/Button2"));
        // the chosen button plays its "Select" effect; the free game opens at that effect's end
        {
            platform::Ref<platform::Animator> chosen =
                engine_->FindComponent<platform::Animator>("Canvas/ChoicePanel/Button2");
            platform::Ref<SlotModule::ChoiceSelectFinish> finish =
                engine_->FindComponent<SlotModule::ChoiceSelectFinish>("Canvas/SelectFinish");
            ASSERT_TRUE(chosen && finish);
            const float tapped = platform::Time::time();
            ASSERT_TRUE(StepUntil([&] { return platform::Time::time() - tapped > 0.8f; }));
            EXPECT_TRUE(chosen && chosen->GetCurrentAnimatorStateInfo(0).IsName("Select"));
            EXPECT_TRUE(finish && finish->First);
            EXPECT_EQ(ActiveScene(), title + "_Select");
            ASSERT_TRUE(StepUntil([&] { return !finish || !finish->First; }));
            EXPECT_GE(platform::Time::time() - tapped, 1.1f);  // the effect's 1.2 s, less the frame it began in
        }
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title + "_FreeGame"; }));
        EXPECT_EQ(StoredWild(), 3);
        EXPECT_EQ(GameProxy::Instance()->SlotModule_Response()->FeatureGameResult.at(0).PlayTimes, 5);
        // the series' five spins are announced over the counter for the series' pause, then go
        const std::string announcement = "Canvas/" + title + "_AddTimes(Clone)/Caption";
        auto announced = [&] {
            auto* caption = engine_->FindComponent<platform::Text>(announcement);
            return caption && caption->sceneObject()->activeInHierarchy() ? caption->text() : std::string();
        };
        ASSERT_TRUE(StepUntil([&] { return !announced().empty(); })) << Where(title);
        EXPECT_EQ(announced(), "+5 FREE SPINS");
        EXPECT_TRUE(StepUntil([&] { return announced().empty(); }));

        // five free spins; the first won a further choice, so the series ends on the choice screen
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title + "_Select"; }, std::chrono::seconds(180)))
            << Where(title);
        EXPECT_EQ(hitTimes(), 0);  // the owed choice is being made now
        EXPECT_GE(bestFreeTotal_, 3000000000.0);
        ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ChoicePanel/Button0"); }));
        ASSERT_TRUE(Tap("Canvas/ChoicePanel/Button0"));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title + "_FreeGame"; }));
        EXPECT_EQ(StoredWild(), 1);
        // three free spins, then the main game again
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == title; }, std::chrono::seconds(180))) << Where(title);
        EXPECT_EQ(GameProxy::Instance()->FreeGameTotalCount(), 0);

        // the bodies: one main-game spin, then 5 + 3 free spins whose first ones carried the choices
        std::vector<Json> free;
        int main = 0;
        for (const auto& s : Spins()) {
            if (s["body"].value("gameId", "") != gameId) continue;
            if (s["body"].value("clientGameType", "") == "fg") {
                free.push_back(s["body"]);
            } else {
                ++main;
            }
        }
        EXPECT_EQ(main, 1);
        ASSERT_EQ(free.size(), 8u);
        std::vector<int> choices;
        for (size_t i = 0; i < free.size(); ++i) {
            if (free[i].contains(choiceKey))
                choices.push_back(static_cast<int>(i * 10 + free[i][choiceKey].get<int>()));
        }
        EXPECT_EQ(choices, (std::vector<int>{3, 51}));  // spin 0 with choice 3, spin 5 with choice 1
        const Json state =
            glix::integration::Control("GET", "/__control/titles/choice?uid=" + uid_ + "&gameId=" + gameId, Json());
        EXPECT_EQ(state["pending"], 0);
        EXPECT_TRUE(state["series"].is_null());
    }

    double bestFreeTotal_ = 0;
};

// A won feature opens the choice screen whatever the spin's window pays: after a first spin (whose
// window the stand-in draws to pay, so the feature's is drawn at random), and on a window with no line win.
struct ChoiceFeatureWindow {
    const char* title;
    const char* gameId;
    bool spinFirst;  // a normal spin before the feature's
    int lines;       // the feature spin's paying lines; -1: the default draw
};

void PrintTo(const ChoiceFeatureWindow& c, std::ostream* os) {
    *os << c.title << (c.spinFirst ? " after a spin" : "") << " lines " << c.lines;
}

class ChoiceFeatureWindowTest : public ChoiceTitlesTest, public ::testing::WithParamInterface<ChoiceFeatureWindow> {};

TEST_P(ChoiceFeatureWindowTest, AWonFeatureOpensTheChoiceScreen) {
    const ChoiceFeatureWindow& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(c.gameId, c.title));
    if (c.spinFirst) ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_EQ(ActiveScene(), c.title) << Where(c.title);
    if (c.lines >= 0)
        ASSERT_TRUE(glix::integration::Control("POST", "/__control/game/answers",
                                               Json{{"uid", uid_}, {"answers", Json::array({Json{{"lines", c.lines}}})}})
                        .value("ok", false));
    ASSERT_TRUE(glix::integration::Control("POST", "/__control/titles/choice",
                                           Json{{"uid", uid_}, {"gameId", c.gameId}, {"feature", 1}})
                    .value("ok", false));
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == std::string(c.title) + "_Select"; })) << Where(c.title);
    const auto& r = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->FeatureGameResult.at(0).FeatureID, 1);
    if (c.lines >= 0) EXPECT_EQ(r->LinePayResults.size(), static_cast<size_t>(c.lines));
}

INSTANTIATE_TEST_SUITE_P(Windows, ChoiceFeatureWindowTest,
                         ::testing::Values(ChoiceFeatureWindow{"DEDIDAZU", "9201", true, -1},
                                           ChoiceFeatureWindow{"VazoZezoZezovi", "9202", true, -1},
                                           ChoiceFeatureWindow{"DEDIDAZU", "9201", false, 0},
                                           ChoiceFeatureWindow{"VazoZezoZezovi", "9202", false, 0}),
                         [](const auto& info) {
                             return std::string(info.param.title) + (info.param.spinFirst ? "AfterASpin" : "") +
                                    (info.param.lines == 0 ? "NoLineWin" : "");
                         });

TEST_F(ChoiceTitlesTest, DEDIDAZUChoosesTwoFreeGamesAndComesBackToTheMainGame) {
    PlayTitle("DEDIDAZU", "9201", "selectItem", [] { return SlotModule::DEDIDAZUStore::HitTimes; });
}

TEST_F(ChoiceTitlesTest, VazoZezoZezoviChoosesTwoFreeGameKindsAndComesBackToTheMainGame) {
    PlayTitle("VazoZezoZezovi", "9202", "selectType", [] { return SlotModule::VazoZezoZezovi_Store::HitTimes; });
}

}  // namespace
