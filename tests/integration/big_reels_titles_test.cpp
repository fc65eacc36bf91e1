// DeduzuRE and DerarAdido: scripts/plays/pig-gold-titles.play from the lobby, with the bank prize, the
// jackpot and the gold win counted as the client books them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/big_reels/PigGoldScenes.h"
#include "titles/big_reels/deduzure/DeduzuRE.h"
#include "titles/big_reels/deraradido/DerarAdido.h"

namespace {

using Json = platform::Json;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using namespace SlotModule;

class PigGoldTitlesTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        WatchFreeGameCells();
        const std::string scene = ActiveScene();
        if (scene != hookedScene_) hooked_ = false;
        hookedScene_ = scene;
        if (scene == big_reels::kDeduzuRE)
            if (auto* shown = platform::SceneObject::Find("Canvas/DeduzuRE_SpecialJPPanel/Jp1"))
                if (auto* text = shown->GetComponent<platform::Text>()) roomJackpot_ = text->text();
        // the character: the shine over its pile lit by a coin, its clips' sounds, the money hidden by its
        // level
        if (scene == big_reels::kDeduzuRE) {
            if (auto* shine = engine_->FindComponent<platform::Animator>("Canvas/DeduzuRE_Character/Shine"))
                if (shine->GetCurrentAnimatorStateInfo(0).IsName("Shine_Get")) shineLit_ = true;
            if (auto* voice = engine_->FindComponent<platform::AudioSource>("Canvas/DeduzuRE_Character"))
                characterSounds_ = std::max(characterSounds_, voice->oneShotCount());
            if (auto* money = engine_->FindComponent<platform::Image>("Canvas/DeduzuRE_Character/MoneyPlace/Money"))
                if (money->color().a == 0) moneyHidden_ = true;
        }
        if (hooked_) return;
        if (scene == big_reels::kDeduzuRE) {
            auto* bank = engine_->FindComponent<DeduzuRE_PigBankGamePlayer>("Canvas/DeduzuRE_PigBankGamePlayer");
            auto* bonus = engine_->FindComponent<DeduzuRE_BonusGamePlayer>("Canvas/DeduzuRE_BonusGame");
            if (!bank || !bonus || !DeduzuRE_JackpotProxy::IsExist()) return;
            hooked_ = true;
            bank->OnScorePlayer.AddListener([this](double v) { bankPaid_.push_back(v); });
            bonus->OnScorePlayer.AddListener([this](double v) { jackpotPaid_.push_back(v); });
            bonus->OnScore.AddListener([this](int32_t k) { kinds_.push_back(k); });
            DeduzuRE_JackpotProxy::Instance()->OnPauseRequest.AddListener([this] { ++pauseLists_; });
            auto* coins = engine_->FindComponent<DeduzuRE_PigBankAniPlayer>("Canvas/DeduzuRE_PigBank");
            if (coins) coins->OnGetCoinAudio.AddListener([this] { ++coins_; });
        } else if (scene == big_reels::kDerarAdido && DerarAdidoSpecialPlayer::IsExist()) {
            auto* game = engine_->FindComponent<DerarAdidoSpecialGamePlayer>("Canvas/DerarAdido_NormalGame");
            auto* row = DerarAdidoSpecialPlayer::Instance()->GetComponent<DerarAdidoRowPlayer>();
            if (!game) return;
            hooked_ = true;
            game->_OnScore.AddListener([this](double v) {
                goldPaid_.push_back(v);
                const auto& r = GameProxy::Instance()->SlotModule_Response();
                if (goldPaid_.size() == 1) afterGold_ = r ? r->TotalScore : -1;  // the x3 game's
            });
            game->OnDigit.AddListener([this](int32_t d) {
                if (goldPaid_.empty()) digits_.push_back(d);
            });
            DerarAdidoSpecialPlayer::Instance()->OnNormalStart.AddListener([this](const Response& r) {
                if (goldPaid_.empty()) beforeGold_ = r->TotalScore;
            });
            DerarAdidoSpecialPlayer::Instance()->OnSpStop.AddListener([this](const Response& r) {
                // heard after the scene's steps, the prize check among them, which has booked the lines
                if (goldPaid_.size() == 1 && atStop_ < 0) atStop_ = r->TotalScore - r->CurrentScore;
            });
            if (row)
                row->OnStart.AddListener([this](const Response&) {
                    ++bigReels_;
                    // the big reel comes over the marked reels 1 to 3 while they still spin
                    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
                    for (size_t k = 1; k <= 3 && k < reels.size(); ++k)
                        if (reels[k] && !reels[k]->IsSpin()) bigOverStopped_ = true;
                });
            // the x3 spin's gold reel 1 (code 3) takes the gold strip while it still spins; the gold
            // animations follow this spin's "show_index"
            auto* goldReels = DerarAdidoSpecialPlayer::Instance()->GetComponent<DerarAdidoGoldReelController>();
            DerarAdidoSpecialPlayer::Instance()->OnSpinStop.AddListener([this, goldReels](const Response&) {
                const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
                if (goldStrip_ >= 0 || reels.size() < 2 || !reels[1]) return;
                goldStrip_ = reels[1]->IsSpin() ? reels[1]->ReelIndex() : -2;
                if (goldReels && goldReels->ShowIndexs()) goldShown_ = *goldReels->ShowIndexs();
            });
            if (auto* all = engine_->FindComponent<DerarAdidoSpecialGamePlayer>("Canvas/DerarAdido_AllGoldGame"))
                all->_OnScore.AddListener([this](double v) { allGoldPaid_.push_back(v); });
            DerarAdidoSpecialPlayer::Instance()->OnReelIndex.AddListener([this](int32_t i) { goldReels_.push_back(i); });
            if (auto* check = engine_->FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer"))
                check->OnResponse.AddListener([this](const Response&) { ++spinEnds_; });
        }
    }
    bool hooked_ = false;
    std::string hookedScene_;
    std::vector<double> bankPaid_, jackpotPaid_, goldPaid_, allGoldPaid_;
    std::vector<int32_t> kinds_, digits_, goldReels_;
    int pauseLists_ = 0, coins_ = 0, bigReels_ = 0, spinEnds_ = 0, goldStrip_ = -1;
    bool bigOverStopped_ = false;
    bool shineLit_ = false, moneyHidden_ = false;
    int characterSounds_ = 0;
    std::string roomJackpot_;
    std::vector<int32_t> goldShown_;
    double beforeGold_ = -1, afterGold_ = -1, atStop_ = -1;
};

