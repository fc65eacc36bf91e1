/*
 * Presents line wins one after another, each with its line object, frame effects and hit effects,
 * and moves on when the effects of that line have ended. Play chooses the show: LineShow for line
 * results, ScatterLineShow for feature results alone, or a pass. On a machine skip or with all
 * lines set to play together, LineShow hands over to ShowScatterCells and AllLinesTogether, which
 * share _symbolsList so that a symbol already given a hit is not given another. lineEffects_ and
 * runningHits_ hold what is still awaited, and both shows finish in EndShow.
 */
#include "slot/present/pay/LinePayResultsPlayer.h"

#include "slot/present/pay/PayCells.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/Line.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"

namespace SlotModule {

namespace {

// Read afresh at each decision instead of being stored, since the machine's skip can begin in the
// middle of a show. Without a machine there is no skip.
bool LinePlayerMachineSkip() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

}  // namespace

// ---- life cycle ----

void LinePayResultsPlayer::Awake() {
    // The lines are looked for under _LineRoot if it is set, otherwise under the player's own
    // node.
    platform::SceneObject* root = _LineRoot ? _LineRoot->sceneObject() : sceneObject();
    _Lines.clear();
    if (root)
        for (auto* line : root->GetComponentsInChildren<Line>(true)) _Lines.emplace_back(line);
    if (!_chipPoolFrame) Debug::LogError("請在LinePayResultsPlayer掛上ChipPoolFrame");
}

// ---- lines ----

void LinePayResultsPlayer::SetOffLines() {
    for (const auto& line : _Lines)
        if (line) line->sceneObject()->SetActive(false);
}

// An index without a line object is ignored silently; ShowScatterCells relies on this when
// CheckLineIndex gives it -1.
void LinePayResultsPlayer::ShowLine(int32_t lineIndex) {
    if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= _Lines.size() || !_Lines[static_cast<size_t>(lineIndex)])
        return;
    _Lines[static_cast<size_t>(lineIndex)]->sceneObject()->SetActive(true);
}

bool LinePayResultsPlayer::AnyLineShown() const {
    return std::any_of(_Lines.begin(), _Lines.end(),
                       [](const platform::Ref<Line>& l) { return l && l->sceneObject()->activeSelf(); });
}

// Finds the first pay line whose cells include each of the leading positions, in any order. Only
// as many positions as the line has cells are compared: positions 0, 6, 12, 8 match a line with
// cells 12, 0, 6, and the 8 is not looked at. Returns -1 without a pay table or a match.
int32_t LinePayResultsPlayer::CheckLineIndex(const std::vector<int32_t>& positions) const {
    const auto* table = PayTable::IsExist() ? PayTable::Instance() : nullptr;
    if (!table) return -1;
    const auto& lines = table->SlotModule_PayLine();
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto& cells = lines[k].Position;
        // An empty line would match everything, because the loop below would never run, and a line
        // longer than the positions would read past their end.
        if (cells.empty() || cells.size() > positions.size()) continue;
        bool match = true;
        for (size_t j = 0; j < cells.size() && match; ++j)
            match = std::find(cells.begin(), cells.end(), positions[j]) != cells.end();
        if (match) return static_cast<int32_t>(k);
    }
    return -1;
}

// ---- effects ----

SlotModule_Symbol* LinePayResultsPlayer::SymbolAt(const std::vector<SlotModule_Symbol*>& window, int32_t cell) const {
    // Cells come from the response, so one outside the window gives null; the callers pass over
    // such a cell and go on with the next.
    if (cell < 0 || static_cast<size_t>(cell) >= window.size()) return nullptr;
    return window[static_cast<size_t>(cell)];
}

// Such cells lose their hit effect only while hasFrameAndEffectDifferent is set, and still get
// their frame. EndShow empties the list, so it holds for one show.
bool LinePayResultsPlayer::Unnecessary(int32_t cell) const {
    return std::find(_unnecessaryEffectPos.begin(), _unnecessaryEffectPos.end(), cell) != _unnecessaryEffectPos.end();
}

// Null is an ordinary answer here, for an empty name, no symbol or no pool, and callers must test
// for it. Without a parent the effect hangs under the symbol itself.
Effect* LinePayResultsPlayer::Spawn(const std::string& name, SlotModule_Symbol* symbol,
                                    platform::Transform* parent) const {
    if (name.empty() || !symbol || !EffectPool::IsExist()) return nullptr;
    return EffectPool::Instance()->GetEffect(name, symbol->transform(), parent ? parent : symbol->transform());
}

