/*
 * Runs the wheel rounds as coroutines that reach the rest of the scene through events. Initialize
 * moves newly won rounds into the held count, takes the stored record or a fresh one and calls
 * Play, which either spends one count on a round or, with none left after earlier calls, raises
 * the finish event. Next re-enters Play with the record in use, so the totals carry over from
 * round to round. The count is kept in GameProxy, not in the component.
 */
#include "classic_slot/wheel/WheelBonusGameController.h"

#include <algorithm>
#include <optional>

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"

// ---- WheelBonusGameController ----

int32_t WheelBonusGameController::GetWheelGameTimes(SlotsResponse& response) {
    // The won features leave the response as they are counted, so a second call on the same
    // response does not count them again.
    const std::optional<int32_t> rounds = TakeFeatureGamesWon(response, FeatureGameType::BonusGame);
    // more rounds than a count holds: the answer wins none
    if (!rounds) Debug::LogError("WheelBonusGameController: the wheel rounds won do not fit a count; none is added");
    return rounds.value_or(0);
}

void WheelBonusGameController::Initialize() {
    _Coroutine = StartCoroutine(InitializeRoutine());
}

platform::Routine WheelBonusGameController::InitializeRoutine() {
    // Without a GameProxy the routine ends here: no round starts and no event is raised.
    if (!GameProxy::IsExist()) co_return;
    GameProxy* game = GameProxy::Instance();
    const int32_t rounds = GetWheelGameTimes(game->Response());
    // rounds the held count cannot take are refused: it stays as it is
    const std::optional<int32_t> held = AnswerValue::Sum(game->WheelCurrentCount(), rounds);
    if (rounds > 0 && !held)
        Debug::LogError("WheelBonusGameController: the wheel rounds won do not fit the held count; none is added");
    if (rounds > 0 && held) {
        // Written before the announcement and its wait: the won features are already out of the
        // response, so from here on the count alone holds these rounds. With 2 held and 3 won it
        // becomes 5, while _OnAddTimes gets 3.
        game->WheelCurrentCount(*held);
        _OnAddTimes.Invoke(static_cast<float>(rounds));
        co_await platform::WaitForSeconds{_addTimesDuration};
    }
    auto record = std::make_shared<WheelResponse>();
    // a wheel left mid-way goes on from its stored record: its light, its flags and its totals
    // (that round took its count when it started, so the count gets it back to play it on)
    if (GameProxy::IsExist() && GameProxy::Instance()->WheelResponse().AnyState()) {
        *record = GameProxy::Instance()->WheelResponse();
        // a held count already at its top keeps it: that round is still counted among them
        game->WheelCurrentCount(AnswerValue::Sum(game->WheelCurrentCount(), 1).value_or(game->WheelCurrentCount()));
    }
    const SlotsResponse& main = GameProxy::Instance()->Response();
    // A resumed record also takes its bet fields from the main response; PlayRoutine copies them
    // into the final result.
    record->Bet = main.Bet;
    record->BetLevel = main.BetLevel;
    record->ChildBetLevel = main.ChildBetLevel;
    Play(record);
}

void WheelBonusGameController::Next() {
    // The wheel machine's live record comes first, as the players change that object in place; the
    // stored copy serves only when there is none.
    std::shared_ptr<WheelResponse> record = WheelMachine::IsExist() ? WheelMachine::Instance()->Record() : nullptr;
    if (!record)
        record = std::make_shared<WheelResponse>(GameProxy::IsExist() ? GameProxy::Instance()->WheelResponse()
                                                                      : WheelResponse{});
    Play(std::move(record));
}

void WheelBonusGameController::Play(std::shared_ptr<WheelResponse> response) {
    _Coroutine = StartCoroutine(PlayRoutine(std::move(response)));
}

platform::Routine WheelBonusGameController::PlayRoutine(std::shared_ptr<WheelResponse> response) {
    // Read before the increment, so it tells how many calls came earlier. From _playTime 0 and a
    // count of 2, two calls start a round each and the third finds the count at 0 and finishes; a
    // first call with a count of 0 raises nothing.
    const int32_t played = _playTime;
    co_await platform::NextFrame{};
    ++_playTime;
    GameProxy* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    if (game && game->WheelCurrentCount() > 0) {
        // Lowered before the event, so a listener reading the count sees only the rounds still to
        // come.
        game->WheelCurrentCount(game->WheelCurrentCount() - 1);
        _OnWheelRun.Invoke(response);
        co_return;
    }
    if (played > 0) {
        auto result = std::make_shared<SlotsResponse>();
        result->BetLevel = response->BetLevel;
        result->ChildBetLevel = response->ChildBetLevel;
        result->Bet = response->Bet;
        result->TotalScore = response->TotalScore;
        result->CurrentScore = response->CurrentScore;
        _OnFinish.Invoke(result);
        co_await platform::NextFrame{};
    }
}

#ifdef GLIX_TESTER_TOOLS
void WheelBonusGameController::FreeSpin10() {
    if (!GameProxy::IsExist()) return;
    // Ten won rounds are planted in the response so that Initialize counts them the way it counts
    // a real win.
    LineFeatureGameResult result;
    result.FeatureGame.Type = FeatureGameType::BonusGame;
    result.FeatureGame.FratureGameCount = 10;
    GameProxy::Instance()->Response().LineFeatureGameResults.push_back(result);
    Initialize();
}

void WheelBonusGameController::TestSpin() {
    if (BonusGameProxy::IsExist()) BonusGameProxy::Instance()->CreateVadovAdiziBonusGameFakeData();
    Play(std::make_shared<WheelResponse>());
}
#endif

// ---- DoorController ----

void DoorController::Open(std::shared_ptr<WheelResponse> response) {
    _Coroutine = StartCoroutine(DoorRoutine(_duration + _openPlusSecends, &_OnOpen, std::move(response)));
}

void DoorController::Close(std::shared_ptr<WheelResponse> response) {
    _Coroutine = StartCoroutine(DoorRoutine(_duration + _closePlusSecends, &_OnClose, std::move(response)));
}

// Only waits and raises the event; it moves no door itself. With _duration 1 and _openPlusSecends
// 0.5, _OnOpen comes 1.5 seconds after Open. The pointer lets one routine serve both events of
// this component.
platform::Routine DoorController::DoorRoutine(float seconds, WheelResponseEvent* event,
                                              std::shared_ptr<WheelResponse> response) {
    co_await platform::WaitForSeconds{seconds};
    event->Invoke(response);
}
