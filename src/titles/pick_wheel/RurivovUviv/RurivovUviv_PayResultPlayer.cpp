/*
 * Presents the line wins of a spin, first group by group and then, when skipped, all at once. Play
 * starts _Play, which adds the prizes to the response's score, runs _LineByLine and goes on to
 * _AllAtOnce if _skipAnimation is set. That flag is shared with StopAllEffect, which sets it to
 * cut the show short; the machine's own Skip is a separate state, polled through MachineSkip.
 * Effects report their end through stop listeners that count down or set a shared value, and the
 * waits on them are bounded, so an effect that does not stop cannot hold the game.
 */
#include "titles/pick_wheel/RurivovUviv/RurivovUviv_PayResultPlayer.h"

#include <algorithm>
#include <utility>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/Line.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"

namespace {

// Ranks are compared as bit masks, so one common bit is enough and a mask of 0 matches nothing.
bool RurivovPayShares(SlotModule::SlotModule_SymbolRank a, SlotModule::SlotModule_SymbolRank b) {
    return (static_cast<int64_t>(a) & static_cast<int64_t>(b)) != 0;
}

// Accepts a null effect and one without an Animator, so callers need not check either.
void RurivovPayAnimInt(Effect* effect, const char* name, int32_t value) {
    if (!effect) return;
    if (auto* a = effect->GetComponent<platform::Animator>()) a->SetInteger(name, value);
}

void RurivovPayBoost(Effect* effect, float speed) {
    if (!effect) return;
    if (auto* a = effect->GetComponent<platform::Animator>()) a->SetFloat("Boost", speed);
}

}  // namespace

// The list is cleared first, so running this again does not enter a line twice. A missing frame is
// only logged, and later uses of it test for null.
void RurivovUviv_PayResultPlayer::Awake() {
    _lines.clear();
    for (auto* line : sceneObject()->GetComponentsInChildren<Line>(true)) _lines.emplace_back(line);
    if (!_chipPoolFrame) Debug::LogError("請在LinePayResultsPlayer掛上ChipPoolFrame");
}

bool RurivovUviv_PayResultPlayer::MachineSkip() const {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

// Without a machine or its parameters the answer is false, and the hit effects then get a WinCount
// of 0.
bool RurivovUviv_PayResultPlayer::WinCountTrigger() const {
    if (!SlotsMachine::IsExist()) return false;
    const auto& p = SlotsMachine::Instance()->SlotModule_SlotMachineParameter();
    return p && p->IsWinCountTrigger();
}

// Merges the lines by equal rank, with groups in the order their ranks first appear. Two lines of
// rank Ten with prizes 10 and 5 on cells 0, 3, 6 and 0, 4, 6 give one group with prize 15 and
// cells 0, 3, 6, 4. Cells and symbol ranks are kept once each, so a shared cell plays one hit;
// line indexes are all kept.
std::vector<RurivovUviv_PayResultPlayer::GenerateLines> RurivovUviv_PayResultPlayer::Groups(
    const std::vector<SlotModule::SlotModule_LinePayResult>& lines) {
    std::vector<GenerateLines> groups;
    for (const auto& line : lines) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.Rank == line.Rank; });
        if (group == groups.end()) {
            groups.push_back({});
            // push_back may move the storage and invalidate the iterator, so it is taken again
            // from the end.
            group = groups.end() - 1;
            group->Rank = line.Rank;
        }
        group->LineIndexes.push_back(line.LineIndex);
        for (int32_t p : line.Position)
            if (std::find(group->Positions.begin(), group->Positions.end(), p) == group->Positions.end())
                group->Positions.push_back(p);
        for (auto r : line.LineSymbolRanks)
            if (std::find(group->LineSymbolRanks.begin(), group->LineSymbolRanks.end(), r) == group->LineSymbolRanks.end())
                group->LineSymbolRanks.push_back(r);
        AnswerValue::Add<double>(group->Prize, line.Prize, "a round's win");
    }
    return groups;
}

void RurivovUviv_PayResultPlayer::CollectRankSymbols(const SlotModule::SlotModule_SlotsResponse& response) {
    _generateLines = Groups(response.LinePayResults);
}

// ---- effects ----

