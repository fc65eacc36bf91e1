/*
 * Plays out the results of bonus rounds from the record held by BonusGameNewProxy, either one pick
 * at a time or as a run over three lanes, and credits the wins to GameProxy's response. Both
 * players run as a coroutine that raises events between waits, and a Play during a run is dropped.
 * The lane player first arranges the record by the selected lane, then opens the cells, and at the
 * end waits for MultiScoreInTmp to report that the multipliers were applied. The short cut only
 * turns an index into a named jump event.
 */
#include "classic_slot/titles/ClassicPickWinPlayers.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"

// Shared by every instance; it counts the calls of MultiScoreInTmp, including those that return
// early.
int32_t VarurIzoruWinPlayer::StopCount = 0;

namespace {

// Null while no proxy exists; callers test for it and then act as if there were no record.
BonusGameNewProxy* PickWinProxy() { return BonusGameNewProxy::IsExist() ? BonusGameNewProxy::Instance() : nullptr; }

}  // namespace

// ---- the short cut ----

void VadovAdiziShortCut::GotoNextBonusGame(int32_t index) {
    // With three items, indices 0 to 2 raise the event; others, or a missing parameter, do
    // nothing.
    if (!_parameter || index < 0 || static_cast<size_t>(index) >= _parameter->_item.size()) return;
    _OnGoto.Invoke(_parameter->_item[static_cast<size_t>(index)]._Name);
}

void VadovAdiziShortCut::GotoNextBonusGame() {
    if (BonusGameNewProxy* proxy = PickWinProxy()) GotoNextBonusGame(proxy->BonusGameSelect());
}

// ---- one pick ----

double VadovAdiziWinPlayer::PrizeOf(const ClickSelectData& pick, const ItemIdentity* identity) {
    // The item's type decides which amount of the pick is paid: a pick with win 50 and jpwin 1000
    // pays 1000 on Lucky, 50 on WinPrize or Exit, and 0 on other types or without an identity.
    if (!identity) return 0;
    switch (identity->_Reflection.Type) {
        case ReflectionType::WinPrize:
        case ReflectionType::Exit:
            return pick.win;
        case ReflectionType::Lucky:
            return pick.jpwin;
        default:
            return 0;
    }
}

void VadovAdiziWinPlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (_Coroutine.isRunning()) return;
    _Coroutine = StartCoroutine(PickRoutine(std::move(response)));
}

void VadovAdiziWinPlayer::OnEachWinPrizePlay(double score) {
    BonusGameNewProxy* proxy = PickWinProxy();
    const auto* d = proxy ? proxy->GetBonusGameData<ClickSelectBonusGameData>() : nullptr;
    if (!d || d->nowGameIndex < 0 || static_cast<size_t>(d->nowGameIndex) >= d->data.size()) return;
    // The current pick's result doubles as the index of the event: result 2 raises the third one.
    const int32_t r = d->data[static_cast<size_t>(d->nowGameIndex)].result;
    if (r >= 0 && static_cast<size_t>(r) < _OnEachWinPrizePlay.size()) _OnEachWinPrizePlay[static_cast<size_t>(r)].Invoke(score);
}

platform::Routine VadovAdiziWinPlayer::PickRoutine(std::shared_ptr<SlotsResponse> response) {
    BonusGameNewProxy* proxy = PickWinProxy();
    const auto* d = proxy ? proxy->GetBonusGameData<ClickSelectBonusGameData>() : nullptr;
    const int32_t i = d ? d->nowGameIndex : 0;
    // Without a valid pick the routine ends with none of its events raised, _OnStop included.
    if (!d || i < 0 || static_cast<size_t>(i) >= d->data.size()) {
        _Coroutine = {};
        co_return;
    }
    // A copy, because the routine spans several waits and the record may move on meanwhile; kind
    // and prize are fixed here for the same reason.
    const ClickSelectData pick = d->data[static_cast<size_t>(i)];
    ClickGameControl* control = ClickGameControl::IsExist() ? ClickGameControl::Instance() : nullptr;
    const ItemIdentity* identity = control ? control->GetItemIdentity(pick.result) : nullptr;
    const ReflectionType kind = identity ? identity->_Reflection.Type : ReflectionType::Wild;
    const double prize = PrizeOf(pick, identity);

    co_await platform::NextFrame{};
    _OnPlay.Invoke(pick.result);
    co_await platform::NextFrame{};
    _OnScore.Invoke(prize);
    // The first pick of a round, index 0, has a wait of its own.
    co_await platform::WaitForSeconds{i == 0 ? _getPrizeFirstTimeWait : _getPrizeWait};
    // Prizes go to GameProxy's response; the `response` parameter is only handed on to _OnStop.
    SlotsResponse* R = GameProxy::IsExist() ? &GameProxy::Instance()->Response() : nullptr;
    if (identity) {
        switch (kind) {
            case ReflectionType::Lucky:
                _OnBigWinPrize.Invoke(prize);
                // Lucky reports the new jackpot total here, while WinPrize sends the prize itself
                // and Exit sends no update.
                _OnJPUpdate.Invoke(pick.jpTotal);
                break;
            case ReflectionType::Exit:
                _OnWinPrize.Invoke(prize);
                break;
            case ReflectionType::WinPrize:
                _OnWinPrize.Invoke(prize);
                _OnJPUpdate.Invoke(prize);
                break;
            default:
                break;
        }
    }
    if (R) {
        AnswerValue::Add<double>(R->CurrentScore, prize, "a total score");
        AnswerValue::Add<double>(R->TotalScore, prize, "a total score");
    }
    co_await platform::WaitForSeconds{_afterPrizeWait};
    // The end win comes on top of the prize already credited: a prize of 50 and an endWin of 200
    // raise both scores by 250.
    if (ClickGameControl::IsExist() && ClickGameControl::Instance()->CheckMaxCollectCount()) {
        OnMaxPlayTime.Invoke(pick.endWin);
        if (R) {
            AnswerValue::Add<double>(R->CurrentScore, pick.endWin, "a total score");
            AnswerValue::Add<double>(R->TotalScore, pick.endWin, "a total score");
        }
    }
    // Cleared before _OnStop, so a listener may call Play for the next pick; with the old handle
    // in place that call would be dropped as still running.
    _Coroutine = {};
    _OnStop.Invoke(response);
}

