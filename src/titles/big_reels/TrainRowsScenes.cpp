#include "titles/big_reels/TrainRowsScenes.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameStarter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/PooledAnimationEffect.h"
#include "scenes/SampleOutFrame.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_GameStarter.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/win/WinPlayer.h"
#include "titles/TitleAmounts.h"
#include "titles/big_reels/BigReelAnimators.h"
#include "titles/big_reels/darezuduza/DareZuduzaPlayers.h"
#include "titles/big_reels/revedozidid/RevedoZididFlow.h"
#include "titles/big_reels/revedozidid/RevedoZididPlayers.h"
#include "titles/big_reels/revedozidid/RevedoZididRandEngine.h"
#include "titles/big_reels/revedozidid/RevedoZididReels.h"
#include "titles/big_reels/verure/VerurePlayers.h"
#include "titles/lamp_ring/WildReelScenes.h"

namespace big_reels {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

constexpr float kTrainRowsCell = 130.0f;
constexpr int32_t kTrainRowsBonusFeature = 2;
constexpr float kTrainRowsToFreeSeconds = 0.5f;  // the free games' scene change after the win
constexpr float kRevedoZididShotSeconds = 0.35f;   // a coin's flight into the counter
constexpr float kRevedoZididListenSeconds = 0.8f;  // the listen effect over the last reel
constexpr float kVerureStrikeSeconds = 0.45f;      // the thunder's strike before the struck reels show
constexpr float kVerureRankSeconds = 0.5f;         // the block rank's rise

platform::SceneObject* TrainRowsNode(const scenes::SlotTitleScene& title, const std::string& name,
                                     platform::Vector2 at = {0, 0}) {
    platform::SceneObject* o = title.canvas->CreateChild(name);
    platform::EnsureRectTransform(*o)->setAnchoredPosition(at);
    return o;
}

// A train-rows title's free-game scene setup: `player` plays each free spin's stop (or pass) and its `end`
// event lets the pay table make the window's prizes.
template <typename Player, typename EndEvent>
scenes::SlotTitleSceneSetup TrainRowsFreeSetup(std::string_view titleName, Player* player,
                                               void (Player::*play)(Response), EndEvent Player::*end) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(titleName) + "_FreeGame";
    setup.bundleName = std::string(titleName);
    setup.slotType = SlotModule::SlotType::FreeGame;
    setup.joinSpinToPay = [player, play, end](SpinPlayer& spin, PayTableProducer& producer) {
        spin._OnStop.AddPersistentListener(player, play);
        spin._OnPass.AddPersistentListener(player, play);
        (player->*end).AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    return setup;
}

platform::Text* TrainRowsText(platform::SceneObject& parent, const std::string& name, const std::string& text,
                              platform::Vector2 at = {0, 0}) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::EnsureRectTransform(*o)->setAnchoredPosition(at);
    platform::EnsureRectTransform(*o)->setSizeDelta({200, 30});
    auto* t = o->AddComponent<platform::Text>();
    t->setText(text);
    // light and centred on its place, on the dark screen and on the cells alike
    t->setFontSize(18);
    t->setAlignment(platform::TextAnchor::MiddleCenter);
    t->setColor(platform::Color::FromBytes(235, 235, 240));
    t->setRaycastTarget(false);
    return t;
}

void TrainRowsEffects(const scenes::SlotTitleScene& title, const std::vector<std::string>& names) {
    if (!title.effectPool) return;
    for (const auto& name : names)
        scenes::AddPassingEffectTemplate(title.effectPool->transform(), name, title.assets.hitEffect,
                                         {kTrainRowsCell, kTrainRowsCell});
}

// The cell's centre in the 5-column window, reel-major index.
platform::Vector2 TrainRowsCellAt(int32_t cell, int32_t rows) {
    const int32_t reel = cell / rows, row = cell % rows;
    return {(static_cast<float>(reel) - 2.0f) * kTrainRowsCell,
            (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * kTrainRowsCell};
}

// The coins on the window cells (row-major, as the engine lists them), their values, jackpot badges and
// shots, shared by the main and the free game.
void RevedoZididCoinLayer(const scenes::SlotTitleScene& title, RevedoZidid_GetCoinPlayer& coins) {
    platform::SceneObject* layer = TrainRowsNode(title, "RevedoZididCoins");
    for (int32_t i = 0; i < 15; ++i) {
        const int32_t reelMajor = (i % 5) * 3 + i / 5;
        platform::SceneObject* coin = layer->CreateChild("Coin" + std::to_string(i));
        platform::EnsureRectTransform(*coin)->setAnchoredPosition(TrainRowsCellAt(reelMajor, 3));
        // the coin stands in for its cell whole: over part of it, it cut into the symbol's own value
        platform::EnsureRectTransform(*coin)->setSizeDelta({kTrainRowsCell, kTrainRowsCell});
        coin->AddComponent<platform::Image>()->setSprite(
            platform::Sprite::Create("RevedoZidid_Coin", kTrainRowsCell, kTrainRowsCell));
        // its value light on a dark plate of its own, over the coin's face
        platform::SceneObject* plate = coin->CreateChild("ValuePlate");
        platform::EnsureRectTransform(*plate)->setSizeDelta({84, 28});
        auto* plateLook = plate->AddComponent<platform::Image>();
        plateLook->setColor(platform::Color::FromBytes(30, 30, 40));
        plateLook->setRaycastTarget(false);
        coins.ScoreText.push_back(TrainRowsText(*coin, "Value", ""));
        // a badge for each of the four jackpots a coin may carry
        auto* badges = coin->AddComponent<RevedoZidid_SetOnCoinJP>();
        for (int32_t jp = 1; jp <= 4; ++jp) {
            platform::SceneObject* badge = coin->CreateChild("Jp" + std::to_string(jp));
            platform::EnsureRectTransform(*badge)->setAnchoredPosition({0, -28});
            badge->AddComponent<platform::Image>()->setSprite(
                platform::Sprite::Create("RevedoZidid_JpBadge" + std::to_string(jp), 60, 30));
            badge->SetActive(false);
            badges->Jp.push_back({static_cast<REVEDOZIDID_PRIZE_TYPE>(jp + 1), badge});
        }
        coins.ScoreJP.push_back(badges);
        coin->SetActive(false);
        coins.Coin.push_back(coin);
        platform::SceneObject* shot = layer->CreateChild("CoinShot" + std::to_string(i));
        platform::EnsureRectTransform(*shot)->setAnchoredPosition({0, 300});
        shot->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("RevedoZidid_CoinShot", 40, 40));
        // the coin's flight, played each time the shot is shown; its end lets the coin's value be added
        AddBigReelTimedState(*shot, {"RevedoZidid_CoinShot", "", "Shot", kRevedoZididShotSeconds, "CoinShotAniEnd"},
                             [player = platform::Ref<RevedoZidid_GetCoinPlayer>(&coins)] {
                                 if (player) player->CoinShotAniEnd();
                             });
        shot->SetActive(false);
        coins.CoinShot.push_back(shot);
    }
    coins.CoinShowDelayTime = 0.1f;
    coins.ShotInHightLightDelay = 0.1f;
    coins.CoinShowEndDelayTime = 0.3f;
}

