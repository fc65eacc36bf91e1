// The local engine's back door and test buttons of a slot scene: BackDoorProxy (a symbol per window cell
// from its dropdowns), DoneBtn (a cell-picking panel's confirm), NoScoreBtn (a window without a win) and
// TestBtn (prepared results of the scene). Each writes a test input into the scene's local-engine backend
// so that the next spin is the engine's check of it. A choice without its entry (an index outside the
// results, a result without rolls, an option without its symbol) ends the press with an error line and
// the previous input kept. Built into tester builds only.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SymbolRank.h"

class DllSlotMachineBackend;
namespace platform {
class Dropdown;
class SceneObject;
}  // namespace platform

class BackDoorProxy : public platform::Component {
  public:
    struct BackDoorInfo {
        std::string key;  // the label in the dropdowns
        SlotModule::SlotModule_SymbolRank rank = static_cast<SlotModule::SlotModule_SymbolRank>(1);
        std::string toServerKey;  // the engine's symbol number, filled at start
    };
    std::vector<BackDoorInfo> BackDoorInfos;
    platform::Ref<DllSlotMachineBackend> Dll;
    std::vector<platform::Ref<platform::Dropdown>> Dropdowns;

    // False (error logged, the input kept) when an option has no symbol.
    bool Done();
    void Clear();

  protected:
    void Start() override;
};

class DoneBtn : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> obj;
    platform::Ref<DllSlotMachineBackend> dll;
    void btnclick();
};

class NoScoreBtn : public platform::Component {
  public:
    std::string GameID;
    platform::Ref<DllSlotMachineBackend> dll;
    void NoScore();
    static int32_t GetRank(int32_t a) { return a == 0 ? 3 : (a == 1 ? 0 : a + 1); }

  protected:
    void Start() override;
};

class TestBtn : public platform::Component {
  public:
    struct IntRoll {
        std::vector<int32_t> intRank;
    };
    struct InputArrayData {
        std::vector<int32_t> Index;
    };
    struct OtherInput {
        std::string InputName;
        int32_t InputValue = 0;
        std::vector<int32_t> InputArrayValue;
        bool UsingOherCountArray = false;
        std::vector<InputArrayData> ArrayData;
    };
    struct RollData {
        std::string ResultName;
        std::vector<IntRoll> Rolls;
        std::vector<OtherInput> OtherInputs;
        bool UnRollToSymbol = false;
        bool UnShortcutdata = false;
        std::vector<std::string> Keys;
    };

    int32_t testIndex = -1;
    platform::Ref<platform::SceneObject> obj;
    platform::Ref<platform::Dropdown> dropdown;
    platform::Ref<DllSlotMachineBackend> dll;
    DictionaryEvent OnInputResult;
    BoolEvent OnOpenTest;
    std::vector<RollData> rollDatas;

    void btnClick(int32_t i);
    void TestInput() { btnClick(testIndex); }
    // False (error logged, the input kept) when the result is not there or has no rolls.
    bool InputResult(int32_t index);

  protected:
    void Start() override;
};

#endif  // GLIX_TESTER_TOOLS
