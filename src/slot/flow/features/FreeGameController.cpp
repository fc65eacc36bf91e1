/*
 * Plays a feature series as routines over counters that live in GameProxy, so the controller keeps
 * no count of its own and checks for the singleton again after its waits. The starting calls
 * differ in the response they take and in whether _OnInit is raised; they then run either the full
 * routine or the one that only counts. The finish component is started separately and reads its
 * total from the main response.
 */
#include "slot/flow/features/FreeGameController.h"

#include <memory>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "net/http/RpcServices.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/bonus/FeatureGameFinishEffect.h"

// ---- the counts ----

int32_t FreeGameController::GetFreeGamePlayTimes(const Response& response) const {
    // With _featureId 1 the entries of other features are left out; with another value each entry
    // counts. Entries of 10 games for feature 1 and 3 for feature 2 give 10 for _featureId 1 and
    // 13 for 2.
    if (!response || response->FeatureGameResult.empty()) return 0;
    // a sum beyond 32 bits is no count: none is played
    int32_t sum = 0;
    for (const auto& feature : response->FeatureGameResult)
        if ((_featureId != 1 || feature.FeatureID == 1) && !AnswerValue::Add(sum, feature.PlayTimes, "free games"))
            return 0;
    return sum;
}

int32_t FreeGameController::AddGames(const Response& response) {
    const int32_t n = GetFreeGamePlayTimes(response);
    if (n <= 0 || !GameProxy::IsExist()) return n;
    auto* game = GameProxy::Instance();
    // both counters take the games, or, when one of them would pass 32 bits, neither does
    auto add = [n](int32_t total, int32_t current, auto setTotal, auto setCurrent) {
        const std::optional<int32_t> newTotal = AnswerValue::Sum(total, n);
        const std::optional<int32_t> newCurrent = AnswerValue::Sum(current, n);
        if (!newTotal || !newCurrent) {
            Debug::LogError("FreeGameController: the games won pass the counters' range; none is added");
            return false;
        }
        setTotal(*newTotal);
        setCurrent(*newCurrent);
        return true;
    };
    bool added = true;
    if (_featureId == 2) {
        added = add(
            game->BonusGameTotalCount(), game->BonusGameCurrentCount(),
            [game](int32_t v) { game->BonusGameTotalCount(v); }, [game](int32_t v) { game->BonusGameCurrentCount(v); });
    } else if (_featureId == 1) {
        added = add(
            game->FreeGameTotalCount(), game->FreeGameCurrentCount(),
            [game](int32_t v) { game->FreeGameTotalCount(v); }, [game](int32_t v) { game->FreeGameCurrentCount(v); });
    }
    // Returning 0 makes the callers skip the pause for added games; the series goes on with the
    // games it already had.
    if (!added) return 0;
    _OnAddTimes.Invoke(static_cast<float>(n));
    return n;
}

// ---- starts ----

void FreeGameController::Initialize() {
    Response main = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // Raised before the routine starts, because the routine adds its games before its first wait.
    // Listeners get null when there is no game state.
    _OnInit.Invoke(main);
    _coroutine = StartCoroutine(PlayRoutine(std::move(main)));
}

void FreeGameController::InitializeNull() {
    // An empty response instead of null: it adds no games, so the series goes on with the counters
    // as they stand.
    auto empty = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    _OnInit.Invoke(empty);
    _coroutine = StartCoroutine(PlayRoutine(std::move(empty)));
}

void FreeGameController::Next() {
    isStart = true;
    _coroutine = StartCoroutine(
        PlayRoutine(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_FreeGameResponse() : nullptr));
}

void FreeGameController::Play(Response response) {
    _coroutine = StartCoroutine(PlayRoutine(std::move(response)));
}

void FreeGameController::CheckPlayTimesInitialize() {
    Response main = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    _OnInit.Invoke(main);
    _coroutine = StartCoroutine(CountOnlyRoutine(std::move(main)));
}

void FreeGameController::OnlyCheckPlayTimes(Response response) {
    _coroutine = StartCoroutine(CountOnlyRoutine(std::move(response)));
}

void FreeGameController::StopCoro() {
    if (!_coroutine.isRunning()) return;
    // Ends each routine of this component, not just the one in the handle. Games already added
    // stay in the counters.
    StopAllCoroutines();
    _coroutine = {};
}

// ---- routines ----

