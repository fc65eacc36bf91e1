/*
 * Spreads wilds along their reels, and carries out the opening and closing of locked rows in the
 * main game, in free games and after a reconnect. A response's first script entry gives the
 * current and next state; the next state goes to the row controller before any animation starts,
 * and a change of state starts a coroutine that raises a start event and waits for IsAniEnd. The
 * row controller's count of open rows also decides which cells may show a hint. The expansion
 * reels play the animators and wait on the effect attached to each. The reconnect code takes the
 * same two states from saved JSON and passes them on once the notice has closed.
 */
#include "titles/big_reels/darezuduza/DareZuduzaPlayers.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/features/SchemeSteps.h"
#include "titles/big_reels/BigReelCells.h"

namespace {

// The pointer refers into the JSON passed in, so it is valid only while that value lives and stays
// unchanged. Null covers both a non-object and a missing key.
const platform::Json* DareZuduzaFind(const platform::Json& at, const char* key) {
    if (!at.is_object()) return nullptr;
    auto f = at.find(key);
    return f == at.end() ? nullptr : &*f;
}

// On failure out keeps its old value. A missing or non-numeric entry fails silently, while one
// that does not fit is logged.
bool DareZuduzaInt(const SlotModule::SlotSpDictionary& sp, const char* key, int32_t& out) {
    auto f = sp.find(key);
    if (f == sp.end() || !f->second.is_number()) return false;
    const std::optional<int32_t> n = AnswerValue::Of<int32_t>(f->second);
    if (!n) {
        Debug::LogError(std::string("DareZuduza: \"") + key + "\" is beyond 32 bits");
        return false;
    }
    out = *n;
    return true;
}

// A number of a record in T; 0 when it has none, and (logged) when T cannot hold it.
template <class T>
T DareZuduzaNumber(const platform::Json* v, const char* key) {
    if (!v || !v->is_number()) return 0;
    const std::optional<T> n = AnswerValue::Of<T>(*v);
    if (!n) Debug::LogError(std::string("DareZuduzaReconnect: \"") + key + "\" does not fit; read as 0");
    return n.value_or(0);
}

}  // namespace

// ---- DareZuduzaGiveWild ----

DareZuduzaGiveWild::Reach DareZuduzaGiveWild::ReachOf(int32_t k, int32_t rows, int32_t columns) {
    Reach r;
    if (rows < 1 || columns < 1 || k < 0) return r;
    // a reel whose last cell is past what a cell number holds has no chains
    const std::optional<big_reels::BigReelPlace> place = big_reels::BigReelPlaceOf(k, rows);
    if (!place) return r;
    const int32_t first = k - place->row;
    // The sum is checked because first + rows can pass the 32-bit range for a very large k.
    const std::optional<int32_t> end = AnswerValue::Sum(first, rows);
    if (!end) return r;
    const int32_t last = *end - 1;
    // the chains stay on the wild's own reel
    for (int32_t d = 1; d <= std::max(rows, columns); ++d) {
        if (d <= last - k) r.up.push_back(k + d);
        if (d <= k - first) r.down.push_back(k - d);
    }
    return r;
}

void DareZuduzaGiveWild::Play(Response response) {
    if (!response) return;
    const auto* scheme = SlotModule::SchemeSteps::EntryScheme(*response);
    // The test is for equality with _SchemeType. With no such cell, or no scheme at all, _OnStop
    // is raised straight away so that whoever waits for it can go on.
    const bool any = scheme && std::any_of(scheme->begin(), scheme->end(),
                                           [this](int32_t v) { return v == static_cast<int32_t>(_SchemeType); });
    if (!any) {
        _OnStop.Invoke(response);
        return;
    }
    StartCoroutine(Spread(std::move(response)));
}

