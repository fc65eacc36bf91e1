/*
 * Carries a classic wheel round from the landed light to the booked score, one component per step.
 * The steps share a single WheelResponse, handed on through events: a step whose flag is not set
 * raises its pass event, otherwise it does its work, clears its flag and raises an event that
 * leads on. The ring prize and the free spin prize run through the same templates, which rely on
 * both players having public members of the same names. Their routines start before the light has
 * landed and wait for WheelStop to raise wheelIn. TotalScore grows where a win is computed,
 * CurrentScore where it is shown, and WheelScorePlayer books the final amount.
 */
#include "classic_slot/wheel/WheelPrizePlayers.h"

#include <algorithm>
#include <cmath>

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/ClassicScoreBook.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "lobby/CallerProxy.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"

namespace {

// The end of a prize: the record's prize flag is cleared and its stop event raised, unless free ring
// rounds were won, which go on with the flag kept.
template <class Player>
void WheelPrizeEnd(Player& player, const std::shared_ptr<WheelResponse>& response) {
    // Lowered at the end of a prize so that the next PrizeRoutine waits for its own WheelStop;
    // left raised, its first wait would be over at once.
    player.wheelIn = false;
    // With ExtraRoundTimes at 0 the round's prize step is finished. With 3, say, OnPrize stays set
    // and the record leaves by _OnFreeGame instead of _OnStop.
    if (response->ExtraRoundTimes < 1) {
        // The flag goes before WheelKeepRecord and before the event, so both the record handed
        // over and the listeners see this step as played.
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
    // A null record ends the chain here: neither the pass event nor the step runs.
    if (!response) return;
    if (!response->HasState(flag)) {
        pass.Invoke(response);
        return;
    }
    // The step starts inside this call, which lets the callers' lambdas capture the response by
    // reference. The routines they start take the shared_ptr by value, so the record outlives
    // their waits.
    start();
}

// Waits for the tracked effects to stop, kWheelPrizeEffectLimit seconds at most.
platform::Routine WheelPrizeWaitFor(ClassicLiveEffects effects) {
    float waited = 0;
    // With nothing tracked the loop is never entered, so callers may pass an empty set when no
    // effect was found. The time is summed per frame, so the wait can run past the limit by part
    // of a frame.
    while (!effects.Empty() && waited < kWheelPrizeEffectLimit) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
    }
}

// The effect `name` from the effect pool at a place of the ring, under `root`; null for an empty name, no
// pool or no such effect.
Effect* WheelPrizeEffectAt(const std::string& name, platform::Vector2 at, platform::Transform* root) {
    if (name.empty() || !EffectPool::IsExist()) return nullptr;
    Effect* effect = EffectPool::Instance()->GetEffect(name, platform::Vector3{at.x, at.y, 0},
                                                       platform::Quaternion::identity(), root);
    // An effect with a RectTransform gets the same point again as its anchored position; one
    // without keeps the place given to GetEffect.
    if (effect)
        if (auto* rect = platform::RectTransform::Of(effect->sceneObject())) rect->setAnchoredPosition(at);
    return effect;
}

// Lights the line's symbols of `rank`: each effect starts on its symbol, moves under `root` once it
// begins, and forgets that move when it stops.
void WheelPrizeLightLine(Linelegacy* line, SymbolRank rank, bool winEffect, platform::Vector2 size,
                         platform::Transform* root, const platform::Object* owner) {
    if (!line) return;
    for (const auto& ref : line->Symbols()) {
        Symbol* symbol = ref.get();
        // Empty cells and symbols of other ranks stay dark: with the rank on the first and third
        // of three cells, two effects start.
        if (!symbol || symbol->Rank() != rank) continue;
        Effect* effect = ClassicSpawnAt(winEffect ? symbol->WinEffectName() : symbol->HitEffectName(), symbol, nullptr);
        if (!effect) continue;
        auto* rect = platform::RectTransform::Of(effect->sceneObject());
        if (rect) {
            rect->setAnchoredPosition({0, 0});
            // The squared length is compared, so a size shorter than about 0.00001 counts as unset
            // and the effect keeps its own size. A size of {100, 100} gives 20000 and is applied.
            if (size.x * size.x + size.y * size.y >= 1e-10f) rect->setSizeDelta(size);
        }
        platform::Ref<Effect> e(effect);
        platform::Ref<platform::Transform> r(root);
        // Both listeners are added before Play below, so an OnPlay raised from within Play still
        // moves the effect. The handlers test their Refs because they run later, when the effect
        // or the root may be gone.
        const int moved = effect->OnPlay().AddListener(owner, [e, r] {
            if (e && r) e->transform()->SetParent(r.get(), true);
        });
        // Without this removal, a later play of the same effect would move it under this root
        // again.
        effect->OnStop().AddListener(owner, [e, moved] {
            if (e) e->OnPlay().RemoveListener(moved);
        });
        effect->Play();
    }
}

// The prize icon of the result's rank at the rank's icon place; the amount shows as it plays, and the
// presentation waits for its end.
template <class Player>
platform::Routine WheelPrizeIcon(Player& player, WheelPayResult result) {
    // Stays null without ring data, without a matching entry in either list, or when the effect
    // can't be had; the amount is then announced and the routine ends without waiting.
    Effect* icon = nullptr;
    if (player._maryParameter) {
        const auto& identities = player._maryParameter->SymbolIdentities();
        const auto& places = player._maryParameter->RankPrizeIconPosition();
        auto identity = std::find_if(identities.begin(), identities.end(),
                                     [&](const WheelSymbolIdentity& i) { return i.Rank() == result.Rank; });
        auto place = std::find_if(places.begin(), places.end(),
                                  [&](const BetIconPosition& p) { return p.SymbolRank == result.Rank; });
        // a rank without its icon shows its amount all the same
        if (identity != identities.end() && place != places.end())
            icon = WheelPrizeEffectAt(identity->PrizeIconName(), place->Position, player._root.get());
    }
    ClassicLiveEffects shown;
    if (icon) {
        // Tracked before Play, so that a stop raised early is not missed by the wait below.
        shown.Track(icon, &player);
        icon->Play();
    }
    player._OnWinPrize.Invoke(result.MaryPrize.Value);
    co_await WheelPrizeWaitFor(shown);
}

// A coin prize: on a window that shows the prize's rank, the line's symbols of that rank light and the
// prize icon plays; otherwise the amount only shows. The amount joins the record's CurrentScore.
template <class Player>
platform::Routine WheelPrizeCoins(Player& player, std::shared_ptr<WheelResponse> response, WheelPayResult result,
                                  bool winEffect) {
    const double value = result.MaryPrize.Value;
    // Written as a negated test so that NaN is turned away as well as zero and negative values.
    // Such a prize raises no event, plays no sound and leaves CurrentScore as it is.
    if (!(value > 0)) co_return;
    const auto& window = response->WindowSymbolAndAttachementRanks;
    // A window that is not set counts as not showing the rank, which leads to the branch without
    // effects or waiting.
    const bool shown = window && std::any_of(window->begin(), window->end(),
                                             [&](const SymbolAndAttachementRank& c) { return c.Rank == result.Rank; });
    if (shown) {
        WheelPrizeLightLine(player._line.get(), result.Rank, winEffect, player._effectSize, player._root.get(),
                            &player);
        player._OnWinPrizeAudio.Invoke(player._winPrizeAudio);
        co_await WheelPrizeIcon(player, result);
    } else {
        player._OnWinPrize.Invoke(value);
        player._OnWinPrizeAudio.Invoke(player._winPrizeAudio);
    }
    // Added after the presentation, so CurrentScore trails the announced amount while the icon
    // plays. TotalScore is not touched here; for the ring's prize GeneratePrizes has already
    // raised it.
    AnswerValue::Add<double>(response->CurrentScore, value, "a round's win");
}

// Takes the first line found among the children. When there is none, a _line that was set
// beforehand stays in place.
template <class Player>
void WheelPrizeFindLine(Player& player) {
    auto lines = player.sceneObject()->template GetComponentsInChildren<Linelegacy>(true);
    if (!lines.empty()) player._line = lines.front();
}

}  // namespace

