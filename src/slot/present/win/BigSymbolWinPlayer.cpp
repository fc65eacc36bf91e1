/*
 * Shows one large effect over neighbouring columns that are each filled with a single rank and
 * touched by a win. Play raises _OnPlay, lets CheckList reduce the window to one rank per column,
 * and hands that to _Play, which looks for runs of columns for each configured group. PlayEffect
 * picks the effect by run length, takes the covered cells out of the shared winning list and
 * counts the effect. When the count is back to 0 the routine raises _OnStop. Without groups, Play
 * raises _OnPass instead.
 */
#include "slot/present/win/BigSymbolWinPlayer.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

void BigSymbolWinPlayer::Start() {
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    _Reels = machine->SlotModule_Reels;
    WindowColumnCount = machine->SlotModule_WindowColumnCount();
    WindowRowCount = machine->SlotModule_WindowRowCount();
}

// Falls back on the machine while the cached size is 0, as it is when Start found no machine.
uint32_t BigSymbolWinPlayer::Rows() const {
    if (WindowRowCount > 0 || !SlotsMachine::IsExist()) return WindowRowCount;
    return SlotsMachine::Instance()->SlotModule_WindowRowCount();
}

uint32_t BigSymbolWinPlayer::Columns() const {
    if (WindowColumnCount > 0 || !SlotsMachine::IsExist()) return WindowColumnCount;
    return SlotsMachine::Instance()->SlotModule_WindowColumnCount();
}

void BigSymbolWinPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response,
                              std::shared_ptr<std::vector<int32_t>> initialSymbolList) {
    _isInState = true;
    // CheckList and PlayEffect dereference this list without a check, so a null argument becomes
    // an empty list. A given list is shared, and the caller sees the removals.
    _OutputSymbolsList = initialSymbolList ? std::move(initialSymbolList) : std::make_shared<std::vector<int32_t>>();
    if (_BigSymbolGroups.empty()) {
        _isInState = false;
        _OnPass.Invoke(response);
        return;
    }
    // Raised before CheckList runs, so changes a listener makes to the winning list or to
    // _IsBigSymbolEffect still count for this showing.
    _OnPlay.Invoke(response);
    StartCoroutine(_Play(response, CheckList()));
}

// Gives one entry per column: its rank if the column qualifies, else SlotModule_SymbolRank{}. With
// 3 rows, column 2 covers positions 6 to 8; all three must hold the same rank, but a win on
// position 7 alone is enough.
std::vector<SlotModule_SymbolRank> BigSymbolWinPlayer::CheckList() const {
    const uint32_t rows = Rows();
    const uint32_t columns = Columns();
    std::vector<SlotModule_SymbolRank> out(columns, SlotModule_SymbolRank{});
    if (!SlotsMachine::IsExist() || rows == 0) return out;
    std::vector<SlotModule_Symbol*> symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();

    std::shared_ptr<SlotModule_SlotsResponse> record;
    if (GameProxy::IsExist()) {
        // With no RandEngineProxy the spin counts as a main-game one.
        const bool mainGame =
            !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
        record = mainGame ? GameProxy::Instance()->SlotModule_Response()
                          : GameProxy::Instance()->SlotModule_FreeGameResponse();
    }

    const std::vector<int32_t>& winning = *_OutputSymbolsList;
    for (uint32_t c = 0; c < columns; ++c) {
        const size_t first = static_cast<size_t>(c) * rows;
        const std::optional<size_t> end = AnswerValue::Sum<size_t>(first, rows);
        // A column that reaches past the window's symbols is left out whole, which keeps the reads
        // at first + w below in range.
        if (!end || *end > symbols.size() || !symbols[first]) continue;
        const SlotModule_SymbolRank check = symbols[first]->Rank();
        bool anyWinning = false;
        bool allSame = true;
        for (uint32_t w = 0; w < rows; ++w) {
            const std::optional<int32_t> pos = AnswerValue::Fit<int32_t>(first + w);
            if (pos && std::find(winning.begin(), winning.end(), *pos) != winning.end()) anyWinning = true;
            if (!symbols[first + w] || symbols[first + w]->Rank() != check) allSame = false;
        }
        if (!anyWinning || !allSame) continue;
        // One entry must mark the whole column; marks spread over two entries do not add up. Any
        // shared bit counts: with a _SchemeType of 2, cells of 3, 2 and 6 pass and a cell of 1
        // fails. Without a record no column passes.
        if (_OnlySchemeType) {
            bool marked = false;
            if (record) {
                for (const SCRIPT_DATA_ST& entry : record->SCRIPT_DATA_ST) {
                    if (!entry.scheme || entry.scheme->size() < *end) continue;
                    bool all = true;
                    for (uint32_t w = 0; w < rows; ++w) {
                        if (((*entry.scheme)[first + w] & static_cast<int32_t>(_SchemeType)) == 0) all = false;
                    }
                    if (all) {
                        marked = true;
                        break;
                    }
                }
            }
            if (!marked) continue;
        }
        // An empty list lets every column through. Otherwise a column needs a 1 of its own: {1, 0,
        // 1} on five columns allows only 0 and 2, as columns past its end are refused.
        if (!_IsBigSymbolEffect.empty() && (c >= _IsBigSymbolEffect.size() || _IsBigSymbolEffect[c] != 1)) continue;
        out[c] = check;
    }
    return out;
}