// The coin symbols' faces and the scatter's hints, shared by the main and the free game: every symbol view
// carries a value text that shows on the coin (a value drawn from the coin amounts while it turns) and on
// no other rank; a coin that lands gives way to its hint.
void RevedoZididSymbolFaces(const scenes::SlotTitleScene& title, platform::SceneObject& players) {
    using SlotModule::SlotModule_SymbolRank;
    if (!title.machine || !title.spin) return;
    static const char* const kRevedoZididCoinFaces[] = {"50", "100", "250", "500", "1K"};
    for (const auto& reel : title.machine->SlotModule_Reels) {
        if (!reel) continue;
        for (const auto& symbol : reel->_Symbols) {
            if (!symbol) continue;
            symbol->_HintEffectName = "RevedoZidid_CoinHint";
            platform::Text* text = TrainRowsText(*symbol->sceneObject(), "Score", "", {0, -34});
            text->sceneObject()->SetActive(false);
            auto* score = symbol->sceneObject()->AddComponent<RevedoZidid_SymbolScore>();
            score->_Score = text;
            score->NeedRandomScoreRank = {
                SlotModule_SymbolRank::Two,     SlotModule_SymbolRank::Three, SlotModule_SymbolRank::Four,
                SlotModule_SymbolRank::Five,    SlotModule_SymbolRank::Six,   SlotModule_SymbolRank::Seven,
                SlotModule_SymbolRank::Jack,    SlotModule_SymbolRank::Queen, SlotModule_SymbolRank::King,
                SlotModule_SymbolRank::WildAll, SlotModule_SymbolRank::Lucky};
            symbol->_OnSetRank.AddPersistentListener(score, [](RevedoZidid_SymbolScore& s, SlotModule_SymbolRank rank) {
                if (s._Score && rank == SlotModule_SymbolRank::ScatterA)
                    s._Score->setText(kRevedoZididCoinFaces[platform::Random::Range(0, 5)]);
                s.ShowScore(rank);
            });
        }
    }
    TrainRowsEffects(title, {"RevedoZidid_CoinHint"});
    // the hinted coins stand again once every reel has stopped
    title.spin->WaitScatterHintEnd = true;
    title.spin->_isSymbolImageEnable = true;
    auto* hint = players.AddComponent<RevedoZidid_ScatterHint>();
    hint->_scatterData = {SlotModule_SymbolRank::ScatterA};
    auto* stops = title.spin->sceneObject()->AddComponent<ReelStopEventManager>();
    stops->_spinPlayer = title.spin;
    stops->_isHintEffect = true;
    stops->_isIgnoreScatterCount = true;
    stops->_scatterData = {ScatterData{SlotModule_SymbolRank::ScatterA, {}, 1, 0}};
    title.spin->_OnStart.AddPersistentListener(stops, &ReelStopEventManager::Init);
    stops->_OnSpHint.AddPersistentListener(hint, &RevedoZidid_ScatterHint::Play);
    for (const auto& reel : title.machine->SlotModule_Reels) {
        if (!reel) continue;
        const int32_t order = reel->_OrderIndex;
        reel->_OnSpinStop.AddPersistentListener(stops, [order](ReelStopEventManager& m) { m.ReelStop(order); });
    }
}

// The coins stand out of the frame over the reels, each with its value: an out-of-frame set that shows
// the coin (ScatterA) alone, its reels turning with the machine's, and on each of its views a value
// attachment that prints the coin's value or shows its jackpot badge. The values are the result's
// per-cell lists, row-major ("score_obj_prize", the prize type: 1 a value, 2 to 5 a game jackpot;
// "score_obj_win", the value), or those of the last roll after a reconnect.
SlotsMachineOutFrame* RevedoZididCoinValues(scenes::SlotTitleScene& title) {
    using SlotModule::SlotModule_SymbolAttachType;
    if (!title.machine) return nullptr;
    scenes::BuildSampleOutFrame(title);
    if (title.machine->_SlotsMachineOutFrameInfo.empty()) return nullptr;
    SlotsMachineOutFrame* frame = title.machine->_SlotsMachineOutFrameInfo.back().SlotsMachineOutFrame.get();
    if (!frame) return nullptr;
    frame->IsOutFrameTurnSymbol(true);
    auto table = std::make_shared<SlotModule::SlotModule_SymbolAttachParameter>();
    table->_SymbolAttachGameDataName = "score_obj_prize";
    table->_SymbolAttachPrizeDataName = "score_obj_win";
    // a spin clears the values, and the pay step, which reads the result's lists, shows them again
    table->_isStartSpinInit = true;
    table->_isTurnSymbol = false;
    table->_isFinalSymbol = false;
    table->_SpRank = {SlotModule::SlotModule_SymbolRank::ScatterA};
    table->_SymbolAttachData.push_back({1, SlotModule_SymbolAttachType::Number, "", nullptr});
    for (int32_t jp = 1; jp <= 4; ++jp)
        table->_SymbolAttachData.push_back(
            {jp + 1, SlotModule_SymbolAttachType::Sprite, "",
             platform::Sprite::Create("RevedoZidid_JpBadge" + std::to_string(jp), 60, 30)});
    title.machine->_SymbolAttachParameter = table;
    title.machine->_isSymbolAttachUse = true;
    if (title.payTable)
        for (auto* paid : {&title.payTable->_SlotModule_OnResponse, &title.payTable->_SlotModule_OnPass})
            paid->AddPersistentListener(title.machine,
                                        [](SlotsMachine& m, const Response&) { m.AllSymbolAttachReelStop(); });
    for (const auto& reel : frame->Reels) {
        if (!reel) continue;
        // stopped, its mask opens: a coin the strip left in a view above or below the window would stand
        // outside the reels, and it is none of the result's
        reel->_OnSpinStop.AddPersistentListener(reel.get(), [](SlotModule_Reel& r) {
            r.TopSymbol({});
            r.WindoiwTopSymbol({});
        });
        // the reel takes its views when it wakes: here they are its children that carry a symbol
        platform::Transform* column = reel->transform();
        for (int v = 0; v < column->childCount(); ++v) {
            platform::SceneObject* view = column->GetChild(v)->sceneObject();
            if (!view->GetComponent<SlotModule_Symbol>()) continue;
            platform::Text* value = TrainRowsText(*view, "CoinValue", "", {0, -34});
            // dark on the coin's light face and the symbols' tiles behind it
            value->setColor(platform::Color::FromBytes(20, 20, 24));
            platform::SceneObject* badgeObject = value->sceneObject()->CreateChild("CoinJp");
            platform::EnsureRectTransform(*badgeObject)->setSizeDelta({60, 30});
            auto* badge = badgeObject->AddComponent<platform::Image>();
            badge->setEnabled(false);
            auto* attach = value->sceneObject()->AddComponent<SlotModule_SymbolAttach>();
            attach->_OnInit.AddPersistentListener(value, [](platform::Text& t) { t.setText(""); });
            attach->_OnInit.AddPersistentListener(badge, [](platform::Image& b) { b.setEnabled(false); });
            attach->_SetNumber.AddPersistentListener(
                value, [](platform::Text& t, int32_t v) { t.setText(RevedoZidid_GetCoinPlayer::ToK(v)); });
            attach->_SetSprite.AddPersistentListener(badge, [](platform::Image& b, const auto& sprite) {
                b.setSprite(sprite);
                b.setEnabled(true);
            });
        }
    }
    return frame;
}

// ---- RevedoZidid ----

