/*
 * Moves a three-cell view up and down a taller reel window and keeps the floor it stands on in
 * currentFloor. Play and FreePlay each take a spin's record and either hand it on at once through
 * _OnPass or start a move with SetAnimatorFloor. The end of a move comes back through OnStop,
 * which raises _OnStop or, while a free game move is under way, sets the flag that the waiting
 * coroutine watches. FGInit and ReconnectPlay place the view on a floor directly, without a move.
 * VisibleCells is the one formula that ties a floor to window cells.
 */
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/TitleAmounts.h"

namespace SlotModule {

namespace {

// Some feature result from the record's next one on awards plays.
bool DaduvoFloorPlaysWon(const SlotModule_SlotsResponse& response) {
    const auto& features = response.FeatureGameResult;
    // The index is clamped before the cast, since a negative one would turn into a huge size_t and
    // skip every entry. Entries before the index are not counted: with index 1 and plays of 5 and
    // 0 the answer is false.
    for (size_t i = static_cast<size_t>(std::max(0, response.FeatureGameResultIndex)); i < features.size(); ++i) {
        if (features[i].PlayTimes > 0) return true;
    }
    return false;
}

// "roll_state" of the record's sp as a floor; nullopt when absent or not a 32-bit number.
std::optional<int32_t> DaduvoFloorRollState(const SlotModule_SlotsResponse& response) {
    auto it = response.sp.find("roll_state");
    if (it == response.sp.end() || it->second.is_null()) return std::nullopt;
    return DimensionalArrayTool::ToInt32(it->second);
}

// Treats a non-object, an absent key and a null value alike. The result points into obj, so it is
// good only while obj lives unchanged.
const platform::Json* DaduvoFloorMember(const platform::Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

}  // namespace

// ---- life cycle ----

void DaduvoRerozIdar_SceneController::Awake() {
    animator = GetComponent<platform::Animator>();
    if (_freeAnimator) _freeAnimator->SetFloat("Boost", _BGMoveSpeed);
}

// SetWindowSymbols pairs these symbols with cells by index, the first three with the first reel
// and the next three with the last, so their hierarchy order matters. Inactive children are
// included, which lets the root be hidden beforehand.
void DaduvoRerozIdar_SceneController::Start() {
    _Symbols.clear();
    if (!_SymbolRoot) return;
    // the overlay symbols sit two levels below the root (root → holder → symbol), in hierarchy order
    for (auto* symbol : _SymbolRoot->GetComponentsInChildren<SlotModule_Symbol>(true)) {
        platform::SceneObject* holder = symbol->sceneObject()->parent();
        if (holder && holder->parent() == _SymbolRoot.get()) _Symbols.emplace_back(symbol);
    }
    _SymbolRoot->SetActive(false);
}

// Without an engine the answer is false, so a move to floor 0 then plays that floor's audio
// instead of raising _OnResetAudio.
bool DaduvoRerozIdar_SceneController::IsMainGame() const {
    return RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
}

// ---- spin steps ----

void DaduvoRerozIdar_SceneController::Play(const Response& response) {
    if (!response) return;
    // Each path continues the chain by one route: _OnPass at once when there is no floor or no
    // change, or _OnStop later when a move starts.
    const auto floor = DaduvoFloorRollState(*response);
    if (!floor) {
        _OnPass.Invoke(response);
        return;
    }
    const bool playsWon = DaduvoFloorPlaysWon(*response);
    if (*floor == currentFloor) {
        _OnPass.Invoke(response);
        return;
    }
    if (!playsWon) {
        // the chain goes on from _OnStop once the move has ended
        SetAnimatorFloor(*floor);
        return;
    }
    // The total is folded into the spin's own score before it is cleared; in the other order the
    // amount would be lost.
    AnswerValue::Add<double>(response->CurrentScore, response->TotalScore, "a round's win");
    response->TotalScore = 0;
    // From floor 0, a roll to 1 is shown as a move, while a roll to 3 is passed on and
    // currentFloor stays 0.
    if (std::abs(*floor - currentFloor) < 2) {
        SetAnimatorFloor(*floor);
    } else {
        // a longer move is not shown before the free game
        _OnPass.Invoke(response);
    }
}

// A free spin goes down one floor, or up by the plays it wins. Both flags are cleared first, so
// that the end of a plain step down reaches _OnStop. Here roll_state only has to be present; its
// value is not used.
void DaduvoRerozIdar_SceneController::FreePlay(const Response& response) {
    if (!response) return;
    isOverTopFloor = false;
    isAddTimeFloor = false;
    const int32_t left = GameProxy::IsExist() ? GameProxy::Instance()->FreeGameCurrentCount() : 0;
    if (left <= 0 || !DaduvoFloorRollState(*response)) {
        _OnPass.Invoke(response);
        return;
    }
    if (DaduvoFloorPlaysWon(*response)) {
        // Summed in 64 bits over all feature results. If _topFloor were 8, floor 5 with 2 plays
        // won gives goal 7: the view rises to 7, then drops to 6. Goal 8 rides to the top and
        // raises _OnStop, and goal 9 rides to the top and triggers "Move".
        int64_t goal = currentFloor;
        for (const auto& f : response->FeatureGameResult)
            AnswerValue::Add<int64_t>(goal, f.PlayTimes, "the floor the won plays reach");
        if (goal < _topFloor) {
            isAddTimeFloor = true;
            // Cleared before the coroutine starts, as a true left by an earlier move would end its
            // wait at once.
            isAddTimeFloorToStop = false;
            StartCoroutine(_FreeMovePlay(TitleCount(goal)));
        } else {
            isOverTopFloor = true;
            isOverTopFloorToStop = false;
            StartCoroutine(_FreePlay(goal == _topFloor));
        }
        return;
    }
    if (currentFloor != 0) {
        SetAnimatorFloor(currentFloor - 1);
        return;
    }
    // Below floor 0 the view wraps to the top. With isOverTopFloor set, the end of this move is
    // noted in its flag and does not raise _OnStop.
    isOverTopFloor = true;
    if (_freeAnimator) _freeAnimator->SetTrigger("Up");
    SetAnimatorFloor(_topFloor);
}

// Puts the view on the top floor with no move: no symbols are copied, and neither _OnStart nor
// floor audio is raised.
void DaduvoRerozIdar_SceneController::FGInit() {
    if (animator) {
        animator->SetTrigger("Reconnect");
        animator->SetInteger("Floor", _topFloor);
    }
    currentFloor = _topFloor;
}

// Starts a move and returns while it still runs. currentFloor must be set last, because the symbol
// copy, the direction and the distance all need the floor being left. Once this returns, callers
// already read the target from it.
void DaduvoRerozIdar_SceneController::SetAnimatorFloor(int32_t target) {
    SetWindowSymbols(target, target < currentFloor);
    _OnStart.Invoke();
    // floors a record gave may lie far apart: their distance is taken in 64 bits
    const int64_t d = std::llabs(AnswerValue::Difference<int64_t>(target, currentFloor).value_or(0));
    if (animator) {
        if (target > currentFloor) animator->SetInteger("Direct", 1);
        if (target < currentFloor) animator->SetInteger("Direct", 2);
        // The speed grows with the distance: one floor runs at _singleMoveSpeed, three floors at
        // three times _multiMoveSpeed.
        animator->SetFloat("Boost", (d < 2 ? _singleMoveSpeed : _multiMoveSpeed) * static_cast<float>(d));
        animator->SetInteger("Floor", target);
    }
    if (_sceneScoreAnimator) _sceneScoreAnimator->SetInteger("Floor", target);
    if (target != 0 || !IsMainGame()) {
        PlayFloorAudio(target);
    } else {
        _OnResetAudio.Invoke();
    }
    currentFloor = target;
}

// The first entry for the floor ends the search, even if it has no audio; a floor without an entry
// raises nothing.
void DaduvoRerozIdar_SceneController::PlayFloorAudio(int32_t floor) {
    for (const auto& info : _SceneInfos) {
        if (info.key != floor) continue;
        if (info.audio) _OnMoveAudio.Invoke(info.audio);
        return;
    }
}

// Counts back from the reel's end, so each floor up shifts the view one cell towards its start.
// Reel 2 at floor 1 with 6 cells ends at 18, giving 18 - 1 - 3 = 14 and cells 14 to 16. The cells
// belong to the reel only for floors 0 to cellsPerReel - 3; with 0 cells per reel the result is
// negative, so callers check each cell against their list.
std::vector<int32_t> DaduvoRerozIdar_SceneController::VisibleCells(int32_t reel, int32_t floor, int32_t cellsPerReel) {
    // the cell past the reel's window; a reel whose cells do not fit shows none
    const std::optional<int32_t> start = AnswerValue::Product(reel, cellsPerReel);
    const std::optional<int32_t> end = start ? AnswerValue::Sum(*start, cellsPerReel) : std::nullopt;
    const std::optional<int32_t> past = end ? AnswerValue::Difference(*end, floor) : std::nullopt;
    const std::optional<int32_t> first = past ? AnswerValue::Difference(*past, 3) : std::nullopt;
    if (!first) return {};
    return {*first, *first + 1, *first + 2};
}

// Carries the symbols now in view on the first and last reels to the cells that will be in view at
// the target floor, so these two reels show the same symbols after the move. It reads currentFloor
// as the old floor and so must run before that changes.
void DaduvoRerozIdar_SceneController::SetWindowSymbols(int32_t targetFloor, bool isDown) {
    if (!SlotsMachine::IsExist()) return;
    const auto* machine = SlotsMachine::Instance();
    const int32_t n = static_cast<int32_t>(machine->SlotModule_ReelSymbolCount());
    const auto window = machine->SlotModule_GetWindowSymbols();
    auto at = [&](int32_t i) -> SlotModule_Symbol* {
        return i >= 0 && static_cast<size_t>(i) < window.size() ? window[static_cast<size_t>(i)] : nullptr;
    };
    // the fifth reel, or the last one of a narrower machine
    const int32_t lastReel = std::min<int32_t>(4, static_cast<int32_t>(machine->SlotModule_ReelCount()) - 1);
    if (n < 3 || lastReel < 0) return;
    std::vector<int32_t> oldCells, newCells;
    for (int32_t reel : {0, lastReel}) {
        for (int32_t c : VisibleCells(reel, currentFloor, n)) oldCells.push_back(c);
        for (int32_t c : VisibleCells(reel, targetFloor, n)) newCells.push_back(c);
    }
    // floors whose cells do not fit move no symbols
    if (oldCells.size() != 6 || newCells.size() != 6) return;
    // The overlay takes its copy before the loop below overwrites window cells that may also be
    // old ones.
    for (size_t i = 0; i < _Symbols.size() && i < oldCells.size(); ++i) {
        if (auto* from = at(oldCells[i]); from && _Symbols[i])
            _Symbols[i]->SymbolAndAttachementRank(from->SymbolAndAttachementRank());
    }
    // each reel's three cells; overlapping old and new cells are copied in the order that reads every
    // value before it is overwritten
    for (size_t reel = 0; reel < 2; ++reel) {
        // Going up from floor 0 to 1 with 6 cells copies 3 to 2, 4 to 3 and 5 to 4. Going down
        // again runs backwards, 4 to 5, 3 to 4 and 2 to 3; run forwards, the first copy would
        // overwrite cell 3 before it was read.
        for (int k = 0; k < 3; ++k) {
            const size_t i = reel * 3 + static_cast<size_t>(isDown ? 2 - k : k);
            SlotModule_Symbol* from = at(oldCells[i]);
            SlotModule_Symbol* to = at(newCells[i]);
            if (from && to) to->SymbolAndAttachementRank(from->SymbolAndAttachementRank());
        }
    }
}

// A move's end is caught by a flag while FreePlay has a longer sequence running, so the spin chain
// does not go on in the middle of it.
void DaduvoRerozIdar_SceneController::OnStop() {
    if (isOverTopFloor) {
        isOverTopFloorToStop = true;
    } else if (isAddTimeFloor) {
        isAddTimeFloorToStop = true;
    } else {
        _OnStop.Invoke();
    }
}

// Takes a pointer because OnStop changes the flag during the wait; it must point to something that
// outlives the coroutine, as the members passed here do. A timeout is logged and the caller goes
// on as if the move had ended.
platform::Routine DaduvoRerozIdar_SceneController::WaitMoveEnd(const bool* flag) {
    const double until = platform::Time::time() + _MoveWaitLimit;
    co_await platform::WaitUntil{[flag, until] { return *flag || platform::Time::time() >= until; }};
    if (!*flag) Debug::LogError("DaduvoRerozIdar_SceneController: a floor move reported no end; going on");
}

platform::Routine DaduvoRerozIdar_SceneController::_FreeMovePlay(int32_t moveFloor) {
    SetAnimatorFloor(moveFloor);
    co_await WaitMoveEnd(&isAddTimeFloorToStop);
    co_await platform::WaitForSeconds{_DelayTime};
    // currentFloor is already moveFloor here, so this is the single step down of the spin itself.
    // isAddTimeFloor is dropped only now: the end of the rise had to set the flag, while the end
    // of this step has to raise _OnStop.
    SetAnimatorFloor(currentFloor - 1);
    isAddTimeFloor = false;
}

platform::Routine DaduvoRerozIdar_SceneController::_FreePlay(bool isTop) {
    // A view already at the top makes no move, so there is no end to wait for.
    if (currentFloor < _topFloor) {
        SetAnimatorFloor(_topFloor);
        co_await WaitMoveEnd(&isOverTopFloorToStop);
    }
    if (isTop) {
        _OnStop.Invoke();
    } else if (_freeAnimator) {
        _freeAnimator->SetTrigger("Move");
    }
}

// ---- reconnect ----

void DaduvoRerozIdar_SceneController::ReconnectPlay(const platform::Json& lastRoll) {
    // Restores the floor from the stored record. A free game takes it from stateIdx and stops
    // there; the main game takes it from rollState and then also restores the bet level and the
    // window.
    const platform::Json* record = DaduvoFloorMember(lastRoll, "symbolRecord");
    const platform::Json* sp = record ? DaduvoFloorMember(*record, "sp") : nullptr;
    const SlotType type = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::None;
    if (type == SlotType::FreeGame) {
        // a state that does not read, or names no floor of the tower, keeps the floor held
        const std::optional<int32_t> stateIdx = sp ? AnswerValue::Read<int32_t>(*sp, "stateIdx") : std::nullopt;
        // The stored state counts the other way round: stateIdx 4 is floor 5 and 8 is floor 1,
        // while 9 would be floor 0 and is refused.
        const std::optional<int32_t> floor = stateIdx ? AnswerValue::Difference(9, *stateIdx) : std::nullopt;
        if (!floor || *floor < 1 || *floor > _topFloor) return;
        const int32_t r = *floor;
        if (animator) {
            animator->SetTrigger("Reconnect");
            animator->SetInteger("Floor", r);
        }
        if (_sceneScoreAnimator) _sceneScoreAnimator->SetInteger("Floor", r);
        currentFloor = r;
        return;
    }
    if (type != SlotType::MainGame) return;
    // A record without sp skips the floor but still restores the bet level and the window below.
    if (sp && sp->is_object()) {
        // no floor (a state left out, one that does not read, or one past the tower's top) hands the record on
        const std::optional<int32_t> floor = AnswerValue::Read<int32_t>(*sp, "rollState");
        if (!floor || *floor < 1 || *floor > _topFloor) {
            _LastRollEvent.Invoke(lastRoll);
            return;
        }
        const int32_t r = *floor;
        if (animator) {
            animator->SetTrigger("Reconnect");
            animator->SetInteger("Floor", r);
        }
        if (_sceneScoreAnimator) _sceneScoreAnimator->SetInteger("Floor", r);
        currentFloor = r;
        StartCoroutine(_ReconnectPlay(lastRoll));
    }
    _BetLevelEvent.Invoke(lastRoll);
    if (!RandEngineProxy::IsExist()) return;
    const platform::Json* mg = record ? DaduvoFloorMember(*record, "mg") : nullptr;
    const platform::Json* ids = mg ? DaduvoFloorMember(*mg, "symbol") : nullptr;
    std::vector<int32_t> list;
    if (ids && ids->is_array()) {
        // An id that does not read becomes 0 instead of being dropped, so the ids after it keep
        // their positions.
        for (const auto& v : *ids) list.push_back(DimensionalArrayTool::ToInt32(v).value_or(0));
    }
    // Raised even without stored ids, then with an empty window.
    _WindowSymbolInitial.Invoke(list.empty() ? std::vector<SlotModule_SymbolAndAttachementRank>{}
                                             : SlotModule_TransFormToSymbolRank(list, 0));
}

// Takes its own copy of the record, because the caller's reference may be gone by the time the
// coroutine resumes. Listeners get the total before the delay and _OnReconnect after it; a total
// of 0 is passed on, a negative one is not.
platform::Routine DaduvoRerozIdar_SceneController::_ReconnectPlay(platform::Json lastRoll) {
    _OnReconnectStart.Invoke();
    // a total win is money: read in 64 bits, never cut to 32; one that does not read keeps the total held
    if (const std::optional<int64_t> read = AnswerValue::Read<int64_t>(lastRoll, "allTotalWin")) {
        const int64_t win = *read;
        if (win >= 0) {
            if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response())
                GameProxy::Instance()->SlotModule_Response()->TotalScore = static_cast<double>(win);
            OnReconnectTotalWin.Invoke(static_cast<double>(win));
        }
    }
    co_await platform::WaitForSeconds{_ReconnectDelayTime};
    _OnReconnect.Invoke();
}

std::vector<SlotModule_SymbolAndAttachementRank> DaduvoRerozIdar_SceneController::SlotModule_TransFormToSymbolRank(
    const std::vector<int32_t>& Array, int32_t type) {
    (void)type;
    std::vector<SlotModule_SymbolAndAttachementRank> out;
    if (!RandEngineProxy::IsExist()) return out;
    const auto* engine = RandEngineProxy::Instance();
    if (!engine->_SymbolRankParameter || !engine->_SlotModule_SlotsMachineParameter) return out;
    const size_t rows = engine->_SlotModule_SlotsMachineParameter->WindowRowCount();
    const size_t cols = engine->_SlotModule_SlotsMachineParameter->WindowColumnCount();
    // The product is checked too, since a wrapped one could let a short list through. Ids beyond
    // rows × cols are ignored.
    const std::optional<size_t> cells = AnswerValue::Product(rows, cols);
    if (!cells || Array.size() < *cells) {
        // a short list would be read past its end
        Debug::LogError("DaduvoRerozIdar_SceneController: the stored window holds " + std::to_string(Array.size()) +
                        " ids, the window " + (cells ? std::to_string(*cells) : std::string("more than it can")));
        return out;
    }
    for (size_t c = 0; c < cols; ++c) {
        for (size_t k = 0; k < rows; ++k) {
            // The stored ids run row by row, the result reel by reel. With 6 rows and 5 columns,
            // row 1 of column 2 is read from index 7 and lands at 2 × 6 + 1 = 13.
            const std::string key = std::to_string(Array[k * cols + c]);
            SlotModule_SymbolAndAttachementRank pair;
            for (const auto& row : engine->_SymbolRankParameter->_ServerSymbolRank) {
                if (row.KeyString == key) {
                    pair.Rank = row.Rank;
                    break;
                }
            }
            // An id missing from the table still adds a default entry, which keeps the later cells
            // in place.
            out.push_back(pair);
        }
    }
    return out;
}

// ---- animation helpers ----

void DaduvoRerozIdar_SceneController::ResetAllAnimator() {
    // Withdraws a pending "Reconnect" trigger and puts speed and direction back to their resting
    // values. The animator's "Floor" is left as it is, so it still matches currentFloor.
    if (!animator) return;
    animator->ResetTrigger("Reconnect");
    animator->SetFloat("Boost", _singleMoveSpeed);
    animator->SetInteger("Direct", 0);
}

void DaduvoRerozIdar_SceneController::RandomJackAnimator() {
    if (platform::Random::Range(0, 10) > 6 && _jackAnimator) _jackAnimator->SetTrigger("Action");
}

}  // namespace SlotModule