// Writes the count only if the machine's parameters ask for it, and 0 otherwise: a line of 5 gives
// 5 or 0. An effect without an animator is left as it is.
void LinePayResultsPlayer::SetWinCount(Effect* effect, size_t winCount) const {
    auto* animated = dynamic_cast<AnimationEffect*>(effect);
    if (!animated || !animated->Animator()) return;
    const auto* parameter =
        SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_SlotMachineParameter().get() : nullptr;
    const bool trigger = parameter && parameter->IsWinCountTrigger();
    animated->Animator()->SetInteger("WinCount", trigger ? static_cast<int32_t>(winCount) : 0);
}

void LinePayResultsPlayer::SetBoost(Effect* effect) const {
    if (auto* animated = dynamic_cast<AnimationEffect*>(effect)) animated->setBoost(_Speed);
}

// Takes the effect name from the identity of the rank in the result, whereas ShowScatterCells uses
// the name held by the symbol in the window. The effect is returned not yet playing, so callers
// can attach their listeners first.
Effect* LinePayResultsPlayer::SpawnHit(SlotModule_SymbolRank rank, int32_t cell, SlotModule_Symbol* symbol,
                                       size_t winCount) const {
    if (!SlotsMachine::IsExist()) return nullptr;
    const auto* identity = SlotsMachine::Instance()->FindIdentity(rank);
    if (!identity || identity->HitEffectName().empty()) return nullptr;
    Effect* effect = Spawn(identity->HitEffectName(), symbol, _EffectRoot.get());
    if (!effect) return nullptr;
    // A size of 0 by 0 means that the effect keeps its own. One non-zero side is enough to apply
    // both, so 120 by 0 also sets the height to 0.
    if (_effectSize.x != 0 || _effectSize.y != 0)
        if (auto* rect = platform::RectTransform::Of(effect->sceneObject())) rect->setSizeDelta(_effectSize);
    if (_ChangeScaleWithSymbol && _EffectScaleManager)
        effect->transform()->setLocalScale(_EffectScaleManager->GetScaleSize(cell));
    SetWinCount(effect, winCount);
    return effect;
}

// Puts an effect under the watch of the line being shown. Both listeners and the list entry are in
// place before PlayEffect, so an effect that ends at once is still noticed. The first effect of a
// line to end switches the line object off, while the show waits for the rest.
void LinePayResultsPlayer::StartLineEffect(Effect* effect, int32_t lineIndex) {
    platform::Ref<Effect> ref(effect);
    effect->OnStop().AddListener(this, [this, ref, lineIndex] {
        PayErase(lineEffects_, ref.get());
        if (lineIndex >= 0 && static_cast<size_t>(lineIndex) < _Lines.size() && _Lines[static_cast<size_t>(lineIndex)])
            _Lines[static_cast<size_t>(lineIndex)]->sceneObject()->SetActive(false);
    });
    lineEffects_.push_back(ref);
    SetBoost(effect);
    effect->OnStop().AddListener(this, [this] { _OnEndDespawnPointEvent.Invoke(); });
    EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, 0);
}

// Works only once per show, as the flag it sets also guards it; after EndShow it is inert until
// the next Play.
void LinePayResultsPlayer::StopAllEffect() {
    if (_skipAnimation) return;
    _skipAnimation = true;
    PaySkipEffects(_chipPoolFrame.get(), _EffectRoot.get());
}

// Reaches only effects under _EffectRoot. With no root set the hits hang under their symbols, and
// this does nothing.
void LinePayResultsPlayer::DespawnAllEffect() {
    if (!_EffectRoot) return;
    platform::SceneObject* root = _EffectRoot->sceneObject();
    if (root->GetComponentsInChildren<AnimationEffect>(true).empty()) return;
    root->BroadcastMessage("Despawn", {}, false);
    root->BroadcastMessage("OnDespawn", {}, false);
}

// ---- the shows ----

