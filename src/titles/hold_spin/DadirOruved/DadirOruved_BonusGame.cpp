/*
 * Runs a pick bonus from the spin's response to the score it adds. Play starts one routine that
 * makes an item for a bonus cell, then pauses on flags raised from elsewhere: the score flag by
 * the picked item's OnScoreAddStop, the close flag by the backdrop. In between, a tap travels from
 * SelectObj to SelectItemIndex, and the answer returns through SelectItemEffectPlay, which hands
 * its values to the items. These steps share EffectList and _SelectIndex; until ClearData resets
 * the index, a further pick is refused.
 */
#include "titles/hold_spin/DadirOruved/DadirOruved_BonusGame.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/BoundedWait.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"

namespace {

// Null when the shared data does not exist; callers test for that and do without cell anchors,
// cell conversion or the random pick.
DadirOruved_SpecialPlayerData* DadirOruvedBonusData() {
    return DadirOruved_SpecialPlayerData::IsExist() ? DadirOruved_SpecialPlayerData::Instance() : nullptr;
}

void DadirOruvedSlotType(SlotModule::SlotType type) {
    if (RandEngineProxy::IsExist()) RandEngineProxy::Instance()->GameSlotType(type);
}

// The raw pointer does not keep the answer alive. Fetch it again after a wait instead of holding
// it across one.
const SlotModule::SlotModule_BonusResponse* DadirOruvedBonusAnswer() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse().get() : nullptr;
}

}  // namespace

// ---- DadirOruved_BonusGamePlayer ----

void DadirOruved_BonusGamePlayer::Play(Response response) {
    if (!response) return;
    const bool bonus = std::any_of(response->FeatureGameResult.begin(), response->FeatureGameResult.end(),
                                   [this](const auto& f) { return f.FeatureID == FeatureCheck; });
    if (!bonus || _routine.isRunning()) {
        // A spin without the bonus is passed on at once. A bonus that arrives while the routine
        // still runs is dropped without an event, so a repeated Play cannot lay out a second set
        // of items.
        if (!bonus) _OnPass.Invoke(response);
        return;
    }
    _routine = StartCoroutine(BonusRoutine(std::move(response)));
}