void BuildRevedoZidid(platform::Scene& scene) {
    platform::SceneObject* players = platform::SceneObject::Create("RevedoZididPlayers");
    auto* coins = players->AddComponent<RevedoZidid_GetCoinPlayer>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kRevedoZidid);
    setup.bundleName = std::string(kRevedoZidid);
    // the coins are shot between the reels' stop and the pay
    auto* turn = players->AddComponent<RevedoZidid_TurnSceneAni>();
    auto* wilds = players->AddComponent<GoldenTraiin_GiveWildReel>();
    auto* scatters = players->AddComponent<RevedoZidid_ScatterWinPlayer>();
    RevedoZidid_ReelListen* listen = nullptr;
    // the reels stop one by one; four coins make the fifth reel listen
    setup.joinListen = [&listen](SpinPlayer& spin) {
        listen = spin.sceneObject()->AddComponent<RevedoZidid_ReelListen>();
        listen->_SpinPlayer = &spin;
        listen->ListenCount = 4;
        listen->ReelMulti = 1.5f;
        for (int32_t reel = 0; reel < 5; ++reel) listen->ReelData.push_back({{reel * 3, reel * 3 + 1, reel * 3 + 2}});
        spin._OnListen.AddPersistentListener(listen, &RevedoZidid_ReelListen::PlayRevedoZidid);
    };
    setup.joinSpinToPay = [coins, turn, wilds, scatters](SpinPlayer& spin, PayTableProducer& producer) {
        // the wild reels, then the coins; a feature result then plays its scene change, the scatters
        // their wins, before the pay
        spin._OnStop.AddPersistentListener(wilds, &GoldenTraiin_GiveWildReel::Play);
        spin._OnPass.AddPersistentListener(wilds, &GoldenTraiin_GiveWildReel::Play);
        wilds->OnPass.AddPersistentListener(coins, &RevedoZidid_GetCoinPlayer::Play);
        coins->OnEnd.AddPersistentListener(turn, &RevedoZidid_TurnSceneAni::Play);
        turn->CoinShow.AddPersistentListener(turn,
                                             [](RevedoZidid_TurnSceneAni& t, const Response&) { t.CoinShowEnd(); });
        turn->OnPass.AddPersistentListener(scatters, &RevedoZidid_ScatterWinPlayer::Play);
        scatters->OnEnd.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin) return;

    // the wild reels' effects per row, under a root per reel; the scatters' wins
    wilds->WinEffectRoot = TrainRowsNode(title, "RevedoZididWildWins")->transform();
    for (int32_t reel = 0; reel < 5; ++reel)
        wilds->EffectRoot.push_back(
            TrainRowsNode(title, "RevedoZididWildReel" + std::to_string(reel), TrainRowsCellAt(reel * 3 + 1, 3))
                ->transform());
    for (int32_t row = 0; row < 3; ++row)
        wilds->EffectData.push_back({row, "RevedoZidid_WildRow" + std::to_string(row)});
    TrainRowsEffects(title, {"RevedoZidid_WildRow0", "RevedoZidid_WildRow1", "RevedoZidid_WildRow2"});
    wilds->_DelayGiveWildPlayTime = 0.3f;
    scatters->ScatterWinRank = {SlotModule::SlotModule_SymbolRank::ScatterA};
    if (listen) {
        platform::SceneObject* listenEffect = TrainRowsNode(title, "RevedoZididListen", TrainRowsCellAt(13, 3));
        listenEffect->AddComponent<platform::Image>()->setSprite(
            platform::Sprite::Create("RevedoZidid_Listen", 130, 390));
        // the listen effect plays as it is shown; its end stops the listening reel
        AddBigReelTimedState(*listenEffect,
                             {"RevedoZidid_Listen", "", "Listen", kRevedoZididListenSeconds, "ReelListenAniIsEnd"},
                             [l = platform::Ref<RevedoZidid_ReelListen>(listen)] {
                                 if (l) l->ReelListenAniIsEnd();
                             });
        listenEffect->SetActive(false);
        listen->_ListenObject = listenEffect;
        listen->TrainRank = {SlotModule::SlotModule_SymbolRank::Lucky};
        listen->_StopReelSpin.AddPersistentListener(listen,
                                                    [](RevedoZidid_ReelListen& l, int32_t reel) { l.ReelStop(reel); });
    }

    // the coins on the window cells and their counter
    RevedoZididCoinLayer(title, *coins);
    RevedoZididSymbolFaces(title, *players);
    RevedoZididCoinValues(title);
    // between the window and the balance
    platform::SceneObject* counterObject = TrainRowsNode(title, kRevedoZididCounter, {0, 234});
    platform::EnsureRectTransform(*counterObject)->setSizeDelta({200, 30});
    auto* counter = counterObject->AddComponent<platform::Text>();
    counter->setText("0");
    counter->setFontSize(18);
    counter->setAlignment(platform::TextAnchor::MiddleCenter);
    counter->setColor(platform::Color::FromBytes(250, 210, 80));
    auto total = std::make_shared<double>(0);
    coins->AddScore.AddPersistentListener(counter, [total](platform::Text& t, double v) {
        AnswerValue::Add<double>(*total, v, "a round's win");
        ShowTitleAmount(t, *total);
    });
    title.spin->_OnStart.AddPersistentListener(coins, [total](RevedoZidid_GetCoinPlayer& c, const Response&) {
        c.ReSetAllCoin();
        *total = 0;
    });

    // the bonus's scene change: the call, a pause
    turn->ArrTurnSceneData.resize(1);
    turn->ArrTurnSceneData[0].FeatureId = kTrainRowsBonusFeature;
    turn->ArrTurnSceneData[0]._DelayTurnScene = 0.5f;
    auto* call = TrainRowsText(*title.canvas, "RevedoZididTrainCall", "ALL ABOARD", {0, 200});
    call->sceneObject()->SetActive(false);
    turn->ArrTurnSceneData[0].OnPlayTurnScene.AddPersistentListener(
        call, [](platform::Text& t, int32_t) { t.sceneObject()->SetActive(true); });

    // a spin that won the train bonus counts it once the chain has shown every entry, then loads its scene
    auto* getBonus = players->AddComponent<RevedoZidid_CheckGetBonusGame>();
    auto* count = players->AddComponent<RevedoZidid_CheckBonusCount>();
    getBonus->InBonusGameFeatureId = kTrainRowsBonusFeature;
    title.chainEnd->OnResponse.AddPersistentListener(getBonus, &RevedoZidid_CheckGetBonusGame::Play);
    getBonus->OnGetBonusGame.AddPersistentListener(count, &RevedoZidid_CheckBonusCount::AddBonusCount);
    const std::string bonusScene = std::string(kRevedoZidid) + "_BonusGame";
    platform::Ref<RevedoZidid_CheckGetBonusGame> getBonusRef = getBonus;
    getBonus->OnEnd.AddPersistentListener(count, [getBonusRef](RevedoZidid_CheckBonusCount& c, const Response& r) {
        if (!r || !getBonusRef || !getBonusRef->HasFeature(*r)) return;
        for (size_t i = 0; i < r->FeatureGameResult.size(); ++i)
            if (r->FeatureGameResult[i].FeatureID == kTrainRowsBonusFeature)
                r->FeatureGameResultIndex = static_cast<int32_t>(i);
        r->IsInFeatureGamePlayerState = true;
        r->CurrentScore = 0;  // the chain booked the spin's own win already
        c.Play();
    });
    count->OnGoBG.AddPersistentListener(
        count, [bonusScene](RevedoZidid_CheckBonusCount&) { platform::SceneManager::LoadScene(bonusScene); });
    // a spin that won free games loads their scene once the chain has shown every entry
    titles::WildReelToFree(title, std::string(kRevedoZidid) + "_FreeGame", kTrainRowsToFreeSeconds);

    // the game jackpots of the screen, and the coins and jackpots of a last window after a reconnect
    auto* jackpots = players->AddComponent<RevedoZidid_SetGameJp>();
    jackpots->JPEvent.resize(4);
    platform::SceneObject* jpRow = TrainRowsNode(title, "RevedoZididJackpots", {0, 380});
    for (size_t j = 0; j < 4; ++j) {
        auto* text =
            TrainRowsText(*jpRow, "Jp" + std::to_string(j + 1), "0", {-300.0f + 200.0f * static_cast<float>(j), 0});
        jackpots->JPEvent[j].AddPersistentListener(
            text, [](platform::Text& t, double v) { t.setText(RevedoZidid_GetCoinPlayer::ToK(v)); });
    }
    title.spin->_OnStop.AddPersistentListener(jackpots, [](RevedoZidid_SetGameJp& j, const Response& r) { j.Play(r); });
    auto* symbols = players->AddComponent<RevedoZidid_ReconnectSymbol>();
    if (title.reconnect) {
        title.reconnect->_LastRollEvent.AddPersistentListener(jackpots, &RevedoZidid_SetGameJp::MGReconnect);
        title.reconnect->_LastRollEvent.AddPersistentListener(symbols, &RevedoZidid_ReconnectSymbol::MGReconnect);
    }
    titles::WildReelReconnectRoad(title, std::string(kRevedoZidid));

    // a machine on the local engine sets it up for its line count as the scene starts
    auto* local = players->AddComponent<RevedoZidid_CustomizedRandEngine>();
    local->_betLines = {25};
    if (title.starter && title.engine) {
        platform::Ref<RandEngineProxy> engine = title.engine;
        title.starter->_OnStart.AddPersistentListener(local, [engine](RevedoZidid_CustomizedRandEngine& l) {
            if (engine && !engine->_libRandEngineClassName.empty()) l.InitRandEngine(0);
        });
    }
}

