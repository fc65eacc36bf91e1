/*
 * Keeps the total and current free-spin counts in GameProxy and turns each response into at most
 * one spin or finish event. The three entry points differ in where the response comes from and end
 * in one routine, which adds granted spins, waits while they are shown, then takes one spin or
 * closes the series.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUFreeGameController.h"

#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"

namespace SlotModule {

int32_t DEDIDAZUFreeGameController::GetFreeGamePlayTimes(const SlotModule_SlotsResponse* response) {
    if (!response || response->FeatureGameResult.empty()) return 0;
    const int32_t index = response->FeatureGameResultIndex;
    if (index < 0 || static_cast<size_t>(index) >= response->FeatureGameResult.size()) return 0;
    return response->FeatureGameResult[static_cast<size_t>(index)].PlayTimes;
}

void DEDIDAZUFreeGameController::Initialize() {
    StartSeries(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr);
}

void DEDIDAZUFreeGameController::Play(Response response) {
    StartSeries(std::move(response));
}

// isStart is set first because the routine raises _OnFinish only for a started series; Initialize
// and Play leave it as it is.
void DEDIDAZUFreeGameController::Next() {
    isStart = true;
    StartSeries(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_FreeGameResponse() : nullptr);
}

void DEDIDAZUFreeGameController::StartSeries(Response response) {
    if (!GameProxy::IsExist()) {
        Debug::LogError("DEDIDAZUFreeGameController: no game state to count the free spins in");
        return;
    }
    // Stopping a routine during its wait keeps the spins it has already added, so playing the same
    // response again adds them a second time.
    if (_Coroutine.isRunning()) StopCoroutine(_Coroutine);
    _Coroutine = StartCoroutine(SeriesRoutine(std::move(response)));
}

platform::Routine DEDIDAZUFreeGameController::SeriesRoutine(Response r) {
    const int32_t t = GetFreeGamePlayTimes(r.get());
    if (t > 0) {
        auto* game = GameProxy::Instance();
        // spins the held counts cannot take are not granted: the counts stay and no added spins show
        const std::optional<int32_t> total = AnswerValue::Sum(game->FreeGameTotalCount(), t);
        // Both sums are worked out before either count is written, so a grant is taken by both
        // counts or by neither.
        const std::optional<int32_t> current = AnswerValue::Sum(game->FreeGameCurrentCount(), t);
        if (total && current) {
            game->FreeGameTotalCount(*total);
            game->FreeGameCurrentCount(*current);
            _OnAddTimes.Invoke(static_cast<float>(t));
            co_await platform::WaitForSeconds{_AddTimesDuration};
        } else {
            Debug::LogError("DEDIDAZUFreeGameController: " + std::to_string(t) +
                            " more free spins do not fit the counts held; none are added");
        }
    }
    // the game state may be gone after the wait (the scene changed)
    if (!GameProxy::IsExist()) co_return;
    auto* game = GameProxy::Instance();
    // Cleared before the events, so a listener that calls Next or Play does not stop the routine
    // it is being called from.
    _Coroutine = {};
    if (game->FreeGameCurrentCount() > 0) {
        game->FreeGameCurrentCount(game->FreeGameCurrentCount() - 1);
        _OnSpin.Invoke(r);
    } else if (isStart) {
        game->FreeGameTotalCount(0);
        game->FreeGameCurrentCount(0);
        _OnFinish.Invoke(r);
    }
}

#ifdef GLIX_TESTER_TOOLS
void DEDIDAZUFreeGameController::FreeSpinTest(int32_t times) {
    if (!GameProxy::IsExist()) return;
    auto main = GameProxy::Instance()->SlotModule_Response();
    if (!main) {
        main = std::make_shared<SlotModule_SlotsResponse>();
        GameProxy::Instance()->SlotModule_Response(main);
    }
    SlotModule_FeatureGameResult feature;
    feature.PlayTimes = times;
    // Replaces all feature results of the held main response, so the index has to go back to 0.
    main->FeatureGameResult = {feature};
    main->FeatureGameResultIndex = 0;
    Initialize();
}
#endif

}  // namespace SlotModule