// ---- WheelPayTable ----

WheelPayResult WheelPayTable::WheelPrize(const std::vector<WheelSymbolIdentity>& wheelSymbolIdentity,
                                         const std::vector<WheelIndexAndPosition>& wheelIndexAndPosition,
                                         int32_t targetIndex, double bet) {
    // Rank and prize come from two separate lists: the rank from the grid's own entry, the prize
    // from the first symbol whose grid list holds the target. Only a WinPrize is multiplied by the
    // bet: Value 20 at a bet of 50 pays 1000, while a FreeGame of Value 3 stays 3 at any bet.
    WheelPayResult result;
    result.GridIndex = targetIndex;
    // The sign is tested before the cast, since a negative index would turn into a huge size_t. An
    // index outside the list leaves Rank at its default, and the prize is still looked up below.
    if (targetIndex >= 0 && static_cast<size_t>(targetIndex) < wheelIndexAndPosition.size())
        result.Rank = wheelIndexAndPosition[static_cast<size_t>(targetIndex)].Rank;
    for (const auto& identity : wheelSymbolIdentity) {
        const auto& grids = identity.GridIndex();
        if (std::find(grids.begin(), grids.end(), targetIndex) == grids.end()) continue;
        result.MaryPrize.Type = identity.Reflection().Type;
        result.MaryPrize.Value =
            identity.Reflection().Type == ReflectionType::WinPrize
                ? AnswerValue::Product(static_cast<double>(identity.Reflection().Value), bet).value_or(0.0)
                : static_cast<double>(identity.Reflection().Value);
        return result;
    }
    // a grid that no symbol lists pays nothing
    result.MaryPrize = {};
    // The default MaryPrize is a WinPrize of 0, so such a grid takes the coin path, where
    // WheelPrizeCoins returns at once.
    return result;
}