// The state machine of a train template: it waits for its car count, passes with its cars (the effect
// plays meanwhile; a car is revealed every 0.3 s) and leaves; the last template of a train hands itself
// back as it leaves, the others at their animation's end.
std::shared_ptr<platform::AnimatorController> RevedoZididTrainAnimator(int32_t bodyCount) {
    platform::Json waitTransitions = platform::Json::array();
    platform::Json states = platform::Json::array();
    for (int32_t n = 1; n <= bodyCount; ++n) {
        waitTransitions.push_back({{"to", "Pass" + std::to_string(n)},
                                   {"conditions", {{{"parameter", "Cars"}, {"mode", "Equals"}, {"threshold", n}}}},
                                   {"hasExitTime", false},
                                   {"duration", 0}});
        platform::Json events = {{{"time", 0}, {"function", "InitTrainObject"}}};
        for (int32_t k = 1; k <= n; ++k) events.push_back({{"time", 0.3 * k}, {"function", "SetScoreInvoke"}});
        const double pass = 0.3 * (n + 1);
        states.push_back(
            {{"name", "Pass" + std::to_string(n)},
             {"length", pass},
             {"behaviours", {{{"type", "EffectState"}}}},
             {"events", events},
             {"transitions",
              {{{"to", "Leave" + std::to_string(n)}, {"hasExitTime", true}, {"exitTime", 1}, {"duration", 0}}}}});
        states.push_back({{"name", "Leave" + std::to_string(n)},
                          {"length", 0.2},
                          {"events",
                           {{{"time", 0.2}, {"function", "CheckEnd"}, {"int", n}},
                            {{"time", 0.2}, {"function", "TrainAniIsEnd"}},
                            {{"time", 0.2}, {"function", "AnimationEnd"}}}}});
    }
    platform::Json wait = platform::Json::object();
    wait["name"] = "Wait";
    wait["length"] = 1;
    wait["loop"] = true;
    wait["transitions"] = waitTransitions;
    states.insert(states.begin(), wait);
    const platform::Json controller = {
        {"name", "RevedoZidid_Train"},
        {"parameters", {{{"name", "Cars"}, {"type", "Int"}, {"default", 0}}}},
        {"layers", {{{"name", "Base Layer"}, {"defaultState", "Wait"}, {"states", states}}}}};
    return platform::AnimatorController::FromJsonText(controller.dump());
}

// A pooled train template: the engine (or a car body) in the train's colour and a row of `bodyCount` cars,
// each with its score and its jackpot badges; hidden until its animation starts.
void RevedoZididTrainTemplate(platform::SceneObject& root, const std::string& part, int32_t bodyCount,
                              const std::shared_ptr<platform::AnimatorController>& controller) {
    platform::EnsureRectTransform(root)->setSizeDelta({600, 120});
    auto* animator = scenes::AddPooledAnimationEffect<AnimationEffect>(root, controller);
    auto* train = root.AddComponent<RevedoZidid_TrainScore>();
    const char* const colours[] = {"Black", "Green", "Blue", "Red", "Gold"};
    for (int32_t c = 1; c <= 5; ++c) train->Color.push_back({static_cast<TRAIN_STATE>(c), colours[c - 1]});

    platform::SceneObject* body = root.CreateChild("Body");
    platform::EnsureRectTransform(*body)->setAnchoredPosition({-240, 0});
    platform::EnsureRectTransform(*body)->setSizeDelta({110, 100});
    body->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("RevedoZidid_Train" + part, 110, 100));
    auto* skeleton = body->AddComponent<platform::spine::SkeletonMecanim>();
    platform::Json skins = platform::Json::array({"default"});
    for (const char* c : colours) skins.push_back(std::string(c) + part);
    skeleton->skeletonDataAsset = std::make_shared<platform::spine::SkeletonDataAsset>(
        "RevedoZidid_Train" + part, platform::Json{{"name", "RevedoZidid_Train" + part}, {"skins", skins}});
    skeleton->Initialize(true);
    train->Spine.push_back({part, skeleton});
    body->SetActive(false);

    platform::SceneObject* row = root.CreateChild("Cars");
    platform::EnsureRectTransform(*row)->setAnchoredPosition({60, 0});
    platform::EnsureRectTransform(*row)->setSizeDelta({480, 100});
    auto* layout = row->AddComponent<platform::HorizontalLayoutGroup>();
    layout->setSpacing(20);
    layout->setChildAlignment(platform::TextAnchor::MiddleLeft);
    train->SortLayout.push_back(layout);
    std::vector<platform::Ref<platform::SceneObject>> cars;
    for (int32_t k = 0; k < bodyCount; ++k) {
        platform::SceneObject* car = row->CreateChild("Car" + std::to_string(k));
        platform::EnsureRectTransform(*car)->setSizeDelta({140, 100});
        cars.push_back(car);
        platform::Text* score = TrainRowsText(*car, "Score", "");
        score->rectTransform()->setSizeDelta({130, 30});
        auto* badge = car->AddComponent<RevedoZidid_JpRoot>();
        for (int32_t jp = 2; jp <= 5; ++jp) {
            platform::SceneObject* b = car->CreateChild("JP" + std::to_string(jp - 1));
            platform::EnsureRectTransform(*b)->setSizeDelta({80, 40});
            b->AddComponent<platform::Image>()->setSprite(
                platform::Sprite::Create("RevedoZidid_TrainJp" + std::to_string(jp - 1), 80, 40));
            badge->Jp.push_back({jp, b});
        }
        badge->Init();
        // a score car shows its score, a jackpot car its badge
        OnScoreData value{k, {}};
        value.Score.AddPersistentListener(
            score, [badge = platform::Ref<RevedoZidid_JpRoot>(badge)](platform::Text& t, double v) {
                t.setText(RevedoZidid_GetCoinPlayer::ToK(v));
                t.sceneObject()->SetActive(true);
                if (badge) badge->Init();
            });
        train->Score.push_back(std::move(value));
        OnScoreData jackpot{k, {}};
        jackpot.Score.AddPersistentListener(
            badge, [score = platform::Ref<platform::Text>(score)](RevedoZidid_JpRoot& b, double prize) {
                if (score) score->sceneObject()->SetActive(false);
                b.SetJp(prize);
            });
        train->GameJp.push_back(std::move(jackpot));
    }
    row->SetActive(false);
    // a template of n cars shows its first n car slots and passes with them
    for (int32_t n = 1; n <= bodyCount; ++n) {
        TrainInitEvent set{n, {}};
        set.TrainEvent.AddPersistentListener(animator, [cars, n](platform::Animator& a) {
            for (size_t k = 0; k < cars.size(); ++k)
                if (cars[k]) cars[k]->SetActive(static_cast<int32_t>(k) < n);
            a.SetInteger("Cars", n);
        });
        train->TrainInit.push_back(std::move(set));
    }
}

