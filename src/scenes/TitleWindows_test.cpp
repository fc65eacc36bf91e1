// Every title's free-game scene shows its symbols as its main game does: at its start each window cell
// draws its symbol's picture, the title's own ("Symbol_<title>_<name>"). (DeduzuRE's free game asks its
// jackpots of the server as it starts, which a test without the stand-in cannot answer; the integration
// test of its play checks its cells.)
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Sprite.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "scenes/Scenes.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/big_reels/varezerodi/VarezErodiPlayers.h"

namespace {

struct TitleWindowCase {
    const char* scene;
    const char* symbols;  // the prefix of its symbols' pictures
};

class TitleWindowsTest : public platform::testing::EngineFixture,
                         public ::testing::WithParamInterface<TitleWindowCase> {};

TEST_P(TitleWindowsTest, EveryWindowCellDrawsTheTitlesOwnSymbolAtTheStart) {
    scenes::RegisterAll();
    ASSERT_NE(LoadScene(GetParam().scene), nullptr);
    Step(3);
    ASSERT_TRUE(SlotsMachine::IsExist());
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    ASSERT_FALSE(window.empty());
    const std::string prefix = GetParam().symbols;
    int blank = 0;
    for (auto* view : window) {
        auto* image = view->GetComponent<platform::Image>();
        if (!image || !image->sprite() || !image->enabled()) {
            ++blank;
            continue;
        }
        EXPECT_EQ(image->sprite()->name().rfind(prefix, 0), 0u) << image->sprite()->name();
    }
    EXPECT_EQ(blank, 0) << "of " << window.size() << " cells";
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleWindowsTest,
    ::testing::Values(TitleWindowCase{"SampleFreeGame", "Symbol_9001_"},
                      TitleWindowCase{"VazoZezoZezovi", "Symbol_VazoZezoZezovi_"},
                      TitleWindowCase{"VazoZezoZezovi_FreeGame", "Symbol_VazoZezoZezovi_"},
                      TitleWindowCase{"ZazIvurez", "Symbol_ZazIvurez_"},
                      TitleWindowCase{"ZazIvurez_FreeGame", "Symbol_ZazIvurez_"},
                      TitleWindowCase{"RIraVedaz", "Symbol_RIraVedaz_"},
                      TitleWindowCase{"RIraVedaz_FreeGame", "Symbol_RIraVedaz_"},
                      TitleWindowCase{"ZarezudOR", "Symbol_ZarezudOR_"},
                      TitleWindowCase{"ZarezudOR_FreeGame", "Symbol_ZarezudOR_"},
                      TitleWindowCase{"DidoVuRir_FreeGame", "Symbol_DidoVuRir_"},
                      TitleWindowCase{"DezUdur_FreeGame", "Symbol_DezUdur_"},
                      TitleWindowCase{"DaduvoRerozIdar_FreeGame", "Symbol_DaduvoRerozIdar_"},
                      TitleWindowCase{"Dizo_FreeGame", "Symbol_Dizo_"},
                      TitleWindowCase{"RevedoZidid_FreeGame", "Symbol_RevedoZidid_"},
                      TitleWindowCase{"DareZuduza_FreeGame", "Symbol_DareZuduza_"},
                      TitleWindowCase{"DerarAdido_FreeGame", "Symbol_DerarAdido_"},
                      TitleWindowCase{"RerovOriz_FreeGame", "Symbol_RerovOriz_"},
                      TitleWindowCase{"VarezErodi_FreeGame", "Symbol_VarezErodi_"}),
    [](const ::testing::TestParamInfo<TitleWindowCase>& info) { return std::string(info.param.scene); });

// VarezErodi's big reel starts from the stop of its source reel, a machine reel: its own strips reach every
// stop of the machine's (the stand-in stops a strip anywhere on it; a big strip shorter than the machine's
// left the big reel unturned, with an error, on a sixth of the multi-kind parties).
class VarezErodiBigReelStrips : public platform::testing::EngineFixture {};

TEST_F(VarezErodiBigReelStrips, ReachEveryStopOfTheMachinesStrips) {
    scenes::RegisterAll();
    ASSERT_NE(LoadScene("VarezErodi"), nullptr);
    Step(3);
    ASSERT_TRUE(SlotsMachine::IsExist() && VarezErodi_BigReelPlayer::IsExist());
    const auto& machine = SlotsMachine::Instance()->SlotModule_SlotMachineParameter();
    const auto& big = VarezErodi_BigReelPlayer::Instance()->BigReelSlotMachineParameter;
    ASSERT_TRUE(machine && big);
    for (SlotModule::SlotType type : {SlotModule::SlotType::MainGame, SlotModule::SlotType::FreeGame}) {
        const auto& strips = machine->StripsOf(type);
        ASSERT_FALSE(strips.empty());
        for (size_t index = 0; index < strips.size(); ++index) {
            for (size_t mode = 0; mode < strips[index]._SlotModule_ReelRankMode.size(); ++mode) {
                const auto* own = SlotModule::FindStrip(strips, static_cast<int32_t>(index), static_cast<int32_t>(mode));
                const auto* bigStrip = SlotModule::FindStrip(big->StripsOf(type), static_cast<int32_t>(index),
                                                             static_cast<int32_t>(mode));
                ASSERT_TRUE(own && bigStrip) << index << "/" << mode;
                EXPECT_GE(bigStrip->size(), own->size()) << index << "/" << mode;
            }
        }
    }
}

}  // namespace
