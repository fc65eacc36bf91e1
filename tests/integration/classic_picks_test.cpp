// VadavIrav's bonuses against the stand-in: scripts/plays/classic-picks.play from the lobby. The second
// spin wins the pick; the pick scene takes the picked item's prizes (2, 5 and 10 times the line bet, then
// the exit), its clock counting down two per round, books them once and the title comes back showing the
// server's balance. The title spins on after each bonus: its third spin opens the click-select bonus, which
// sends one "game.spin" with the first pick and pays its picks by their items, its fourth the lane bonus,
// which sends the lane and pays its chosen lane; both book what the server paid. Classic1001 spins again
// after its first spin. VadavIrav shows its wins with the Casino steps, each spin's announced prizes adding
// up to what its win step books; its tenth spin gives a symbol whose second pass pays the given middle line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "DevServer.h"
#include "app/ScriptPlayer.h"
#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/bonus/BonusSlotMachineBackend.h"
#include "classic_slot/bonus/ChoiceControl.h"
#include "classic_slot/bonus/ChoiceManager.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/results/ChangeFaceDataPlayer.h"
#include "classic_slot/results/ClassicFreeGames.h"
#include "classic_slot/results/GiveSymbolPlayers.h"
#include "classic_slot/results/PairSymbolRankPlayer.h"
#include "classic_slot/titles/CasinoPlayers.h"
#include "classic_slot/titles/ClassicPickWinPlayers.h"
#include "classic_slot/titles/ClassicTitleScenes.h"
#include "classic_slot/titles/FeatureGameSceneChangeEffect.h"
#include "classic_slot/titles/VadavIravWinPlayer.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

using platform::Json;

