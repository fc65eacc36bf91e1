/*
 * Holds the lights' state for the current bet and mode, and drives the light objects from it. Data
 * arrives from a spin, the saved record or the server's last roll; it holds one state list per bet
 * amount, and BetIndex picks the list to show. The main game and the free games keep separate
 * states, and InMainGame decides which of them a method uses. SetLightState turns the chosen
 * states into shown lights and breaks, then signals through events. After a load, ResumeLights
 * replays the free-game breaks before the normal update.
 */
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_MonoSingletonDataset.h"

#include <cmath>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

// A list of integers; nullopt for anything else (a number that is not whole included).
std::optional<std::vector<int32_t>> DidoVuRirInts(const platform::Json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<int32_t> out;
    for (const auto& v : j) {
        if (!v.is_number()) return std::nullopt;
        const std::optional<int32_t> n = AnswerValue::Of<int32_t>(v);
        // One bad item rejects the whole list, since skipping it would shift the later states onto
        // the wrong lights.
        if (!n) return std::nullopt;  // beyond 32 bits
        out.push_back(*n);
    }
    return out;
}

// A list of such lists (one per bet amount); nullopt when any item is not one.
std::optional<std::vector<std::vector<int32_t>>> DidoVuRirIntLists(const platform::Json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<std::vector<int32_t>> out;
    for (const auto& item : j) {
        auto ints = DidoVuRirInts(item);
        if (!ints) return std::nullopt;
        out.push_back(std::move(*ints));
    }
    return out;
}

platform::Json DidoVuRirParse(const std::string& text) {
    if (text.empty()) return {};
    // Parses without exceptions. Bad text becomes a null value, which the list readers refuse
    // because it is not an array, so the caller keeps what it had.
    platform::Json j = platform::Json::parse(text, nullptr, false);
    return j.is_discarded() ? platform::Json{} : j;
}

// An integer value of the sp; nullopt when absent or not a whole number.
std::optional<int32_t> DidoVuRirInt(const platform::Json& sp, const char* key) {
    auto it = sp.find(key);
    if (it == sp.end()) return std::nullopt;
    // a fraction cut to its whole part; nothing beyond 32 bits
    const std::optional<double> d = it->is_number() ? AnswerValue::Of<double>(*it) : std::nullopt;
    if (!d) return std::nullopt;
    // The cut goes toward zero: 2.7 gives 2 and -2.7 gives -2. A whole number is converted from
    // the JSON value itself.
    return *d != std::trunc(*d) ? AnswerValue::Of<int32_t>(platform::Json(std::trunc(*d)))
                                : AnswerValue::Of<int32_t>(*it);
}

}  // namespace

bool DidoVuRir_MonoSingletonDataset::InMainGame() {
    // Without the proxy the game counts as the main game.
    return !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
}

void DidoVuRir_MonoSingletonDataset::Awake() {
    MonoSingleton::Awake();
    // Flattens the bets of all levels into one list, whose order must match the order of the state
    // lists in the spin data. Levels {1, 2} and {5, 10} put bet 5 at index 2.
    BetLevelList.clear();
    if (_PayTableParameter)
        for (const auto& level : _PayTableParameter->Bets())
            for (double bet : level.SubBet) BetLevelList.push_back(bet);
    // A light without an animator still adds a null entry, so that an index means the same light
    // in both lists.
    LightAnimatorList.clear();
    for (const auto& light : LightList)
        LightAnimatorList.push_back(light ? light->GetComponent<platform::Animator>() : nullptr);
}

// ---- the bet ----

double DidoVuRir_MonoSingletonDataset::CurrentBet() {
    // -1 means not yet known. The bet is looked up on first use and then kept; while the table,
    // the player or a valid level is missing it stays -1, and the next call tries again.
    if (_CurrentBet == -1 && _PayTableParameter && PlayerProxy::IsExist()) {
        const auto& bets = _PayTableParameter->Bets();
        const int32_t room = PlayerProxy::Instance()->BetLevel();
        const int32_t sub = PlayerProxy::Instance()->ChildBetLevel();
        if (room >= 0 && static_cast<size_t>(room) < bets.size() && sub >= 0 &&
            static_cast<size_t>(sub) < bets[static_cast<size_t>(room)].SubBet.size())
            _CurrentBet = bets[static_cast<size_t>(room)].SubBet[static_cast<size_t>(sub)];
    }
    return _CurrentBet;
}

void DidoVuRir_MonoSingletonDataset::CurrentBet(double bet) {
    _CurrentBet = bet;
    ChangeBetLevelLight();
}