platform::Routine DareZuduzaGiveWild::Spread(Response response) {
    if (_DelayTime > 0) co_await platform::WaitForSeconds{_DelayTime};
    if (_HasFrontAni && _FrontObject) {
        _FrontObject->SetActive(true);
        // The wait holds its own reference, and an object that has been destroyed counts as
        // finished just like one switched off.
        platform::Ref<platform::SceneObject> front = _FrontObject;
        co_await SlotModule::SchemeBoundedWait([front] { return !front || !front->activeSelf(); }, "DareZuduzaGiveWild",
                                               "the lead-in's end");
    }
    _OnStart.Invoke(response);
    const int32_t rows = SlotModule::SchemeSteps::Rows();
    const int32_t columns = SlotModule::SchemeSteps::Columns();
    // The starting wilds are collected before any rank changes, so a cell turned by the spread
    // does not start chains of its own. They are read after _OnStart, so ranks set by its
    // listeners count.
    std::vector<int32_t> wilds;
    for (size_t i = 0; i < response->WindowSymbolAndAttachementRanks.size(); ++i)
        if (response->WindowSymbolAndAttachementRanks[i].Rank == _EffectRank) wilds.push_back(static_cast<int32_t>(i));
    _MidEffectCount = 0;
    _OtherEffectCount = 0;
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    for (int32_t k : wilds) {
        if (Effect* e = SlotModule::SchemeSteps::SpawnAt(_EffectData._EffectMidName,
                                                         SlotModule::SchemeSteps::SymbolAt(window, k), EffectRoot.get()))
            SlotModule::SchemeSteps::PlayEffect(e, 0, k);
        ++_MidEffectCount;
    }
    // the chains side by side: step d turns the d-th cell of every chain
    std::vector<std::pair<std::vector<int32_t>, std::string>> chains;
    for (int32_t k : wilds) {
        const Reach r = ReachOf(k, rows, columns);
        // The names cross over: the chain of higher cell numbers takes _EffectDownName and the
        // chain of lower ones takes _EffectUpName.
        chains.push_back({r.up, _EffectData._EffectDownName});
        chains.push_back({r.down, _EffectData._EffectUpName});
        // Counts every chain cell still to be turned. A cell reached from two wilds on one reel
        // counts twice and is also visited twice.
        _OtherEffectCount += static_cast<int32_t>(r.up.size() + r.down.size());
    }
    // Runs until the count reaches zero, which happens after the longest chain. With 3 rows and
    // wilds at 3 and 7, the chains are {4, 5}, {}, {8} and {6}, four cells: step 0 turns 4, 8 and
    // 6, and step 1 turns 5. With no chain cells the loop is skipped, along with its _PlaySpeed
    // pause.
    for (size_t d = 0; _OtherEffectCount > 0; ++d) {
        if (_PlaySpeed > 0) co_await platform::WaitForSeconds{_PlaySpeed};
        for (const auto& [cells, name] : chains) {
            if (d >= cells.size()) continue;
            const int32_t cell = cells[d];
            if (Effect* e = SlotModule::SchemeSteps::SpawnAt(name, SlotModule::SchemeSteps::SymbolAt(window, cell),
                                                             EffectRoot.get()))
                SlotModule::SchemeSteps::PlayEffect(e, 0, cell);
            if (static_cast<size_t>(cell) < response->WindowSymbolAndAttachementRanks.size())
                response->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank = _EffectRank;
            // Lowered even when no effect could be spawned; otherwise the loop would not end.
            --_OtherEffectCount;
        }
    }
    if (GiveWildDelayTime > 0) co_await platform::WaitForSeconds{GiveWildDelayTime};
    _OnStop.Invoke(response);
}

// Sets ScatterA on the positions of the current feature result. An index outside the results,
// negative ones included, changes no rank, but _OnChangeScatter is still raised.
void DareZuduzaGiveWild::ChangeWildToScatter(Response response) {
    if (!response) return;
    const int32_t i = response->FeatureGameResultIndex;
    if (i >= 0 && static_cast<size_t>(i) < response->FeatureGameResult.size())
        for (int32_t p : response->FeatureGameResult[static_cast<size_t>(i)].Position)
            if (p >= 0 && static_cast<size_t>(p) < response->WindowSymbolAndAttachementRanks.size())
                response->WindowSymbolAndAttachementRanks[static_cast<size_t>(p)].Rank =
                    SlotModule::SlotModule_SymbolRank::ScatterA;
    _OnChangeScatter.Invoke(response);
}

void DareZuduzaGiveWild::ResetAllEffect() { SlotModule::SchemeSteps::DespawnAllEffects(EffectRoot.get()); }

// ---- DareZuduzaRowController ----

void DareZuduzaRowController::Start() {
    nowOpen_ = 0;
    BuildLockTable();
}

// Maps each listed cell to its group's number counted from 1, so cells of LockData[1] get 2. A
// cell listed in two groups keeps the later one. Changes to LockData take effect only after the
// table is rebuilt.
void DareZuduzaRowController::BuildLockTable() {
    _DixLockData.clear();
    for (size_t k = 0; k < LockData.size(); ++k)
        for (int32_t cell : LockData[k].SymbolList) _DixLockData[cell] = static_cast<int32_t>(k) + 1;
}