// ---- the lanes ----

PerformanceData VarurIzoruWinPlayer::LanesOf(const PerformanceBonusGameData& P, int32_t k) {
    // Entry 0 of the record belongs to the chosen lane and the other entries fill the remaining
    // lanes in order: with k = 1, lanes 0, 1 and 2 take entries 1, 0 and 2. The result has three
    // lanes even for a short or empty record, which LaneRoutine relies on when it indexes them; a
    // lane without data has no cells and a multiplier of 0.
    PerformanceData lanes;
    lanes.path.resize(3);
    lanes.multi.assign(3, 0);
    lanes.prize.assign(3, 0);
    const int32_t chosen = std::clamp(k, 0, 2);
    int32_t entry = 1;
    for (int32_t lane = 0; lane < 3; ++lane) {
        // `entry` advances only on lanes that were not chosen.
        const size_t from = static_cast<size_t>(lane == chosen ? 0 : entry++);
        if (from < P.path.size()) lanes.path[static_cast<size_t>(lane)] = P.path[from];
        if (from < P.multi.size()) lanes.multi[static_cast<size_t>(lane)] = P.multi[from];
        if (from < P.prize.size()) lanes.prize[static_cast<size_t>(lane)] = P.prize[from];
    }
    return lanes;
}

// Uses the limits of LaneRoutine's loops, ten blocks of at most ten cells, so {3, 12, -1} counts 3
// + 10 + 0 = 13.
int32_t VarurIzoruWinPlayer::OpenedCells(const PathData& path) {
    int32_t cells = 0;
    for (size_t b = 0; b < 10 && b < path.pathdata.size(); ++b)
        AnswerValue::Add<int32_t>(cells, std::clamp(path.pathdata[b], 0, 10), "a lane's opened cells");
    return cells;
}

void VarurIzoruWinPlayer::SetPerformanceData() {
    BonusGameNewProxy* proxy = PickWinProxy();
    const auto* P = proxy ? proxy->GetBonusGameData<PerformanceBonusGameData>() : nullptr;
    // Without a record the lanes are emptied, so those of an earlier run do not stay.
    _performanceData = P ? LanesOf(*P, _selectIndex) : LanesOf(PerformanceBonusGameData{}, _selectIndex);
}

void VarurIzoruWinPlayer::SetFinalAddition() {
    if (!_Parameter) return;
    for (size_t i = 0; i < _performanceData.multi.size(); ++i) {
        // The sprite is looked up by the lane's multiplier; one without an item leaves the images
        // as they were.
        const ::AdditionItemObject* item = _Parameter->GetAdditionItemObject(_performanceData.multi[i]);
        if (!item) continue;
        if (i < _additionNum.size() && _additionNum[i]) _additionNum[i]->setSprite(item->_AdditionSprite);
        if (i < _additionNumLight.size() && _additionNumLight[i])
            _additionNumLight[i]->setSprite(item->_AdditionSpriteHighlight);
    }
}

void VarurIzoruWinPlayer::AddScoreInTmp(int32_t line) {
    BonusGameNewProxy* proxy = PickWinProxy();
    const auto* P = proxy ? proxy->GetBonusGameData<PerformanceBonusGameData>() : nullptr;
    // Moves only the lane's displayed counter, by the worth of one cell; LaneRoutine does its own
    // count for the score.
    if (P && line >= 0 && static_cast<size_t>(line) < _TmpScoreCounter.size() && _TmpScoreCounter[static_cast<size_t>(line)])
        _TmpScoreCounter[static_cast<size_t>(line)]->PlayAdd(P->worth);
}