int32_t DidoVuRir_MonoSingletonDataset::BetIndex() {
    const double bet = CurrentBet();
    // An exact comparison, so a bet set from outside must equal a table amount exactly. If an
    // amount occurs twice, the first index wins.
    for (size_t i = 0; i < BetLevelList.size(); ++i)
        if (BetLevelList[i] == bet) return static_cast<int32_t>(i);
    return -1;
}

void DidoVuRir_MonoSingletonDataset::ChangeBetLevelLight() {
    // a bet that is not a bet amount, or lists without its entry, keep the states shown
    const int32_t i = BetIndex();
    if (i < 0) return;
    const size_t at = static_cast<size_t>(i);
    // Only a state that is already filled is replaced; a bet change does not fill an empty one.
    if (!MgLightState.empty() && at < _SpDataSave.listMgLightState.size())
        MgLightState = _SpDataSave.listMgLightState[at];
    if (!FgLightState.empty() && at < _SpDataSave.listFgLightState.size())
        FgLightState = _SpDataSave.listFgLightState[at];
    SetLightState();
}

// ---- the spin's data ----

void DidoVuRir_MonoSingletonDataset::SpDataInit(Response response) {
    const auto* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!entry) return;
    platform::Json sp = platform::Json::object();
    for (const auto& [k, v] : entry->sp) sp[k] = v;
    // A spin without light states changes nothing: its catch values are not read either, and the
    // saved record stays as it was.
    if (!sp.contains("game_light_state")) return;
    SpDataAnalyze(sp);
    SaveData();
}

void DidoVuRir_MonoSingletonDataset::SpDataAnalyze(const platform::Json& sp) {
    if (!sp.is_object()) return;
    auto states = sp.find("game_light_state");
    if (states != sp.end() && states->is_array() && states->size() >= 2) {
        auto mg = DidoVuRirIntLists((*states)[0]);
        auto fg = DidoVuRirIntLists((*states)[1]);
        // Both lists must be readable, or the earlier states of both modes are kept.
        if (mg && fg) {
            _GameLightStateList = *states;
            // Must come before MgLightState and FgLightState are replaced below: it keeps the
            // states as they were before this data, which SetLightWin later searches.
            _SpDataSave.LastLightState = ChooseLightState();
            _SpDataSave.LastLightStateJson = platform::Json(_SpDataSave.LastLightState).dump();
            _SpDataSave.listMgLightState = std::move(*mg);
            _SpDataSave.listFgLightState = std::move(*fg);
            // The JSON texts go into the record beside the lists; DllLoadData rebuilds the lists
            // from them.
            _SpDataSave.MgLightStateJson = (*states)[0].dump();
            _SpDataSave.FgLightStateJson = (*states)[1].dump();
            const int32_t i = BetIndex();
            if (i >= 0 && static_cast<size_t>(i) < _SpDataSave.listMgLightState.size())
                MgLightState = _SpDataSave.listMgLightState[static_cast<size_t>(i)];
            if (i >= 0 && static_cast<size_t>(i) < _SpDataSave.listFgLightState.size())
                FgLightState = _SpDataSave.listFgLightState[static_cast<size_t>(i)];
        }
    }
    // Each value is taken on its own, and one that is absent or unreadable leaves the earlier
    // value in place.
    if (auto v = DidoVuRirInt(sp, "fg_catch_flag")) _SpDataSave.intCatchFlag = *v;
    if (auto v = DidoVuRirInt(sp, "fg_catch_pos")) _SpDataSave.intCatchPos = *v;
    if (auto v = DidoVuRirInt(sp, "fg_out_times")) _SpDataSave.intFgOutTimes = *v;
    // In the free games the count is passed on even when this data did not bring a new one.
    if (!InMainGame() && GameProxy::IsExist()) GameProxy::Instance()->FreeGameCurrentCount(_SpDataSave.intFgOutTimes);
}

void DidoVuRir_MonoSingletonDataset::SaveData() {
    PlayerPrefsUtility::SaveData(_SpDataSave, SaveDataGameId);
}

// ---- the lights ----

std::vector<int32_t> DidoVuRir_MonoSingletonDataset::ChooseLightState() const {
    return InMainGame() ? MgLightState : FgLightState;
}

void DidoVuRir_MonoSingletonDataset::SetLightState() {
    // Works on a copy of the states, so a listener that changes the members during the update does
    // not disturb the loop.
    SetLightState(ChooseLightState());
}

void DidoVuRir_MonoSingletonDataset::ShowLight(size_t i, bool shown) {
    // The bounds check also covers a negative index cast to size_t, which becomes a huge number.
    if (i < LightList.size() && LightList[i]) LightList[i]->SetActive(shown);
}

void DidoVuRir_MonoSingletonDataset::ShowBreak(size_t i, bool shown) {
    if (i < LightBreakList.size() && LightBreakList[i]) LightBreakList[i]->SetActive(shown);
}

