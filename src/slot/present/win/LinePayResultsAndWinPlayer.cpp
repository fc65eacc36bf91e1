/*
 * Plays one round's winning cells and frames its results in turn, then reports the end through
 * _OnStop. Play gathers and books the prizes, leaves the cells, lines and counts in members, and
 * starts Showing, which runs WinEffects alongside the framing walks. The walks and the effect
 * listeners meet in three shared members: frames_ holds the frames still running, SkipAnimation
 * cuts the walks short, and isWinEffectPlayEnd releases the final wait. A win effect's order
 * equals its window position, which is how a frame finds the effect to lift between the two line
 * roots.
 */
#include "slot/present/win/LinePayResultsAndWinPlayer.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/Line.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/BoundedWait.h"

namespace SlotModule {

// ---- life cycle ----

void LinePayResultsAndWinPlayer::Awake() {
    _Lines.clear();
    // A line's place in this list is the LineIndex that SetLineActive looks up, so the order of
    // the child objects must match the record's line numbering.
    for (auto* line : sceneObject()->GetComponentsInChildren<Line>(true)) _Lines.emplace_back(line);
    if (!_chipPoolFrame) Debug::LogError("請在LinePayAndWinPlayer掛上ChipPoolFrame");
}

// ---- lines and layers ----

void LinePayResultsAndWinPlayer::SetLineActive(bool active, int32_t index) {
    if (!_NeedShowLine || _Lines.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= _Lines.size() || !_Lines[static_cast<size_t>(index)]) {
        if (active) Debug::LogError("LinePayResultsAndWinPlayer: no line object " + std::to_string(index));
        return;
    }
    _Lines[static_cast<size_t>(index)]->sceneObject()->SetActive(active);
}

void LinePayResultsAndWinPlayer::SetAllLinesActive(bool active) {
    for (int32_t index : _ShowLines) SetLineActive(active, index);
}

// Type 0 lifts the cell's win effect to _HitLineRoot, type 1 puts it back, and other values do
// nothing because from stays null. The first effect whose Zorder equals pos is moved; when none
// matches, nothing changes.
void LinePayResultsAndWinPlayer::ChangeHitEffectOrder(int32_t pos, int32_t type) {
    platform::Transform* from = type == 0 ? _NoHitLineRoot.get() : type == 1 ? _HitLineRoot.get() : nullptr;
    platform::Transform* to = type == 0 ? _HitLineRoot.get() : _NoHitLineRoot.get();
    if (!from || !to) return;
    for (auto* effect : from->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
        if (effect->Zorder() == pos) {
            effect->transform()->SetParent(to, true);
            return;
        }
}

Effect* LinePayResultsAndWinPlayer::GetEffect(SlotModule_Symbol* symbol, EffectKind kind) const {
    if (!symbol) return nullptr;
    return kind == EffectKind::Win ? PaySpawn(symbol->WinEffectName(), symbol, _NoHitLineRoot.get(), _effectSize)
                                   : PaySpawn(_FrameEffectName, symbol, _FrameEffectRoot.get(), _effectSize);
}

void LinePayResultsAndWinPlayer::StartFrame(Effect* effect, int32_t pos, int32_t winCount, int32_t order,
                                            std::function<void()> onStop) {
    platform::Ref<Effect> ref(effect);
    // The listener undoes what the frame's start did: the win effect goes back down, onStop runs,
    // and the frame leaves frames_, the list the walks wait on. The listeners are dropped at the
    // end so that a pooled effect does not run this again on its next use.
    effect->OnStop().AddListener(this, [this, ref, pos, onStop] {
        ChangeHitEffectOrder(pos, 1);
        if (onStop) onStop();
        PayErase(frames_, ref.get());
        _OnEndDespawnPointEvent.Invoke();
        if (ref) ref->OnStop().RemoveAllListeners();
    });
    frames_.push_back(ref);
    PaySetWinCount(effect, winCount);
    if (auto* animated = dynamic_cast<AnimationEffect*>(effect)) animated->setBoost(_Speed);
    EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, order);
}

void LinePayResultsAndWinPlayer::StopAllFrameEffect() {
    if (SkipAnimation) return;
    // The flag goes up before the effects end, so a walk released by its last frame leaves its
    // loop instead of framing the next result. It is also true before the first Play, which makes
    // an early call do nothing.
    SkipAnimation = true;
    for (platform::SceneObject* root :
         {_chipPoolFrame.get(), _FrameEffectRoot ? _FrameEffectRoot->sceneObject() : nullptr})
        if (root)
            for (auto* effect : root->GetComponentsInChildren<AnimationEffect>(false)) effect->End();
}

// ---- the showing ----

void LinePayResultsAndWinPlayer::Play(Response response) {
    if (!response) return;
    _OnInitial.Invoke();
    isWinEffectPlayEnd = !_AtLeastPlayWinEffectOnce;
    SkipAnimation = PayMachineSkip();
    PayCellGroup group = GatherPayCells(*response, _GroupPlayerType, _ScatterSymbolRank, PayWindowSymbols(), true);
    // wins that do not fit the round's win are no result to show
    if (!group.fits || !PayAddWin(response->CurrentScore, group.total)) {
        _OnPass.Invoke(response);
        return;
    }
    _symbolsPosList = std::move(group.cells);
    _ShowLines = _Lines.empty() ? std::vector<int32_t>{} : std::move(group.lines);
    _totalWin = group.total;
    highestWinCount = group.highestWinCount;
    // The prizes are booked by now, so a pass for an empty list or a taken skip still leaves them
    // in CurrentScore.
    if (_symbolsPosList.empty() || (_CanSkip && SkipAnimation)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Showing(std::move(response)));
}

platform::Routine LinePayResultsAndWinPlayer::Showing(Response response) {
    // Not awaited: the win effects run while the walks below frame their cells. Each walk yields a
    // frame first, so the effects are launched before a frame looks for them.
    StartCoroutine(WinEffects(response));
    if (HasGroupType(_GroupPlayerType, GroupPlayerType::FeatureResult)) co_await FeatureFraming(response);
    if (HasGroupType(_GroupPlayerType, GroupPlayerType::LineResult)) co_await LineFraming(response);
    // a win effect that never ends (none could be spawned) holds the showing a bounded time only
    co_await SlotBoundedWait([this] { return isWinEffectPlayEnd || PayMachineSkip(); }, kPayEffectWaitSeconds);
    StopAllFrameEffect();
    if (PayMachineSkip()) co_await SkipShowing(response);
    for (platform::Transform* root : {_HitLineRoot.get(), _NoHitLineRoot.get()})
        if (root)
            for (auto* effect : root->sceneObject()->GetComponentsInChildren<AnimationEffect>(false)) effect->Despawn();
    SkipAnimation = true;
    _OnStop.Invoke(response);
}

platform::Routine LinePayResultsAndWinPlayer::WinEffects(Response response) {
    _PlayEffect.Invoke(response);
    _AudioEvent.Invoke(_totalWin);
    const auto window = PayWindowSymbols();
    bool any = false;
    for (int32_t pos : _symbolsPosList) {
        Effect* effect = GetEffect(PaySymbolAt(window, pos), EffectKind::Win);
        if (!effect) continue;
        any = true;
        platform::Ref<Effect> ref(effect);
        // The first win effect to stop releases the final wait, not the last one. With
        // _AtLeastPlayWinEffectOnce off the flag was already true from Play.
        effect->OnStop().AddListener(this, [this, ref] {
            isWinEffectPlayEnd = true;
            if (ref) ref->OnStop().RemoveAllListeners();
        });
        PaySetWinCount(effect, highestWinCount);
        EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, pos);
    }
    // no win effect exists to wait for
    if (!any) isWinEffectPlayEnd = true;
    co_await platform::NextFrame{};
}