// The spins each title scene answered, and the pick, click-select and lane bonuses' players, hooked while
// each scene is up.
class ClassicPicksTest : public glix::integration::ClassicTitleClientTest {
  protected:
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scene == hooked_) return;
        if (scene == classic_titles::kVadavIrav || scene == classic_titles::kClassic1001) {
            if (!SlotsMachine::IsExist()) return;
            hooked_ = scene;
            SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([this, scene](const auto&) { ++spins_[scene]; });
            const std::string flow = classic_titles::kClassicFlow;
            if (auto* run = engine_->FindComponent<Classic::FreeGameController>(flow + "/FreeGameController")) {
                run->_OnAddTimes.AddListener([this](float n) {
                    freeAdded_.push_back(static_cast<int>(n));
                    // the scene's announcement of them, played as they are added
                    auto* caption = engine_->FindComponent<platform::Text>("Canvas/FreeGameAddTimes(Clone)/Caption");
                    announced_.push_back(caption && caption->sceneObject()->activeInHierarchy() ? caption->text() : "");
                });
                run->_OnFinish.AddListener([this](const std::shared_ptr<SlotsResponse>&) { ++freeEnds_; });
            }
            if (auto* score = engine_->FindComponent<Classic::FreeGameScorePlayer>(flow + "/FreeGameScorePlayer"))
                score->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>& r) {
                    // each free spin: the client's sum of its wins against the server's settled total
                    freeShown_.push_back(r->CurrentScore);
                    freeSettled_.push_back(r->ServerTotalScore);
                    freeCollected_ = GameProxy::Instance()->Response().CurrentScore;
                });
            if (auto* jackpot = engine_->FindComponent<Classic::JackpotPlayer>(flow + "/JackpotPlayer")) {
                for (HighScoreAutoEvent* e : {&jackpot->_OnJackpot4, &jackpot->_OnJackpot5})
                    e->AddListener([this](double v, bool) { jackpots_.push_back(v); });
                jackpot->_OnJackpotEvent.AddListener([this](const Jackpot& j) { jackpotGames_.push_back(j.gameId); });
            }
            if (auto* faces = engine_->FindComponent<ChangeFaceDataPlayer>(flow + "/ChangeFaceDataPlayer"))
                faces->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>& r) {
                    // the changed cells show the new symbol, in the window and in the response
                    const auto window = SlotsMachine::Instance()->GetWindowSymbols();
                    for (int32_t cell : *r->ChangeFaceData->Indices) {
                        changed_.push_back(window[static_cast<size_t>(cell)]->Rank() == r->ChangeFaceData->WinItem &&
                                           (*r->WindowSymbolAndAttachementRanks)[static_cast<size_t>(cell)].Rank ==
                                               r->ChangeFaceData->WinItem);
                    }
                    faceSecondSpin_ = r->HasSecondState(SecondProcessState::Spin);
                });
            if (auto* casino = engine_->FindComponent<CasinoWinPlayer>(flow + "/CasinoLines")) {
                casino->_gettingPrize.AddListener([this](double v) { casinoAnnounced_ += v; });
                casino->_gettingPrizeAudio.AddListener([this](const std::shared_ptr<platform::AudioClip>& clip) {
                    if (clip) casinoSounds_.insert(clip->name());
                });
                casino->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>& r) {
                    double prizes = 0;
                    for (const auto& l : r->LinePayResults.value_or(std::vector<LinePayResult>{})) prizes += l.PayPrize.Prize;
                    for (const auto& x : r->ScatterPayResults.value_or(std::vector<ScatterPayResult>{})) prizes += x.PayPrize.Prize;
                    casinoWins_.push_back({casinoAnnounced_, prizes, r->CurrentScore, r->ServerTotalScore});
                    casinoAnnounced_ = 0;
                });
            }
            if (auto* pay = engine_->FindComponent<CasinoPayResultsPlayer>(flow + "/CasinoLines"))
                pay->_OnAudio.AddListener([this](const std::shared_ptr<platform::AudioClip>& clip) {
                    if (clip) casinoSounds_.insert(clip->name());
                });
            if (auto* ranks = engine_->FindComponent<ChangeRankToOthers>(flow + "/ChangeRankToOthers"))
                ranks->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>&) { ++rankChanges_; });
            if (auto* given = engine_->FindComponent<GiveSymbolWinPlayer>(flow + "/GiveSymbolWinPlayer"))
                given->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>& r) {
                    givenSymbol_ = r->GiveSymbolData->GiveSymbol;
                    givenWindow_.clear();
                    for (const auto& cell : *r->WindowSymbolAndAttachementRanks) givenWindow_.push_back(cell.Rank);
                    givenLines_ = r->LinePayResults.value_or(std::vector<LinePayResult>{});
                    givenShown_ = r->CurrentScore;
                    givenSettled_ = r->ServerTotalScore;
                    givenSecond_ = static_cast<int32_t>(r->SecondState());
                });
            if (auto* banner = engine_->FindComponent<FeatureGameSceneChangeEffect>("Canvas/FreeGameBanner")) {
                banner->_OnEffectStop.AddListener([this] { ++bannerHandOvers_; });
                banner->_Text.AddListener([this](double v) {
                    const auto& core = GameProxy::Instance()->SlotModule_Response();
                    bannerScores_.push_back({v, core ? core->CurrentScore : -1, core ? core->TotalScore : -1,
                                             core && core->IsInFeatureGamePlayerState,
                                             GameProxy::Instance()->Response().CurrentScore});
                });
            }
            if (auto* pairs = engine_->FindComponent<PairSymbolRankPlayer>(flow + "/PairSymbolRankPlayer"))
                pairs->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>& r) {
                    const auto& window = *r->WindowSymbolAndAttachementRanks;
                    for (size_t cell = 0; cell < window.size(); ++cell)
                        if (window[cell].Rank == SymbolRank::Seven) pairCells_.push_back(static_cast<int32_t>(cell));
                    pairLefts_ = *r->BoyGirlIndices;
                });
            if (auto* choice = engine_->FindComponent<ChoiceManager>(flow)) {
                choice->_OnFreeGameTotalCount.AddListener([this](int32_t n) { choiceTotal_ = n; });
                choice->_OnSymbol.AddListener([this](const auto& sprite) { choiceSymbol_ = sprite ? sprite->name() : ""; });
                for (auto& item : choice->ChoiceItems)
                    item->_OnStart.AddListener([this] { ++choiceShows_; });
            }
            if (engine_->FindComponent<platform::Text>("Canvas/FreeGameCount"))
                GameProxy::Instance()->_OnFreeGameCurrentCount.AddListener([this](int32_t n) { freeLeft_.push_back(n); });
        } else if (scene == classic_titles::kVadavIravBonusGame) {
            auto* player = engine_->FindComponent<VadavIravWinPlayer>("PickFlow/VadavIravWinPlayer");
            auto* clock = engine_->FindComponent<VadavIravTimerController>("Canvas/Clock0");
            if (!player || !clock) return;
            hooked_ = scene;
            player->_OnWinPrize.AddListener([this, clock](double v) {
                paid_.push_back(v);
                faces_.push_back(clock->ShownFace());
                pickEffects_.push_back(ShownUnder("Canvas/Item0/EffectRoot"));
            });
            player->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>&) {
                ++stops_;
                pickEffects_.push_back(ShownUnder("Canvas/Item0/EffectRoot"));
                for (const char* item : {"Canvas/Item0", "Canvas/Item1", "Canvas/Item2"})
                    if (auto* a = engine_->FindComponent<platform::Animator>(item))
                        itemLooks_.push_back(a->GetCurrentAnimatorStateInfo(0).IsName("Open")     ? "Open"
                                             : a->GetCurrentAnimatorStateInfo(0).IsName("Opened") ? "Open"
                                             : a->GetCurrentAnimatorStateInfo(0).IsName("Shown")  ? "Other"
                                             : a->GetCurrentAnimatorStateInfo(0).IsName("Other")  ? "Other"
                                                                                                  : "Idle");
            });
        } else if (scene == classic_titles::kVadovAdiziClickSelect || scene == classic_titles::kVarurIzoruLanes) {
            auto* backend = engine_->FindComponent<BonusSlotMachineBackend>("BonusGameNewProxy");
            if (!backend) return;
            hooked_ = scene;
            backend->_gettedRequest.AddListener([this, scene](const auto&) { ++choices_[scene]; });
            if (auto* board = engine_->FindComponent<ChoiceControl>("Canvas/Board")) {
                platform::Ref<ChoiceControl> boardRef = board;
                // the amounts the pooled prize effects show over the picked positions
                board->_OnResult.AddListener([this, boardRef](int32_t) {
                    if (!boardRef) return;
                    for (ChoiceObjectEffect* e : boardRef->GetComponentsInChildren<ChoiceObjectEffect>())
                        if (auto* t = e->sceneObject()->transform()->Find("Strip/Score"))
                            if (auto* text = t->sceneObject()->GetComponent<platform::Text>())
                                shownPrizes_.insert(text->text());
                });
            }
            if (auto* shortcut = engine_->FindComponent<VadovAdiziShortCut>("PickFlow"))
                shortcut->_OnGoto.AddListener([this](const std::string& s) { gotos_.push_back(s); });
            if (auto* pick = engine_->FindComponent<VadovAdiziWinPlayer>("PickFlow/VadovAdiziWinPlayer")) {
                pick->_OnScore.AddListener([this](double v) { picks_.push_back(v); });
                // the total under "TOTAL WIN" as each prize is announced
                auto total = [this](double) {
                    auto* t = engine_->FindComponent<platform::Text>("Canvas/PickWin");
                    shownTotals_.push_back(t ? t->text() : "");
                };
                pick->_OnWinPrize.AddListener(total);
                pick->_OnBigWinPrize.AddListener(total);
                pick->_OnStop.AddListener([this](const std::shared_ptr<SlotsResponse>&) {
                    if (auto* p = BonusGameNewProxy::Instance())
                        if (const auto* d = p->GetBonusGameData<ClickSelectBonusGameData>()) clickWin_ = d->bgWin;
                });
            }
            if (auto* lanes = engine_->FindComponent<VarurIzoruWinPlayer>("PickFlow/VarurIzoruWinPlayer")) {
                lanes->_OnWinPrize.AddListener([this](double v) {
                    lanes_.push_back(v);
                    if (auto* p = BonusGameNewProxy::Instance())
                        if (const auto* d = p->GetBonusGameData<PerformanceBonusGameData>()) lanesWin_ = d->win;
                });
            }
        } else {
            hooked_ = scene;
        }
    }

    std::string hooked_;
    std::map<std::string, int> spins_, choices_;
    std::vector<double> paid_, picks_, lanes_;
    std::vector<int32_t> faces_;
    std::set<std::string> shownPrizes_;
    std::vector<std::string> shownTotals_;
    std::vector<int> freeAdded_;
    std::vector<std::string> announced_;
    std::vector<double> jackpots_;
    std::vector<bool> changed_;
    std::vector<int32_t> pairCells_, pairLefts_;
    bool faceSecondSpin_ = true;
    std::vector<std::string> jackpotGames_;
    std::vector<int32_t> freeLeft_;
    std::vector<double> freeShown_, freeSettled_;
    double freeCollected_ = 0;
    int freeEnds_ = 0, choiceTotal_ = 0, choiceShows_ = 0;
    std::string choiceSymbol_;
    std::vector<std::string> gotos_;
    int stops_ = 0;
    double clickWin_ = 0, lanesWin_ = 0;
    struct CasinoWin {
        double announced, prizes, shown, settled;
    };
    std::vector<CasinoWin> casinoWins_;
    double casinoAnnounced_ = 0;
    std::set<std::string> casinoSounds_;
    // the names of the active objects under `path`, joined
    std::string ShownUnder(const std::string& path) {
        std::string names;
        if (auto* root = engine_->FindComponent<platform::Transform>(path))
            for (int c = 0; c < root->childCount(); ++c)
                if (root->GetChild(c)->sceneObject()->activeSelf())
                    names += (names.empty() ? "" : " ") + root->GetChild(c)->sceneObject()->name();
        return names;
    }
    std::vector<std::string> pickEffects_, itemLooks_;
    int rankChanges_ = 0, bannerHandOvers_ = 0;
    struct BannerScore {
        double shown, coreCurrent, coreTotal;
        bool coreFeature;
        double classicCurrent;
    };
    std::vector<BannerScore> bannerScores_;
    SymbolRank givenSymbol_{};
    std::vector<SymbolRank> givenWindow_;
    std::vector<LinePayResult> givenLines_;
    double givenShown_ = -1, givenSettled_ = -2;
    int32_t givenSecond_ = -1;
};

