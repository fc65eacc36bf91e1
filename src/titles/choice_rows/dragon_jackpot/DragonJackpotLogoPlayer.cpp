/*
 * Plays the logo effect for a result with a logo cell and decides when the spin chain may go on
 * after a scatter. The timed steps run as coroutines that hold the response and end in _OnStop or
 * _OnCheck; the others finish within the call. CheckDragonJackpot stores its decision in Skip, and
 * CheckDJPSkip later hands it to the spin player, so the check has to come first.
 */
#include "titles/choice_rows/dragon_jackpot/DragonJackpotLogoPlayer.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotCells.h"

using SlotModule::SlotModule_SymbolRank;
using SlotModule::SlotType;

void DragonJackpotLogoPlayer::Play(Response response) {
    if (!response) return;
    if (!DragonJackpotCells::AnyHasAll(response->Scheme, _Scheme)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(LogoRoutine(std::move(response)));
}

platform::Routine DragonJackpotLogoPlayer::LogoRoutine(Response response) {
    co_await platform::WaitForSeconds{1.3f};
    // The effect stays null without a pool or a root. _OnStop then follows right after the 1.3 s,
    // so the chain still goes on.
    Effect* effect = nullptr;
    if (EffectPool::IsExist() && _EffectRoot)
        effect = EffectPool::Instance()->GetEffect(DragonJackpotLogo, _EffectRoot->position(), _EffectRoot->rotation(),
                                                   _EffectRoot.get());
    if (effect) {
        ++running_;
        effect->OnStop().AddListener(this, [this] { --running_; });
        effect->Play();
        const double limit = platform::Time::time() + kDragonJackpotLogoWaitLimit;
        co_await platform::WaitUntil{[this, limit] { return running_ <= 0 || platform::Time::time() >= limit; }};
        running_ = 0;
    }
    _OnStop.Invoke(response);
}

// A null response counts as a result without a logo cell and sets Skip to true.
void DragonJackpotLogoPlayer::CheckDragonJackpot(Response response) {
    if (response && DragonJackpotCells::AnyHasAll(response->Scheme, _Scheme)) {
        _OnAudio.Invoke(DefaultClip);
        if (MainSource) MainSource->Pause();
        _OnDragonLogo.Invoke();
        _OnDragonCanSkip.Invoke();
        Skip = false;
    } else {
        Skip = true;
    }
}

// Outside the main game the chain leaves through _OnStop at once and the scatters are not looked
// at.
void DragonJackpotLogoPlayer::CheckScatter(Response response) {
    if (!response) return;
    const bool mainGame =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    if (!mainGame) {
        _OnStop.Invoke(response);
        return;
    }
    // reel-major: the last scatter found from the end is on the rightmost reel that has one
    const auto& window = response->WindowSymbolAndAttachementRanks;
    // The test comes before the decrement, so the unsigned index ends cleanly at 0 and an empty
    // window skips the loop.
    for (size_t k = window.size(); k-- > 0;) {
        if (window[k].Rank != SlotModule_SymbolRank::ScatterA) continue;
        const bool skip = SpinPlayer && SpinPlayer->Skip();
        const int32_t factor = DragonJackpotCells::ScatterFactor(static_cast<int32_t>(k), skip);
        // The move empties response, and window refers into the object it held, so the method
        // returns here without touching either again.
        StartCoroutine(ScatterRoutine(std::move(response), 0.1f * static_cast<float>(factor)));
        return;
    }
    _OnCheck.Invoke(response);
}

platform::Routine DragonJackpotLogoPlayer::ScatterRoutine(Response response, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    _OnCheck.Invoke(response);
}

void DragonJackpotLogoPlayer::CheckDJPSkip() {
    if (SpinPlayer) SpinPlayer->Skip(Skip);
}

// One cell with the Score bit is enough to add up all line prizes, for example 30 + 12.5 = 42.5.
// Without such a cell GetScore stays 0, whatever the lines hold.
void DragonJackpotLogoPlayer::GetTotalScore(Response response) {
    GetScore = 0;
    bool scoring = false;
    if (response)
        for (auto cell : response->Scheme)
            if (SlotModule::HasScheme(cell, SlotModule::Scheme::Score)) scoring = true;
    if (response && scoring) {
        for (const auto& line : response->LinePayResults)
            AnswerValue::Add<double>(GetScore, line.Prize, "a round's win");
        normal = true;
    } else {
        normal = false;
    }
}
