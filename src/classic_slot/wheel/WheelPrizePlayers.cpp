#include "classic_slot/wheel/WheelPrizePlayers.h"

#include <algorithm>
#include <cmath>

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/ClassicScoreBook.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "lobby/CallerProxy.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"

namespace {

// The end of a prize: the record's prize flag is cleared and its stop event raised, unless free ring
// rounds were won, which go on with the flag kept.
template <class Player>
void WheelPrizeEnd(Player& player, const std::shared_ptr<WheelResponse>& response) {
    player.wheelIn = false;
    if (response->ExtraRoundTimes < 1) {
        response->RemoveState(WheelResponse::WheelState::OnPrize);
        WheelKeepRecord(*response);
        player._OnStop.Invoke(response);
    } else {
        player._OnFreeGame.Invoke(response);
    }
}

// The step contract: a record without the step's flag is passed on at once, else the step starts.
template <class State, class Start>
void WheelPrizeStep(const std::shared_ptr<WheelResponse>& response, State flag, WheelResponseEvent& pass, Start start) {
    if (!response) return;
    if (!response->HasState(flag)) {
        pass.Invoke(response);
        return;
    }
    start();
}

}  // namespace

// ---- WheelPayTable ----

WheelPayResult WheelPayTable::WheelPrize(const std::vector<WheelSymbolIdentity>& wheelSymbolIdentity,
                                         const std::vector<WheelIndexAndPosition>& wheelIndexAndPosition,
                                         int32_t targetIndex, double bet) {
    WheelPayResult result;
    result.GridIndex = targetIndex;
    if (targetIndex >= 0 && static_cast<size_t>(targetIndex) < wheelIndexAndPosition.size())
        result.Rank = wheelIndexAndPosition[static_cast<size_t>(targetIndex)].Rank;
    for (const auto& identity : wheelSymbolIdentity) {
        const auto& grids = identity.GridIndex();
        if (std::find(grids.begin(), grids.end(), targetIndex) == grids.end()) continue;
        result.MaryPrize.Type = identity.Reflection().Type;
        result.MaryPrize.Value = identity.Reflection().Type == ReflectionType::WinPrize
                                     ? static_cast<double>(identity.Reflection().Value) * bet
                                     : static_cast<double>(identity.Reflection().Value);
        return result;
    }
    // a grid that no symbol lists pays nothing
    result.MaryPrize = {};
    return result;
}

void WheelPayTable::GeneratePrizes(std::shared_ptr<WheelResponse> response) {
    if (!response) return;
    if (!response->HasState(WheelResponse::WheelState::PayTable) || !_maryParameter) {
        _OnPass.Invoke(response);
        return;
    }
    response->WheelPayResult = WheelPrize(_maryParameter->SymbolIdentities(), _maryParameter->IndexAndPosition(),
                                          response->WindowTargetIndex, response->Bet);
    if (response->WheelPayResult.MaryPrize.Type == ReflectionType::WinPrize)
        response->TotalScore += response->WheelPayResult.MaryPrize.Value;
    response->RemoveState(WheelResponse::WheelState::PayTable);
    _OnStop.Invoke(response);
}

// ---- WheelPayResultPlayer ----

void WheelPayResultPlayer::Play(std::shared_ptr<WheelResponse> response) {
    wheelIn = false;
    PlayNew(std::move(response));
}

void WheelPayResultPlayer::PlayNew(std::shared_ptr<WheelResponse> response) {
    WheelPrizeStep(response, WheelResponse::WheelState::OnPrize, _OnPass,
                   [&] { _Coroutine = StartCoroutine(PrizeRoutine(response)); });
}