Effect* RurivovUviv_PayResultPlayer::GetEffect(SlotModule_Symbol& symbol, const std::string& effectName) {
    // The effect is set up but not played; that is left to the caller, which can add its listeners
    // first. An empty name, a missing pool or a pool that gives nothing results in null.
    if (!EffectPool::IsExist() || effectName.empty()) return nullptr;
    Effect* effect = _effectRoot ? EffectPool::Instance()->GetEffect(effectName, symbol.transform(), _effectRoot.get())
                                 : EffectPool::Instance()->GetEffect(effectName, {}, {}, symbol.transform());
    if (!effect) return nullptr;
    // A size of 0 by 0 means the effect keeps its own. If just one side is set, both are written,
    // the other as 0.
    if (_effectSize.x != 0 || _effectSize.y != 0)
        if (auto* rect = platform::EnsureRectTransform(*effect->sceneObject())) rect->setSizeDelta(_effectSize);
    RurivovPayBoost(effect, _speed);
    effect->setDelaySecend(_effectDelayTime);
    return effect;
}

Effect* RurivovUviv_PayResultPlayer::PlayEffect(SlotModule_Symbol& symbol) {
    return GetEffect(symbol, symbol.HitEffectName());
}

// The effect comes from the identity of the given rank, not from the symbol in the cell, so the
// symbol serves as the place and the rank chooses the look.
Effect* RurivovUviv_PayResultPlayer::PlayEffect(SlotModule_Symbol& symbol, SlotModule::SlotModule_SymbolRank rank) {
    const auto* identity = SlotsMachine::IsExist() ? SlotsMachine::Instance()->FindIdentity(rank) : nullptr;
    if (!identity) {
        Debug::LogError("RurivovUviv_PayResultPlayer: no symbol identity for the rank " +
                        std::to_string(static_cast<int64_t>(rank)));
        return nullptr;
    }
    return GetEffect(symbol, identity->HitEffectName());
}

// Frames are optional: without the setting, a name, a root, the pool or the machine, nothing is
// shown and nothing is logged. Callers do not count frames, so no wait depends on them.
void RurivovUviv_PayResultPlayer::PlayFrameEffect(int32_t cell) {
    if (!_hasFrameAndEffectDifferent || _linePayStruct._FrameEffectName.empty() || !_linePayStruct._FrameRoot ||
        !EffectPool::IsExist() || !SlotsMachine::IsExist())
        return;
    const auto symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    if (cell < 0 || static_cast<size_t>(cell) >= symbols.size() || !symbols[static_cast<size_t>(cell)]) return;
    Effect* frame = EffectPool::Instance()->GetEffect(_linePayStruct._FrameEffectName,
                                                      symbols[static_cast<size_t>(cell)]->transform(),
                                                      _linePayStruct._FrameRoot.get());
    if (!frame) return;
    RurivovPayBoost(frame, _speed);
    EffectPool::Instance()->PlayEffect(frame, _effectDelayTime, cell);
}

// ---- lines ----

void RurivovUviv_PayResultPlayer::SetOffLines() {
    for (auto& line : _lines)
        if (line) line->sceneObject()->SetActive(false);
}

// Does not stop at the first match, so several drawings with the same index are all shown. An
// index without a drawing shows nothing.
void RurivovUviv_PayResultPlayer::ShowLine(int32_t index) {
    for (auto& line : _lines)
        if (line && line->Index() == index) line->sceneObject()->SetActive(true);
}

bool RurivovUviv_PayResultPlayer::AnyLineShown() const {
    return std::any_of(_lines.begin(), _lines.end(), [](const auto& l) { return l && l->sceneObject()->activeSelf(); });
}

// On a timeout the failure is logged and the caller carries on as if the condition had been met,
// so code after a wait must not assume that the effects have ended.
platform::Routine RurivovUviv_PayResultPlayer::WaitFor(std::function<bool()> done, const char* what) {
    bool held = false;
    co_await SlotBoundedWait(std::move(done), _MaxWaitSeconds, &held);
    if (!held) Debug::LogError(std::string("RurivovUviv_PayResultPlayer: ") + what + " did not end in time");
}