// A cell in no group counts as open. Otherwise its group number must not exceed nowOpen_: with
// nowOpen_ at 1, group 1 is open and group 2 is locked, and at 0 every listed cell is locked.
bool DareZuduzaRowController::IsOpenRow(int32_t symbol) const {
    auto f = _DixLockData.find(symbol);
    return f == _DixLockData.end() || f->second <= nowOpen_;
}

// ---- DareZuduzaScatterAni ----

bool DareZuduzaScatterAni::ReadStates(const SlotModule::SlotModule_SlotsResponse& response, int32_t& cur,
                                      int32_t& next) {
    if (response.SCRIPT_DATA_ST.empty()) return false;
    const auto& sp = response.SCRIPT_DATA_ST[0].sp;
    return DareZuduzaInt(sp, "cur_state", cur) && DareZuduzaInt(sp, "next_state", next);
}

void DareZuduzaScatterAni::SaveMgTotalScore() {
    // Without a response the previously saved total stays as it is.
    if (_Response) _dMgTotalScore = _Response->TotalScore;
}

void DareZuduzaScatterAni::SetMgTotalScore() {
    // Puts the saved total back into the main game's response, so later readers of it agree with
    // the win text updated below.
    if (GameProxy::IsExist())
        if (const auto& main = GameProxy::Instance()->SlotModule_Response()) main->TotalScore = _dMgTotalScore;
    _OnSetWinText.Invoke(_dMgTotalScore);
}

// Works on the stored _Response; unreadable states release the spin through CanStop instead of
// leaving the flow waiting.
void DareZuduzaScatterAni::Play() {
    int32_t cur = 0, next = 0;
    if (!_Response || !ReadStates(*_Response, cur, next)) {
        CanStop();
        return;
    }
    AniPlay(_Response);
}

void DareZuduzaScatterAni::AniPlay(Response response) {
    int32_t cur = 0, next = 0;
    if (!response || !ReadStates(*response, cur, next)) {
        CanStop();
        return;
    }
    // Set before the comparison, so the controller is brought up to date even when the state has
    // not changed and nothing is animated.
    if (DareZuduzaRowController::IsExist()) DareZuduzaRowController::Instance()->SetNowOpenRow(next);
    if (cur == next) {
        CanStop();
        return;
    }
    StartCoroutine(Expend(cur, next));
}

platform::Routine DareZuduzaScatterAni::Expend(int32_t now, int32_t next) {
    // The lead-in belongs to opening rows only; when rows close, the routine goes straight to
    // _OnStart.
    if (next > now && _HaveFrontAni && _ForntAni) {
        _ForntAni->SetActive(true);
        platform::Ref<platform::SceneObject> front = _ForntAni;
        co_await SlotModule::SchemeBoundedWait([front] { return !front || !front->activeSelf(); },
                                               "DareZuduzaScatterAni", "the lead-in's end");
    }
    _OnStart.Invoke(next);
    co_await SlotModule::SchemeBoundedWait([this] { return IsAniEnd; }, "DareZuduzaScatterAni", "the expansion's end");
    // Reset after the wait so that the next expansion does not end at once on this one's flag.
    IsAniEnd = false;
    if (next > now)
        _OnPlayExpendUp.Invoke();
    else
        _OnPlayExpendDown.Invoke();
}

void DareZuduzaScatterAni::CanStop() {
    // One or more remaining automatic spins selects the automatic event; otherwise the manual one
    // is raised. Exactly one of the two fires per call.
    if (GameProxy::IsExist() && GameProxy::Instance()->AutoCurrentCount() >= 1)
        _OnCanAutoSpin.Invoke();
    else
        _OnCanSpin.Invoke();
}

// Closing or unchanged rows are applied without animation: going from 3 to 1 just updates the
// controller, while going from 1 to 3 also plays the expansion.
void DareZuduzaScatterAni::ReconnectExpend(int32_t now, int32_t next) {
    if (DareZuduzaRowController::IsExist()) DareZuduzaRowController::Instance()->SetNowOpenRow(next);
    if (next <= now) return;
    _ReconnectAniStart.Invoke();
    StartCoroutine(Expend(now, next));
}

// ---- DareZuduzaReconnect ----