platform::Routine WheelPayResultPlayer::PrizeRoutine(std::shared_ptr<WheelResponse> response) {
    co_await platform::WaitUntil{[this] { return wheelIn; }};
    co_await platform::WaitForSeconds{0.3f};
    const MaryPrize prize = response->WheelPayResult.MaryPrize;
    switch (prize.Type) {
        case ReflectionType::WinPrize:
            if (prize.Value > 0) {
                _OnWinPrize.Invoke(prize.Value);
                _OnWinPrizeAudio.Invoke(_winPrizeAudio);
                response->CurrentScore += prize.Value;
            }
            _duration = _winDuration;
            break;
        case ReflectionType::Exit:
            _OnExit.Invoke();
            _duration = _exitDuration;
            break;
        case ReflectionType::FreeGame:
            // the sum in a double, held at 32 bits' end: a prize of 1e300 rounds is no cast and no overflow
            response->ExtraRoundTimes =
                AnswerValueHeld<int32_t>(static_cast<double>(response->ExtraRoundTimes) + std::trunc(prize.Value));
            break;
        case ReflectionType::Lucky:
        case ReflectionType::Wild:
            response->RemoveState(WheelResponse::WheelState::OnPrize);
            _OnLuckyAudio.Invoke();
            co_await platform::WaitForSeconds{_luckyDuration};
            wheelIn = false;
            WheelKeepRecord(*response);
            _OnLucky.Invoke(response);
            co_return;
    }
    co_await platform::WaitForSeconds{_duration};
    WheelPrizeEnd(*this, response);
}

// ---- FreeWheelPayResultPlayer ----

void FreeWheelPayResultPlayer::Play(std::shared_ptr<WheelResponse> response) {
    wheelIn = false;
    WheelPrizeStep(response, WheelResponse::WheelState::OnPrize, _OnPass,
                   [&] { _Coroutine = StartCoroutine(PrizeRoutine(response)); });
}

platform::Routine FreeWheelPayResultPlayer::PrizeRoutine(std::shared_ptr<WheelResponse> response) {
    co_await platform::WaitUntil{[this] { return wheelIn; }};
    co_await platform::WaitForSeconds{0.3f};
    const MaryPrize prize = response->WheelFreeTimePayResult.MaryPrize;
    if (prize.Type == ReflectionType::WinPrize) {
        if (prize.Value > 0) {
            _OnWinPrize.Invoke(prize.Value);
            _OnWinPrizeAudio.Invoke(_winPrizeAudio);
            response->CurrentScore += prize.Value;
        }
        _duration = _winDuration;
    }
    co_await platform::WaitForSeconds{_duration};
    WheelPrizeEnd(*this, response);
}

// ---- WheelSlotsWinPlayer ----

void WheelSlotsWinPlayer::Play(std::shared_ptr<WheelResponse> response) {
    WheelPrizeStep(response, ProcessState::Win, _OnPass, [&] { _Coroutine = StartCoroutine(WinRoutine(response)); });
}

platform::Routine WheelSlotsWinPlayer::WinRoutine(std::shared_ptr<WheelResponse> response) {
    double prize = 0;
    if (_parameter && response->WindowSymbolAndAttachementRanks &&
        !response->WindowSymbolAndAttachementRanks->empty()) {
        const SymbolRank first = response->WindowSymbolAndAttachementRanks->front().Rank;
        for (const auto& row : _parameter->LinePrizes())
            if (row.SymbolRank == first) {
                prize = row.Prize;
                break;
            }
    }
    if (prize >= 0) {
        const double amount = response->Bet * prize;
        _OnWinPriz.Invoke(amount);
        response->TotalScore += amount;
        response->CurrentScore += amount;
        co_await platform::WaitForSeconds{_duration};
        response->RemoveState(ProcessState::Win);
        WheelKeepRecord(*response);
        _OnStop.Invoke(response);
    } else {
        co_await platform::WaitForSeconds{_duration};
        response->RemoveState(ProcessState::Win);
        WheelKeepRecord(*response);
        _OnBack.Invoke(response);
    }
}

// ---- WheelLinePayResultPlayer ----

void WheelLinePayResultPlayer::Awake() {
    _Lines.clear();
    for (auto* line : sceneObject()->GetComponentsInChildren<Linelegacy>(true)) _Lines.emplace_back(line);
}

void WheelLinePayResultPlayer::Play(std::shared_ptr<WheelResponse> response) {
    WheelPrizeStep(response, ProcessState::LinePayResults, _OnWheelPass,
                   [&] { _Coroutine = StartCoroutine(LineRoutine(response)); });
}

platform::Routine WheelLinePayResultPlayer::LineRoutine(std::shared_ptr<WheelResponse> response) {
    const auto results = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    _ShowCoroutine = StartCoroutine(LineShow(results));
    co_await LinkPrize(response);
    for (const auto& result : results) response->CurrentScore += result.PayPrize.Prize;
    response->RemoveState(ProcessState::LinePayResults);
    WheelKeepRecord(*response);
    _OnWheelStop.Invoke(response);
}