// Lines are normally hidden by the stop listeners of the hits, and this waits for that. The final
// SetOffLines clears whatever is still shown when the time limit ended the wait.
platform::Routine RurivovUviv_PayResultPlayer::WaitLinesHidden() {
    if (_lines.empty()) co_return;
    co_await WaitFor([this] { return !AnyLineShown(); }, "the line drawings");
    SetOffLines();
}

// ---- the show ----

void RurivovUviv_PayResultPlayer::Play(const Response& response) {
    // A null response raises no event at all. A response without line wins raises _OnInitial and
    // then _OnPass, and _OnStop is not raised for it.
    if (!response) return;
    _OnInitial.Invoke();
    _skipAnimation = MachineSkip();
    if (response->LinePayResults.empty()) {
        _OnPass.Invoke(response);
        return;
    }
    // The routine may finish within StartCoroutine, having already cleared _routine. Storing the
    // handle only while it runs keeps a finished one from being put back.
    platform::Coroutine started = StartCoroutine(_Play(response));
    if (started.isRunning()) _routine = started;
}

// The prizes go into CurrentScore before anything is shown, so the score is the same whether the
// show is watched or skipped.
platform::Routine RurivovUviv_PayResultPlayer::_Play(Response response) {
    double lines = 0;
    for (const auto& line : response->LinePayResults) AnswerValue::Add<double>(lines, line.Prize, "a round's win");
    AnswerValue::Add<double>(response->CurrentScore, lines, "a round's win");
    co_await _LineByLine(response);
    if (_skipAnimation) co_await _AllAtOnce(response);
    // With the flag set, a StopAllEffect that arrives after the show returns at once. Flag and
    // handle are settled before _OnStop, so a listener that calls Play again does not have its new
    // state overwritten.
    _skipAnimation = true;
    _routine = {};
    _OnStop.Invoke(response);
}

platform::Routine RurivovUviv_PayResultPlayer::_LineByLine(Response response) {
    CollectRankSymbols(*response);
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    const bool winCount = WinCountTrigger();
    for (const auto& group : _generateLines) {
        // Set by Play when the machine already skips, or by StopAllEffect during a wait. The
        // remaining groups are dropped and _AllAtOnce takes over.
        if (_skipAnimation) break;
        _OnPayLine.Invoke();
        // _OnPayLine has been raised even for a group without a prize; its lines and effects are
        // left out.
        if (group.Prize <= 0) continue;
        for (int32_t index : group.LineIndexes) ShowLine(index);
        // Lives on the heap because the listeners may run after this group, or the whole routine,
        // has ended.
        auto hits = std::make_shared<int32_t>(0);
        std::vector<std::pair<platform::Ref<Effect>, int>> hitStops;  // the group's hits and their stop listeners
        for (int32_t cell : group.Positions) {
            if (cell < 0 || static_cast<size_t>(cell) >= window.size() || !window[static_cast<size_t>(cell)]) continue;
            SlotModule_Symbol& symbol = *window[static_cast<size_t>(cell)];
            PlayFrameEffect(cell);
            Effect* hit = PlayEffect(symbol, symbol.Rank());
            if (!hit) continue;
            ++*hits;
            platform::Ref<RurivovUviv_PayResultPlayer> self = this;
            // The count goes down before the player is tested, so it stays right even if the
            // player is gone. Each hit that stops hides the lines and raises the event, not just
            // the last one.
            const int stop = hit->_OnStop.AddListener([hits, self] {
                --*hits;
                if (!self) return;
                self->SetOffLines();
                self->_OnEndDespawnPointEvent.Invoke();
            });
            hitStops.emplace_back(hit, stop);
            // Counts the distinct cells of the group: two lines on cells 0, 3, 6 and 0, 4, 6 give
            // 4.
            RurivovPayAnimInt(hit, "WinCount", winCount ? static_cast<int32_t>(group.Positions.size()) : 0);
            hit->Play();
        }
        // the machine's skip ends this group; the next one still runs while the show is not skipped
        if (MachineSkip()) continue;
        _OnLineWinPrize.Invoke(group.Prize);
        bool skipped = false;
        // The condition writes to a local by reference, which is valid because the routine's frame
        // stays alive during the co_await. If no hit was played the count is 0 and the wait has
        // nothing to hold it.
        co_await WaitFor(
            [this, hits, &skipped] {
                if (MachineSkip()) skipped = true;
                return skipped || *hits <= 0;
            },
            "a group's hit effects");
        if (skipped) {
            // the group's running hits end on their own, no longer heard
            SetOffLines();
            // Left in place, these listeners would hide the lines of the next group when the old
            // hits stop.
            for (auto& [hit, stop] : hitStops)
                if (hit) hit->_OnStop.RemoveListener(stop);
            continue;
        }
        auto wins = std::make_shared<int32_t>(0);
        for (int32_t cell : group.Positions) {
            if (cell < 0 || static_cast<size_t>(cell) >= window.size() || !window[static_cast<size_t>(cell)]) continue;
            SlotModule_Symbol& symbol = *window[static_cast<size_t>(cell)];
            Effect* win = GetEffect(symbol, symbol.WinEffectName());
            if (!win) continue;
            const bool wild = symbol.Rank() == SlotModule::SlotModule_SymbolRank::WildAll;
            // A wild stands in for the group's symbol, so its win effect is told which rank to
            // show.
            if (wild) RurivovPayAnimInt(win, "TypeNum", static_cast<int32_t>(group.Rank));
            ++*wins;
            // Resets TypeNum for every win effect, wild or not, so that a rank does not stay on an
            // animator that is used again.
            win->_OnStop.AddListener([wins, win] {
                --*wins;
                RurivovPayAnimInt(win, "TypeNum", -1);
            });
            win->Play();
        }
        _OnWinRank.Invoke(group.Rank);
        // Unlike the wait on the hits, this one does not watch the machine's skip; it ends when
        // the win effects have stopped or the time is up.
        co_await WaitFor([wins] { return *wins <= 0; }, "a group's win effects");
    }
    co_await WaitLinesHidden();
}