// Decides the prize without showing it; WheelPayResultPlayer later reads it from the record's
// WheelPayResult. Without ring data the record is passed on with its PayTable flag still set.
void WheelPayTable::GeneratePrizes(std::shared_ptr<WheelResponse> response) {
    if (!response) return;
    if (!response->HasState(WheelResponse::WheelState::PayTable) || !_maryParameter) {
        _OnPass.Invoke(response);
        return;
    }
    response->WheelPayResult = WheelPrize(_maryParameter->SymbolIdentities(), _maryParameter->IndexAndPosition(),
                                          response->WindowTargetIndex, response->Bet);
    // Only coins belong in TotalScore. For the other kinds Value is not an amount of money: three
    // free rounds would otherwise pay 3 coins.
    if (response->WheelPayResult.MaryPrize.Type == ReflectionType::WinPrize)
        AnswerValue::Add<double>(response->TotalScore, response->WheelPayResult.MaryPrize.Value, "a total score");
    response->RemoveState(WheelResponse::WheelState::PayTable);
    _OnStop.Invoke(response);
}

// ---- WheelPayResultPlayer ----

void WheelPayResultPlayer::Awake() {
    WheelPrizeFindLine(*this);
}

void WheelPayResultPlayer::Play(std::shared_ptr<WheelResponse> response) {
    // Forgets an earlier landing, so only a WheelStop that comes after this call lets the prize
    // start.
    wheelIn = false;
    PlayNew(std::move(response));
}

// Leaves wheelIn as it stands, unlike Play, so a landing already reported counts and the prize
// starts without a further WheelStop.
void WheelPayResultPlayer::PlayNew(std::shared_ptr<WheelResponse> response) {
    WheelPrizeStep(response, WheelResponse::WheelState::OnPrize, _OnPass,
                   [&] { _Coroutine = StartCoroutine(PrizeRoutine(response)); });
}

