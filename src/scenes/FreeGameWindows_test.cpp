// Every title's free-game scene shows its symbols as its main game does: at its start each window cell
// draws its symbol's picture. (DeduzuRE's free game asks its jackpots of the server as it starts, which
// a test without the stand-in cannot answer; the integration test of its play checks its cells.)
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "scenes/Scenes.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace {

class FreeGameWindowsTest : public platform::testing::EngineFixture,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(FreeGameWindowsTest, EveryWindowCellDrawsItsSymbolAtTheStart) {
    scenes::RegisterAll();
    ASSERT_NE(LoadScene(GetParam()), nullptr);
    Step(3);
    ASSERT_TRUE(SlotsMachine::IsExist());
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    ASSERT_FALSE(window.empty());
    int blank = 0;
    for (auto* view : window) {
        auto* image = view->GetComponent<platform::Image>();
        if (!image || !image->sprite() || !image->enabled()) ++blank;
    }
    EXPECT_EQ(blank, 0) << "of " << window.size() << " cells";
}

INSTANTIATE_TEST_SUITE_P(Titles, FreeGameWindowsTest,
                         ::testing::Values("SampleFreeGame", "VazoZezoZezovi_FreeGame",
                                           "DidoVuRir_FreeGame", "DezUdur_FreeGame", "DaduvoRerozIdar_FreeGame",
                                           "ZarezudOR_FreeGame", "Dizo_FreeGame", "RevedoZidid_FreeGame",
                                           "DareZuduza_FreeGame", "DerarAdido_FreeGame", "RerovOriz_FreeGame",
                                           "VarezErodi_FreeGame"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