platform::Routine DadirOruved_BonusGamePlayer::BonusRoutine(Response response) {
    DadirOruvedSlotType(SlotModule::SlotType::BonusGame);
    // The flags are lowered before _OnStart, so one left up by an earlier bonus cannot end a wait
    // early, and one raised by a listener of this bonus is not lost.
    WaitUntilBonusScoreStop = false;
    WaitUntilBonusGameStop = false;
    WaitForBgBackgroundCloseStop = false;
    std::vector<int32_t> cells;
    for (const auto& f : response->FeatureGameResult)
        if (f.FeatureID == FeatureCheck) {
            cells = f.Position;
            break;
        }
    // Sorting ties item k to the k-th lowest cell, whatever order the response lists them in.
    // Cells {11, 2, 7} give item 0 to cell 2, item 1 to cell 7 and item 2 to cell 11, and item k
    // flies to end position k.
    std::sort(cells.begin(), cells.end());
    _OnStart.Invoke(response);

    auto* data = DadirOruvedBonusData();
    for (size_t k = 0; k < cells.size(); ++k) {
        if (_BonusItemEffectName.empty() || !EffectPool::IsExist()) break;
        const int32_t cell = cells[k];
        // A cell outside the symbol list gets no anchor; its item then starts from the zero
        // position.
        platform::Transform* anchor =
            data && cell >= 0 && static_cast<size_t>(cell) < data->ListSymbolRectTransform.size()
                ? data->ListSymbolRectTransform[static_cast<size_t>(cell)].get()
                : nullptr;
        Effect* effect = EffectPool::Instance()->GetEffect(_BonusItemEffectName, anchor, anchor);
        // A skipped effect leaves a gap in the numbering: if item 1 gets none, EffectList holds
        // items 0 and 2. Match entries by their ItemIndex, not by their place in the list.
        if (!effect) continue;
        auto* item = effect->sceneObject()->GetComponentInChildren<DadirOruved_BonusGameItem>(true);
        if (item) {
            item->CurrentBonusGamePlayer = this;
            item->ItemIndex(static_cast<int32_t>(k));
        }
        if (auto* move = effect->sceneObject()->GetComponentInChildren<DadirOruved_BonusGameItemMove>(true)) {
            const platform::Vector3 from = anchor ? anchor->position() : platform::Vector3{};
            // With no end position for this item, start and end are the same and the item stays
            // where it is.
            const platform::Transform* end =
                k < BounusGameEndPosition.size() ? BounusGameEndPosition[k].get() : nullptr;
            move->SetStartEnd(from, end ? end->position() : from);
        }
        EffectList.push_back({static_cast<int32_t>(k), effect, item});
        if (BonusGameItemRoot) effect->transform()->SetParent(BonusGameItemRoot.get(), true);
        // Played last, once the item knows its player and index and the move knows its two ends.
        effect->Play();
        _OnEffectStartOutputIndex.Invoke(cell);
    }

    co_await platform::WaitForSeconds{WaitForSecStartBgBackground};
    _OnStartBgBackground.Invoke(response);
    // the player's pick and the answer's count-up; a pick that never comes is not bounded here, since
    // the player may think for as long as he likes
    co_await platform::WaitUntil{[this] { return WaitUntilBonusScoreStop; }};
    co_await platform::WaitForSeconds{WaitForSecShowOtherScore};
    // Read only now, since the answer arrives after the pick. Without one the total is reported as
    // 0 and the flow still goes on to its end.
    const auto* answer = DadirOruvedBonusAnswer();
    _OnEffectStop.Invoke(answer ? static_cast<double>(answer->BonusChooseData.TotalWin) : 0.0);
    ShowOtherScore();
    // The total joins the spin's score before _OnStop, whose listeners receive this same response.
    // The call adds each time it is made, so it belongs here once per bonus.
    RevertFeatureGameResult(response);
    co_await platform::WaitForSeconds{WaitForSecCloseBgBackground};
    _OnCloseBgBackground.Invoke();
    bool closed = false;
    // A backdrop that does not report its close within the limit is logged, and the game still
    // returns to the main type instead of hanging.
    co_await SlotBoundedWait([this] { return WaitForBgBackgroundCloseStop; }, kDadirOruvedWaitLimit, &closed);
    if (!closed) Debug::LogError("DadirOruved_BonusGamePlayer: the backdrop did not close in time");
    DadirOruvedSlotType(SlotModule::SlotType::MainGame);
    // The handle is emptied before _OnStop, so a listener that calls Play again does not find this
    // routine still running.
    _routine = {};
    _OnStop.Invoke(response);
}

void DadirOruved_BonusGamePlayer::SelectItemIndex(int32_t Index) {
    // one pick per bonus: a second tap while the answer is on its way asks for nothing
    if (_SelectIndex >= 0) return;
    // Stored before the event, so that an answer handled inside a listener already finds the
    // picked item first in PickOrder.
    SelectIndex(Index);
    _OnSelectBonusItem.Invoke(Index);
}

std::vector<BonusGameItemIndex> DadirOruved_BonusGamePlayer::PickOrder() const {
    std::vector<BonusGameItemIndex> order = EffectList;
    // The stable sort moves the picked item to the front and keeps the rest in order: items 0, 1,
    // 2, 3 with 2 picked become 2, 0, 1, 3. With nothing picked (-1) the order does not change. It
    // works on a copy, so EffectList itself keeps its order.
    std::stable_sort(order.begin(), order.end(), [this](const BonusGameItemIndex& a, const BonusGameItemIndex& b) {
        return (a.ItemIndex == _SelectIndex) && (b.ItemIndex != _SelectIndex);
    });
    return order;
}