void LinePayResultsPlayer::Play(Response response) {
    if (!response) return;
    _OnInitial.Invoke();
    // A machine that is already skipping makes LineShow leave its loop on the first pass.
    _skipAnimation = LinePlayerMachineSkip();
    if (!response->LinePayResults.empty()) {
        // lines whose wins do not fit the round's win are no result to show
        if (!PayAddLineWins(*response)) {
            _OnPass.Invoke(response);
            return;
        }
        // The shared pointer moves into the routine, which keeps the response alive until its end.
        StartCoroutine(LineShow(std::move(response)));
    } else if (_scatterPlayLine && !response->FeatureGameResult.empty()) {
        StartCoroutine(ScatterLineShow(std::move(response)));
    } else {
        _OnPass.Invoke(response);
    }
}

// The clean-up comes before the event on purpose: a listener may start the next show from inside
// it, and clearing afterwards would wipe that show's cells and flag.
void LinePayResultsPlayer::EndShow(const Response& response) {
    _unnecessaryEffectPos.clear();
    _skipAnimation = true;
    _OnStop.Invoke(response);
}

platform::Routine LinePayResultsPlayer::LineShow(Response response) {
    _BeforePayLine.Invoke(response);

    const auto& results = response->LinePayResults;
    for (size_t l = 0; l < results.size(); ++l) {
        // Raised for each entry reached, before the skip and prize checks, while _OnPayLineIndex
        // below is for paying entries only. Prizes 10, 0 and 20 raise this three times and the
        // index event with 0 and 2, which are places in the result list and not line numbers.
        _OnPayLine.Invoke();
        if (_skipAnimation || _AllLinePlayAtSameTime) break;
        const auto& result = results[l];
        if (result.Prize <= 0) continue;
        _OnPayLineIndex.Invoke(static_cast<int32_t>(l));
        // taken again for each line: the views live across the frames of the show, these pointers do not
        auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                              : std::vector<SlotModule_Symbol*>{};
        if (!_Lines.empty()) ShowLine(result.LineIndex);

        const size_t n = result.LineSymbolRanks.size();
        const auto& frame = _LinePayStruct;
        // Reset for each line. With a shared frame the flag starts false, so the first cell that
        // has a symbol may spawn it; without one it starts true and the shared branch stays shut.
        if (hasFrameAndEffectDifferent) ShareOneFrameEffectFinish = !frame.IsShareOneFrameEffect;
        lineEffects_.clear();
        // Ranks and positions are read with the same index, so the loop stops at the end of the
        // shorter list.
        for (size_t i = 0; i < n && i < result.Position.size(); ++i) {
            const int32_t cell = result.Position[i];
            SlotModule_Symbol* symbol = SymbolAt(window, cell);
            if (!symbol) continue;
            bool hit = true;
            if (hasFrameAndEffectDifferent) {
                if (frame.IsShareOneFrameEffect && !ShareOneFrameEffectFinish) {
                    // Set before the spawn is tried, so one that fails is not tried again at the
                    // line's next cell.
                    ShareOneFrameEffectFinish = true;
                    const auto& share = frame.ShareOneFrameEffect;
                    const bool vertical = share.HaveVerticalFrame && !share.VerticalFrameEffectName.empty() &&
                                          std::find(share.VerticalFrameNums.begin(), share.VerticalFrameNums.end(),
                                                    result.LineIndex) != share.VerticalFrameNums.end();
                    if (frame.FrameRoot) {
                        if (Effect* shared = Spawn(vertical ? share.VerticalFrameEffectName : frame.FrameEffectName,
                                                   symbol, frame.FrameRoot.get())) {
                            // The shared frame takes the symbol count directly and does not go
                            // through SetWinCount, so the machine's trigger setting has no say
                            // here.
                            if (auto* animated = dynamic_cast<AnimationEffect*>(shared);
                                animated && animated->Animator())
                                animated->Animator()->SetInteger("WinCount", static_cast<int32_t>(n));
                            StartLineEffect(shared, result.LineIndex);
                        }
                    }
                }
                // Without sharing each cell with a symbol gets a frame of its own, and each of
                // them holds the show until it ends.
                if (!frame.FrameEffectName.empty() && frame.FrameRoot && !frame.IsShareOneFrameEffect) {
                    if (Effect* own = Spawn(frame.FrameEffectName, symbol, frame.FrameRoot.get()))
                        StartLineEffect(own, result.LineIndex);
                }
                if (Unnecessary(cell)) hit = false;
            }
            if (hit)
                if (Effect* effect = SpawnHit(result.LineSymbolRanks[i], cell, symbol, n))
                    StartLineEffect(effect, result.LineIndex);
        }
        // a line none of whose cells could be shown has nothing to hide it: it goes off at once
        if (lineEffects_.empty() && !_Lines.empty() && result.LineIndex >= 0 &&
            static_cast<size_t>(result.LineIndex) < _Lines.size() && _Lines[static_cast<size_t>(result.LineIndex)])
            _Lines[static_cast<size_t>(result.LineIndex)]->sceneObject()->SetActive(false);

        // During a machine skip the win and count events of this line are left out, and there is
        // no wait for its effects.
        if (LinePlayerMachineSkip()) continue;
        if (result.Prize > 0) _OnLineWinPrize.Invoke(result.Prize);
        _OnPayLineCount.Invoke(result.LineCountType);

        // Holds the show on this line until its last effect has gone, looking once per frame. A
        // skip noticed here ends the wait.
        for (;;) {
            PayPrune(lineEffects_);
            if (lineEffects_.empty()) break;
            if (LinePlayerMachineSkip()) {
                SetOffLines();
                // The effects may still end later. Their listeners would then switch off a line
                // that AllLinesTogether has lit again, so they are removed before the list is
                // dropped.
                for (const auto& e : lineEffects_)
                    if (e) e->OnStop().RemoveAllListeners();
                lineEffects_.clear();
                break;
            }
            co_await platform::NextFrame{};
        }
    }

    // Only the machine's skip or the setting leads here. A show left through StopAllEffect alone
    // goes straight to the closing wait.
    if (LinePlayerMachineSkip() || _AllLinePlayAtSameTime) {
        PaySetSkipBalance(_chipPoolFrame.get(), *response);
        if (const std::optional<double> won = PayWinWithoutJackpot(*response)) _OnSkip.Invoke(*won);
        // Must come before ShowScatterCells, which fills the list that AllLinesTogether then
        // reads.
        _symbolsList.clear();
        if (!response->FeatureGameResult.empty()) ShowScatterCells(*response);
        _OnPlayAllHitResponse.Invoke(response);
        co_await AllLinesTogether(response);
    }

    // A player without line objects has nothing to hide and goes to EndShow at once.
    if (!_Lines.empty()) {
        // the lines go off with their effects; once none of those is left, nothing else would hide them
        co_await platform::WaitUntil{[this] {
            PayPrune(lineEffects_);
            PayPrune(runningHits_);
            return !AnyLineShown() || (lineEffects_.empty() && runningHits_.empty());
        }};
        SetOffLines();
    }
    EndShow(response);
}