platform::Routine RurivovUviv_PayResultPlayer::_AllAtOnce(Response response) {
    // Reached with _skipAnimation set but without the machine's skip, there is no second show and
    // only the lines are cleared.
    if (!MachineSkip()) {
        co_await WaitLinesHidden();
        co_return;
    }
    const double jackpot = response->JackpotPayResult.Score;
    if (_chipPoolFrame && GameProxy::IsExist()) {
        if (auto* counter = _chipPoolFrame->GetComponentInChildren<DoubleCounter>(true)) {
            auto* game = GameProxy::Instance();
            const auto& main = game->SlotModule_Response();
            double value = jackpot;
            if (main) AnswerValue::Add<double>(value, main->TotalScore, "a round's win");
            // In a free game the spin's own score and the free-game total are added as well. With
            // jackpot 0, TotalScore 100, CurrentScore 20 and a free total of 50 the counter shows
            // 170; outside a free game it shows 100.
            if (RandEngineProxy::IsExist() &&
                RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::FreeGame) {
                const auto& free = game->SlotModule_FreeGameResponse();
                if (main) AnswerValue::Add<double>(value, main->CurrentScore, "a round's win");
                if (free) AnswerValue::Add<double>(value, free->TotalScore, "a round's win");
            }
            counter->Value(value);
        }
    }
    // CurrentScore already holds the line prizes added in _Play. The jackpot is taken out, so 120
    // with a jackpot of 100 reports 20; if the difference has no value, the event is not raised.
    if (const auto won = AnswerValue::Difference(response->CurrentScore, jackpot)) _OnSkip.Invoke(*won);
    // Holds the symbols that have played in this show. It must be empty before _PlayScatter fills
    // it, as the line loop below passes over every symbol in it.
    _symbolsList.clear();
    if (!response->FeatureGameResult.empty()) co_await _PlayScatter(response);
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    const bool winCount = WinCountTrigger();
    auto done = std::make_shared<bool>(false);
    bool marked = false;
    for (const auto& line : response->LinePayResults) {
        if (line.Prize <= 0) continue;
        ShowLine(line.LineIndex);
        Effect* last = nullptr;
        for (size_t c = 0; c < line.LineSymbolRanks.size() && c < line.Position.size(); ++c) {
            const int32_t cell = line.Position[c];
            if (cell < 0 || static_cast<size_t>(cell) >= window.size() || !window[static_cast<size_t>(cell)]) continue;
            SlotModule_Symbol* symbol = window[static_cast<size_t>(cell)];
            // A cell shared by several lines plays once, with the rank given by the first of them.
            // Lines on cells 0, 3, 6 and 0, 4, 6 play 0, 3, 6 and then only 4.
            if (std::any_of(_symbolsList.begin(), _symbolsList.end(), [&](const auto& s) { return s.get() == symbol; }))
                continue;
            PlayFrameEffect(cell);
            Effect* hit = PlayEffect(*symbol, line.LineSymbolRanks[c]);
            _symbolsList.emplace_back(symbol);
            if (!hit) continue;
            hit->setZorder(cell);
            hit->Play();
            RurivovPayAnimInt(hit, "WinCount", winCount ? static_cast<int32_t>(line.LineSymbolRanks.size()) : 0);
            last = hit;
        }
        // Only the last hit of each line is listened to. All lines share one flag, so the first of
        // these hits to stop ends the wait. A line whose cells had all played before adds no
        // listener.
        if (last) {
            marked = true;
            platform::Ref<RurivovUviv_PayResultPlayer> self = this;
            last->_OnStop.AddListener([self, done] {
                *done = true;
                if (!self) return;
                self->SetOffLines();
                self->_OnEndDespawnPointEvent.Invoke();
            });
        }
    }
    // Starts at 0 and looks at every line, including those without a prize that were passed over
    // above.
    int32_t largest = 0;
    for (const auto& line : response->LinePayResults) largest = std::max(largest, line.LineCountType);
    _OnPayLineCount.Invoke(largest);
    _OnSiblingIndex.Invoke();
    // nothing marked (every cell played as a scatter, or no prize above 0): nothing would end the wait
    if (marked) co_await WaitFor([done] { return *done; }, "the all-at-once show");
    SetOffLines();
    co_await WaitLinesHidden();
}