void DidoVuRir_MonoSingletonDataset::SetLightState(const std::vector<int32_t>& states) {
    // With no states known the lights stay as they are, and neither of the events at the end
    // fires.
    if (states.empty()) return;
    if (!InMainGame() && _SpDataSave.intFgOutTimes == 0) {
        // the free games are used up: the unlit lights go dark and the final light breaks (a final
        // index outside the lights breaks none)
        SetLightBlack();
        if (_FinalBreakIndex >= 0) {
            ShowLight(static_cast<size_t>(_FinalBreakIndex), false);
            ShowBreak(static_cast<size_t>(_FinalBreakIndex), true);
        }
    } else {
        // a state list shorter than the lights leaves the lights past its end as they are
        for (size_t i = 0; i < LightList.size() && i < states.size(); ++i) {
            switch (states[i]) {
                case 2:
                // 2 and 3 look the same here, a broken light; SetLightCircle and SetLightWin treat
                // 3 apart.
                case 3:
                    ShowLight(i, false);
                    ShowBreak(i, true);
                    break;
                case 0:
                    ShowLight(i, false);
                    break;
                case 1:
                    if (i + 1 == LightList.size() && LightList[i] && LightList[i]->activeSelf())
                        _LastLightAudio.Invoke();
                    ShowLight(i, true);
                    break;
                default:
                    break;
            }
        }
    }
    if (_SpDataSave.intCatchFlag > 0) _LightBreakStart.Invoke();
    _SetLightStateStop.Invoke();
}

void DidoVuRir_MonoSingletonDataset::SetLightBlack() {
    // Only state 0 goes dark; lights in other states are not touched.
    const std::vector<int32_t>& states = InMainGame() ? MgLightState : FgLightState;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == 0) ShowLight(i, false);
}

void DidoVuRir_MonoSingletonDataset::SetLightWinScatter() {
    if (!GameProxy::IsExist()) return;
    const Response& r = InMainGame() ? GameProxy::Instance()->SlotModule_Response()
                                     : GameProxy::Instance()->SlotModule_FreeGameResponse();
    // Only a result that won a feature plays the win light.
    if (r && !r->FeatureGameResult.empty()) SetLightWin();
}

void DidoVuRir_MonoSingletonDataset::SetLightWin() {
    const auto& last = _SpDataSave.LastLightState;
    if (last.empty()) return;
    // Searches from the end for the last light with the value. The test comes before the decrement
    // takes effect, so the unsigned index stops at 0 without wrapping into the loop.
    auto lastOf = [&last](int32_t value) -> int32_t {
        for (size_t i = last.size(); i-- > 0;)
            if (last[i] == value) return static_cast<int32_t>(i);
        return -1;
    };
    // Prefers the last light with state 1, otherwise the last one with 3, which must be shown
    // again because SetLightState hides it. {1, 1, 0, 3} gives light 1; {2, 3, 3, 0} gives light
    // 2. With neither value nothing plays.
    int32_t at = lastOf(1);
    if (at < 0) {
        at = lastOf(3);
        if (at < 0) return;
        ShowLight(static_cast<size_t>(at), true);
    }
    if (static_cast<size_t>(at) < LightAnimatorList.size() && LightAnimatorList[static_cast<size_t>(at)])
        LightAnimatorList[static_cast<size_t>(at)]->SetTrigger("Win");
    _LightWinStart.Invoke();
}

void DidoVuRir_MonoSingletonDataset::SetLightCircle() {
    if (InMainGame() || FgLightState.empty() || LightCircle.empty()) return;
    bool marked = false;
    for (int32_t s : FgLightState) marked = marked || s == 3;
    // Without a state 3 the circles are left as they are, not switched off.
    if (!marked) return;
    // Walks the circles rather than the states, so circles past the end of the state list are
    // switched off.
    for (size_t i = 0; i < LightCircle.size(); ++i)
        if (LightCircle[i]) LightCircle[i]->SetActive(i < FgLightState.size() && FgLightState[i] == 3);
}

// ---- resuming ----