TEST_F(ClassicPicksTest, VadavIravSpinsOnAfterEachBonusWhosePrizesAreBookedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const double start = ServerCredit();
    // the test's guest is in the lobby already: the play goes on from the title's tile
    ASSERT_NO_FATAL_FAILURE(
        PlayFrom("classic-picks.play", "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1002"));
    ASSERT_EQ(ActiveScene(), classic_titles::kVadavIrav);
    // two spins, then one after the pick, one after the click-select bonus, one after the lanes, and the
    // fifteen free games that one won, the two jackpot spins, the changed faces', the pairs' and the given
    // symbol's spins
    EXPECT_EQ(spins_[classic_titles::kVadavIrav], 25);

    // the pick: three prize rounds at 2, 5 and 10 line bets, once each, and one end
    const double bet = GameProxy::Instance()->Response().Bet;
    ASSERT_GT(bet, 0);
    ASSERT_EQ(paid_.size(), 3u);
    EXPECT_GT(paid_[0], 0);
    EXPECT_EQ(paid_[1] * 2, paid_[0] * 5);
    EXPECT_EQ(paid_[2], paid_[0] * 5);
    EXPECT_EQ(stops_, 1);
    // the picked clock (four rounds: 8 counts on 20 faces) lowers two faces a round
    EXPECT_EQ(faces_, (std::vector<int32_t>{14, 16, 18}));
    // each prize shows its kind's effect over the picked item as it is paid; the character's farewell ends
    // the pick; the picked item opened, the others showed the others' look
    EXPECT_EQ(pickEffects_, (std::vector<std::string>{"VadavIrav_Prize0(Clone)", "VadavIrav_Prize1(Clone)",
                                                      "VadavIrav_Prize2(Clone)", "VadavIrav_JackFinish(Clone)"}));
    EXPECT_EQ(itemLooks_, (std::vector<std::string>{"Open", "Other", "Other"}));

    // one choice per bonus
    EXPECT_EQ(choices_[classic_titles::kVadovAdiziClickSelect], 1);
    EXPECT_EQ(choices_[classic_titles::kVarurIzoruLanes], 1);
    // four picks: two prizes of 3 and 5 bets, the jackpot of 50 line bets, the exit of nothing (the pick's
    // first prize is 2 line bets)
    const double lineBet = paid_[0] / 2;
    ASSERT_EQ(picks_.size(), 4u);
    EXPECT_EQ(picks_[0], 3 * bet);
    EXPECT_EQ(picks_[1], 5 * bet);
    EXPECT_EQ(picks_[2], 50 * lineBet);
    EXPECT_EQ(picks_[3], 0);
    EXPECT_EQ(picks_[0] + picks_[1] + picks_[2], clickWin_);
    // the two prize items showed their amounts over their positions; the bonus's short cut led back
    EXPECT_EQ(shownPrizes_, (std::set<std::string>{platform::Format("{0:N0}", 3 * bet),
                                                   platform::Format("{0:N0}", 5 * bet)}));
    // the total win counts each prize as it is announced: 3, then 8 bets, then the jackpot on them, the
    // exit adding nothing
    const std::string eight = platform::Format("{0:N0}", 8 * bet);
    const std::string all = platform::Format("{0:N0}", 8 * bet + 50 * lineBet);
    EXPECT_EQ(shownTotals_, (std::vector<std::string>{platform::Format("{0:N0}", 3 * bet), eight, all, all}));
    EXPECT_EQ(gotos_, (std::vector<std::string>{classic_titles::kVadavIrav}));
    // the chosen lane: 35 cells at a line bet each, times 2, what the server paid
    ASSERT_EQ(lanes_.size(), 1u);
    EXPECT_EQ(lanes_[0], lanesWin_);
    EXPECT_EQ(lanes_[0], 70 * lineBet);

    // the free games: the choice showed the ten games won and the scatter symbol on the picked item (all
    // three items played their effects); ten, then five more on the third free game; fifteen free spins
    // scored at the server's totals and collected by the main result; one end
    EXPECT_EQ(choiceTotal_, 10);
    EXPECT_EQ(choiceSymbol_, "FreeSymbolA");
    EXPECT_EQ(choiceShows_, 3);
    EXPECT_EQ(freeAdded_, (std::vector<int>{10, 5}));
    EXPECT_EQ(announced_, (std::vector<std::string>{"+10 FREE GAMES", "+5 FREE GAMES"}));
    ASSERT_EQ(freeSettled_.size(), 15u);
    EXPECT_EQ(freeShown_, freeSettled_);
    double settled = 0;
    for (double v : freeSettled_) settled += v;
    EXPECT_GT(settled, 0);
    EXPECT_GE(freeCollected_, settled);
    EXPECT_EQ(freeEnds_, 1);
    ASSERT_FALSE(freeLeft_.empty());
    EXPECT_EQ(freeLeft_.back(), 0);

    // five jackpot symbols credit the platform's jackpot of 1000 line bets; three credit nothing, their
    // record handed on without a game
    EXPECT_EQ(jackpots_, (std::vector<double>{1000 * lineBet}));
    EXPECT_EQ(jackpotGames_, (std::vector<std::string>{"Platform", ""}));

    // every bounded wait of the steps ended by itself (the picture reels reported their start and landing)
    for (const auto& e : engine_->errors()) EXPECT_EQ(e.find("no end after"), std::string::npos) << e;
    // the eighth spin's three changed faces, their second-pass spin done
    EXPECT_EQ(changed_, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(faceSecondSpin_);

    // the ninth spin's pairs (left cells 3, 8 and 12 of a window of three rows, reel by reel): both halves
    // of the first two and the left one of the last, whose partner lies past the window, are sevens
    EXPECT_EQ(pairLefts_, (std::vector<int32_t>{3, 8, 12}));
    for (int32_t cell : {3, 6, 8, 11, 12})
        EXPECT_NE(std::find(pairCells_.begin(), pairCells_.end(), cell), pairCells_.end()) << cell;

    // every spin's wins were shown by the Casino win step: its announced prizes are the spin's line and
    // scatter prizes, which it booked; a plain winning spin booked the server's win
    ASSERT_EQ(casinoWins_.size(), 25u);
    bool server = false;
    for (const auto& w : casinoWins_) {
        EXPECT_EQ(w.announced, w.prizes);
        EXPECT_EQ(w.shown, w.prizes);
        if (w.prizes > 0 && w.shown == w.settled) server = true;
    }
    EXPECT_TRUE(server);
    // the Casino sounds: the pay step's by the win against the bet, the win step's prize sound
    EXPECT_TRUE(casinoSounds_.count("CasinoWin") || casinoSounds_.count("CasinoWinTwice") ||
                casinoSounds_.count("CasinoWinFive") || casinoSounds_.count("CasinoWinTen"));
    EXPECT_TRUE(casinoSounds_.count("CasinoPrize") || casinoSounds_.count("CasinoPrizeBig"));
    EXPECT_GT(rankChanges_, 0);
    // the free games' banner handed control in and out by its animation's states
    EXPECT_EQ(bannerHandOvers_, 2);
    // on this machine of the slot core the banner shows the core's score, the way in only while the core
    // is in its feature game (it is not here: the way in shows none, not the classic response's)
    ASSERT_FALSE(bannerScores_.empty());
    for (const auto& b : bannerScores_) {
        EXPECT_EQ(b.shown, b.coreCurrent) << "classic " << b.classicCurrent;
        EXPECT_FALSE(b.coreFeature);
    }
    EXPECT_EQ(bannerScores_.size(), 1u);  // the way out's
    // the tenth spin's given symbol: the middle row re-skinned to it, its middle line paying its five
    // (20 line bets), the spin booking the server's win, its second pass done
    ASSERT_EQ(givenWindow_.size(), 15u);
    for (size_t cell = 1; cell < givenWindow_.size(); cell += 3) EXPECT_EQ(givenWindow_[cell], givenSymbol_) << cell;
    ASSERT_EQ(givenLines_.size(), 1u);
    EXPECT_EQ(givenLines_[0].LineIndex, 1);
    EXPECT_EQ(givenLines_[0].PayPrize.Count, 5);
    EXPECT_EQ(givenLines_[0].PayPrize.Prize, 20 * lineBet);
    EXPECT_EQ(givenShown_, givenSettled_);
    EXPECT_EQ(givenSecond_, 0);

    const double credit = ServerCredit();
    EXPECT_GT(credit, start);
    // the balance counts up to the server's after the last free game
    EXPECT_TRUE(StepUntil([&] { return ShownBalance() == credit; }, std::chrono::seconds(30)))
        << ShownBalance() << " shown, " << credit << " on the server";
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(ClassicPicksTest, AFreeGameThatCouldNotBePlayedIsAskedForAgainAndTheRunPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // the player's next VadavIrav spin is its fifth, which wins the free games; the first two free games
    // asked for fail
    glix::integration::Control("POST", "/__control/titles/classic", Json{{"uid", uid_}, {"gameId", "1002"}, {"spins", 4}, {"failFree", 2}});
    ASSERT_NO_FATAL_FAILURE(PlayLines(
        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1002 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1002\n"
        "wait scene VadavIrav 60\n"
        "wait object Canvas/SpinButton 30\n"
        "tap Canvas/SpinButton\n"
        "wait object Canvas/FreeGameChoice 60\n"
        "tap Canvas/FreeGameChoice/Item0\n"
        "wait object Canvas/FreeGameCount 30\n"
        "wait gone Canvas/FreeGameCount 300\n"
        "wait object Canvas/SpinButton 60\n"));
    EXPECT_EQ(freeAdded_, (std::vector<int>{10, 5}));
    EXPECT_EQ(freeSettled_.size(), 15u);
    EXPECT_EQ(freeEnds_, 1);
    const double credit = ServerCredit();
    EXPECT_TRUE(StepUntil([&] { return ShownBalance() == credit; }, std::chrono::seconds(30)))
        << ShownBalance() << " shown, " << credit << " on the server";
    // the player was told of the failed free games; their notices are closed before leaving
    EXPECT_NE(engine_->Find(kAlertOkButton), nullptr);
    WindowManager::Instance()->CloseAllAlert();
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

// The pick books what the server paid for it ("bgWin", held back from the spin's balance), not the prizes
// it shows: rounds with fractions (shown as whole amounts) and a "bgWin" that is not the rounds' sum are
// booked at the server's amount, the difference logged; a pick whose shown sum is the server's logs
// nothing. The balance is the server's when the title is back.
TEST_F(ClassicPicksTest, VadavIravsPickBooksTheAmountTheServerPaid) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(classic_titles::kVadavIravGameId, classic_titles::kVadavIrav));
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    struct Case {
        const char* name;
        std::vector<double> rounds;
        double bgWin;
        bool logged;  // the shown sum differs from the server's
    };
    const Case cases[] = {
        {"rounds of fractions", {2.5, 6.25, 12.5}, 21.25, true},
        {"a server amount beside the rounds", {20, 50, 100}, 200, true},
        {"the rounds' sum", {20, 50, 100}, 170, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // the next spin is the title's second, which wins the pick of these rounds
        glix::integration::Control("POST", "/__control/titles/classic",
                Json{{"uid", uid_},
                     {"gameId", classic_titles::kVadavIravGameId},
                     {"spins", 1},
                     {"pick", {{"win", c.rounds}, {"bgWin", c.bgWin}}}});
        engine_->ClearLog();
        ASSERT_NO_FATAL_FAILURE(PlayLines("tap Canvas/SpinButton\n"
                                          "wait scene VadavIrav_BonusGame 90\n"
                                          "wait object Canvas/Item0 30\n"
                                          "tap Canvas/Item0\n"
                                          "wait scene VadavIrav 90\n"
                                          "wait object Canvas/SpinButton 60\n"));
        const double credit = ServerCredit();
        EXPECT_EQ(PlayerProxy::Instance()->PlayerScoreCredit(), credit);
        std::string logged;
        for (const std::string& e : engine_->errors())
            if (e.find("and the server paid") != std::string::npos) logged = e;
        EXPECT_EQ(!logged.empty(), c.logged) << logged;
        ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    }
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(ClassicPicksTest, Classic1001SpinsAgainAfterItsFirstSpin) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayLines(
        "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1001 30\n"
        "tap LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/1001\n"
        "wait scene Classic1001 60\n"
        "wait object Canvas/SpinButton 30\n"
        "tap Canvas/SpinButton\n"
        "wait object Canvas/SpinButton 60\n"
        "tap Canvas/SpinButton\n"
        "wait object Canvas/SpinButton 60\n"
        "tap Canvas/SpinButton\n"
        "wait object Canvas/SpinButton 60\n"));
    ASSERT_EQ(ActiveScene(), classic_titles::kClassic1001);
    EXPECT_EQ(spins_[classic_titles::kClassic1001], 3);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