// Plays the scatter cells of the won features before the lines. It waits for nothing; the
// co_return is what makes it a routine that _AllAtOnce can co_await.
platform::Routine RurivovUviv_PayResultPlayer::_PlayScatter(Response response) {
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    const bool winCount = WinCountTrigger();
    for (const auto& feature : response->FeatureGameResult) {
        const size_t n = feature.LineSymbolRanks.size();
        for (size_t k = 0; k < n && k < feature.Position.size(); ++k) {
            const int32_t cell = feature.Position[k];
            if (cell < 0 || static_cast<size_t>(cell) >= window.size() || !window[static_cast<size_t>(cell)]) continue;
            SlotModule_Symbol* symbol = window[static_cast<size_t>(cell)];
            if (!RurivovPayShares(symbol->Rank(), _scatterSymbolRank)) continue;
            // Entered before the effect is looked up, so a scatter without a hit effect is still
            // passed over by the line loop.
            _symbolsList.emplace_back(symbol);
            if (!EffectPool::IsExist() || symbol->HitEffectName().empty()) continue;
            Effect* hit = _effectRoot
                              ? EffectPool::Instance()->GetEffect(symbol->HitEffectName(), symbol->transform(), _effectRoot.get())
                              : EffectPool::Instance()->GetEffect(symbol->HitEffectName(), {}, {}, symbol->transform());
            if (!hit) continue;
            hit->setZorder(cell);
            hit->Play();
            // The count is that of the feature's listed ranks, including cells that were passed
            // over above.
            RurivovPayAnimInt(hit, "WinCount", winCount ? static_cast<int32_t>(n) : 0);
        }
    }
    co_return;
}

// Does nothing once the show is being skipped or has ended. Otherwise the flag is set before any
// effect is ended, so whatever reacts to an effect's end already sees the show as skipped.
void RurivovUviv_PayResultPlayer::StopAllEffect() {
    if (_skipAnimation) return;
    _skipAnimation = true;
    for (auto* root : {_chipPoolFrame.get(), _effectRoot ? _effectRoot->sceneObject() : nullptr}) {
        if (!root) continue;
        const bool zeroDelay = _effectRoot && root == _effectRoot->sceneObject();
        for (auto* effect : root->GetComponentsInChildren<AnimationEffect>(false)) {
            // Only effects under _effectRoot were given a start delay by GetEffect, so it is
            // removed there before End is called.
            if (zeroDelay) effect->setDelaySecend(0);
            effect->End();
        }
    }
}