// Splits the columns into runs for each group. For ranks A A B A A, group A plays {0, 1} when it
// meets B and {3, 4} at the last column, while group B plays {2}.
platform::Routine BigSymbolWinPlayer::_Play(std::shared_ptr<SlotModule_SlotsResponse> response,
                                            std::vector<SlotModule_SymbolRank> reelIndexList) {
    std::vector<int32_t> reelIndex;
    for (const BigSymbolGroup& group : _BigSymbolGroups) {
        const SlotModule_SymbolRank r = group.rank;
        reelIndex.clear();
        for (size_t c = 0; c < reelIndexList.size(); ++c) {
            if (reelIndexList[c] == r) {
                reelIndex.push_back(static_cast<int32_t>(c));
            } else {
                PlayEffect(r, reelIndex);
                reelIndex.clear();
            }
            // No differing column follows the last one, so a run that reaches the edge is played
            // here. It is an empty run, which PlayEffect ignores, if the last column did not
            // match.
            if (c + 1 == reelIndexList.size()) PlayEffect(r, reelIndex);
        }
        // reelIndex still holds the run at the right edge. Only a run over all columns has this
        // size, and its split effects come on top of the full-width one just tried.
        if (!reelIndex.empty() && reelIndex.size() == Columns()) PlayAllOfKind(r);
    }
    co_await platform::WaitUntil{[this] { return effectCount <= 0; }};
    _isInState = false;
    _OnStop.Invoke(response);
}

void BigSymbolWinPlayer::PlayEffect(SlotModule_SymbolRank rank, const std::vector<int32_t>& reelIndex) {
    if (reelIndex.empty()) return;
    std::string name;
    for (const BigSymbolGroup& group : _BigSymbolGroups) {
        // Only the first group with this rank is searched; a later group of the same rank is not
        // consulted.
        if (group.rank != rank) continue;
        for (const ReelCountType& type : group.ReelCountTypeGroup) {
            if (type.ReelCount == static_cast<int32_t>(reelIndex.size())) {
                name = type.EffectName;
                break;
            }
        }
        break;
    }
    // With no effect for this run length the cells stay in the winning list, so this must come
    // before the removal below.
    if (name.empty()) return;

    const uint32_t rows = Rows();
    std::vector<int32_t>& list = *_OutputSymbolsList;
    // Removes every cell of the covered columns, duplicates included: with 3 rows, columns 1 and 2
    // take out positions 3 to 8. This happens even if no effect can then be shown.
    for (int32_t column : reelIndex) {
        for (uint32_t w = 0; w < rows; ++w) {
            const int32_t pos = column * static_cast<int32_t>(rows) + static_cast<int32_t>(w);
            list.erase(std::remove(list.begin(), list.end(), pos), list.end());
        }
    }

    if (!EffectPool::IsExist()) return;
    const platform::Transform* at = nullptr;
    const auto first = static_cast<size_t>(reelIndex.front());
    // The effect is placed by the leftmost reel of the run; without that reel, at stays null.
    if (first < _Reels.size() && _Reels[first]) at = _Reels[first]->transform()->parent();
    Effect* effect = EffectPool::Instance()->GetEffect(name, at, _EffectRoot.get());
    // An effect the pool cannot give is not counted, so the showing still ends.
    if (!effect) return;
    platform::Ref<Effect> handle = effect;
    effect->OnStop().AddListener(this, [this, handle] {
        --effectCount;
        if (handle) handle->OnStop().RemoveAllListeners();
    });
    EffectPool::Instance()->PlayEffect(effect, _effectDelayTime, 0);
    // Raised after the start, and still balanced if the effect stops during PlayEffect: the count
    // goes to -1 and back to 0.
    ++effectCount;
}

// Walks _SetAllOfKind as run lengths from the left, where a value below 1 skips one column. On
// five columns {2, 0, 2} plays {0, 1} and {3, 4}, while {3, 3} plays {0, 1, 2} and then {3, 4},
// which is looked up as a run of 2.
void BigSymbolWinPlayer::PlayAllOfKind(SlotModule_SymbolRank rank) {
    const auto columns = static_cast<int32_t>(Columns());
    int32_t cursor = 0;
    for (int32_t n : _SetAllOfKind) {
        // A split that runs past the last column is cut there, and nothing follows it.
        if (cursor >= columns) break;
        if (n < 1) {
            ++cursor;
            continue;
        }
        std::vector<int32_t> run;
        for (int32_t c = cursor; c < cursor + n && c < columns; ++c) run.push_back(c);
        PlayEffect(rank, run);
        cursor += n;
    }
}

// Does not touch effectCount; _Play goes on waiting until the stop listeners have lowered it.
void BigSymbolWinPlayer::StopAllEffect() {
    if (!_EffectRoot) return;
    for (AnimationEffect* e : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) e->End();
}

// Clearing lifts the column filter, so afterwards every column is allowed, not none.
void BigSymbolWinPlayer::ResetBigSymbol() {
    if (!_IsBigSymbolEffect.empty()) _IsBigSymbolEffect.clear();
}

}  // namespace SlotModule