TEST_F(PigGoldTitlesTest, TheBankTheJackpotAndTheGoldWinAreEachBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayFrom("pig-gold-titles.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9708"));
    ASSERT_EQ(ActiveScene(), "Lobby");
    const Json stand = glix::integration::Control("GET", "/__control/titles/pig_gold?uid=" + uid_, Json());
    EXPECT_GT(coins_, 0);
    EXPECT_TRUE(shineLit_);
    EXPECT_GT(characterSounds_, 0);
    EXPECT_TRUE(moneyHidden_);  // at the pile's first level, and while the character jumps or rolls
    // the bank's prize and the jackpot: each paid once, at the server's amount and kind
    ASSERT_EQ(bankPaid_.size(), 1u);
    EXPECT_DOUBLE_EQ(bankPaid_[0], stand["booked"]["bank"].get<double>());
    ASSERT_EQ(jackpotPaid_.size(), 1u);
    EXPECT_DOUBLE_EQ(jackpotPaid_[0], stand["booked"]["jackpot"].get<double>());
    EXPECT_EQ(kinds_, (std::vector<int32_t>{2}));
    // the win asked for the fresh list once, and the stand-in answered it
    EXPECT_EQ(pauseLists_, 1);
    EXPECT_GE(stand["jpLists"].get<int>(), 1);
    // the jackpots' panel showed the first room's jackpots
    EXPECT_GT(std::atoll(roomJackpot_.c_str()), 0) << roomJackpot_;
    // DerarAdido: the big reel, then the x3, the x4 and the all-gold games, each paid once; the x3 win lands
    // digit by digit from the last and is added once
    EXPECT_EQ(bigReels_, 1);
    EXPECT_FALSE(bigOverStopped_);
    EXPECT_EQ(goldStrip_, 10);
    EXPECT_EQ(goldShown_, (std::vector<int32_t>{0, 1, 1, 1, 0}));
    ASSERT_EQ(goldPaid_.size(), 2u);
    ASSERT_EQ(allGoldPaid_.size(), 1u);
    const double gold = stand["booked"]["gold"].get<double>();
    EXPECT_DOUBLE_EQ(goldPaid_[0] + goldPaid_[1] + allGoldPaid_[0], gold);
    EXPECT_GT(goldPaid_[1], goldPaid_[0]);
    EXPECT_GT(allGoldPaid_[0], goldPaid_[1]);
    EXPECT_DOUBLE_EQ(afterGold_ - beforeGold_, goldPaid_[0]);
    // the spin's lines are booked once on top of the gold win
    EXPECT_DOUBLE_EQ(atStop_, afterGold_);
    // the gold effects: the x3 spin's strip change on reel 1, the all-gold spin's symbol changes on reels 1
    // and 3
    EXPECT_EQ(goldReels_, (std::vector<int32_t>{1, 1, 3}));
    // each of the six main spins' chains ends once (the free games' count below: one free spin a game)
    EXPECT_EQ(spinEnds_, 6);
    std::string landed;
    for (auto it = digits_.rbegin(); it != digits_.rend(); ++it) landed += std::to_string(*it);
    EXPECT_EQ(landed, std::to_string(static_cast<int64_t>(goldPaid_[0])));
    // both titles' free games were played through their free scenes
    EXPECT_EQ(stand["freeSpins"]["9708"].get<int>(), 3);
    EXPECT_EQ(stand["freeSpins"]["9709"].get<int>(), 3);
    // and drew their symbols on their cells, at their start and after their spins
    for (std::string_view title : {big_reels::kDeduzuRE, big_reels::kDerarAdido}) {
        const FreeGameCells& cells = freeGameCells_[std::string(title) + "_FreeGame"];
        EXPECT_GT(cells.frames, 0) << title;
        EXPECT_EQ(cells.blank, 0) << title;
    }
}