platform::Routine LinePayResultsAndWinPlayer::FeatureFraming(Response response) {
    co_await platform::NextFrame{};
    for (const auto& feature : response->FeatureGameResult) {
        if (SkipAnimation) break;
        if (feature.Prize <= 0) continue;
        frames_.clear();
        const auto window = PayWindowSymbols();
        // Positions without a rank are dropped: 3 ranks and 5 positions frame 3 cells at most,
        // with 3 as the win count.
        const size_t n = std::min(feature.LineSymbolRanks.size(), feature.Position.size());
        for (size_t i = 0; i < n; ++i) {
            const int32_t p = feature.Position[i];
            SlotModule_Symbol* symbol = PaySymbolAt(window, p);
            if (!PayIsScatter(symbol, _ScatterSymbolRank)) continue;
            ChangeHitEffectOrder(p, 0);
            // The lift comes before the spawn, so a cell without a frame must be put down at once;
            // there is no stop listener to do it later.
            if (Effect* frame = GetEffect(symbol, EffectKind::Frame))
                StartFrame(frame, p, static_cast<int32_t>(feature.LineSymbolRanks.size()), 0, {});
            else
                ChangeHitEffectOrder(p, 1);
        }
        _OnLineWinPrize.Invoke(feature.Prize);
        co_await PayWaitEffects(frames_, [this] { return SkipAnimation; });
    }
}

