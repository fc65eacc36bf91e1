// DadirOruved, Zidoriz and VuzudOrirudo: scripts/plays/wild-fire-titles.play from the lobby, with the
// titles' features counted as the client plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/big_reels/VuzudOrirudo/VuzudOrirudoPlayers.h"
#include "titles/big_reels/WildFireScenes.h"
#include "titles/big_reels/Zidoriz/ZidorizPlayers.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_BonusGame.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_RankChange.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_WildPlayers.h"
#include "titles/hold_spin/DadirOruvedScene.h"

namespace {

using Json = platform::Json;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

class WildFireTitlesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scene != hookedScene_) hooked_ = false;
        hookedScene_ = scene;
        if (hooked_) return;
        if (scene == kDadirOruvedScene) {
            auto* features = engine_->Find("DadirOruvedFeatures");
            if (!features) return;
            hooked_ = true;
            auto* check = features->GetComponent<DadirOruved_SpecialPlayerCheck>();
            check->_OnPlayWildSymbol.AddListener([this](const Response&) { dadir_.push_back("symbols"); });
            check->_OnPlayWildReel.AddListener([this](const Response&) {
                dadir_.push_back(DadirOruved_SpecialPlayerData::Instance()->PlayWildReelIsContinuous() ? "block" : "reels");
            });
            check->_CheckPlayWildSymbolEnd.AddListener([this](const Response&) { dadir_.push_back("listen"); });
            // a column filled by dropped wilds is announced by its top cell; once the drops are done its
            // cell overlays are closed under the reel's picture, a lone dropped wild keeps its overlay
            auto* give = features->GetComponent<DadirOruved_GiveWildSymbolPlayer>();
            give->_OnEffectStartAfter.AddListener([this](int32_t order) { filledColumns_.push_back(order); });
            give->_OnStop.AddListener([this](const Response&) {
                if (!overlays_.empty()) return;  // the first spin's drops
                for (const auto& image : DadirOruved_SpecialPlayerData::Instance()->ListSymbolImage)
                    overlays_.push_back(image && image->enabled() ? 1 : 0);
            });
            // the bonus symbols leave their cells as their items fly out, and are back after the bonus
            auto* bonus = features->GetComponent<DadirOruved_BonusGamePlayer>();
            bonus->_OnStartBgBackground.AddListener([this](const Response&) { bonusCellsShown_ = ShownCells(); });
            bonus->_OnStop.AddListener([this](const Response&) { afterBonusShown_ = ShownCells(); });
            features->GetComponent<DadirOruved_RankChangeEffectPlayer>()->_OnStop.AddListener(
                [this](const Response&) { dadir_.push_back("rank"); });
            features->GetComponent<DadirOruved_BonusGamePlayer>()->_OnStop.AddListener([this](const Response& r) {
                dadir_.push_back("bonus");
                bonusScore_ = r ? r->CurrentScore : -1;
            });
        } else if (scene == big_reels::kZidoriz) {
            auto* give = engine_->FindComponent<ZidorizGiveWildSymbolPlayer>("Canvas/ZidorizGiveWildSymbolPlayer");
            if (!give) return;
            hooked_ = true;
            give->_OnStop.AddListener([this](const Response& r) {
                // reel-major: the centres 4 and 11, their wings 1, 7 and 14, and the lone wing 0
                for (int cell : {4, 11, 1, 7, 14, 0})
                    zidorizWilds_.push_back(r->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank ==
                                            SlotModule::SlotModule_SymbolRank::WildAll);
            });
        } else if (scene == big_reels::kVuzudOrirudo && VuzudOrirudoSpecialPlayer::IsExist()) {
            hooked_ = true;
            auto* special = VuzudOrirudoSpecialPlayer::Instance();
            special->_OnOnceAudio.AddListener([this] { burns_.push_back("short"); });
            special->_OnSpAudio.AddListener([this] { burns_.push_back("long"); });
        }
    }
    // the window cells (vertical order) whose symbol is shown
    static std::vector<int> ShownCells() {
        std::vector<int> shown;
        const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
        for (size_t i = 0; i < window.size(); ++i)
            if (window[i] && window[i]->transform()->localScale().sqrMagnitude() > 0.5f) shown.push_back(static_cast<int>(i));
        return shown;
    }
    bool hooked_ = false;
    std::vector<int32_t> filledColumns_;
    std::vector<int> overlays_, bonusCellsShown_, afterBonusShown_;
    std::string hookedScene_;
    std::vector<std::string> dadir_, burns_;
    std::vector<int> zidorizWilds_;
    double bonusScore_ = -1;
};