void DareZuduzaReconnect::ReconnectData(const platform::Json& data) {
    const platform::Json* record = DareZuduzaFind(data, "symbolRecord");
    const platform::Json* external = record ? DareZuduzaFind(*record, "external") : nullptr;
    // Without symbolRecord and its external object nothing is restored and neither event is
    // raised. A missing state inside external reads as 0 instead.
    if (!external) return;
    const int32_t cur = DareZuduzaNumber<int32_t>(DareZuduzaFind(*external, "curState"), "curState");
    const int32_t next = DareZuduzaNumber<int32_t>(DareZuduzaFind(*external, "nextState"), "nextState");
    // The numbers are read before the coroutine starts, so it does not depend on the JSON, held
    // here by reference, after a wait. The total is read in 64 bits, the states in 32.
    StartCoroutine(
        AfterAlert(cur, next, DareZuduzaNumber<int64_t>(DareZuduzaFind(data, "allTotalWin"), "allTotalWin")));
}

platform::Routine DareZuduzaReconnect::AfterAlert(int32_t cur, int32_t next, int64_t total) {
    bool held = false;
    // A missing ReconnectProxy counts as a closed notice. If the time runs out, held stays false,
    // which is logged, and the restore goes ahead regardless.
    co_await SlotBoundedWait([] { return !ReconnectProxy::IsExist() || ReconnectProxy::Instance()->ReconnectAlertFinish(); },
                             MaxAlertSeconds, &held);
    if (!held) Debug::LogError("DareZuduzaReconnect: the reconnect notice did not close in time; the rows are restored");
    // The rows are restored before the total, so listeners to TotalScore run after those of
    // RowState.
    RowState.Invoke(cur, next);
    TotalScore.Invoke(total);
}

// ---- DareZuduzaExpendReel ----

namespace {

// The animation effect on a state machine's object: the expansion it plays ends it.
platform::Ref<AnimationEffect> DareZuduzaEffectOf(const platform::Ref<platform::Animator>& animator) {
    return animator ? animator->GetComponent<AnimationEffect>() : nullptr;
}

// A missing effect counts as stopped, so a wait on it ends immediately instead of holding up the
// sequence.
bool DareZuduzaStopped(const platform::Ref<AnimationEffect>& effect) {
    return !effect || effect->Status() == EffectStatus::Stop;
}

}  // namespace

void DareZuduzaExpendReel::Start() {
    if (!_ExpendAnimator) Debug::LogError("_ExpendAnimator is null ");
}

void DareZuduzaExpendReel::PlayExtendAni(int32_t PlayAniIndex) {
    StartCoroutine(Extend(PlayAniIndex));
}

platform::Routine DareZuduzaExpendReel::Extend(int32_t index) {
    _OnExtendStart.Invoke();
    const platform::Ref<AnimationEffect> effect = DareZuduzaEffectOf(_ExpendAnimator);
    // Without an animator there is no effect either, so the start and end events follow each other
    // with no animation between them.
    if (_ExpendAnimator) _ExpendAnimator->SetInteger("StateIndex", index);
    co_await SlotModule::SchemeBoundedWait([effect] { return DareZuduzaStopped(effect); }, "DareZuduzaExpendReel",
                                           "the expansion's end");
    _OnExtendEnd.Invoke();
    // playing again, so that the next expansion is waited for until its own end
    if (effect) effect->Begin();
}

// ---- DareZuduzaFreeGameScatterAni ----

void DareZuduzaFreeGameScatterAni::Play(Response response) {
    if (!response) return;
    int32_t cur = 0, next = 0;
    if (!DareZuduzaScatterAni::ReadStates(*response, cur, next)) {
        _OnStop.Invoke(response);
        return;
    }
    if (DareZuduzaRowController::IsExist()) DareZuduzaRowController::Instance()->SetNowOpenRow(next);
    if (cur == next) {
        _OnStop.Invoke(response);
        return;
    }
    StartCoroutine(AniPlay(std::move(response), cur, next));
}

// The response is taken by value, so the shared pointer keeps it alive across the waits until
// _OnStop hands it on.
platform::Routine DareZuduzaFreeGameScatterAni::AniPlay(Response response, int32_t cur, int32_t next) {
    if (next > cur && _HaveFrontAni && _ForntAni) {
        _ForntAni->SetActive(true);
        platform::Ref<platform::SceneObject> front = _ForntAni;
        co_await SlotModule::SchemeBoundedWait([front] { return !front || !front->activeSelf(); },
                                               "DareZuduzaFreeGameScatterAni", "the lead-in's end");
    }
    _OnStart.Invoke(next);
    co_await SlotModule::SchemeBoundedWait([this] { return IsAniEnd; }, "DareZuduzaFreeGameScatterAni", "the expansion's end");
    // Cleared for the next expansion, which waits on the same flag.
    IsAniEnd = false;
    _OnStop.Invoke(response);
}

