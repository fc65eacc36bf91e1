// The title screens read at their start: the layout check finds nothing on them (their own columns,
// boards and reels beside the machine's buttons, not over them), and the machine's frame stays inside
// the screen between the spin button and the exit button however many rows its window has; each has its
// bet and the buttons that change it.
#include "app/LayoutCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/GlyphRaster.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/score/HighScoreEffectPlayer.h"

namespace {

class TitleLayoutTest : public platform::testing::EngineFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleLayoutTest, TheTitleReadsAtItsStartAndItsFrameFitsTheScreen) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    scenes::RegisterAll();
    ASSERT_NE(LoadScene(GetParam()), nullptr);
    Step(3);
    for (const std::string& fault : LayoutCheck::Faults(GetParam())) ADD_FAILURE() << fault;

    ASSERT_TRUE(SlotsMachine::IsExist());
    // every title's bet: its text and its plus, minus and maximum-bet buttons on the control panel
    for (const char* part : {"Canvas/ControlPanel/Bet", "Canvas/ControlPanel/BetPlus", "Canvas/ControlPanel/BetMinus",
                             "Canvas/ControlPanel/MaxBet"})
        EXPECT_NE(platform::SceneObject::Find(part), nullptr) << GetParam() << ": " << part;
    const auto* frame = platform::RectTransform::Of(SlotsMachine::Instance()->sceneObject());
    ASSERT_NE(frame, nullptr);
    const auto box = platform::CanvasRenderer::ScreenBoxOf(*frame);
    // between the spin button's top and the exit button's foot, 720 high: y from 120 to 598 up
    EXPECT_GE(box[1], 120) << GetParam();
    EXPECT_LE(box[3], 598) << GetParam();
    EXPECT_GE(box[0], 0);
    EXPECT_LE(box[2], platform::Screen::width());
}

// The archer, the two boards of six and five rows, the Keno board and a classic title. (The hold-and-spin
// titles leave for the exit room without the stand-in's entry: the layout check of their play covers them.)
INSTANTIATE_TEST_SUITE_P(Titles, TitleLayoutTest,
                         ::testing::Values("RIraVedaz", "DaduvoRerozIdar", "RevizUre", "KenoShowExtra", "Rovuzizi"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Two bonus scenes as they start: the tower's floors, lights and texts and the card board read beside the
// machine's buttons, and no box of the board's positions reaches into the lobby button's (the check looks
// at a button's middle; the first position ran over its corner).
class BonusLayoutTest : public platform::testing::EngineFixture {};

TEST_F(BonusLayoutTest, TheBonusScenesReadAndTheCardBoardLeavesTheLobbyButtonWhole) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    scenes::RegisterAll();
    for (const char* scene : {"ReverAdevu_BonusGame", "ZarezudOR_BonusGame"}) {
        ASSERT_NE(LoadScene(scene), nullptr) << scene;
        Step(3);
        for (const std::string& fault : LayoutCheck::Faults(scene)) ADD_FAILURE() << fault;
    }
    const auto* exit = platform::RectTransform::Of(Find("Canvas/ExitButton"));
    ASSERT_NE(exit, nullptr);
    const auto button = platform::CanvasRenderer::ScreenBoxOf(*exit);
    for (int p = 0; p < 5; ++p) {
        const std::string path = "Canvas/ZuzuvoZidov/Board/Position" + std::to_string(p);
        const auto* position = platform::RectTransform::Of(Find(path));
        ASSERT_NE(position, nullptr) << p;
        const auto box = platform::CanvasRenderer::ScreenBoxOf(*position);
        const bool apart = box[2] <= button[0] || button[2] <= box[0] || box[3] <= button[1] || button[3] <= box[1];
        EXPECT_TRUE(apart) << p;
    }
}

// What the check finds, as failures.
void TitleLayoutExpectReads(const std::string& scene) {
    for (const std::string& fault : LayoutCheck::Faults(scene)) ADD_FAILURE() << fault;
}

// Two pick bonuses as they start: the door bonus's heads name their multipliers under them and its doors'
// captions stand on plates of their own, and the basket bonus's wolf and pot leave the title's side
// buttons and the baskets whole.
TEST_F(BonusLayoutTest, TheDoorAndBasketBonusesReadWithTheirPicturesClearOfTheButtons) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    scenes::RegisterAll();
    for (const char* scene : {"Dezur_BonusGame", "DezUdur_BonusGameA"}) {
        ASSERT_NE(LoadScene(scene), nullptr) << scene;
        // past the entry's cover
        Advance(2.0);
        TitleLayoutExpectReads(scene);
    }
}

// Keno after a draw, as the big win counts: balls landed in both rows, a missed pick greyed on the board,
// the draw's buttons shut, and the big win's panel over the board, which hides the balls whole rather than
// half.
TEST_F(BonusLayoutTest, KenoReadsAfterADrawWithItsBigWinCountingOverTheBoard) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    scenes::RegisterAll();
    ASSERT_NE(LoadScene("KenoShowExtra"), nullptr);
    Advance(2.0);
    for (const std::string row : {"WhiteBallRow", "YellowBallRow"})
        for (int i = 0; i < 2; ++i) {
            platform::SceneObject* ball = Find("Canvas/" + row + "/Ball" + std::to_string(i));
            ASSERT_NE(ball, nullptr) << row << i;
            ball->SetActive(true);
            for (platform::Text* t : ball->GetComponentsInChildren<platform::Text>(true)) t->setText(i ? "38" : "7");
        }
    platform::SceneObject* missed = Find("Canvas/KenoBoard/Ball38/NormalNoHit");
    ASSERT_NE(missed, nullptr);
    missed->SetActive(true);
    for (const char* name : {"KenoStartButton", "KenoAutoButton", "KenoClearButton"}) {
        auto* button = FindComponent<platform::Button>(std::string("Canvas/") + name);
        ASSERT_NE(button, nullptr) << name;
        button->setInteractable(false);
    }
    auto* bigWin = FindComponent<SlotModule::HighScoreEffectPlayer>("Canvas/Players/HighScoreEffectPlayer");
    ASSERT_NE(bigWin, nullptr);
    bigWin->Play(600, false);
    Step(3);
    ASSERT_NE(Find("Canvas/EffectRoot/BigWinEffect(Clone)"), nullptr);
    TitleLayoutExpectReads("KenoShowExtra");
}

}  // namespace