void DidoVuRir_MonoSingletonDataset::DllLoadData() {
    // a record that cannot be read is replaced by a new one
    auto stored = PlayerPrefsUtility::LoadData<DidoVuRir_SpData>(SaveDataGameId);
    _SpDataSave = stored ? *stored : DidoVuRir_SpData{};
    // Makes the next CountRoutine in the free games take its first-time path.
    _InitSetCurrntCountStop = false;
    // The lists are filled from their saved texts before BetIndex picks an entry; a text that
    // cannot be read leaves the list as the record gave it.
    if (auto mg = DidoVuRirIntLists(DidoVuRirParse(_SpDataSave.MgLightStateJson))) _SpDataSave.listMgLightState = *mg;
    if (auto fg = DidoVuRirIntLists(DidoVuRirParse(_SpDataSave.FgLightStateJson))) _SpDataSave.listFgLightState = *fg;
    const int32_t i = BetIndex();
    if (i >= 0 && static_cast<size_t>(i) < _SpDataSave.listMgLightState.size())
        MgLightState = _SpDataSave.listMgLightState[static_cast<size_t>(i)];
    if (i >= 0 && static_cast<size_t>(i) < _SpDataSave.listFgLightState.size())
        FgLightState = _SpDataSave.listFgLightState[static_cast<size_t>(i)];
    if (auto last = DidoVuRirInts(DidoVuRirParse(_SpDataSave.LastLightStateJson))) _SpDataSave.LastLightState = *last;
    StartCoroutine(ResumeLights());
}

void DidoVuRir_MonoSingletonDataset::ServerLoadData(const platform::Json& lastRoll) {
    // The states sit under reel, script, then the sp of an entry. A missing level ends the search,
    // while an unsuitable entry is only skipped. Unlike SpDataInit, this does not save the record.
    if (!lastRoll.is_object()) return;
    auto reel = lastRoll.find("reel");
    if (reel == lastRoll.end() || !reel->is_object()) return;
    auto script = reel->find("script");
    if (script == reel->end() || !script->is_array()) return;
    for (const auto& entry : *script) {
        if (!entry.is_object()) continue;
        auto sp = entry.find("sp");
        if (sp == entry.end() || !sp->is_object() || !sp->contains("game_light_state")) continue;
        SpDataAnalyze(*sp);
        StartCoroutine(ResumeLights());
    }
}

platform::Routine DidoVuRir_MonoSingletonDataset::ResumeLights() {
    if (!InMainGame() && !FgLightState.empty()) {
        // A copy, because FgLightState may be replaced while the loop waits between breaks.
        const std::vector<int32_t> states = FgLightState;
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i] != 2 && states[i] != 3) continue;
            // Breaks appear one by one with a pause after each: {2, 0, 3} shows break 0, waits,
            // shows break 2 and waits again before the full update.
            ShowBreak(i, true);
            _LightBreakStart.Invoke();
            co_await platform::WaitForSeconds{FGReconnectWaitLightBreakForSec};
        }
    }
    SetLightState();
    SetLightCircle();
}

// ---- the free-game count ----

void DidoVuRir_MonoSingletonDataset::InitSetCurrentCount() {
    // Resets the flag so that the routine announces the starting count instead of the running one.
    _InitSetCurrntCountStop = false;
    StartCoroutine(CountRoutine());
}

void DidoVuRir_MonoSingletonDataset::SetCurrentCount() {
    StartCoroutine(CountRoutine());
}

platform::Routine DidoVuRir_MonoSingletonDataset::CountRoutine() {
    if (InMainGame() || !GameProxy::IsExist()) {
        // Also fired when there is nothing to count, so whoever waits for the end of the step gets
        // its signal.
        _SetFreeGameCountStop.Invoke();
        co_return;
    }
    GameProxy& game = *GameProxy::Instance();
    // Read before the flag is set below, since both the choice of event and the long wait depend
    // on it.
    const bool first = !_InitSetCurrntCountStop;
    if (!first)
        _SetFreeGameCurrentCount.Invoke(game.FreeGameCurrentCount());
    else
        _InitFreeGameCurrentCount.Invoke(GetFreeGamePlayTimes(game.SlotModule_Response()));
    // spins played that do not fit are not shown
    if (const std::optional<int32_t> played =
            AnswerValue::Difference(game.FreeGameTotalCount(), game.FreeGameCurrentCount()))
        _SetFreeGameOutTimes.Invoke(*played);
    if (first) {
        _InitSetCurrntCountStop = true;
        co_await platform::WaitForSeconds{3.0f};
    }
    // After a catch the end signal is held back a little longer; on the first run this adds to the
    // 3 seconds.
    if (_SpDataSave.intCatchFlag > 0) co_await platform::WaitForSeconds{SetFreeGameCountForSec};
    _SetFreeGameCountStop.Invoke();
}

int32_t DidoVuRir_MonoSingletonDataset::GetFreeGamePlayTimes(const Response& response) const {
    if (!response || response->FeatureGameResult.empty()) return 0;
    int32_t times = 0;
    for (const auto& f : response->FeatureGameResult)
        if (_featureId != 1 || f.FeatureID == 1)
            if (!AnswerValue::Add(times, f.PlayTimes, "the free spins won")) return 0;  // none that do not fit
    return times;
}