platform::Routine WheelPayResultPlayer::PrizeRoutine(std::shared_ptr<WheelResponse> response) {
    co_await platform::WaitUntil{[this] { return wheelIn; }};
    co_await platform::WaitForSeconds{0.3f};
    // Copied, so the kind and value stay the same across the waits below even if the record's
    // result is replaced meanwhile.
    const MaryPrize prize = response->WheelPayResult.MaryPrize;
    switch (prize.Type) {
        case ReflectionType::WinPrize:
            co_await WheelPrizeCoins(*this, response, response->WheelPayResult, _isFluteParty);
            // _duration is the closing pause after the switch; the coin and exit cases set it to
            // their own length, while a FreeGame leaves the value it finds.
            _duration = _winDuration;
            break;
        case ReflectionType::Exit:
            co_await ExitRoutine();
            _duration = _exitDuration;
            break;
        // Rounds add up: 2 still open and a prize of 3 make 5. WheelPrizeEnd then reads this
        // count, and from 1 upwards it raises _OnFreeGame.
        case ReflectionType::FreeGame:
            // the sum in a double, held at 32 bits' end: a prize of 1e300 rounds is no cast and no overflow
            response->ExtraRoundTimes = AnswerValueHeld<int32_t>(
                AnswerValue::Sum(static_cast<double>(response->ExtraRoundTimes), std::trunc(prize.Value))
                    .value_or(prize.Value > 0 ? AnswerValue::kLargestWhole : -AnswerValue::kLargestWhole));
            break;
        case ReflectionType::Lucky:
        case ReflectionType::Wild:
            // Lucky and Wild leave by their own way out: co_return skips the closing pause and
            // WheelPrizeEnd, so _OnLucky is raised in place of _OnStop or _OnFreeGame. What
            // WheelPrizeEnd would do for wheelIn, the flag and the record is therefore done here.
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

// The exit's effect at its place, waited for; a blank name shows the exit at once.
platform::Routine WheelPayResultPlayer::ExitRoutine() {
    Effect* effect = nullptr;
    // A name made only of spaces, tabs or line breaks counts as blank too. Without an
    // _exitPosition the effect plays at {0, 0} under _root.
    if (_exitName.find_first_not_of(" \t\r\n") != std::string::npos && EffectPool::IsExist()) {
        if (_exitPosition)
            effect = EffectPool::Instance()->GetEffect(_exitName, _exitPosition.get(), _root.get());
        else
            effect = WheelPrizeEffectAt(_exitName, {0, 0}, _root.get());
    }
    ClassicLiveEffects playing;
    if (effect) {
        playing.Track(effect, this);
        effect->Play();
    }
    // Raised as the effect starts, not when it ends; the wait follows, and the caller adds
    // _exitDuration after that.
    _OnExit.Invoke();
    co_await WheelPrizeWaitFor(playing);
}

// ---- FreeWheelPayResultPlayer ----

void FreeWheelPayResultPlayer::Awake() {
    WheelPrizeFindLine(*this);
}

void FreeWheelPayResultPlayer::Play(std::shared_ptr<WheelResponse> response) {
    // The landing of an earlier spin must not count for this one, so the routine holds until the
    // next WheelStop.
    wheelIn = false;
    WheelPrizeStep(response, WheelResponse::WheelState::OnPrize, _OnPass,
                   [&] { _Coroutine = StartCoroutine(PrizeRoutine(response)); });
}

platform::Routine FreeWheelPayResultPlayer::PrizeRoutine(std::shared_ptr<WheelResponse> response) {
    co_await platform::WaitUntil{[this] { return wheelIn; }};
    co_await platform::WaitForSeconds{0.3f};
    // Reads WheelFreeTimePayResult, so the ring's own WheelPayResult stays untouched. Any other
    // kind of prize raises no prize event and waits for whatever _duration holds.
    if (response->WheelFreeTimePayResult.MaryPrize.Type == ReflectionType::WinPrize) {
        co_await WheelPrizeCoins(*this, response, response->WheelFreeTimePayResult, true);
        _duration = _winDuration;
    }
    co_await platform::WaitForSeconds{_duration};
    // The free round count is not lowered here. While it is 1 or more, the spin ends with
    // _OnFreeGame and OnPrize stays set.
    WheelPrizeEnd(*this, response);
}

// ---- WheelSlotsWinPlayer ----

void WheelSlotsWinPlayer::Play(std::shared_ptr<WheelResponse> response) {
    // The Win flag is a ProcessState, so it is looked up in the small slot's flag set and not in
    // the ring's.
    WheelPrizeStep(response, ProcessState::Win, _OnPass, [&] { _Coroutine = StartCoroutine(WinRoutine(response)); });
}

platform::Routine WheelSlotsWinPlayer::WinRoutine(std::shared_ptr<WheelResponse> response) {
    // Stays 0 when there is no table, no window or no row for the symbol. A prize of 0 still takes
    // the winning branch: it announces 0 and ends with _OnStop.
    double prize = 0;
    if (_parameter && response->WindowSymbolAndAttachementRanks &&
        !response->WindowSymbolAndAttachementRanks->empty()) {
        // The first window cell alone decides the prize, and the first table row of its rank is
        // taken. A row of 4 at a bet of 50 pays 200.
        const SymbolRank first = response->WindowSymbolAndAttachementRanks->front().Rank;
        for (const auto& row : _parameter->LinePrizes())
            if (row.SymbolRank == first) {
                prize = row.Prize;
                break;
            }
    }
    // a prize that does not fit is none
    const std::optional<double> won = AnswerValue::Product(response->Bet, prize);
    // A negative prize or a product without a value goes to the other branch, which waits just as
    // long but adds nothing and ends with _OnBack.
    if (prize >= 0 && won) {
        const double amount = *won;
        _OnWinPriz.Invoke(amount);
        // Computed and shown in the same step, so the win joins both sums; leaving out TotalScore
        // would set the client's figure apart from the server's in WheelScorePlayer.
        AnswerValue::Add<double>(response->TotalScore, amount, "a round's win");
        AnswerValue::Add<double>(response->CurrentScore, amount, "a round's win");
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
    // Emptied first so that a second run does not list the lines twice. LineShow uses a result's
    // LineIndex as the position in this list, so the order of the children must match the line
    // numbers.
    _Lines.clear();
    for (auto* line : sceneObject()->GetComponentsInChildren<Linelegacy>(true)) _Lines.emplace_back(line);
}

void WheelLinePayResultPlayer::Play(std::shared_ptr<WheelResponse> response) {
    WheelPrizeStep(response, ProcessState::LinePayResults, _OnWheelPass,
                   [&] { _Coroutine = StartCoroutine(LineRoutine(response)); });
}

platform::Routine WheelLinePayResultPlayer::LineRoutine(std::shared_ptr<WheelResponse> response) {
    const auto results = response->LinePayResults.value_or(std::vector<LinePayResult>{});
    // Started but not awaited: the lines light up while the link prize plays, and only the link
    // prize holds back _OnWheelStop. LineShow gets its own copy of the results, so it does not
    // depend on the record.
    _ShowCoroutine = StartCoroutine(LineShow(results));
    co_await LinkPrize(response);
    for (const auto& result : results)
        AnswerValue::Add<double>(response->CurrentScore, result.PayPrize.Prize, "a round's win");
    response->RemoveState(ProcessState::LinePayResults);
    WheelKeepRecord(*response);
    _OnWheelStop.Invoke(response);
}

platform::Routine WheelLinePayResultPlayer::LineShow(std::vector<LinePayResult> results) {
    double total = 0;
    for (const auto& result : results) {
        const double prize = result.PayPrize.Prize;
        // Results below 1 are neither lit nor announced, nor counted in the total for _OnSkip,
        // though LineRoutine still adds them to CurrentScore.
        if (prize < 1) continue;
        const auto index = static_cast<size_t>(result.LineIndex);
        // An index outside the list gives no line; the prize is then announced without effects and
        // without a wait.
        Linelegacy* line = result.LineIndex >= 0 && index < _Lines.size() ? _Lines[index].get() : nullptr;
        ClassicLiveEffects shown;
        if (line) {
            const int32_t cells = static_cast<int32_t>(line->Symbols().size());
            for (int32_t k = 0; k < result.PayPrize.Count && k < cells; ++k) {
                // Counts from the end where the win starts. With 5 cells and a Count of 3, a left
                // start lights cells 0, 1, 2 and a right start 4, 3, 2.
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
        // Summed before the skip test, so the total also covers lines that are not announced one
        // by one. With prizes of 10, 20 and 30 and a skip during the first, 10 is announced and
        // _OnSkip then gets 60.
        AnswerValue::Add<double>(total, prize, "a round's win");
        if (ClassicMachineSkip()) continue;
        _OnLineWinPrize.Invoke(prize);
        while (!shown.Empty() && !ClassicMachineSkip()) co_await platform::NextFrame{};
    }
    if (ClassicMachineSkip() && total > 0) _OnSkip.Invoke(total);
    // Looks at every line in the list and not only at those lit here, so the routine lasts until
    // none of them is active.
    auto anyShown = [this] {
        return std::any_of(_Lines.begin(), _Lines.end(),
                           [](const auto& l) { return l && l->sceneObject()->activeSelf(); });
    };
    while (anyShown()) co_await platform::NextFrame{};
}

platform::Routine WheelLinePayResultPlayer::LinkPrize(std::shared_ptr<WheelResponse> response) {
    if (!response->LinePayResults || response->LinePayResults->empty() || !_MaryParameter || !EffectPool::IsExist())
        co_return;
    // The first result alone sets the length, and only the first entry with that LinkCount is
    // played; with no such entry the routine ends without an effect.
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
    // A response type other than these two books 0.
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
    // For a Clinet round this is TotalScore itself, so the comparison below matters for the other
    // types. It is an exact comparison of doubles, without tolerance.
    const double amount = BookedAmount(*response);
    if (response->TotalScore != amount) {
        // the client's figure is not the server's: auto spin stops and, after the alert, the game's state
        // is cleared and the app restarts at its boot scene; the server's amount is booked even so
        Classic::AlertScoreMismatch();
    }
    // Booked before the Score flag is cleared, so a record handed to WheelKeepRecord without that
    // flag is one whose amount has already gone to BookOnMainResult.
    Classic::BookOnMainResult(amount);
    _OnPlay.Invoke(amount);
    response->RemoveState(WheelResponse::WheelState::Score);
    WheelKeepRecord(*response);
    _OnStop.Invoke(response);
}