void BuildRevedoZididBonus(platform::Scene& scene) {
    scenes::SlotTitleScene title = titles::WildReelBonusTitle(scene, kRevedoZidid);
    if (!title.canvas) return;
    platform::SceneObject* root = TrainRowsNode(title, "RevedoZididBonus");
    auto* controller = titles::WildReelBonusController(title, *root);
    auto* trains = root->AddComponent<RevedoZidid_TrainController>();
    trains->Root = TrainRowsNode(title, kRevedoZididTrains, {0, -100})->transform();
    trains->TrainBodyCount = 3;
    trains->DelayEndTime = 1.0f;
    if (title.effectPool) {
        const auto animator = RevedoZididTrainAnimator(trains->TrainBodyCount);
        const int32_t bodyCount = trains->TrainBodyCount;
        scenes::AddPoolTemplate(title.effectPool->transform(), trains->TrainPrefab,
                                [animator, bodyCount](platform::SceneObject& o) {
                                    RevedoZididTrainTemplate(o, "Head", bodyCount, animator);
                                });
        scenes::AddPoolTemplate(title.effectPool->transform(), trains->TrainTwoPrefab,
                                [animator, bodyCount](platform::SceneObject& o) {
                                    RevedoZididTrainTemplate(o, "Body", bodyCount, animator);
                                });
    }
    auto* board = TrainRowsText(*title.canvas, "RevedoZididBoard", "0", {0, 234});
    // the board adds each car's score to what it shows; the sum is held here, not read back from the text
    auto boardTotal = std::make_shared<double>(0);
    trains->ScoreBoardEvent.AddPersistentListener(board, [boardTotal](platform::Text& t, double v) {
        *boardTotal += v;
        ShowTitleAmount(t, *boardTotal);
    });

    // the jackpots of the screen, and the badge of a jackpot car
    auto* jackpots = root->AddComponent<RevedoZidid_SetGameJp>();
    jackpots->JPEvent.resize(4);
    platform::SceneObject* jpRow = TrainRowsNode(title, "RevedoZididJackpots", {0, 380});
    for (size_t j = 0; j < 4; ++j) {
        auto* text =
            TrainRowsText(*jpRow, "Jp" + std::to_string(j + 1), "0", {-300.0f + 200.0f * static_cast<float>(j), 0});
        jackpots->JPEvent[j].AddPersistentListener(
            text, [](platform::Text& t, double v) { t.setText(RevedoZidid_GetCoinPlayer::ToK(v)); });
    }
    jackpots->TotalScore.AddPersistentListener(board, [](platform::Text& t, double v) {
        if (v > 0 && std::atoll(t.text().c_str()) == 0) ShowTitleAmount(t, v);
    });
    controller->_OnPlay.AddPersistentListener(jackpots, &RevedoZidid_SetGameJp::InBonusGmaeJP);
    // the trains still to come, from each step's answer
    auto* times = root->AddComponent<RevedoZidid_SetTrainTime>();
    auto* timesText = TrainRowsText(*title.canvas, "RevedoZididTrainsLeft", "", {-400, 180});
    times->TotalTime.AddPersistentListener(timesText,
                                           [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); });
    if (title.backend) title.backend->_APIResultBackend.AddPersistentListener(times, &RevedoZidid_SetTrainTime::Play);
    auto* badge = root->AddComponent<RevedoZidid_JpRoot>();
    platform::SceneObject* badges = TrainRowsNode(title, "RevedoZididCarJackpot", {0, 100});
    for (int32_t jp = 2; jp <= 5; ++jp) {
        platform::SceneObject* b = badges->CreateChild("JP" + std::to_string(jp - 1));
        platform::EnsureRectTransform(*b);
        b->AddComponent<platform::Image>()->setSprite(
            platform::Sprite::Create("RevedoZidid_TrainJp" + std::to_string(jp - 1), 80, 40));
        badge->Jp.push_back({jp, b});
    }
    badge->Init();
    trains->OnShowJp.AddPersistentListener(badge, [](RevedoZidid_JpRoot& b, int32_t prize) { b.SetJp(prize); });

    // the queue of waiting heads, rebuilt from the game entry's last roll
    auto* queue = root->AddComponent<RevedoZidid_SetTrainHead>();
    platform::SceneObject* slots = TrainRowsNode(title, kRevedoZididQueue, {-400, 150});
    for (int32_t k = 0; k < 5; ++k) {
        platform::SceneObject* slot = slots->CreateChild("Slot" + std::to_string(k));
        platform::EnsureRectTransform(*slot)->setAnchoredPosition({0, -60.0f * static_cast<float>(k)});
        queue->Root.push_back(slot->transform());
    }
    // the heads, pooled, each in its train's colour: it waits in its slot until "Play" lights it
    const char* const colours[] = {"Black", "Green", "Blue", "Red", "Gold"};
    const auto lit = BigReelTimedStateController({"RevedoZidid_QueueHead", "Play", "Light", 0.3f, "", "", true});
    for (int32_t c = 1; c <= 5; ++c) {
        const std::string name = std::string("RevedoZidid_") + colours[c - 1] + "Head";
        queue->TrainHeadType.push_back({static_cast<TRAIN_STATE>(c), name});
        if (title.effectPool)
            scenes::AddPoolTemplate(title.effectPool->transform(), name, [name, lit](platform::SceneObject& o) {
                // low enough to stay under the count of trains left above the queue
                platform::EnsureRectTransform(o)->setSizeDelta({120, 28});
                o.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create(name, 120, 28));
                o.AddComponent<platform::Animator>()->setRuntimeAnimatorController(lit);
                o.AddComponent<AnimationEffect>();
            });
    }
    // the queue moves on as a train leaves
    queue->QueueAni = AddBigReelTimedState(*slots, {"RevedoZidid_Queue", "Play", "Move", 0.4f, ""}, {});
    platform::SceneObject* glow = slots->CreateChild("Glow");
    platform::EnsureRectTransform(*glow);
    glow->SetActive(false);
    queue->Glow = glow;
    queue->DelayOpenGlow = 0.2f;
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(
            queue, [](RevedoZidid_SetTrainHead& q, const platform::Json& last) {
                if (q.TrainState.empty()) q.Reconnect(last);
            });
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(jackpots, &RevedoZidid_SetGameJp::BGReconnect);

    // the bonus starts from the spin that won it; each train asks for the next when it leaves
    // a bonus entered by the reconnect road finds its last roll stored for it
    const std::string gameId = title.machine ? title.machine->GameId() : std::string();
    platform::Ref<RevedoZidid_SetTrainHead> queueRef = queue;
    root->AddComponent<SlotModule::GameStarter>()->_OnStart.AddPersistentListener(
        controller, [gameId, queueRef](BonusGameController& c) {
            if (const auto last = ReconnectProxy::TakeLastRoll(gameId);
                last && queueRef && queueRef->TrainState.empty())
                queueRef->Reconnect(*last);
            if (!GameProxy::IsExist()) return;
            c.Initialize(GameProxy::Instance()->SlotModule_Response());
            if (const BonusResponse bonus = GameProxy::Instance()->SlotModule_BonusGameResponse())
                c.NextRoundResult(bonus);
        });
    controller->_OnPlay.AddPersistentListener(trains, &RevedoZidid_TrainController::Play);
    controller->_OnPlay.AddPersistentListener(queue,
                                              [](RevedoZidid_SetTrainHead& q, const BonusResponse&) { q.SetTrain(); });
    trains->OnNext.AddPersistentListener(controller, [](BonusGameController& c) {
        if (GameProxy::IsExist())
            if (const BonusResponse bonus = GameProxy::Instance()->SlotModule_BonusGameResponse())
                c.NextRoundResult(bonus);
    });
    platform::Ref<ServerPlatformBackend> platformData = title.platformData;
    const std::string mainScene(kRevedoZidid);
    // the last step's balance is booked here: no notice of a pending spin waits in the main scene
    auto leave = [platformData, mainScene](RevedoZidid_TrainController&, const BonusResponse&) {
        if (platformData) {
            platformData->SetPlayerCredit();
            platformData->IsReconnect(false);
        }
        titles::WildReelFeatureEnd(nullptr, mainScene);
    };
    trains->OnEnd.AddPersistentListener(trains, leave);
    controller->_OnFail.AddPersistentListener(
        trains, [platformData, mainScene](RevedoZidid_TrainController&, const BonusResponse&) {
            titles::WildReelFeatureEnd(platformData.get(), mainScene);
        });
}