// ---- DareZuduzaFreeGameExpendReel ----

void DareZuduzaFreeGameExpendReel::Start() {
    if (_ArrExpendAnimator.empty()) Debug::LogError("_ArrExpendAnimator is null or Length = 0 ");
}

void DareZuduzaFreeGameExpendReel::PlayExtendAni(int32_t count) {
    // With no rows to open, the end event is raised alone, without _OnExtendStart, so a listener
    // waiting for the end is still served.
    if (count < 1) {
        _OnExtendEnd.Invoke();
        return;
    }
    StartCoroutine(Extend(count));
}

platform::Routine DareZuduzaFreeGameExpendReel::Extend(int32_t count) {
    _OnExtendStart.Invoke();
    // Rows open one after another, each waiting for the one before. The bound on the array size
    // means a count of 5 with 3 entries opens at most 3 rows.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < _ArrExpendAnimator.size(); ++i) {
        // A copy, so the animator and audio references stay valid for this pass even if the array
        // changes during the wait.
        const ExpendReelData row = _ArrExpendAnimator[static_cast<size_t>(i)];
        // A row whose object is inactive is skipped with no wait. That includes rows switched off
        // by ReconnectAniPlay: after it ran with next = 2, a count of 3 animates just the third
        // row, provided the first two are still off.
        if (!row._ExpendAnimator || !row._ExpendAnimator->sceneObject()->activeSelf()) continue;
        const platform::Ref<AnimationEffect> effect = DareZuduzaEffectOf(row._ExpendAnimator);
        row._ExpendAnimator->SetTrigger("out");
        if (row._ExpendAudio) row._ExpendAudio->Play();
        co_await SlotModule::SchemeBoundedWait([effect] { return DareZuduzaStopped(effect); },
                                               "DareZuduzaFreeGameExpendReel", "a row's opening");
    }
    _OnExtendEnd.Invoke();
}

// Brings the rows straight to their restored state by switching off the first next objects, with
// no trigger, sound or event. The first argument is not needed for that.
void DareZuduzaFreeGameExpendReel::ReconnectAniPlay(int32_t, int32_t next) {
    for (int32_t i = 0; i < next && static_cast<size_t>(i) < _ArrExpendAnimator.size(); ++i)
        if (const auto& row = _ArrExpendAnimator[static_cast<size_t>(i)]._ExpendAnimator;
            row && row->sceneObject()->activeSelf())
            row->sceneObject()->SetActive(false);
}

// ---- DareZuduzaPlayHint, DareZuduzaCheckListenReel, DareZuduzaSetMiniFgScore ----

void DareZuduzaPlayHint::Play(int32_t symbolIndex, SlotModule::SlotModule_SymbolRank rank) {
    // Cells in rows that are still locked give no hint. Without a controller every cell is let
    // through.
    if (DareZuduzaRowController::IsExist() && !DareZuduzaRowController::Instance()->IsOpenRow(symbolIndex)) return;
    // The first entry with this rank decides the count sent with _OnHint; a rank without an entry
    // gives no hint at all.
    auto entry = std::find_if(_scatterData.begin(), _scatterData.end(), [rank](const auto& d) { return d.symbolRank == rank; });
    if (entry == _scatterData.end()) return;
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    // The symbol may be missing from the window; the event below is raised all the same.
    if (SlotModule_Symbol* symbol = SlotModule::SchemeSteps::SymbolAt(window, symbolIndex)) symbol->PlayHintEffect();
    _OnHint.Invoke(entry->ScatterCount, rank);
}

void DareZuduzaCheckListenReel::Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    if (!_ReelListenPlayer || !response) return;
    const auto marked = _ReelListenPlayer->CheckReelListen(response);
    // Raised once however many reels are marked, and not at all when none is.
    if (std::any_of(marked.begin(), marked.end(), [](bool b) { return b; })) _OnPlay.Invoke();
}

void DareZuduzaSetMiniFgScore::Play(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    // OnPlay comes first and only in the mini free game; OnPass follows in either case, so
    // listeners to OnPass can rely on being called each time.
    if (DareZuduzaRowController::IsExist() && DareZuduzaRowController::Instance()->_IsMiniFgType()) OnPlay.Invoke(response);
    OnPass.Invoke(response);
}
