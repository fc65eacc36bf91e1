// The pay presentation of a choose-your-free-game title's main game and free game (Traits as in
// ChoiceTitleScenes.h), in place of the kit's line and win players and its big-win player:
//
//   main game  pay table → DEDIDAZULinePayResultsPlayer → DEDIDAZUWinPlayer → prize check
//   free game  pay table → WildMultiShow → FreeSpinAdd → DEDIDAZULinePayResultsPlayer → DEDIDAZUWinPlayer
//              → prize check
//   both       the spin player's OnListen → DEDIDAZUReelListenPlayer (on "SlotFlow/SpinPlayer"), whose
//              listened reel shows the hint frame; the score's big win → DEDIDAZUHighScoreEffectPlayer
//
// ChoiceShowsSetup joins them into the setup before the scene is built; BuildChoiceShows sets them up on
// the built scene.
#pragma once

#include <memory>
#include <string>

#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/choice_rows/dedidazu/ChoiceSmallParts.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUPayPlayers.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUReelListen.h"

namespace SlotModule::choice_scenes {

// The players made while the scene is built; they belong to the scene.
template <class Traits>
struct ChoiceShows {
    // These pointers stay null until the setup's hooks run, so a null one means that player was
    // never made for this scene.
    DEDIDAZULinePayResultsPlayer* lines = nullptr;
    DEDIDAZUWinPlayer* win = nullptr;
    DEDIDAZUReelListenPlayer* listen = nullptr;
    // Filled only for a free game. In a main game both gift players stay null, and
    // BuildChoiceShows uses that to leave out their setup.
    typename Traits::FreeSpinAdd* add = nullptr;
    typename Traits::WildMultiShow* multi = nullptr;
};

// Creates no player itself: it stores three hooks in the setup, and the players come into being
// when those hooks are called. Each hook holds its own copy of the shared pointer, so the holder
// stays alive after this call and all of them fill the same one. BuildChoiceShows can set up only
// what the hooks have already put there.
template <class Traits>
void ChoiceShowsSetup(scenes::SlotTitleSceneSetup& setup, const std::shared_ptr<ChoiceShows<Traits>>& shows,
                      bool freeGame) {
    using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
    // The listen player is added to the spin player's own scene object, so the two live and die
    // together.
    setup.joinListen = [shows](SpinPlayer& spin) {
        shows->listen = spin.sceneObject()->AddComponent<DEDIDAZUReelListenPlayer>();
        spin._OnListen.AddPersistentListener(shows->listen, &DEDIDAZUReelListenPlayer::Play);
    };
    // The kit's line player arrives as the second argument and is left unnamed because nothing is
    // connected to it; the pay table feeds the title's own chain instead.
    setup.joinPayToLines = [shows, freeGame](PayTableProducer& producer, LinePayResultsPlayer&) {
        shows->lines =
            platform::SceneObject::Create("DEDIDAZULinePayResultsPlayer")->AddComponent<DEDIDAZULinePayResultsPlayer>();
        shows->win = platform::SceneObject::Create("DEDIDAZUWinPlayer")->AddComponent<DEDIDAZUWinPlayer>();
        // A player ends its turn either by _OnStop, after showing something, or by _OnPass, when
        // it had nothing to show. Both must lead to the same next step: with _OnStop alone, the
        // first result that passes would end the chain and never reach the prize check.
        shows->lines->_OnStop.AddPersistentListener(shows->win, &DEDIDAZUWinPlayer::Play);
        shows->lines->_OnPass.AddPersistentListener(shows->win, &DEDIDAZUWinPlayer::Play);
        if (!freeGame) {
            // In the main game the line player is the chain's head, and the return keeps the gift
            // players from being made.
            producer._SlotModule_OnResponse.AddPersistentListener(shows->lines, &DEDIDAZULinePayResultsPlayer::Play);
            return;
        }
        using Multi = typename Traits::WildMultiShow;
        using Add = typename Traits::FreeSpinAdd;
        shows->multi = platform::SceneObject::Create("WildMultiShow")->template AddComponent<Multi>();
        shows->add = platform::SceneObject::Create("FreeSpinAdd")->template AddComponent<Add>();
        // In the free game the producer starts only the multiplier show. The line player is
        // reached through the free-spin show, so connecting it to the producer as well would play
        // each result's lines twice.
        producer._SlotModule_OnResponse.AddPersistentListener(shows->multi, &Multi::Play);
        shows->multi->_OnStop.AddPersistentListener(shows->add, &Add::Play);
        shows->multi->_OnPass.AddPersistentListener(shows->add, &Add::Play);
        shows->add->_OnStop.AddPersistentListener(shows->lines, &DEDIDAZULinePayResultsPlayer::Play);
        shows->add->_OnPass.AddPersistentListener(shows->lines, &DEDIDAZULinePayResultsPlayer::Play);
    };
    // Relies on joinPayToLines having run first, since that hook sets win; without a win player
    // nothing is connected here. The check hangs on the win player because that is the last link
    // of both chains.
    setup.joinLinesToCheck = [shows](LinePayResultsPlayer&, CheckPrizeDataPlayer& check) {
        if (!shows->win) return;
        // The cast picks the Check overload that takes the response, as the name alone does not
        // say which one is meant.
        shows->win->_OnStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        shows->win->_OnPass.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    };
}

// A wild-gift effect: child 0 the free-game wilds (one child each), child 1 the frame, child 2 the flying
// picture with its mover, started and hidden with the effect through the mover's flag.
template <class Traits>
void AddChoiceGiftTemplate(platform::Transform* pool, const std::string& name,
                           std::shared_ptr<platform::AnimatorController> controller) {
    scenes::AddPoolTemplate(pool, name, [controller, name](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({150, 140});
        root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create(name, 150, 140));
        auto* animator = root.AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<AnimationEffect>();
        effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        // The order in which the children are created matters: Show in ChoiceWildShows.h finds
        // them by index, not by name. A child added before Wilds, or between Wilds and Picture,
        // would make it switch or move the wrong object.
        platform::SceneObject* wilds = root.CreateChild("Wilds");
        platform::EnsureRectTransform(*wilds);
        // Wild k becomes child k - 1, the place Show looks in: a chosen wild of 3 turns on child
        // 2, "Wild3". An index of 0 or above 5 turns none on.
        for (int k = 1; k < 6; ++k) {
            platform::SceneObject* w = wilds->CreateChild("Wild" + std::to_string(k));
            platform::EnsureRectTransform(*w)->setSizeDelta({130, 130});
            w->AddComponent<platform::Image>()->setSprite(
                platform::Sprite::Create(std::string(Traits::kTitle) + "_Wild" + std::to_string(k), 130, 130));
            // All wilds start hidden. The multiplier show turns on the chosen one without hiding
            // the others first, so a wild left active here would appear beside it.
            w->SetActive(false);
        }
        platform::EnsureRectTransform(*root.CreateChild("Frame"))->setSizeDelta({150, 140});
        platform::SceneObject* picture = root.CreateChild("Picture");
        platform::EnsureRectTransform(*picture)->setSizeDelta({120, 60});
        // The image gets no sprite here, because the show picks one for each result just before
        // the effect plays.
        picture->AddComponent<platform::Image>();
        auto* move = picture->AddComponent<typename Traits::ObjectMove>();
        // The mover must wait for the flag: Show sets its start and end points after the effect is
        // spawned and before Play, and both differ with the wild's cell.
        move->_immediatelyStart = false;
        move->_spendTime = 0.6f;
        auto* flag = root.AddComponent<typename Traits::ObjectMoveFlag>();
        flag->DEDIDAZUObjectMove = move;
        flag->Object = picture;
        using Flag = typename Traits::ObjectMoveFlag;
        effect->_OnPlay.AddPersistentListener(flag, &Flag::StartMove);
        effect->_OnStop.AddPersistentListener(flag, &Flag::StopMove);
    });
}