// Leaving DeduzuRE and entering it again: the character's level and the bank's come back from the last roll.
TEST_F(PigGoldTitlesTest, TheCharacterAndTheBankComeBackFromTheLastRoll) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string enter =
        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9708 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9708\n"
        "wait scene DeduzuRE 60\n"
        "wait object Canvas/SpinButton 30\n";
    ASSERT_NO_FATAL_FAILURE(PlayLines(enter +
                                      "tap Canvas/SpinButton\n"
                                      "wait gone Canvas/SpinButton 10\n"
                                      "wait object Canvas/SpinButton 60\n"
                                      "tap Canvas/SpinButton\n"
                                      "wait object Canvas/DeduzuRE_BonusGame/Coin0 60\n"
                                      "wait gone Canvas/DeduzuRE_BonusGame/Coin0 90\n"
                                      "wait object Canvas/SpinButton 60\n"
                                      "tap Canvas/ExitButton\n"
                                      "wait object LoadingCanvas/Confirm(Clone)/ConfirmButton 10\n"
                                      "tap LoadingCanvas/Confirm(Clone)/ConfirmButton\n"
                                      "wait scene Lobby 60\n"));
    const Json roll = glix::integration::Control("GET", "/__control/titles/pig_gold?uid=" + uid_, Json())["lastRoll"];
    ASSERT_TRUE(roll.is_object());
    ASSERT_NO_FATAL_FAILURE(PlayLines(enter));
    auto* pig = engine_->FindComponent<DeduzuRE_PigPlayer>("Canvas/DeduzuRE_Character");
    auto* bank = engine_->FindComponent<DeduzuRE_PigBankAniPlayer>("Canvas/DeduzuRE_PigBank");
    ASSERT_TRUE(pig && bank);
    // two spins: the character two levels up, the bank one; a fresh machine would show level 1 for both
    EXPECT_EQ(pig->Status(), roll["gameSpecial"].get<int>() + 1);
    EXPECT_EQ(bank->Status(), roll["extraOutPut"]["moneybox"]["status"].get<int>() + 1);
    EXPECT_GT(pig->Status(), 1);
    EXPECT_GT(bank->Status(), 1);
}

}  // namespace
