/*
 * Builds JSON test inputs for a slot scene's local engine out of dropdown choices, a fixed window
 * or prepared results. The presses share one path: collect the symbol numbers, start from the base
 * keys that tester_input supplies, add "roll" and extra keys, and hand the object to
 * tester_input::Store with the scene's backend. The backend reference is looked up when it is
 * still empty, in Start or, for DoneBtn, at the press. BackDoorProxy depends on its Start having
 * filled the options and symbol numbers before Done reads them.
 */
#include "devtools/LocalEngineTools.h"

#ifdef GLIX_TESTER_TOOLS

#include "devtools/SlotTool.h"
#include "devtools/TesterInput.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Dropdown.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/SlotModule_SymbolIdentity.h"
#include "slot/core/SlotsMachine.h"

namespace {

// The base keys with the player's levels ("bet_idx", "hall_idx") and the current bet.
platform::Json LocalEngineToolsLevels() {
    // "bet_idx" takes the child bet level and "hall_idx" the bet level; both fall back to 0 while
    // no PlayerProxy exists.
    platform::Json input = tester_input::BaseOfBet(tester_input::CurrentBet());
    input["bet_idx"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->ChildBetLevel() : 0;
    input["hall_idx"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    return input;
}

}  // namespace

// ---- BackDoorProxy ----

void BackDoorProxy::Start() {
    if (!Dll) Dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    // The order of this list becomes the order of the cells in "roll", so a list set beforehand is
    // kept as it is.
    if (Dropdowns.empty())
        for (auto* d : sceneObject()->GetComponentsInChildren<platform::Dropdown>(true))
            Dropdowns.push_back(platform::Ref<platform::Dropdown>(d));
    if (!SlotsMachine::IsExist()) return;
    const SlotsMachine& machine = *SlotsMachine::Instance();
    // The first table row with the same rank supplies the number; an entry without such a row
    // keeps the toServerKey it had.
    if (const auto* table = machine.SlotModule_SymbolRankParameter())
        for (auto& info : BackDoorInfos)
            for (const auto& row : table->ServerSymbolRank())
                if (row.Rank == info.rank) {
                    info.toServerKey = row.KeyString;
                    break;
                }
    std::vector<std::string> options;
    // Options follow the order of the scene's symbol identities and leave out those without an
    // entry, so a dropdown index is no index into BackDoorInfos. Done therefore goes back from the
    // label to the entry.
    for (const auto& identity : machine.SlotModule_SymbolIdentities())
        for (const auto& info : BackDoorInfos)
            if (info.rank == identity.Rank()) {
                options.push_back(info.key);
                break;
            }
    for (auto& d : Dropdowns) {
        if (!d) continue;
        d->ClearOptions();
        d->AddOptions(options);
    }
}

// Reads the whole window before it touches the backend, so a failure at a late dropdown changes
// neither the test mode nor the stored input.
bool BackDoorProxy::Done() {
    std::vector<int32_t> roll;
    for (const auto& d : Dropdowns) {
        if (!d) continue;
        const int v = d->value();
        // An index outside the options gives an empty label, which ends in the error below unless
        // an entry has an empty key.
        const std::string label =
            v >= 0 && static_cast<size_t>(v) < d->options().size() ? d->options()[static_cast<size_t>(v)].text : "";
        const BackDoorInfo* info = nullptr;
        for (const auto& i : BackDoorInfos)
            if (i.key == label) info = &i;
        int32_t number = 0;
        if (!info || (!info->toServerKey.empty() && !tester_input::ParseInt(info->toServerKey, number))) {
            Debug::LogError("BackDoorProxy: the option \"" + label + "\" has no symbol number; the input stays");
            return false;
        }
        roll.push_back(number);
    }
    platform::Json input = LocalEngineToolsLevels();
    input["roll"] = roll;
    tester_input::TestMode(Dll.get(), true);
    tester_input::Store(Dll.get(), std::move(input));
    return true;
}

// Replaces the stored input with an empty object, so a later switch to test mode does not meet the
// old window.
void BackDoorProxy::Clear() {
    tester_input::TestMode(Dll.get(), false);
    if (Dll) Dll->InputData(platform::Json::object());
}

// ---- DoneBtn ----

void DoneBtn::btnclick() {
    std::vector<int32_t> roll;
    if (obj)
        for (auto* d : obj->GetComponentsInChildren<platform::Dropdown>(true)) {
            const int v = d->value();
            // Choices 0, 1, 2 and 3 become 13, 0, 3 and 4; the numbers 1 and 2 do not come out of
            // this mapping.
            roll.push_back(v == 0 ? 13 : (v == 1 ? 0 : v + 1));
        }
    // The panel is hidden after its dropdowns have been read; without a panel the roll stays
    // empty.
    if (obj) obj->SetActive(false);
    platform::Time::setTimeScale(1);
    platform::Json input = tester_input::BaseOfBet(tester_input::EngineBet());
    input["roll"] = roll;
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    tester_input::Store(dll.get(), std::move(input));
}

// ---- NoScoreBtn ----

void NoScoreBtn::Start() {
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
}

void NoScoreBtn::NoScore() {
    tester_input::TestMode(dll.get(), true);
    platform::Json input = tester_input::Base(200);
    // Symbols 3 to 7 run three times over fifteen cells, so a symbol comes back only five cells
    // later.
    input["roll"] = std::vector<int32_t>{3, 4, 5, 6, 7, 3, 4, 5, 6, 7, 3, 4, 5, 6, 7};
    // Zeroes the game's own variables under the name the engine input uses (inkey, or key when
    // that is empty). This runs after "roll" is set, so a variable of that name would replace it.
    if (SlotToolProxy::IsExist())
        for (const auto& v : SlotToolProxy::Instance()->Variables()) {
            const std::string key = v.inkey.empty() ? v.key : v.inkey;
            input[key] = v.variableType == VariablesManager::Type::String ? platform::Json("0") : platform::Json(0);
        }
    if (GameID == "1028") {
        input["auto_roll"] = 1;
        input["auto_bonus_row"] = 0;
    }
    tester_input::Store(dll.get(), std::move(input));
}

// ---- TestBtn ----

void TestBtn::Start() {
    if (!dll) dll = platform::Ref<DllSlotMachineBackend>(tester_input::FindBackend());
    // Without a local-engine backend there is nothing to write to, so the button's object is
    // switched off.
    if (!dll) {
        sceneObject()->SetActive(false);
        return;
    }
    if (!dropdown) return;
    // "None" takes option 0 and shifts the results by one: option 1 is rollDatas[0], which
    // btnClick undoes with i - 1.
    std::vector<std::string> options{"None"};
    for (const auto& r : rollDatas) options.push_back(r.ResultName);
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
}

// Option 0 ends the test mode and leaves the stored input alone. The default testIndex of -1
// reaches InputResult as -2 and is refused there.
void TestBtn::btnClick(int32_t i) {
    if (i == 0) {
        tester_input::TestMode(dll.get(), false);
        if (obj) obj->SetActive(false);
        OnOpenTest.Invoke(false);
        return;
    }
    InputResult(i - 1);
}

bool TestBtn::InputResult(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= rollDatas.size() ||
        rollDatas[static_cast<size_t>(index)].Rolls.empty()) {
        Debug::LogError("TestBtn: no result " + std::to_string(index) + " with rolls; the input stays");
        return false;
    }
    const RollData& R = rollDatas[static_cast<size_t>(index)];
    if (obj) obj->SetActive(false);
    tester_input::TestMode(dll.get(), true);
    platform::Json input = LocalEngineToolsLevels();
    input["bet_rate"] = 1.0f;
    // The top-level "roll" holds the first roll; further rolls go out only in the symbol list
    // under "shortcut_data".
    input["roll"] = R.Rolls[0].intRank;
    // The list of lists wins when its flag is set, even if it is empty; next comes a non-empty
    // array, and last the single number.
    auto valueOf = [](const OtherInput& o) -> platform::Json {
        if (o.UsingOherCountArray) {
            platform::Json lists = platform::Json::array();
            for (const auto& a : o.ArrayData) lists.push_back(a.Index);
            return lists;
        }
        if (!o.InputArrayValue.empty()) return o.InputArrayValue;
        return o.InputValue;
    };
    platform::Json S = platform::Json::object();
    // The first key ends up innermost: keys a, b turn s into {"b": {"a": s}}.
    auto wrap = [&](platform::Json s) {
        for (const auto& k : R.Keys) s = platform::Json{{k, s}};
        return s;
    };
    if (R.UnShortcutdata) {
        for (const auto& o : R.OtherInputs) {
            input[o.InputName] = valueOf(o);
            S[o.InputName] = valueOf(o);
        }
        // Keys a, b, c store {"b": {"a": S}} under "c", the same nesting that wrap gives; without
        // keys just the flat values remain.
        if (!R.Keys.empty()) {
            // wrapped by every key but the last, then stored under the last
            platform::Json s = S;
            for (size_t k = 0; k + 1 < R.Keys.size(); ++k) s = platform::Json{{R.Keys[k], s}};
            input[R.Keys.back()] = s;
        }
    } else {
        for (const auto& o : R.OtherInputs) S[o.InputName] = valueOf(o);
        if (R.UnRollToSymbol) {
            S["roll"] = R.Rolls[0].intRank;
        } else {
            platform::Json symbols = platform::Json::array();
            for (const auto& r : R.Rolls) symbols.push_back(platform::Json{{"symbol", r.intRank}});
            S["roll"] = symbols;
        }
        input["shortcut_data"] = wrap(S);
    }
    // Passed without a move because the listeners of OnInputResult get the same object next.
    tester_input::Store(dll.get(), input);
    OnInputResult.Invoke(input);
    OnOpenTest.Invoke(true);
    return true;
}

#endif  // GLIX_TESTER_TOOLS
