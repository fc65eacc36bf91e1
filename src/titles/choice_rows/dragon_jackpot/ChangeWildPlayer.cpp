/*
 * Decides how a spin result moves on through the chain and, for cells with the fire-ball flag,
 * plays the change to wild before passing it on. Play picks one branch, and each branch ends in a
 * single _OnStop or _OnPass. The fire-ball routine collects cells in effectPoint, launches the
 * balls, waits for their landings and then lets Change turn the collected cells wild. EffectCount
 * and inFlight_ together tell that wait when to end, and Clear empties the collected cells for the
 * next change.
 */
#include "titles/choice_rows/dragon_jackpot/ChangeWildPlayer.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/dragon_jackpot/DJPAnimationEffect.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotCells.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotChangePlayer.h"
#include "titles/choice_rows/dragon_jackpot/FireBallChangeWild.h"
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"

using SlotModule::SlotModule_SymbolRank;

// An empty response raises neither event, so the chain gets no signal from this step.
void ChangeWildPlayer::Play(Response response) {
    if (!response) return;
    // Fire balls come first: a result that also marks dragon cells takes this branch and never
    // reaches the dragon test.
    if (!DragonJackpotCells::Equal(response->Scheme, _Scheme).empty()) {
        if (FireFrame) FireFrame->FrameLevelMax();
        StartCoroutine(FireBallRoutine(std::move(response)));
        return;
    }
    const bool dragons = DragonJackpotChangePlayer &&
                         !DragonJackpotCells::Equal(response->Scheme, DragonJackpotChangePlayer->Scheme()).empty();
    // Without the engine proxy this is false, so dragon cells stop the chain at once and not after
    // the delay.
    const bool mainGame =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    if (dragons && mainGame) {
        StartCoroutine(StopAfter(std::move(response), 2.2f));
    } else if (dragons) {
        _OnStop.Invoke(response);
    } else {
        _OnPass.Invoke(response);
    }
}

platform::Routine ChangeWildPlayer::StopAfter(Response response, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    _OnStop.Invoke(response);
}

platform::Routine ChangeWildPlayer::FireBallRoutine(Response response) {
    co_await platform::WaitForSeconds{1.0f};
    // Drops the balls of an earlier run, so the wait below looks only at those launched here.
    inFlight_.clear();
    for (int32_t cell : DragonJackpotCells::Equal(response->Scheme, _Scheme)) {
        // Recorded before the ball is looked up, because Change works from this list and not from
        // the balls. Nothing in this routine empties it; without a Clear in between, the cells of
        // an earlier change would be turned wild again.
        effectPoint.push_back(cell);
        // The cast turns a negative cell into a huge index, so it gets no target, just like a cell
        // past the end of the list.
        platform::Transform* target = static_cast<size_t>(cell) < _ChangeWildPos.size()
                                          ? _ChangeWildPos[static_cast<size_t>(cell)].get()
                                          : nullptr;
        Effect* ball = nullptr;
        if (EffectPool::IsExist() && _SpawnPos)
            ball = EffectPool::Instance()->GetEffect(_FireBall, _SpawnPos->transform(), _EffectRoot.get());
        auto* flight = ball ? ball->GetComponent<FireBallChangeWild>() : nullptr;
        if (!flight || !target) {
            // a ball that cannot fly to its cell is not waited for; the cell still turns wild
            Debug::LogError("ChangeWildPlayer: no fire ball can fly to cell " + std::to_string(cell));
            if (ball) ball->Despawn();
        } else {
            // Target, root and speed are all set before FlyStart, so the flight starts with its
            // values complete.
            flight->TargetPoint = target;
            flight->EffectRoot = _EffectRoot;
            ball->Play();
            flight->Initialization();
            flight->Speed = _Speed;
            flight->FlyStart();
            if (auto* source = GetComponent<platform::AudioSource>(); source && source->clip())
                source->PlayOneShot(source->clip(), 1.0f);
            ++EffectCount;
            inFlight_.emplace_back(flight);
        }
        // The pause also follows a failed launch and the last one. With the default of 0.2 s,
        // three cells launch about 1.0, 1.2 and 1.4 s after Play, and the wait for landings begins
        // at about 1.6 s.
        co_await platform::WaitForSeconds{_Launchtime};
    }

    // The limit runs from the end of the launches, not from the first ball: starting at time 100,
    // the wait gives up at 115.
    const double limit = platform::Time::time() + kChangeWildLandingLimit;
    co_await platform::WaitUntil{[this, limit] {
        if (EffectCount <= 0 || platform::Time::time() >= limit) return true;
        for (const auto& ball : inFlight_)
            if (ball && ball->isActiveAndEnabled() && !ball->LandingReported()) return false;
        return true;  // every counted ball has reported or is gone, so no report is still to come
    }};
    if (EffectCount > 0) Debug::LogWarning("ChangeWildPlayer: fire balls did not land; the change goes on");
    // Set to 0 even after a wait that gave up, so leftover balls do not count towards the next
    // run.
    EffectCount = 0;
    inFlight_.clear();
    co_await platform::WaitForSeconds{_WaitTime};
    if (FireFrame) FireFrame->FrameLevelZero();
    // The cells turn wild before _OnStop is raised, so its listeners already see the changed
    // window.
    Change();
    _OnStop.Invoke(response);
}

void ChangeWildPlayer::Change() {
    if (!SlotsMachine::IsExist()) return;
    std::vector<SlotModule_Symbol*> symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    // Cells outside the window and empty places are passed over, so one bad cell does not keep the
    // others from changing.
    for (int32_t cell : effectPoint)
        if (cell >= 0 && static_cast<size_t>(cell) < symbols.size() && symbols[static_cast<size_t>(cell)])
            symbols[static_cast<size_t>(cell)]->Rank(SlotModule_SymbolRank::WildAll);
}

// Ends the shown effects before their references are dropped, since they can no longer be reached
// from here afterwards. The symbols keep their wild rank.
void ChangeWildPlayer::Clear() {
    for (const auto& effect : EffectChangwWild)
        if (effect)
            if (auto* djp = effect->GetComponent<DJPAnimationEffect>()) djp->End();
    EffectChangwWild.clear();
    effectPoint.clear();
}