TEST_F(WildFireTitlesTest, EachTitlePlaysItsFeaturesAndTheBonusIsBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("wild-fire-titles.play", "tap LobbyCanvas/HallButton"));
    ASSERT_EQ(ActiveScene(), "Lobby");
    // the wild symbols; the block of wild reels and its listen; both (the block of reels 0 to 2), in either
    // order, with one listen after them; the rank change; the bonus
    ASSERT_EQ(dadir_.size(), 8u) << ::testing::PrintToString(dadir_);
    EXPECT_EQ(dadir_[0], "symbols");
    EXPECT_EQ((std::vector<std::string>(dadir_.begin() + 1, dadir_.begin() + 3)), (std::vector<std::string>{"block", "listen"}));
    EXPECT_EQ(dadir_[5], "listen");
    EXPECT_EQ(dadir_[6], "rank");
    EXPECT_EQ(dadir_[7], "bonus");
    // the first spin drops wilds on the whole of reel 4 and one on cell 7
    EXPECT_EQ(filledColumns_, (std::vector<int32_t>{4}));
    ASSERT_EQ(overlays_.size(), 15u);
    EXPECT_EQ(overlays_[7], 1);
    EXPECT_EQ((std::vector<int>(overlays_.begin() + 12, overlays_.end())), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(afterBonusShown_.size(), 15u) << ::testing::PrintToString(afterBonusShown_);
    EXPECT_LT(bonusCellsShown_.size(), 15u) << ::testing::PrintToString(bonusCellsShown_);
    const Json bonus = glix::integration::Control("GET", "/__control/titles/wild_fire?uid=" + uid_ + "&gameId=9711", Json());
    EXPECT_TRUE(bonus["bonus"].is_null());
    EXPECT_GT(bonus["booked"].get<double>(), 0);
    EXPECT_GE(bonusScore_, bonus["booked"].get<double>());
    // the centres and the wings beside them; the wing beside no centre stays as it is
    EXPECT_EQ(zidorizWilds_, (std::vector<int>{1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(burns_, (std::vector<std::string>{"long", "short"}));
}

// A player who leaves DadirOruved while its pick bonus waits for his pick finds the bonus again on his
// return, rebuilt from the main window the server reports, and it is paid once.
TEST_F(WildFireTitlesTest, ALeftPickBonusIsRebuiltOnReturnAndPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    std::string spins;
    // a tap while a big win still shows skips the show instead of spinning: each spin waits for its end
    for (int i = 0; i < 4; ++i)
        spins += "tap Canvas/SpinButton\nwait gone Canvas/SpinButton 10\nwait object Canvas/SpinButton 60\n"
                 "wait gone Canvas/EffectRoot/BigWinEffect(Clone) 60\n";
    const std::string items = "Canvas/DadirOruvedBonusBackground/BonusItems/";
    ASSERT_NO_FATAL_FAILURE(PlayLines(
        "tap LobbyCanvas/HallButton\nwait object LobbyCanvas/LobbyHallPanel/Hall1 30\ntap LobbyCanvas/LobbyHallPanel/Hall1\n"
        "wait gone LobbyCanvas/LobbyHallPanel 30\nwait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9711 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9711\nwait scene DadirOruved 60\nwait object Canvas/SpinButton 30\n" +
        spins + "tap Canvas/SpinButton\nwait object " + items + "BonusItem1 60\n"
        "tap Canvas/ExitButton\nwait object LoadingCanvas/Confirm(Clone)/ConfirmButton 10\n"
        "tap LoadingCanvas/Confirm(Clone)/ConfirmButton\nwait scene Lobby 60\n"
        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9711 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9711\nwait scene DadirOruved 60\n"
        "wait object " + items + "BonusItem2 60\ntap " + items + "BonusItem2\n"
        "wait gone Canvas/DadirOruvedBonusBackground 30\nwait object Canvas/SpinButton 60\n"));
    const Json stand = glix::integration::Control("GET", "/__control/titles/wild_fire?uid=" + uid_ + "&gameId=9711", Json());
    EXPECT_TRUE(stand["bonus"].is_null());
    EXPECT_GT(stand["booked"].get<double>(), 0);
    // the bonus of the return: one stop, after the first entry's bonus never ended
    EXPECT_EQ(std::count(dadir_.begin(), dadir_.end(), "bonus"), 1);
}

}  // namespace