platform::Routine FreeGameController::PlayRoutine(Response response) {
    // Settled before AddGames: a listener of _OnAddTimes may call StopAverageTime at once, and
    // clearing the flag after that would lose the release and wait until the bound.
    const bool average = _isAddTimesAverageTime && GetFreeGamePlayTimes(response) > 0;
    if (average) {
        _isAverageStop = false;
        _addTimesInfo._OnSetDuration.Invoke(_addTimesInfo._addTimesAverageTime);
    }
    const int32_t n = AddGames(response);
    if (n > 0) {
        if (average) {
            bool held = false;
            co_await SlotBoundedWait([this] { return _isAverageStop; }, _MaxWaitSeconds, &held);
            if (!held) Debug::LogError("FreeGameController: nothing called StopAverageTime");
        } else {
            co_await platform::WaitForSeconds{_addTimesDuration};
        }
    }
    if (!GameProxy::IsExist()) co_return;
    auto* game = GameProxy::Instance();
    // Checked after the games were added, so a new series passes with its first games. The current
    // count does not matter here, as 0 is the normal end.
    if ((_featureId == 1 && game->FreeGameTotalCount() == 0) || (_featureId == 2 && game->BonusGameTotalCount() == 0)) {
        // the series lost its state: the player starts again from the boot scene
        rpc_services::Alert(rpc_services::Text("NetworkReboot"), rpc_services::Text("ok"),
                            [] { rpc_services::RestartAtBoot(); });
        _coroutine = {};
        co_return;
    }
    // Set before the event so that a listener can release the wait from inside it; without the
    // hook the flag is already true.
    _isSpinBefore = !_isSpinBeforeStop;
    _OnSpinBefore.Invoke(response);
    bool held = false;
    co_await SlotBoundedWait([this] { return _isSpinBefore; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("FreeGameController: nothing called StopSpinBefore");
    if (!GameProxy::IsExist()) co_return;
    game = GameProxy::Instance();
    if (_featureId == 1 && game->FreeGameCurrentCount() > 0) {
        // The count goes down and the handle is cleared before _OnSpin, because a listener may
        // call Play or Next at once: it needs the lowered count, and clearing later would wipe its
        // new handle.
        game->FreeGameCurrentCount(game->FreeGameCurrentCount() - 1);
        _coroutine = {};
        _OnSpin.Invoke(response);
        co_return;
    }
    if (_featureId == 2 && game->BonusGameCurrentCount() >= 1) {
        game->BonusGameCurrentCount(game->BonusGameCurrentCount() - 1);
        _coroutine = {};
        _OnSpin.Invoke(response);
        co_return;
    }
    _coroutine = {};
    // No game of this kind is left. With isStart false, games of the other kind hold back the end:
    // free 0 and bonus 3 raise nothing and keep the 3, while isStart true, set by Next, clears
    // them and finishes.
    if (isStart || (game->FreeGameCurrentCount() < 1 && game->BonusGameCurrentCount() < 1)) {
        game->FreeGameCurrentCount(0);
        game->BonusGameCurrentCount(0);
        _OnFinish.Invoke(response);
    }
}

platform::Routine FreeGameController::CountOnlyRoutine(Response response) {
    // With no games to add, the event follows at once. This routine takes no game off and does not
    // check the total.
    if (AddGames(response) > 0) co_await platform::WaitForSeconds{_addTimesDuration};
    _coroutine = {};
    _OnOnlyAddPlayTimes.Invoke(response);
}

#ifdef GLIX_TESTER_TOOLS
void FreeGameController::FreeSpin10() {
    if (!GameProxy::IsExist()) return;
    auto main = GameProxy::Instance()->SlotModule_Response();
    if (!main) {
        main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        GameProxy::Instance()->SlotModule_Response(main);
    }
    SlotModule::SlotModule_FeatureGameResult feature;
    feature.FeatureID = 1;
    feature.PlayTimes = 10;
    main->FeatureGameResult = {feature};
    main->FeatureGameResultIndex = 0;
    Initialize();
}
#endif

// ---- FeatureGameFinish ----

void FeatureGameFinish::Play() {
    _coroutine = StartCoroutine(FinishRoutine());
}

platform::Routine FeatureGameFinish::FinishRoutine() {
    _OnStart.Invoke();
    // Has to come before PlayBasicEffect, which sets the flag to true itself when the pool has no
    // card.
    _TransitionEffectStop = !HasTransitionEffect;
    co_await platform::WaitForSeconds{_duration};
    if (HasBasicEffect) PlayBasicEffect();
    _OnPlayEffect.Invoke();
    bool held = false;
    co_await SlotBoundedWait([this] { return _TransitionEffectStop; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("FeatureGameFinish: the closing effect did not end in time");
    _coroutine = {};
    _OnFinish.Invoke();
}

void FeatureGameFinish::PlayBasicEffect() {
    if (!EffectPool::IsExist()) return;
    platform::Transform* root = _effectRoot ? _effectRoot.get() : transform();
    Effect* effect = EffectPool::Instance()->GetEffect("FeatureGameFinish", root, root);
    FeatureGameFinishEffect* card = effect ? effect->GetComponent<FeatureGameFinishEffect>() : nullptr;
    if (!card) {
        Debug::LogError("FeatureGameFinish: the pool has no closing card \"FeatureGameFinish\"");
        // Without a card no end event would come, so the wait is released here.
        _TransitionEffectStop = true;
        return;
    }
    // the card is pooled: each play listens once, so that an earlier play's listener does not act again
    platform::Ref<Effect> pooled = effect;
    auto done = std::make_shared<bool>(false);
    card->OnEffectStop().AddListener(this, [this, pooled, done] {
        if (*done) return;
        *done = true;
        if (pooled) pooled->Despawn();
        _TransitionEffectStop = true;
    });
    double total = 0;
    // The card shows 0 without a main response, and TotalScore alone when the two scores have no
    // valid sum.
    if (GameProxy::IsExist())
        if (const auto& main = GameProxy::Instance()->SlotModule_Response())
            total = AnswerValue::Sum(main->TotalScore, main->CurrentScore).value_or(main->TotalScore);
    card->Play(total, Title);
}