// Lights every winning line in one frame and returns when the last hit effect has ended. Frame
// effects are not waited for.
platform::Routine LinePayResultsPlayer::AllLinesTogether(Response response) {
    runningHits_.clear();
    auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                          : std::vector<SlotModule_Symbol*>{};
    const auto& frame = _LinePayStruct;
    int32_t largest = 0;
    bool anyStarted = false;
    for (const auto& result : response->LinePayResults) {
        // Taken before the prize check, so entries that pay 0 count too: counts of 3 with a prize
        // and 5 without report 5.
        largest = std::max(largest, result.LineCountType);
        if (result.Prize <= 0) continue;
        ShowLine(result.LineIndex);
        const size_t n = result.LineSymbolRanks.size();
        Effect* lastHit = nullptr;
        Effect* lastFrame = nullptr;
        for (size_t i = 0; i < n && i < result.Position.size(); ++i) {
            const int32_t cell = result.Position[i];
            SlotModule_Symbol* symbol = SymbolAt(window, cell);
            if (!symbol) continue;
            // Where two lines cross, the first in the list gives the symbol its hit, with its own
            // win count, and the later line adds neither hit nor frame there. Scatter symbols
            // recorded earlier are passed over in the same way.
            const bool shown =
                std::any_of(_symbolsList.begin(), _symbolsList.end(),
                            [symbol](const platform::Ref<SlotModule_Symbol>& s) { return s.get() == symbol; });
            if (shown) continue;
            bool hit = true;
            if (hasFrameAndEffectDifferent) {
                if (!frame.FrameEffectName.empty() && frame.FrameRoot) {
                    if (Effect* own = Spawn(frame.FrameEffectName, symbol, frame.FrameRoot.get())) {
                        SetBoost(own);
                        EffectPool::Instance()->PlayEffect(own, _effectDelayTime, cell);
                        lastFrame = own;
                    }
                }
                if (Unnecessary(cell)) hit = false;
            }
            if (!hit) continue;
            Effect* effect = SpawnHit(result.LineSymbolRanks[i], cell, symbol, n);
            if (!effect) continue;
            // Recorded only once a hit exists, so a cell whose hit was held back or could not be
            // spawned stays open to a later line.
            _symbolsList.emplace_back(symbol);
            SetBoost(effect);
            platform::Ref<Effect> ref(effect);
            runningHits_.push_back(ref);
            // The listener takes a finished hit out of the list that the wait at the end of this
            // routine looks at.
            effect->OnStop().AddListener(this, [this, ref] { PayErase(runningHits_, ref.get()); });
            EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, cell);
            lastHit = effect;
        }
        // Each line's last started hit and last started frame carry the switch-off. SetOffLines
        // hides all lines, so the first of these effects to end darkens the whole set, while the
        // routine still waits for the remaining hits.
        for (Effect* last : {lastHit, lastFrame}) {
            if (!last) continue;
            anyStarted = true;
            last->OnStop().AddListener(this, [this] {
                SetOffLines();
                _OnEndDespawnPointEvent.Invoke();
            });
        }
    }
    // with no effect started no stop would hide the lines
    if (!anyStarted) SetOffLines();
    _OnPayLineCount.Invoke(largest);
    _OnSiblingIndex.Invoke();
    co_await platform::WaitUntil{[this] {
        PayPrune(runningHits_);
        return runningHits_.empty();
    }};
}