// The free games: every free spin's coins, the train it wins joining the row of won trains, and at the
// last free game the train bonus when a train was won, else the main game.
void BuildRevedoZididFree(platform::Scene& scene) {
    platform::SceneObject* players = platform::SceneObject::Create("RevedoZididFreePlayers");
    auto* coins = players->AddComponent<RevedoZidid_GetCoinPlayer>();
    const scenes::SlotTitleSceneSetup setup =
        TrainRowsFreeSetup(kRevedoZidid, coins, &RevedoZidid_GetCoinPlayer::Play, &RevedoZidid_GetCoinPlayer::OnEnd);
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin || !title.chainEnd) return;
    RevedoZididCoinLayer(title, *coins);
    RevedoZididSymbolFaces(title, *players);
    // in the free games every symbol stands out of the frame, at its cell's size
    if (SlotsMachineOutFrame* frame = RevedoZididCoinValues(title)) {
        frame->_isAllRankOutFrame = true;
        frame->_OutFrameSymbolSize = title.machine->OriginSymbolSize();
    }
    auto* won = players->AddComponent<RevedoZidid_FGTrainTypePlayer>();
    platform::SceneObject* row = TrainRowsNode(title, "RevedoZididWonTrains", {-400, 150});
    for (int32_t k = 0; k < 5; ++k) {
        platform::SceneObject* slot = row->CreateChild("Slot" + std::to_string(k));
        platform::EnsureRectTransform(*slot)->setAnchoredPosition({0, -60.0f * static_cast<float>(k)});
        won->Root.push_back(slot->transform());
    }
    const char* const colours[] = {"Black", "Green", "Blue", "Red", "Gold"};
    std::vector<std::string> heads;
    for (int32_t c = 1; c <= 5; ++c) {
        won->TrainEffect.push_back(
            {static_cast<TRAIN_STATE>(c), std::string("RevedoZidid_") + colours[c - 1] + "Head"});
        heads.push_back(won->TrainEffect.back().second);
    }
    TrainRowsEffects(title, heads);
    auto* count = players->AddComponent<RevedoZidid_CheckBonusCount>();
    won->OnGetBonus.AddPersistentListener(count, &RevedoZidid_CheckBonusCount::AddBonusCount);
    title.chainEnd->OnResponse.AddPersistentListener(won, &RevedoZidid_FGTrainTypePlayer::CheckTrainHead);
    auto* symbols = players->AddComponent<RevedoZidid_ReconnectSymbol>();
    if (title.reconnect) {
        title.reconnect->_LastRollEvent.AddPersistentListener(won, &RevedoZidid_FGTrainTypePlayer::Reconnect);
        title.reconnect->_LastRollEvent.AddPersistentListener(symbols, &RevedoZidid_ReconnectSymbol::FGReconnect);
    }
    auto* remain = players->AddComponent<RevedoZidid_CheckFeatureGamePlayer>();
    if (title.backend)
        title.backend->_APIResultBackend.AddPersistentListener(remain,
                                                               &RevedoZidid_CheckFeatureGamePlayer::GetFGRemainTime);
    title.chainEnd->OnResponse.AddPersistentListener(
        remain, [](RevedoZidid_CheckFeatureGamePlayer& c, const Response&) { c.Check(); });
    remain->OnBackMainGameEvent.AddPersistentListener(count, &RevedoZidid_CheckBonusCount::Play);
    const std::string bonusScene = std::string(kRevedoZidid) + "_BonusGame";
    platform::Ref<ServerPlatformBackend> platformData = title.platformData;
    count->OnGoBG.AddPersistentListener(
        count, [bonusScene](RevedoZidid_CheckBonusCount&) { platform::SceneManager::LoadScene(bonusScene); });
    count->OnGoMG.AddPersistentListener(count, [platformData](RevedoZidid_CheckBonusCount&) {
        titles::WildReelFeatureEnd(platformData.get(), std::string(kRevedoZidid));
    });
    // the series plays the free spins; the check of the games left above ends the scene
    titles::WildReelFreeSeries(title, "RevedoZididFreeGames", std::string(kRevedoZidid), true, [] {});
}

// ---- DareZuduza ----

constexpr int32_t kDareZuduzaRows = 6;
constexpr int32_t kDareZuduzaColumns = 5;
constexpr int32_t kDareZuduzaLevels = 3;

// The title scene's reel and row pitch, and how far the 5 x 6 machine is shrunk and lifted to stand
// above the spin button and below the info bar (the balance and the diamond meter).
constexpr float kDareZuduzaReelPitch = 150.0f;
constexpr float kDareZuduzaRowPitch = 140.0f;
constexpr float kDareZuduzaScale = 0.58f;
constexpr float kDareZuduzaLift = 22.0f;

// A cell of the fitted machine on the screen: the size of its locks and of the effects on it.
platform::Vector2 DareZuduzaCellSize() {
    return {kDareZuduzaReelPitch * kDareZuduzaScale, kDareZuduzaRowPitch * kDareZuduzaScale};
}

void DareZuduzaFitMachine(const scenes::SlotTitleScene& title) {
    if (!title.machine) return;
    platform::RectTransform* rect = platform::EnsureRectTransform(*title.machine->sceneObject());
    rect->setLocalScale({kDareZuduzaScale, kDareZuduzaScale, 1.0f});
    rect->setAnchoredPosition({0.0f, kDareZuduzaLift});
    // the win effects stand under the canvas's effect root, beside the shrunk machine: each takes the
    // machine's scale, so that it covers its symbol and not its neighbours or the buttons
    if (!title.win) return;
    auto* scales = title.machine->sceneObject()->AddComponent<SlotModule_EffectScaleManager>();
    const auto reels = static_cast<int32_t>(title.machine->SlotModule_WindowColumnCount());
    for (int32_t reel = 0; reel < reels; ++reel)
        scales->_ScaleInfo.push_back({reel, {kDareZuduzaScale, kDareZuduzaScale, 1.0f}});
    title.win->_ChangeScaleWithSymbol = true;
    title.win->_EffectScaleManager = scales;
}

// The centre of a reel-major cell of the fitted machine.
platform::Vector2 DareZuduzaCellAt(int32_t cell) {
    const int32_t reel = cell / kDareZuduzaRows, row = cell % kDareZuduzaRows;
    return {(static_cast<float>(reel) - 2.0f) * kDareZuduzaReelPitch * kDareZuduzaScale,
            kDareZuduzaLift + (static_cast<float>(kDareZuduzaRows - 1) / 2.0f - static_cast<float>(row)) *
                                  kDareZuduzaRowPitch * kDareZuduzaScale};
}

// The effects stand over the window and the buttons: they take no taps.
void DareZuduzaPassTaps(platform::SceneObject& root) {
    root.AddComponent<platform::CanvasGroup>()->setBlocksRaycasts(false);
}

constexpr float kDareZuduzaExpendSeconds = 0.6f;  // the window's growing (or shrinking) to a level
constexpr float kDareZuduzaOutSeconds = 0.5f;     // a free game's row cover leaving

// The window's expansion: it rests at its level; "StateIndex" set to another level plays that level's
// expansion, which begins and ends the animation effect beside it.
std::shared_ptr<platform::AnimatorController> DareZuduzaExpendController() {
    using Json = platform::Json;
    Json states = Json::array();
    for (int32_t level = 0; level <= kDareZuduzaLevels; ++level) {
        Json rest = {{"name", "Level" + std::to_string(level)}, {"length", 1}, {"loop", true}};
        Json transitions = Json::array();
        for (int32_t to = 0; to <= kDareZuduzaLevels; ++to)
            if (to != level)
                transitions.push_back(
                    {{"to", "Expend" + std::to_string(to)},
                     {"conditions", {{{"parameter", "StateIndex"}, {"mode", "Equals"}, {"threshold", to}}}}});
        rest["transitions"] = transitions;
        states.push_back(rest);
        states.push_back(
            {{"name", "Expend" + std::to_string(level)},
             {"length", kDareZuduzaExpendSeconds},
             {"events",
              {{{"time", 0}, {"function", "Begin"}}, {{"time", kDareZuduzaExpendSeconds}, {"function", "End"}}}},
             {"transitions", {{{"to", "Level" + std::to_string(level)}, {"hasExitTime", true}, {"exitTime", 1}}}}});
    }
    const Json controller = {{"name", "DareZuduza_Expend"},
                             {"parameters", {{{"name", "StateIndex"}, {"type", "Int"}, {"default", 0}}}},
                             {"layers", {{{"name", "Base Layer"}, {"defaultState", "Level0"}, {"states", states}}}}};
    return platform::AnimatorController::FromJsonText(controller.dump());
}

// LockData of the 5 x 6 window: entry k (opening at level k + 1) holds row 2 - k's cells, reel-major.
std::vector<DareZuduzaRowController::LockSymbbol> DareZuduzaLockRows() {
    std::vector<DareZuduzaRowController::LockSymbbol> rows;
    for (int32_t level = 1; level <= kDareZuduzaLevels; ++level) {
        DareZuduzaRowController::LockSymbbol entry;
        for (int32_t reel = 0; reel < kDareZuduzaColumns; ++reel)
            entry.SymbolList.push_back(reel * kDareZuduzaRows + kDareZuduzaLevels - level);
        rows.push_back(entry);
    }
    return rows;
}