void DadirOruved_BonusGamePlayer::SelectItemEffectPlay(BonusResponse BonusResponse) {
    if (!BonusResponse) return;
    const ChooseResult& choose = BonusResponse->BonusChooseData;
    // An answer without the list counts as an empty one, and no item is revealed.
    const std::vector<int64_t> remain = choose.RemainWin.value_or(std::vector<int64_t>{});
    const auto order = PickOrder();
    // Values and items are paired by position in pick order, up to the end of the shorter list.
    // With item 2 picked out of four, value 0 goes to item 2, value 1 to item 0, value 2 to item 1
    // and value 3 to item 3.
    for (size_t j = 0; j < remain.size() && j < order.size(); ++j) {
        DadirOruved_BonusGameItem* item = order[j].BonusGameItem.get();
        if (!item) continue;
        if (remain[j] != choose.Win) {
            item->PlayNonSelect(remain[j]);
            continue;
        }
        if (item->PartiaclItem) {
            auto rotation =
                std::find_if(_ParticalRotations.begin(), _ParticalRotations.end(),
                             [item](const ParticalRotation& r) { return r.ItemIndex == item->ItemIndex(); });
            // An item without an entry of its own keeps the rotation it has.
            if (rotation != _ParticalRotations.end()) item->PartiaclItem->setLocalEulerAngles(rotation->_Rotate);
        }
        item->PlaySelect(remain[j]);
    }
}

void DadirOruved_BonusGamePlayer::ShowOtherScore() {
    // PlayNonSelect has passed the values on earlier; this raises the event that shows them, and
    // without an answer there is nothing to show.
    if (!DadirOruvedBonusAnswer()) return;
    for (const auto& entry : EffectList)
        if (entry.ItemIndex != _SelectIndex && entry.BonusGameItem) entry.BonusGameItem->ShowNonSelectScore();
}

void DadirOruved_BonusGamePlayer::RandSelectItem() {
    auto* data = DadirOruvedBonusData();
    if (!data || EffectList.empty()) return;
    // one of the first three items; with fewer items on the backdrop the draw wraps onto those there are
    const size_t r = static_cast<size_t>(data->RandInt(3)) % EffectList.size();
    if (!EffectList[r].BonusGameItem) return;
    // Going through the button runs whatever its click is bound to, as a tap would. An item
    // without a button is selected directly.
    if (auto* button = EffectList[r].BonusGameItem->CocoButton.get())
        button->onClick().Invoke();
    else
        EffectList[r].BonusGameItem->SelectObj();
}

void DadirOruved_BonusGamePlayer::RevertFeatureGameResult(Response response) {
    const auto* answer = DadirOruvedBonusAnswer();
    if (!response || !answer) return;
    AnswerValue::Add<double>(response->CurrentScore, static_cast<double>(answer->BonusChooseData.TotalWin),
                             "a round's win");
}