platform::Routine WheelLinePayResultPlayer::LineShow(std::vector<LinePayResult> results) {
    double total = 0;
    for (const auto& result : results) {
        const double prize = result.PayPrize.Prize;
        if (prize < 1) continue;
        const auto index = static_cast<size_t>(result.LineIndex);
        Linelegacy* line = result.LineIndex >= 0 && index < _Lines.size() ? _Lines[index].get() : nullptr;
        ClassicLiveEffects shown;
        if (line) {
            const int32_t cells = static_cast<int32_t>(line->Symbols().size());
            for (int32_t k = 0; k < result.PayPrize.Count && k < cells; ++k) {
                Symbol* symbol = line->SymbolAt(result.IsLeftStart ? k : cells - 1 - k);
                Effect* effect = ClassicSpawnAt(symbol ? symbol->HitEffectName() : std::string(), symbol, nullptr);
                if (!effect) continue;
                if (_EffectRoot) effect->transform()->SetParent(_EffectRoot.get(), true);
                if (_effectSize.x != 0 || _effectSize.y != 0)
                    if (auto* rect = platform::RectTransform::Of(effect->sceneObject()))
                        rect->setSizeDelta(_effectSize);
                shown.Track(effect, this, line->sceneObject());
                effect->Play();
            }
            // the last effect's stop hides the line; a line that got none is hidden at once
            line->sceneObject()->SetActive(!shown.Empty());
        }
        total += prize;
        if (ClassicMachineSkip()) continue;
        _OnLineWinPrize.Invoke(prize);
        while (!shown.Empty() && !ClassicMachineSkip()) co_await platform::NextFrame{};
    }
    if (ClassicMachineSkip() && total > 0) _OnSkip.Invoke(total);
    auto anyShown = [this] {
        return std::any_of(_Lines.begin(), _Lines.end(),
                           [](const auto& l) { return l && l->sceneObject()->activeSelf(); });
    };
    while (anyShown()) co_await platform::NextFrame{};
}

platform::Routine WheelLinePayResultPlayer::LinkPrize(std::shared_ptr<WheelResponse> response) {
    if (!response->LinePayResults || response->LinePayResults->empty() || !_MaryParameter || !EffectPool::IsExist())
        co_return;
    const int32_t count = response->LinePayResults->front().PayPrize.Count;
    for (const auto& link : _MaryParameter->LinkPrizeIconPosition()) {
        if (link.LinkCount != count) continue;
        Effect* effect =
            EffectPool::Instance()->GetEffect(link.EffectName, platform::Vector3{link.Position.x, link.Position.y, 0},
                                              platform::Quaternion::identity(), _EffectRoot.get());
        if (!effect) co_return;
        if (auto* rect = platform::RectTransform::Of(effect->sceneObject())) rect->setAnchoredPosition(link.Position);
        ClassicLiveEffects playing;
        playing.Track(effect, this);
        effect->Play();
        while (!playing.Empty()) co_await platform::NextFrame{};
        co_return;
    }
}

// ---- WheelScorePlayer ----

double WheelScorePlayer::BookedAmount(const WheelResponse& response) {
    switch (response._ResponseType) {
        case BackendType::Server:
            return response.ServerTotalScore;
        case BackendType::Clinet:
            return response.TotalScore;
        default:
            return 0;
    }
}

void WheelScorePlayer::Play(std::shared_ptr<WheelResponse> response) {
    if (!response) return;
    if (!response->HasState(WheelResponse::WheelState::Score)) {
        _OnPass.Invoke(response);
        return;
    }
    const double amount = BookedAmount(*response);
    if (response->TotalScore != amount) {
        // the client's figure is not the server's: auto spin stops and, after the alert, the game's state
        // is cleared and the app restarts at its boot scene; the server's amount is booked even so
        Classic::AlertScoreMismatch();
    }
    Classic::BookOnMainResult(amount);
    _OnPlay.Invoke(amount);
    response->RemoveState(WheelResponse::WheelState::Score);
    WheelKeepRecord(*response);
    _OnStop.Invoke(response);
}