// Run this after the setup's hooks and before the first result, since the players read these
// values when they play. Each block is skipped when its player is null, and without a canvas
// nothing is set up at all, the big win included.
template <class Traits>
void BuildChoiceShows(scenes::SlotTitleScene& title, ChoiceShows<Traits>& shows, bool freeGame) {
    if (!title.canvas) return;
    const std::string t = Traits::kTitle;
    platform::SceneObject* layer = title.canvas->CreateChild(t + "WinEffects");
    platform::EnsureRectTransform(*layer)->setSizeDelta({800, 480});
    auto play = [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& c) {
        if (c) s.PlayOneShot(c);
    };
    if (shows.lines) {
        shows.lines->_EffectRoot = layer->transform();
        shows.lines->_effectDelayTime = 0.1f;
    }
    if (DEDIDAZUWinPlayer* win = shows.win) {
        win->_EffectRoot = layer->transform();
        win->_WinPlayType = DEDIDAZUWinPlayer::WinBet | DEDIDAZUWinPlayer::SortDescend | DEDIDAZUWinPlayer::LineType;
        win->_SortDescends._DescendType = DEDIDAZUWinPlayer::Rank;
        win->_SortDescends._theSmallestPrizeCount = 3;
        win->_SortDescends._addScatterOrderByDescend = true;
        win->_SortDescends._SymbolAudios = {
            {SlotModule_SymbolRank::WildAll, platform::AudioClip::Create(t + "_WinWild", 1.0f)},
            {SlotModule_SymbolRank::ScatterA, platform::AudioClip::Create(t + "_WinScatter", 1.0f)}};
        win->_WinBetAudios = {{0, platform::AudioClip::Create(t + "_WinSmall", 1.0f)},
                              {5, platform::AudioClip::Create(t + "_WinMiddle", 1.5f)},
                              {10, platform::AudioClip::Create(t + "_WinLarge", 2.0f)}};
        win->_WinCountAudios = {{5, platform::AudioClip::Create(t + "_WinFive", 1.0f)}};
        win->_DefaultAudioClip = platform::AudioClip::Create(t + "_Win", 1.0f);
        win->_MixedKindAudioClip = platform::AudioClip::Create(t + "_WinMixed", 1.0f);
        win->_OnAudio.AddPersistentListener(win->sceneObject()->AddComponent<platform::AudioSource>(), play);
    }

    // the listen: a reel after two scatters spins on, under its hint frame
    if (DEDIDAZUReelListenPlayer* listen = shows.listen) {
        DEDIDAZUListenSymbolRankStruct rule;
        rule.ListenSymbolRank = SlotModule_SymbolRank::ScatterA;
        rule.AtLeastScatterCount = 2;
        listen->_ListenSymbolRankList = {rule};
        listen->ReelMulti = 1.5f;
        listen->_ListenDuration = 0.6f;
        platform::SceneObject* holder = title.canvas->CreateChild("ListenHintFramePlayer");
        platform::EnsureRectTransform(*holder);
        auto* frames = holder->AddComponent<ListenHintFramePlayer>();
        platform::SceneObject* frame = holder->CreateChild("ListenHintFrame");
        platform::EnsureRectTransform(*frame)->setSizeDelta({150, 440});
        frame->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(80, 200, 255, 90));
        frames->_ListenFrame = frame->AddComponent<platform::Animator>();
        auto* hint = frame->AddComponent<ListenHintFrame>();
        // Hidden only after its components are added and before any listen begins, so the frame is
        // not seen on an idle reel.
        frame->SetActive(false);
        // Positions are taken in reel order, so with every reel present entry i belongs to reel i.
        // The machine must already exist when there is a listen player.
        for (const auto& reel : title.machine->SlotModule_Reels)
            if (reel) frames->_EffectPos.emplace_back(platform::EnsureRectTransform(*reel->sceneObject()));
        listen->_ReelListenPlay.AddPersistentListener(frames, &ListenHintFramePlayer::Play);
        // Both stop listeners drop the integer the event carries, which is why they are lambdas
        // and not plain method pointers. The frame's own effect is stopped first, then the player
        // that runs it.
        listen->_ReelListenStop.AddPersistentListener(hint, [](ListenHintFrame& h, int32_t) { h.StopEffect(); });
        listen->_ReelListenStop.AddPersistentListener(frames, [](ListenHintFramePlayer& f, int32_t) { f.Stop(); });
    }

    // the big win with its count-up and closing sounds
    auto* big =
        platform::SceneObject::Create("DEDIDAZUHighScoreEffectPlayer")->AddComponent<DEDIDAZUHighScoreEffectPlayer>();
    big->ScoreAudioSource = big->sceneObject()->AddComponent<platform::AudioSource>();
    big->ScoreAudioClip = {platform::AudioClip::Create(t + "_ScoreUp", 3.0f),
                           platform::AudioClip::Create(t + "_ScoreEnd", 1.0f)};
    // Handed over once its audio source and both clips are set. This happens in the main game and
    // the free game alike.
    ReplaceKitBigWin(title, *big);

    // Everything below belongs to the free game and needs both gift players as well as the effect
    // pool that holds their templates.
    if (!freeGame || !shows.add || !shows.multi || !title.effectPool) return;
    // The gift pictures fly to the choice counter when the canvas has one, otherwise to the canvas
    // itself, so the shows always have a target.
    platform::SceneObject* target = title.canvas->transform()->Find("ChoiceCounter")
                                        ? title.canvas->transform()->Find("ChoiceCounter")->sceneObject()
                                        : title.canvas;
    // the free games' win, counted up by each line's prize as the line player shows it
    platform::SceneObject* tally = title.canvas->CreateChild("FreeGameWin");
    platform::EnsureRectTransform(*tally)->setSizeDelta({300, 60});
    platform::EnsureRectTransform(*tally)->setAnchoredPosition({-540, 300});
    auto* tallyText = tally->AddComponent<platform::Text>();
    auto* counter = tally->AddComponent<DEDIDAZUDoubleCounter>();
    counter->Duration(0.5f);
    counter->_OnValue.AddPersistentListener(tallyText,
                                            [](platform::Text& text, double v) { ShowTitleAmount(text, v); });
    if (shows.lines) shows.lines->_OnLineWinPrize.AddPersistentListener(counter, &DEDIDAZUDoubleCounter::PlayAdd);

    shows.add->_EffectRoot = layer->transform();
    shows.add->_EffectTarget = target;
    shows.add->_WildFreeSpinEffect = t + "_WildFreeSpin";
    // Entry k - 1 holds the picture for k spins: 4 added spins use entry 3, "_AddSpins4". With ten
    // pictures, 12 added spins would ask for entry 11, and ChoiceFreeSpinAdd then falls back to
    // entry 0.
    for (int k = 1; k <= 10; ++k)
        shows.add->FreeSpinTexture.push_back(platform::Sprite::Create(t + "_AddSpins" + std::to_string(k), 120, 60));
    // Show looks for an audio source on the player's own object and plays it as the effect starts,
    // so the clip has to sit here. The multiplier show is given none in this function.
    shows.add->sceneObject()->template AddComponent<platform::AudioSource>()->setClip(
        platform::AudioClip::Create(t + "_AddSpins", 1.0f));
    shows.multi->_EffectRoot = layer->transform();
    shows.multi->_EffectTarget = target;
    shows.multi->_WildMulti = t + "_WildMulti";
    // The order must match the list in ChoiceMultiTextureIndex, which turns a multiplier into an
    // entry: 8 gives entry 3, "_Multi8", while an unlisted 7 gives entry 0, "_Multi2". Change both
    // lists together.
    for (int m : {2, 3, 5, 8, 10, 15, 30})
        shows.multi->MultiTexture.push_back(platform::Sprite::Create(t + "_Multi" + std::to_string(m), 120, 60));
    // The template is registered under the same string the player spawns by. If the two differed,
    // Show would find no effect, log an error and go straight on to _OnStop, with no gift seen.
    AddChoiceGiftTemplate<Traits>(title.effectPool->transform(), shows.add->_WildFreeSpinEffect,
                                  title.assets.hitEffect);
    AddChoiceGiftTemplate<Traits>(title.effectPool->transform(), shows.multi->_WildMulti, title.assets.hitEffect);
}

}  // namespace SlotModule::choice_scenes