void DadirOruved_BonusGamePlayer::BonusGameReConnectCheck(const platform::Json& Rpcresult) {
    // A roll without the key has no bonus state to resume, which is not an error; a key that is
    // present but does not read is logged below.
    if (!Rpcresult.is_object() || !Rpcresult.contains("bgRemainder")) return;
    // a bonus count that does not read resumes nothing: neither the bonus nor the free games
    const std::optional<int32_t> bgRemainder = AnswerValue::Read<int32_t>(Rpcresult, "bgRemainder");
    if (!bgRemainder) {
        Debug::LogError("DadirOruved: the last roll's \"bgRemainder\" does not read; nothing resumes");
        return;
    }
    const std::optional<int32_t> fgRemainder = AnswerValue::Read<int32_t>(Rpcresult, "fgRemainder");
    const std::optional<int32_t> fgTotalTimes = AnswerValue::Read<int32_t>(Rpcresult, "fgTotalTimes");
    const std::optional<int64_t> totalWin = AnswerValue::Read<int64_t>(Rpcresult, "totalWin");
    const auto mgSymbol = JsonValueCheck::GetArray<int32_t>(Rpcresult, "mgSymbol");
    if (!GameProxy::IsExist()) return;
    // a client that enters the machine again holds no spin yet: the rebuilt bonus gets a result of its own
    if (!GameProxy::Instance()->SlotModule_Response())
        GameProxy::Instance()->SlotModule_Response(std::make_shared<SlotModule::SlotModule_SlotsResponse>());
    const Response& main = GameProxy::Instance()->SlotModule_Response();
    // A pending bonus comes before the free games: this branch returns, so at most one of the two
    // resumes.
    if (*bgRemainder >= 1) {
        SlotModule::SlotModule_FeatureGameResult bonus;
        bonus.FeatureID = 2;
        auto* data = DadirOruvedBonusData();
        if (mgSymbol)
            for (size_t h = 0; h < mgSymbol->size(); ++h)
                if ((*mgSymbol)[h] == kDadirOruvedBonusSymbol)
                    bonus.Position.push_back(data ? data->SymbolOrderHorizontalToVertical(static_cast<int32_t>(h))
                                                  : static_cast<int32_t>(h));
        main->FeatureGameResult = {bonus};
        if (totalWin && *totalWin > 0) {
            // The score is set, not added to: the reported total replaces what the result held.
            main->CurrentScore = static_cast<double>(*totalWin);
            _ReConnectToBonusGameSetSocre.Invoke(static_cast<double>(*totalWin));
        }
        _ReConnectToBonusGame.Invoke(main);
        return;
    }
    // An fgRemainder that is missing or does not read is an empty optional, which does not equal
    // 0, so it resumes nothing.
    if (fgRemainder == 0 && fgTotalTimes && *fgTotalTimes >= 1 && main->IsInFeatureGamePlayerState)
        _ReConnectToFeatureGameResult.Invoke(main);
}

void DadirOruved_BonusGamePlayer::ClearData() {
    // Despawn needs the effect references, so it runs before the list is cleared. The -1 below
    // opens the next bonus for a pick.
    for (const auto& entry : EffectList)
        if (entry._Effect) entry._Effect->Despawn();
    EffectList.clear();
    WaitUntilBonusGameStop = false;
    SelectIndex(-1);
    _routine = {};
}

// Does nothing unless GLIX_TESTER_TOOLS is defined. It takes the first value, the one that pick
// order gives to the picked item.
void DadirOruved_BonusGamePlayer::Update() {
#ifdef GLIX_TESTER_TOOLS
    // a tester's shortcut: the picked item counts up to its value at once
    if (!platform::Input::GetKeyDown(platform::KeyCode::A)) return;
    const auto* answer = DadirOruvedBonusAnswer();
    const auto order = PickOrder();
    if (!answer || order.empty() || !order.front().BonusGameItem || !answer->BonusChooseData.RemainWin ||
        answer->BonusChooseData.RemainWin->empty())
        return;
    if (auto* counter = order.front().BonusGameItem->intCounter.get())
        counter->Play(static_cast<double>(answer->BonusChooseData.RemainWin->front()));
#endif
}

// ---- DadirOruved_BonusGameItem ----

void DadirOruved_BonusGameItem::SelectObj() {
    if (CurrentBonusGamePlayer) CurrentBonusGamePlayer->SelectItemIndex(ItemIndex());
}

void DadirOruved_BonusGameItem::PlaySelect(int64_t score) {
    StartCoroutine(CountUp(score));
}