// Starts a hit on each matching cell of the feature results and returns the last effect started,
// or null if there was none. ScatterLineShow times its end by that effect.
Effect* LinePayResultsPlayer::ShowScatterCells(const SlotModule_SlotsResponse& response) {
    auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                          : std::vector<SlotModule_Symbol*>{};
    Effect* last = nullptr;
    for (size_t f = 0; f < response.FeatureGameResult.size(); ++f) {
        const auto& feature = response.FeatureGameResult[f];
        _OnPayFeatureIndex.Invoke(static_cast<int32_t>(f));
        const size_t n = feature.LineSymbolRanks.size();
        for (size_t i = 0; i < n && i < feature.Position.size(); ++i) {
            const int32_t cell = feature.Position[i];
            SlotModule_Symbol* symbol = SymbolAt(window, cell);
            if (!symbol) continue;
            // The setting is a bit mask, so one value can admit several ranks: a mask of 6 lets
            // ranks 2 and 4 through and stops 8.
            if ((static_cast<int32_t>(symbol->Rank()) & static_cast<int32_t>(_ScatterSymbolRank)) == 0) continue;
            // Repeated for each matching cell of the feature, which does no harm because lighting
            // a lit line changes nothing.
            if (!_Lines.empty() && _scatterPlayLine) ShowLine(CheckLineIndex(feature.Position));
            // Recorded even if no effect follows, so AllLinesTogether will not put a line hit on
            // this symbol either.
            _symbolsList.emplace_back(symbol);
            Effect* effect = Spawn(symbol->HitEffectName(), symbol, _EffectRoot.get());
            if (!effect) continue;
            SetWinCount(effect, n);
            SetBoost(effect);
            EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, cell);
            last = effect;
        }
    }
    return last;
}

// Runs when there are feature results and no line results. Only the effect started last is
// watched; when it stops, the lines go off and the show ends.
platform::Routine LinePayResultsPlayer::ScatterLineShow(Response response) {
    // Reset before the listener is attached, or the value left by the previous show would end this
    // one at once.
    scatterShowDone_ = false;
    Effect* last = ShowScatterCells(*response);
    platform::Ref<Effect> lastRef(last);
    if (last) {
        last->OnStop().RemoveAllListeners();
        last->OnStop().AddListener(this, [this] {
            scatterShowDone_ = true;
            SetOffLines();
        });
    } else {
        // no scatter symbol among the feature cells: nothing to wait for
        scatterShowDone_ = true;
        SetOffLines();
    }
    _OnPlayAllHitResponse.Invoke(response);
    // Besides the stop event, an effect that no longer exists also ends the wait; without that
    // test the show would hang if the effect vanished without reporting its stop.
    co_await platform::WaitUntil{[this, lastRef] {
        if (!scatterShowDone_ && !lastRef) {
            scatterShowDone_ = true;
            SetOffLines();
        }
        return scatterShowDone_;
    }};
    EndShow(response);
}

}  // namespace SlotModule