void BuildDareZuduza(platform::Scene& scene) {
    platform::SceneObject* players = platform::SceneObject::Create("DareZuduzaPlayers");
    auto* give = players->AddComponent<DareZuduzaGiveWild>();
    auto* levels = players->AddComponent<DareZuduzaScatterAni>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kDareZuduza);
    setup.bundleName = std::string(kDareZuduza);
    setup.joinSpinToPay = [give, levels](SpinPlayer& spin, PayTableProducer& producer) {
        spin._OnStop.AddPersistentListener(give, &DareZuduzaGiveWild::Play);
        spin._OnPass.AddPersistentListener(give, &DareZuduzaGiveWild::Play);
        give->_OnStop.AddPersistentListener(levels, [](DareZuduzaScatterAni& l, const Response& r) {
            l.SaveResponse(r);
            l.Play();
        });
        // the pay follows the level step, whichever way it ends (the mini free game's score first)
        auto* mini = levels->sceneObject()->AddComponent<DareZuduzaSetMiniFgScore>();
        mini->OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        platform::Ref<DareZuduzaSetMiniFgScore> miniRef = mini;
        auto onPay = [miniRef](DareZuduzaScatterAni& l) {
            if (miniRef && l._Response) miniRef->Play(l._Response);
        };
        for (Event<>* e :
             {&levels->_OnCanSpin, &levels->_OnCanAutoSpin, &levels->_OnPlayExpendUp, &levels->_OnPlayExpendDown})
            e->AddPersistentListener(levels, onPay);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin) return;
    DareZuduzaFitMachine(title);
    // the wilds and hints each cover one cell of the fitted machine
    if (title.effectPool)
        for (const char* name : {"DareZuduza_WildUp", "DareZuduza_WildMid", "DareZuduza_WildDown", "Hint_ScatterA"})
            scenes::AddPassingEffectTemplate(title.effectPool->transform(), name, title.assets.hitEffect,
                                             DareZuduzaCellSize());
    give->_EffectData = {"DareZuduza_WildUp", "DareZuduza_WildMid", "DareZuduza_WildDown"};
    platform::SceneObject* wildEffects = TrainRowsNode(title, "DareZuduzaWildEffects");
    DareZuduzaPassTaps(*wildEffects);
    give->EffectRoot = wildEffects->transform();
    give->_PlaySpeed = 0.15f;
    give->GiveWildDelayTime = 0.3f;

    // the rows of the 5 x 6 window: the bottom three are open, each level opens the row above them
    // (level 1 row 2, level 2 row 1, level 3 row 0; reel-major cells)
    auto* rows = players->AddComponent<DareZuduzaRowController>();
    rows->LockData = DareZuduzaLockRows();
    rows->BuildLockTable();
    platform::SceneObject* window = TrainRowsNode(title, kDareZuduzaWindow);
    std::vector<std::pair<int32_t, platform::Ref<platform::SceneObject>>> locks;
    for (const auto& entry : rows->LockData)
        for (int32_t cell : entry.SymbolList) {
            platform::SceneObject* lock = window->CreateChild("Lock" + std::to_string(cell));
            platform::RectTransform* at = platform::EnsureRectTransform(*lock);
            at->setAnchoredPosition(DareZuduzaCellAt(cell));
            at->setSizeDelta(DareZuduzaCellSize());
            lock->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DareZuduza_Lock", 85, 80));
            locks.push_back({cell, lock});
        }
    // the window shows the cells of the level; the expansion ends a moment later
    platform::Ref<DareZuduzaRowController> rowRef = rows;
    auto showLocks = [locks, rowRef]() {
        for (const auto& [cell, lock] : locks)
            if (lock && rowRef) lock->SetActive(!rowRef->IsOpenRow(cell));
    };
    auto* expend = window->AddComponent<DareZuduzaExpendReel>();
    expend->_ExpendAnimator = window->AddComponent<platform::Animator>();
    expend->_ExpendAnimator->setRuntimeAnimatorController(DareZuduzaExpendController());
    window->AddComponent<AnimationEffect>();
    levels->_OnStart.AddPersistentListener(expend, [showLocks](DareZuduzaExpendReel& e, int32_t level) {
        showLocks();
        e.PlayExtendAni(level);
    });
    expend->_OnExtendEnd.AddPersistentListener(levels, [](DareZuduzaScatterAni& l) { l._IsAniEnd(true); });

    // the scatters' hints on the open cells once the wilds have spread
    auto* hint = players->AddComponent<DareZuduzaPlayHint>();
    hint->_scatterData = {{SlotModule::SlotModule_SymbolRank::ScatterA, 3}};
    give->_OnStop.AddPersistentListener(hint, [](DareZuduzaPlayHint& h, const Response& r) {
        if (!r) return;
        for (size_t i = 0; i < r->WindowSymbolAndAttachementRanks.size(); ++i)
            if (r->WindowSymbolAndAttachementRanks[i].Rank == SlotModule::SlotModule_SymbolRank::ScatterA)
                h.Play(static_cast<int32_t>(i), SlotModule::SlotModule_SymbolRank::ScatterA);
    });
    // the listen of a spin that the framework's check marks
    auto* listenCheck = players->AddComponent<DareZuduzaCheckListenReel>();
    auto* listener = players->AddComponent<ReelListenPlayer>();
    listener->_SpinPlayer = title.spin;
    ListenSymbolRankStruct rule;  // the scatter's listen: reels 3 to 5 once two earlier reels show it
    rule.ListenSymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    rule.AtLeastScatterCount = 2;
    rule.StartReelIndex = 3;
    rule.EndReelIndex = 5;
    listener->_ListenSymbolRankList = {rule};
    listenCheck->_ReelListenPlayer = listener;
    auto* listenText = TrainRowsText(*title.canvas, "DareZuduzaListen", "", {-560, 320});
    listenCheck->_OnPlay.AddPersistentListener(listenText, [](platform::Text& t) { t.setText("LISTEN"); });
    title.spin->_OnStop.AddPersistentListener(listenCheck, &DareZuduzaCheckListenReel::Play);

    // a reconnect restores the level and the main game's total win
    auto* reconnect = players->AddComponent<DareZuduzaReconnect>();
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(reconnect, &DareZuduzaReconnect::ReconnectData);
    reconnect->RowState.AddPersistentListener(levels, [showLocks](DareZuduzaScatterAni& l, int32_t now, int32_t next) {
        l.ReconnectExpend(now, next);
        showLocks();
    });
    reconnect->TotalScore.AddPersistentListener(levels, &DareZuduzaScatterAni::ReconnectSocre);
    title.spin->_OnStart.AddPersistentListener(give,
                                               [](DareZuduzaGiveWild& g, const Response&) { g.ResetAllEffect(); });
    // a spin that won free games loads their scene once the chain has shown every entry
    titles::WildReelToFree(title, std::string(kDareZuduza) + "_FreeGame", kTrainRowsToFreeSeconds);
}

// The free games: each free spin's level step opens its rows before the pay.
void BuildDareZuduzaFree(platform::Scene& scene) {
    platform::SceneObject* players = platform::SceneObject::Create("DareZuduzaFreePlayers");
    auto* levels = players->AddComponent<DareZuduzaFreeGameScatterAni>();
    const scenes::SlotTitleSceneSetup setup = TrainRowsFreeSetup(
        kDareZuduza, levels, &DareZuduzaFreeGameScatterAni::Play, &DareZuduzaFreeGameScatterAni::_OnStop);
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas) return;
    DareZuduzaFitMachine(title);
    auto* rows = players->AddComponent<DareZuduzaRowController>();
    rows->LockData = DareZuduzaLockRows();
    rows->BuildLockTable();
    auto* expend = players->AddComponent<DareZuduzaFreeGameExpendReel>();
    platform::SceneObject* covers = TrainRowsNode(title, "DareZuduzaFreeRows");
    // one cover per level's row, in the order the levels open them
    for (int32_t level = 1; level <= kDareZuduzaLevels; ++level) {
        const int32_t row = kDareZuduzaLevels - level;
        platform::SceneObject* cover = covers->CreateChild("Row" + std::to_string(row));
        platform::RectTransform* at = platform::EnsureRectTransform(*cover);
        at->setAnchoredPosition({0, DareZuduzaCellAt(2 * kDareZuduzaRows + row).y});
        at->setSizeDelta({DareZuduzaCellSize().x * kDareZuduzaColumns, DareZuduzaCellSize().y});
        cover->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DareZuduza_Lock", 470, 80));
        // its leaving, its sound, and gone at the leaving's end
        platform::Animator* animator =
            AddBigReelTimedState(*cover, {"DareZuduza_Row", "out", "Out", kDareZuduzaOutSeconds, "End", "Begin"}, {});
        auto* effect = cover->AddComponent<AnimationEffect>();
        effect->OnStop().AddPersistentListener(cover, [](platform::SceneObject& o) { o.SetActive(false); });
        auto* audio = cover->AddComponent<platform::AudioSource>();
        audio->setClip(platform::AudioClip::Create("DareZuduza_RowOpen", kDareZuduzaOutSeconds));
        expend->_ArrExpendAnimator.push_back({animator, audio});
    }
    levels->_OnStart.AddPersistentListener(
        expend, [](DareZuduzaFreeGameExpendReel& e, int32_t level) { e.PlayExtendAni(level); });
    expend->_OnExtendEnd.AddPersistentListener(levels, [](DareZuduzaFreeGameScatterAni& l) { l._IsAniEnd(true); });
    auto* reconnect = players->AddComponent<DareZuduzaReconnect>();
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(reconnect, &DareZuduzaReconnect::ReconnectData);
    reconnect->RowState.AddPersistentListener(expend, [](DareZuduzaFreeGameExpendReel& e, int32_t now, int32_t next) {
        if (DareZuduzaRowController::IsExist()) DareZuduzaRowController::Instance()->SetNowOpenRow(next);
        e.ReconnectAniPlay(now, next);
    });
    // the series plays the free spins and goes back to the main game
    titles::WildReelFreeSeries(title, "DareZuduzaFreeGames", std::string(kDareZuduza));
}