// Sends three rising targets, each with its own duration. With the default shares a score of 1000
// counts to 600, then 900, then 1000. The last target is the score itself and not a share, so
// rounding in the first two cannot change the final amount.
platform::Routine DadirOruved_BonusGameItem::CountUp(int64_t score) {
    // the two steps' shares in whole units; a share past 64 bits (a score near their end) counts none
    const auto share = [score](float percent) {
        return static_cast<double>(AnswerValue::Whole(percent * static_cast<float>(score)).value_or(0));
    };
    const double second = share(SlowScorePercent);
    _BeforeSelectStart.Invoke();
    // The duration is set ahead of the target, so a counter started by _OnSelect already runs at
    // this step's speed.
    if (intCounter) intCounter->Duration(FastScoreDuration);
    _OnSelect.Invoke(share(FastScorePercent));
    co_await platform::WaitForSeconds{FastScoreDuration};
    if (intCounter) intCounter->Duration(SlowScoreDuration);
    _OnSelect.Invoke(second);
    co_await platform::WaitForSeconds{SlowScoreDuration};
    if (intCounter) intCounter->Duration(SlowSlowScoreDuration);
    _OnSelect.Invoke(static_cast<double>(score));
    co_await platform::WaitForSeconds{SlowSlowScoreDuration};
    _OnSelectScoreSetStop.Invoke();
}

void DadirOruved_BonusGameItem::OnScoreAddStop() {
    // This is what releases BonusRoutine from its wait for the pick and the count-up.
    if (CurrentBonusGamePlayer) CurrentBonusGamePlayer->WaitUntilBonusScoreStopState(true);
}

// ---- DadirOruved_BonusGameItemMove ----

platform::Vector3 DadirOruved_BonusGameItemMove::Slerp(platform::Vector3 a, platform::Vector3 b, float t) {
    // Clamping lets callers pass a time past the end: the item then rests at b.
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.magnitude(), lb = b.magnitude();
    const float length = std::lerp(la, lb, t);
    // A vector of almost no length has no direction to turn from, so the blend is a straight line.
    // The test must come before the two are normalized.
    if (la < 1e-6f || lb < 1e-6f) return platform::Vector3::LerpUnclamped(a, b, t);
    const platform::Vector3 ua = a.normalized(), ub = b.normalized();
    const float dot = std::clamp(platform::Vector3::Dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    // Directions this close would make the sine below nearly zero and the division unstable, so
    // only the length is blended.
    if (angle < 1e-5f) return ua * length;
    const float s = std::sin(angle);
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the angle is 90 degrees and both weights are about
    // 0.707. The direction lies halfway between the two and the length is 3, giving about (2.12,
    // 2.12, 0).
    const float wa = std::sin((1.0f - t) * angle) / s, wb = std::sin(t * angle) / s;
    return (ua * wa + ub * wb).normalized() * length;
}

void DadirOruved_BonusGameItemMove::SetStartEnd(platform::SceneObject* startObj, platform::SceneObject* endObj) {
    // A null object leaves its end of the path as it was.
    if (startObj) _startPos = startObj->transform()->position();
    if (endObj) _endPos = endObj->transform()->position();
}

void DadirOruved_BonusGameItemMove::SetStartEnd(platform::Vector3 startPos, platform::Vector3 endPos) {
    _startPos = startPos;
    _endPos = endPos;
}

void DadirOruved_BonusGameItemMove::OnEnable() {
    // Scene objects, where set, override the stored positions each time the component is enabled.
    if (_startPosObj) _startPos = _startPosObj->transform()->position();
    if (_endPosObj) _endPos = _endPosObj->transform()->position();
    startTime = static_cast<float>(platform::Time::time());
    transform()->setPosition(_startPos);
    _startMove = _immediatelyStart;
}

void DadirOruved_BonusGameItemMove::Update() {
    if (!_startMove) return;
    // With no travel time the item goes straight to its end, which also avoids a division by zero.
    // Both ends are read anew every frame, so SetStartEnd also takes effect during a move.
    const float t = _spendTime > 0 ? (static_cast<float>(platform::Time::time()) - startTime) / _spendTime : 1.0f;
    transform()->setPosition(Slerp(_startPos, _endPos, t));
}
