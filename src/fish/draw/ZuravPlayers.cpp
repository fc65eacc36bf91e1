/*
 * Runs a pick round in three steps, an opening, the picks and a closing, which pass the draw
 * message on through events. ZuravChoosePlayer::Initial fixes the reveal order once per round, and
 * _CurrentCount then serves as the cursor into it for each pick, the running sum and the final
 * reveal. CheckNext chooses between asking for one more pick and ending, so it is to be called
 * again after a pick. The closing waits for the score count-up within a time limit, and its End
 * must be called before it can play again.
 */
#include "fish/draw/ZuravPlayers.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "fish/net/FishMachineProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "platform/core/Time.h"

// ---- a pick button ----

ButtonSelectItem::ButtonSelectItem() {
    // SetState looks entries up by Status, so the three need different ones; left at their default
    // they would all be INIT and a selected button would find no event.
    _ButtonEvents[0].Status = ButtonStatus::INIT;
    _ButtonEvents[1].Status = ButtonStatus::SELECTED;
    _ButtonEvents[2].Status = ButtonStatus::NOTSELECTED;
}

void ButtonSelectItem::Initial() {
    _isSelected = false;
    ShowValue(0);
    ShowString("");
}

void ButtonSelectItem::isSelected(bool value) {
    _isSelected = value;
    // Clearing the selection goes back to INIT; NOTSELECTED is reached only through SetState, as
    // EndRoutine does for the buttons left over.
    SetState(static_cast<int32_t>(value ? ButtonStatus::SELECTED : ButtonStatus::INIT));
}

void ButtonSelectItem::SetState(int32_t status) {
    // An unknown status counts as INIT: both -1 and 3 fire the event of status 0.
    if (status < 0 || status > 2) status = 0;
    for (ButtonEvent& e : _ButtonEvents)
        if (static_cast<int32_t>(e.Status) == status) {
            e._DoEvent.Invoke();
            return;
        }
}

// ---- the opening ----

void ZuravBeginPlayer::Play(const DrawResultResponse& response) {
    _InitEvent.Invoke(response);
    if (!_routine.isRunning()) _routine = StartCoroutine(Run(response));
}

// The response is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could outlive the caller's object.
platform::Routine ZuravBeginPlayer::Run(DrawResultResponse response) {
    _StartEvent.Invoke(response);
    _EndEvent.Invoke(response);
    co_return;
}

void ZuravBeginPlayer::Stop() {
    if (_routine.isRunning()) StopCoroutine(_routine);
}

void ZuravBeginPlayer::ForceDespawn() {
    Stop();
    _ForceDespawnEvent.Invoke();
}

// ---- the picks ----

std::vector<ZuravChoosePlayer::ZuravData> ZuravChoosePlayer::RevealOrder(const platform::Json& result, uint64_t seed) {
    // Pairs the two arrays by position. With "bgScore" [1, 3, 3] and "scriptInfo" [10, 20, 30],
    // the prizes 20 and 30 come first in either order, and 10 comes last. A missing or misshapen
    // array gives an empty list, and then no pick is accepted.
    std::vector<ZuravData> out;
    if (!result.is_object()) return out;
    auto bg = result.find("bg");
    if (bg == result.end() || !bg->is_object()) return out;
    auto scores = bg->find("bgScore");
    auto infos = bg->find("scriptInfo");
    if (scores == bg->end() || !scores->is_array()) return out;
    const bool haveInfos = infos != bg->end() && infos->is_array();
    // A prize needs its rank and its value: ranks beyond the values are no prizes.
    const size_t n = haveInfos ? std::min(scores->size(), infos->size()) : 0;
    std::mt19937_64 random(seed);
    for (size_t i = 0; i < n; ++i) {
        const platform::Json& s = (*scores)[i];
        const platform::Json& v = (*infos)[i];
        // a score or a value that is missing, not a number or does not fit is no prize: skipped (logged)
        const std::optional<int32_t> score = AnswerValue::Of<int32_t>(s);
        const std::optional<double> value = AnswerValue::Of<double>(v);
        // The index goes through the same range check as the server's numbers. It is the position
        // in the message, so skipped entries leave gaps in it.
        const std::optional<int32_t> index = AnswerValue::Of<int32_t>(platform::Json(static_cast<uint64_t>(i)));
        if (!score || !value || !index) {
            Debug::LogError("Zurav: a prize whose \"bgScore\" or \"scriptInfo\" entry is no number of its range is skipped");
            continue;
        }
        ZuravData d{*index, *score, *value};
        // Each entry goes to a uniformly random place of the list so far, ends included.
        std::uniform_int_distribution<size_t> at(0, out.size());
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at(random)), d);
    }
    // The sort has to be stable: it keeps the shuffled order among prizes of equal rank, which is
    // the only randomness left in the result.
    std::stable_sort(out.begin(), out.end(),
                     [](const ZuravData& a, const ZuravData& b) { return a.bgScore > b.bgScore; });
    return out;
}

// Only stores the message and announces it; the count, the buttons and the prizes are reset by
// Initial.
void ZuravChoosePlayer::Play(const DrawResultResponse& response) {
    _response = response;
    _InitEvent.Invoke(response);
}

void ZuravChoosePlayer::Initial(const DrawResultResponse& response) {
    _CurrentCount = 0;
    // ForceDespawn leaves isSkip set, which blocks picks and CheckNext until this line clears it
    // for a new round.
    isSkip = false;
    for (auto& b : _ButtonSelectItems)
        if (b) b->Initial();
    _response = response;
    auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ZuravDatas = RevealOrder(response.result, seed);
}