// ---- Verure ----

void BuildVerure(platform::Scene& scene) {
    platform::SceneObject* players = platform::SceneObject::Create("VerurePlayers");
    auto* thunder = players->AddComponent<Verure_ThunderPlayer>();
    auto* dragon = players->AddComponent<Verure_FireDragonPlayer>();
    auto* block = players->AddComponent<Verure_BlockRankPlayer>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kVerure);
    setup.bundleName = std::string(kVerure);
    setup.joinSpinToPay = [thunder, dragon, block](SpinPlayer& spin, PayTableProducer& producer) {
        spin._OnStop.AddPersistentListener(thunder, &Verure_ThunderPlayer::Play);
        spin._OnPass.AddPersistentListener(thunder, &Verure_ThunderPlayer::Play);
        thunder->_OnStop.AddPersistentListener(dragon, &Verure_FireDragonPlayer::Play);
        thunder->_OnPass.AddPersistentListener(dragon, &Verure_FireDragonPlayer::Play);
        dragon->_OnStop.AddPersistentListener(block, &Verure_BlockRankPlayer::Play);
        dragon->_OnPass.AddPersistentListener(block, &Verure_BlockRankPlayer::Play);
        block->_OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        block->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin) return;
    TrainRowsEffects(title, {"Verure_Multi", "Verure_Burn", "Verure_BurnWild"});

    // a thunder over each reel and a multiplier text on each cell (reel-major)
    platform::SceneObject* thunders = TrainRowsNode(title, kVerureThunders);
    for (int32_t reel = 0; reel < 5; ++reel) {
        platform::SceneObject* t = thunders->CreateChild("Thunder" + std::to_string(reel));
        platform::EnsureRectTransform(*t)->setAnchoredPosition(TrainRowsCellAt(reel * 3 + 1, 3));
        t->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Verure_Thunder", 120, 390));
        t->SetActive(false);
        thunder->_thunders.push_back(t);
    }
    // a cell's multiplier in its upper half, its won multiplier in its lower half (on one spot the two
    // drew over each other); only a struck reel's cells get them, so each sits on a dark plate of its own
    // under its reel's thunder, shown while the thunder is (over the symbols' changing colours)
    for (int32_t cell = 0; cell < 15; ++cell) {
        platform::SceneObject& reelThunder = *thunder->_thunders[static_cast<size_t>(cell / 3)];
        const platform::Vector2 at = TrainRowsCellAt(cell, 3) - TrainRowsCellAt(cell / 3 * 3 + 1, 3);
        auto plate = [&](const std::string& name, float y) {
            platform::SceneObject* o = reelThunder.CreateChild(name + "Plate");
            platform::EnsureRectTransform(*o)->setSizeDelta({56, 30});
            platform::EnsureRectTransform(*o)->setAnchoredPosition({at.x, at.y + y});
            auto* look = o->AddComponent<platform::Image>();
            look->setColor(platform::Color::FromBytes(30, 30, 40));
            look->setRaycastTarget(false);
            return TrainRowsText(*o, name, "");
        };
        thunder->_multiTextFormats.push_back(plate("Multi" + std::to_string(cell), 24));
        thunder->_winMultiTextFormats.push_back(plate("WinMulti" + std::to_string(cell), -24));
    }
    thunder->_effectName = "Verure_Multi";
    // the strike over the window: the struck reels show at its end
    platform::SceneObject* strike = TrainRowsNode(title, "VerureThunderStrike");
    platform::Animator* strikeAnimator =
        AddBigReelTimedState(*strike, {"Verure_Thunder", "Play", "Strike", kVerureStrikeSeconds, "EndWait"},
                             [t = platform::Ref<Verure_ThunderPlayer>(thunder)] {
                                 if (t) t->EndWait();
                             });
    thunder->_OnPlay.AddPersistentListener(strikeAnimator,
                                           [](platform::Animator& a, const Response&) { a.SetTrigger("Play"); });
    thunder->_effectRoot = TrainRowsNode(title, "VerureMultiEffects")->transform();

    // the dragon beside the window
    platform::SceneObject* figure = TrainRowsNode(title, "VerureDragon", {420, 0});
    figure->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Verure_Dragon", 160, 200));
    dragon->_changeEffectName = "Verure_BurnWild";
    dragon->_unchangeEffectName = "Verure_Burn";
    dragon->_effectRoot = TrainRowsNode(title, "VerureBurnEffects")->transform();
    dragon->_waitSpitfire = 0.3f;
    dragon->_waitBurn = 0.1f;

    // the block rank and the collect meter it fills
    auto* rank = TrainRowsText(*title.canvas, "VerureBlockRank", "0", {0, 234});
    block->_OnRank.AddPersistentListener(rank, [](platform::Text& t, int32_t r) {
        if (r >= 0) t.setText(std::to_string(r));
    });
    // a risen rank plays its rise; the pay follows its end
    platform::Animator* rise =
        AddBigReelTimedState(*rank->sceneObject(), {"Verure_BlockRank", "Play", "Rise", kVerureRankSeconds, "EndWait"},
                             [b = platform::Ref<Verure_BlockRankPlayer>(block)] {
                                 if (b) b->EndWait();
                             });
    block->_OnPlay.AddPersistentListener(rise, [](platform::Animator& a, const Response&) { a.SetTrigger("Play"); });
    auto* collect = players->AddComponent<Verure_Collect>();
    collect->_typeAndCounts = {{1, 1}, {2, 3}};
    block->_OnStop.AddPersistentListener(collect, [](Verure_Collect& c, const Response&) { c.AddCollectCount(1); });

    title.spin->_OnStart.AddPersistentListener(thunder, [](Verure_ThunderPlayer& t, const Response&) {
        t.ClearTextFormats();
        t.DespawnAllEffect();
        for (auto& o : t._thunders)
            if (o) o->SetActive(false);
    });
    title.spin->_OnStart.AddPersistentListener(dragon,
                                               [](Verure_FireDragonPlayer& d, const Response&) { d.StopAllEffect(); });
}

}  // namespace

void RegisterTrainRowsScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kRevedoZidid), BuildRevedoZidid);
    platform::SceneRegistry::Register(std::string(kRevedoZidid) + "_BonusGame", BuildRevedoZididBonus);
    platform::SceneRegistry::Register(std::string(kRevedoZidid) + "_FreeGame", BuildRevedoZididFree);
    platform::SceneRegistry::Register(std::string(kDareZuduza), BuildDareZuduza);
    platform::SceneRegistry::Register(std::string(kDareZuduza) + "_FreeGame", BuildDareZuduzaFree);
    platform::SceneRegistry::Register(std::string(kVerure), BuildVerure);
}

}  // namespace big_reels