void VarurIzoruWinPlayer::MultiScoreInTmp() {
    ++StopCount;
    // Only the first call of a run multiplies the counters, since a second would multiply them
    // again. Setting the flag also ends LaneRoutine's final wait.
    if (IsFinishGame) return;
    for (size_t i = 0; i < _TmpScoreCounter.size() && i < _performanceData.multi.size(); ++i)
        if (_TmpScoreCounter[i]) _TmpScoreCounter[i]->PlayMulti(_performanceData.multi[i]);
    IsFinishGame = true;
}

void VarurIzoruWinPlayer::PlayStopEffect() {
    // Has to run before LaneRoutine sets _selectIndex back to 0, or lane 0 would be marked as the
    // selected one.
    for (size_t i = 0; i < _additionNum.size(); ++i) {
        if (!_additionNum[i]) continue;
        if (auto* animator = _additionNum[i]->GetComponent<platform::Animator>())
            animator->SetTrigger(static_cast<int32_t>(i) == _selectIndex ? "Select" : "NoSelect");
    }
}

void VarurIzoruWinPlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (_Coroutine.isRunning()) return;
    // The order matters: the sprites and the routine both read the lanes arranged here.
    SetPerformanceData();
    SetFinalAddition();
    _Coroutine = StartCoroutine(LaneRoutine(std::move(response)));
}

platform::Routine VarurIzoruWinPlayer::LaneRoutine(std::shared_ptr<SlotsResponse> response) {
    // Reset for each run; left true from the last one, it would make MultiScoreInTmp do nothing
    // and the final wait end at once.
    IsFinishGame = false;
    _OnPlay.Invoke();
    co_await platform::WaitForSeconds{_startWait};
    BonusGameNewProxy* proxy = PickWinProxy();
    const auto* record = proxy ? proxy->GetBonusGameData<PerformanceBonusGameData>() : nullptr;
    const PerformanceBonusGameData P = record ? *record : PerformanceBonusGameData{};
    // The same clamp as in LanesOf, so the lane that is scored is the one that received entry 0.
    const int32_t k = std::clamp(_selectIndex, 0, 2);
    const PerformanceData lanes = _performanceData;
    double score = 0;
    for (size_t b = 0; b < 10; ++b) {
        for (int32_t j = 0; j < 10; ++j) {
            for (int32_t l = 0; l < 3; ++l) {
                const auto& path = lanes.path[static_cast<size_t>(l)].pathdata;
                // pathdata[b] is the number of cells the lane opens in block b, so {3, 1} opens
                // cells at j = 0, 1, 2 of the first block and j = 0 of the second. The three lanes
                // open together, and the waits run for all ten steps even when no lane has a cell
                // left.
                if (b >= path.size() || j >= path[b]) continue;
                if (l == k) AnswerValue::Add<double>(score, P.worth, "a sum of wins");
                const ::EffectItemObject* e = _Parameter ? _Parameter->GetEffectItemObject(l) : nullptr;
                platform::Transform* root =
                    static_cast<size_t>(j) < _effectRoot.size() ? _effectRoot[static_cast<size_t>(j)].get() : nullptr;
                // The score was counted above, so a missing item, root or pool costs only the
                // effect.
                if (!e || !root || !EffectPool::IsExist()) continue;
                const std::string& name = l == k ? e->_EffectName : e->_ItemName;
                if (Effect* effect = EffectPool::Instance()->GetEffect(name, transform(), root)) effect->Play();
            }
            co_await platform::WaitForSeconds{_eachTimeWait};
        }
        co_await platform::WaitForSeconds{_eachBlockWait};
    }
    // a multiplied score past what a win counts pays none
    const double multi = static_cast<size_t>(k) < lanes.multi.size() ? lanes.multi[static_cast<size_t>(k)] : 0;
    // 13 opened cells worth 2 with a multiplier of 5 pay 13 * 2 * 5 = 130.
    score = AnswerValue::Product(score, multi).value_or(0.0);
    if (GameProxy::IsExist()) {
        // CurrentScore takes the score counted from the cells, TotalScore the win stated in the
        // record.
        AnswerValue::Add<double>(GameProxy::Instance()->Response().CurrentScore, score, "a round's win");
        AnswerValue::Add<double>(GameProxy::Instance()->Response().TotalScore, P.win, "a round's win");
    }
    _Coroutine = {};
    // The handle is already cleared though the routine goes on, so this flag marks the part that
    // remains.
    _finishing = true;
    _OnStop.Invoke(response);
    // If MultiScoreInTmp has already run during the lanes, the condition holds from the start.
    co_await ClickBoundedWait([this] { return IsFinishGame; }, _finishLimit, "the lanes' multipliers");
    _OnWinPrize.Invoke(score);
    co_await platform::WaitForSeconds{1.5f};
    _selectIndex = 0;
    _finishing = false;
    _OnFinish.Invoke(response);
}
