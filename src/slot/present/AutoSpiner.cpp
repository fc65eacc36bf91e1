/*
 * Runs the auto-spin cycle on counts that live in GameProxy, while the player's settings live here
 * and are saved on pause and on destruction. The count setters are the centre: they store a
 * changed value, announce it, and end the run when the current count falls below 1. CheckAutoSpin
 * starts a short coroutine that raises the spin event and takes one off the count.
 */
#include "slot/present/AutoSpiner.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "slot/core/GameProxy.h"

// ---- life cycle ----

void AutoSpiner::Awake() {
    MonoSingleton::Awake();
    LoadData();
}

void AutoSpiner::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void AutoSpiner::OnDestroy() {
    // Saved before the base class tears the singleton down.
    SaveData();
    MonoSingleton::OnDestroy();
}

void AutoSpiner::LoadData() {
    // A missing or damaged record leaves the defaults.
    AutoSpinInfo info;
    if (auto stored = PlayerPrefsUtility::LoadData<AutoSpinInfo>(kAutoSpinInfoKey)) info = *stored;
    _AutoSpinInfo = info;
}

bool AutoSpiner::StoredStopAtJpWin() {
    // Reads the saved record and not a live controller, so a setting changed since the last save
    // does not show here.
    if (auto stored = PlayerPrefsUtility::LoadData<AutoSpinInfo>(kAutoSpinInfoKey)) return stored->isStopAtJpWin;
    return AutoSpinInfo{}.isStopAtJpWin;
}

void AutoSpiner::SaveData() const {
    PlayerPrefsUtility::SaveData(_AutoSpinInfo, kAutoSpinInfoKey);
}

// ---- counts ----

int32_t AutoSpiner::CurrentCount() const {
    return GameProxy::IsExist() ? GameProxy::Instance()->AutoCurrentCount() : 0;
}

void AutoSpiner::CurrentCount(int32_t value) {
    // An unchanged value returns before the event and before the stop check.
    if (!GameProxy::IsExist() || value == GameProxy::Instance()->AutoCurrentCount()) return;
    GameProxy::Instance()->AutoCurrentCount(value);
    _OnCurrentCount.Invoke(value);
    if (value < 1) Stop();
}

int32_t AutoSpiner::TotalCount() const {
    return GameProxy::IsExist() ? GameProxy::Instance()->AutoTotalCount() : 0;
}

void AutoSpiner::TotalCount(int32_t value) {
    if (!GameProxy::IsExist() || value == GameProxy::Instance()->AutoTotalCount()) return;
    GameProxy::Instance()->AutoTotalCount(value);
    _OnTotalCount.Invoke(value);
}

// ---- operations ----

void AutoSpiner::StartAutoSpin() {
    // Set before the counts, so listeners to the count events already see a running auto spin.
    isInAutoSpinState = true;
    CurrentCount(StopAtCount());
    TotalCount(StopAtCount());
    SetAutoSpinState();
    _OnStartAutoSpin.Invoke();
}

void AutoSpiner::Stop() {
    // Clearing the count stops the run too; that inner stop is this one, so the end is announced once.
    if (stopping_) return;
    stopping_ = true;
    isInAutoSpinState = false;
    CurrentCount(0);
    TotalCount(0);
    stopping_ = false;
    _OnStopAutoSpin.Invoke();
}

void AutoSpiner::Initial() {
    // The getters feed the events directly, because the setters would stay silent on unchanged
    // values.
    _OnCurrentCount.Invoke(CurrentCount());
    _OnTotalCount.Invoke(TotalCount());
    OnInitial.Invoke();
    SetAutoSpinState();
}

void AutoSpiner::SetAutoSpinState() {
    if (CurrentCount() <= 0) return;
    if (isStopAtCount()) {
        _LimitedSpin.Invoke();
    } else {
        _UnlimitedSpin.Invoke();
    }
}

void AutoSpiner::SetSkip() {
    _OnSpinPlayerSkip.Invoke(SkipType() != 0);
    _OnSlotMachineSkip.Invoke(SkipType() != 0);
}

void AutoSpiner::TypeInitial() {
    for (AutoSpinInitial& row : _OnTypeSpinInitial) {
        // Only the first row of the type is used.
        if (row.Type == SkipType()) {
            row._OnInit.Invoke();
            return;
        }
    }
}

void AutoSpiner::AddCurrentCount(int32_t delta) {
    // A limited run at 50 goes to 49 with -1. An unlimited run ignores the -1, which is why it
    // goes on.
    if (!(delta >= 0 || isStopAtCount())) return;
    const std::optional<int32_t> next = AnswerValue::Sum(CurrentCount(), delta);
    if (!next || *next < 0) return;
    CurrentCount(*next);
}

void AutoSpiner::CheckAutoSpin(const std::string& state) {
    if (state != "AutoSpin" || CurrentCount() <= 0) return;
    SetSkip();
    TypeInitial();
    StartCoroutine(NextSpin());
}

platform::Routine AutoSpiner::NextSpin() {
    co_await platform::WaitForSeconds{0.05f};
    // The spin goes out before the count falls, so at count 1 the last spin is started first and
    // the run then stops.
    _OnSpin.Invoke();
    AddCurrentCount(-1);
}

void AutoSpiner::CheckAutoSpinSop(double scoreTimes) {
    (void)scoreTimes;
    if (CurrentCount() <= 0 || !isStopAtJpWin() || !GameProxy::IsExist()) return;
    // Only a jackpot score above 0 ends the run.
    const auto& main = GameProxy::Instance()->SlotModule_Response();
    if (main && main->JackpotPayResult.Score > 0) Stop();
}