platform::Routine LinePayResultsAndWinPlayer::LineFraming(Response response) {
    co_await platform::NextFrame{};
    for (const auto& line : response->LinePayResults) {
        if (SkipAnimation) break;
        if (line.Prize <= 0) continue;
        frames_.clear();
        SetLineActive(true, line.LineIndex);
        const auto window = PayWindowSymbols();
        const int32_t index = line.LineIndex;
        const size_t n = std::min(line.LineSymbolRanks.size(), line.Position.size());
        for (size_t i = 0; i < n; ++i) {
            const int32_t p = line.Position[i];
            ChangeHitEffectOrder(p, 0);
            // The line is hidden by whichever of its frames stops first; the later stops only
            // repeat that.
            if (Effect* frame = GetEffect(PaySymbolAt(window, p), EffectKind::Frame))
                StartFrame(frame, p, static_cast<int32_t>(line.LineSymbolRanks.size()), 0,
                           [this, index] { SetLineActive(false, index); });
            else
                ChangeHitEffectOrder(p, 1);
        }
        // a line none of whose frames exists has nothing to hide it
        if (frames_.empty()) SetLineActive(false, index);
        _OnLineWinPrize.Invoke(line.Prize);
        co_await PayWaitEffects(frames_, [this] { return SkipAnimation; });
    }
    SetAllLinesActive(false);
}

platform::Routine LinePayResultsAndWinPlayer::SkipShowing(Response response) {
    co_await platform::NextFrame{};
    PaySetSkipBalance(_chipPoolFrame.get(), *response);
    if (const std::optional<double> won = PayWinWithoutJackpot(*response)) _OnSkip.Invoke(*won);
    frames_.clear();
    const auto window = PayWindowSymbols();
    for (size_t k = 0; k < _symbolsPosList.size(); ++k) {
        const int32_t p = _symbolsPosList[k];
        const bool last = k + 1 == _symbolsPosList.size();
        ChangeHitEffectOrder(p, 0);
        Effect* frame = GetEffect(PaySymbolAt(window, p), EffectKind::Frame);
        if (!frame) {
            ChangeHitEffectOrder(p, 1);
            continue;
        }
        // Each frame takes its position as order here, and only the last cell's stop hides the
        // lines. If that cell has no frame, the call after the wait hides them.
        StartFrame(frame, p, highestWinCount, p, [this, last] {
            if (last) SetAllLinesActive(false);
        });
    }
    SetAllLinesActive(true);
    // The skip test is constantly false, so only the frames themselves can end this wait.
    // SkipAnimation is already true here, so StopAllFrameEffect returns at once.
    co_await PayWaitEffects(frames_, [] { return false; });
    SetAllLinesActive(false);
}

}  // namespace SlotModule