// A pick is ignored, with no event, after the last allowed pick, for an index outside the button
// list, or for a button already selected.
void ZuravChoosePlayer::ChooseIndex(int32_t index) {
    if (isSkip || _CurrentCount >= _TotalCount) return;
    if (index < 0 || static_cast<size_t>(index) >= _ButtonSelectItems.size()) return;
    ButtonSelectItem* button = _ButtonSelectItems[static_cast<size_t>(index)].get();
    if (!button || button->isSelected()) return;
    // The k-th pick shows the k-th prize; a draw with fewer prizes than picks shows no more than it has.
    if (static_cast<size_t>(_CurrentCount) >= ZuravDatas.size()) return;
    // Counted before the events, so listeners of _ChooseIndex already see the new count; the prize
    // just won is therefore at _CurrentCount - 1.
    ++_CurrentCount;
    _ChooseIndex.Invoke(index);
    button->ShowValue(ZuravDatas[static_cast<size_t>(_CurrentCount - 1)].scriptInfo);
    button->isSelected(true);
    // the prizes picked so far; a sum that does not count in whole units leaves the shown total as it is
    double sum = 0;
    for (int32_t k = 0; k < _CurrentCount; ++k)
        if (!AnswerValue::Add(sum, ZuravDatas[static_cast<size_t>(k)].scriptInfo, "Zurav: the prizes picked")) return;
    _ShowValueEvent.Invoke(sum);
}

// ChooseIndex uses the number as a position in _ButtonSelectItems, so each button's ClickIndex has
// to equal its place in that list.
void ZuravChoosePlayer::RandomSelect() {
    std::vector<int32_t> open;
    for (auto& b : _ButtonSelectItems)
        if (b && !b->isSelected()) open.push_back(b->ClickIndex());
    // With no open button, size() - 1 below would wrap round to a huge upper bound.
    if (open.empty()) return;
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, open.size() - 1);
    ChooseIndex(open[pick(random)]);
}

void ZuravChoosePlayer::CheckNext() {
    if (isSkip || _running) return;
    // A draw with fewer prizes than picks ends once its prizes are shown.
    int32_t picks = std::min<int32_t>(_TotalCount, static_cast<int32_t>(ZuravDatas.size()));
    _routine = StartCoroutine(_CurrentCount < picks ? PickRoutine() : EndRoutine());
}

// Nothing here suspends, so _running is true only while the two events are delivered; it turns
// away a CheckNext made by one of their listeners.
platform::Routine ZuravChoosePlayer::PickRoutine() {
    _running = true;
    _StartEvent.Invoke(_response);
    _CountDownTimer.Invoke(_TimerDuration);
    _running = false;
    co_return;
}

platform::Routine ZuravChoosePlayer::EndRoutine() {
    _running = true;
    // The reveal goes on where the picks stopped: after three picks, the first open button gets
    // prize 3, counted from zero, and the next one prize 4. Once the prizes run out, a button
    // keeps its value and only changes state.
    size_t next = static_cast<size_t>(std::max(_CurrentCount, 0));
    for (auto& b : _ButtonSelectItems) {
        if (!b || b->isSelected()) continue;
        if (next < ZuravDatas.size()) b->ShowValue(ZuravDatas[next++].scriptInfo);
        b->SetState(static_cast<int32_t>(ButtonSelectItem::ButtonStatus::NOTSELECTED));
    }
    co_await platform::WaitForSeconds{_LastEndTimer};
    // _running stays set through the wait so that CheckNext cannot start a second ending, and is
    // cleared before listeners hear of the end.
    _running = false;
    _EndEvent.Invoke(_response);
}

void ZuravChoosePlayer::SetButtonGroupEnabled(bool enabled) {
    for (auto& b : _ButtonSelectItems)
        if (b) b->ButtonEnabled(enabled);
}

void ZuravChoosePlayer::Stop() {
    if (_routine.isRunning()) StopCoroutine(_routine);
    // A stopped routine never reaches its own reset, and with the flag left set CheckNext would
    // refuse every later call.
    _running = false;
}

void ZuravChoosePlayer::ForceDespawn() {
    Stop();
    isSkip = true;
}

// ---- the closing ----

void ZuravEndPlayer::Play(const DrawResultResponse& response) {
    _response = response;
    _InitEvent.Invoke(response);
    // The flag outlasts the routine: it stays set until End, so a Play during the end effect
    // announces the message but starts no second run.
    if (!_running) _routine = StartCoroutine(Run());
}

platform::Routine ZuravEndPlayer::Run() {
    _running = true;
    // Cleared before the start event, so a listener that reports the score's end at once is not
    // overwritten.
    _isScoreEnd = false;
    _StartEvent.Invoke(_response);
    // The count-up's end, or the end of the own draw's show time (and never longer than that time).
    DrawResultControl* control = nullptr;
    if (DrawResultProxy::IsExist() && FishMachineProxy::IsExist())
        control = DrawResultProxy::Instance()->ControlOf(FishMachineProxy::Instance()->OwnerFortIndex());
    float waited = 0;
    // Without a control, only the score flag and the time limit end this wait. With the default
    // limit of 20, a count-up that never reports holds the closing for about 20 seconds.
    while (!_isScoreEnd && waited < _MaxScoreWait && (!control || control->IsInCoroutine())) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
    }
    co_await platform::WaitForSeconds{_LastEndTimer};
    _ShowEndEffect.Invoke(_response);
}

void ZuravEndPlayer::End() {
    _EndEvent.Invoke(_response);
    _running = false;
}

void ZuravEndPlayer::Stop() {
    if (_routine.isRunning()) StopCoroutine(_routine);
}

// End follows Stop so that a closing cut short still fires _EndEvent and clears _running.
void ZuravEndPlayer::ForceDespawn() {
    Stop();
    End();
}
