// The slot tool: a tester panel of a slot scene on the local engine. It downloads the title's list of
// prepared engine inputs from the debug bucket ("<gateUrl><toolId>.json": "mg", "fg" and "bg" arrays of
// entries), shows a row per entry of the part of the game that is running, the "Clear" row first, and a
// row's press writes its entry as the test input of the local-engine backend (main and free game), or of
// the wheel or bonus game controller (bonus game), with test mode on; the next spin or bonus round is the
// engine's check of that input. The special item fixes the bonus rows and scatter columns by dropdowns.
// An entry that does not read (no object, an element that is no 32-bit integer, "roll" and "freeRoll"
// both) ends that press with an error line and the previous input kept. Built into tester builds only.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class DllSlotMachineBackend;
class BonusGameController;
class WheelGameController;
namespace platform {
class Dropdown;
class RectTransform;
class SceneObject;
class Toggle;
}  // namespace platform

// One prepared input.
struct SlotToolData {
    std::string key;       // "debug_key"
    std::string memo;      // the row's label
    std::string info;      // the whole entry as compact JSON
    std::string slottype;  // "mg", "fg", "bg"; "" for the clearing row
};

class SlotToolDatasEvent : public Event<std::vector<SlotToolData>> {};

// A key translation of one scene: the entry key `key` written as `inkey` (or itself), converted.
struct VariablesManager {
    enum class Type { Int = 0, String = 1, Object = 2, IntArray = 3 };
    Type variableType = Type::Int;
    std::string key;
    std::string inkey;
};

// What the slot tool and the game tool share: the tool's row lists and the special rows' rules.
namespace slot_tool {
// The elements of an array as 32-bit integers; nullopt when one is none.
std::optional<std::vector<int32_t>> IntArray(const platform::Json& value);
// The Variables table on one source key: each matching translation writes its converted value; false
// when a value does not convert.
bool ApplyVariables(const std::vector<VariablesManager>& variables, const std::string& key, const platform::Json& value,
                    platform::Json& input);
// The special rows ("bonus_row", "auto_bonus_row", "scatter_column", "auto_scatter") of published lists.
void WriteSpecialRows(platform::Json& input, const std::optional<std::vector<int32_t>>& bonusRow,
                      const std::optional<std::vector<int32_t>>& scatterRow,
                      const std::optional<std::vector<int32_t>>& autoScatterRow, const char* bonusKey,
                      const char* autoBonusKey, const char* scatterKey, const char* autoScatterKey);
// The special item's dropdown rules: the three lists from the two rows of dropdown values and the two
// switches; nullopt when the scatter row is longer than the bonus row while bonus rows are on.
struct SpecialRows {
    std::vector<int32_t> bonusroll, scatterroll, autoscatterroll;
    bool published = false;  // false: both switches off (only autoscatterroll, of zeros)
};
std::optional<SpecialRows> BuildSpecialRows(const std::vector<int32_t>& bonusValues,
                                            const std::vector<int32_t>& scatterValues, bool special, bool scatter,
                                            bool mainGame);
// The downloaded list's text to a callback, after a bounded wait; a failure logs "<file>: Error: <text>".
platform::Routine Download(std::string uri, int32_t framesBefore, int32_t framesAfter,
                           std::function<void(const std::string&)> back);
// The base address of the debug bucket.
std::string DebugBucketUrl();
}  // namespace slot_tool

class SlotToolProxy : public MonoSingleton<SlotToolProxy> {
  public:
    using RpcResponse = std::function<void(const std::string&)>;

    std::string gateUrl = slot_tool::DebugBucketUrl();
    std::string toolId;
    SlotToolDatasEvent OnToolDatasEvent;
    BoolEvent OnLayoutEvent, OnSpecialLayoutEvent;
    std::vector<VariablesManager> _Variables;
    int32_t IsAutoRollValue = 0;
    bool IsBonusRow = false;
    std::optional<std::vector<int32_t>> bonusRow, scatterRow, autoScatterRow;
    std::vector<SlotToolData> gameToolDatas;

    const std::vector<VariablesManager>& Variables() const { return _Variables; }
    void Initialize();
    void ReadToolList();
    platform::Routine GetRequest(std::string uri, RpcResponse back);
    // The list's text into rows of the running part of the game; false (error logged) when it is no
    // JSON object or an element is no object.
    bool CreateSlotToolList(const std::string& text);
    void ShowLayout(bool show) { OnLayoutEvent.Invoke(show); }
    void ShowSpecialLayout(bool show);
    const std::vector<SlotToolData>& GetGameToolDatas() const { return gameToolDatas; }
};

// The templates the tool's rows are made from.
class SlotToolPool : public MonoSingleton<SlotToolPool> {
  public:
    platform::Ref<platform::SceneObject> SourceGameObject;
    platform::SceneObject* GetGameObject(const std::string& name, platform::RectTransform* rect,
                                         platform::SceneObject& parent);
    void DesGameObject(platform::SceneObject* obj, float delay);
};

class SlotToolItem : public platform::Component {
  public:
    std::string SpecialPackageData;
    std::string SpecialInputData;
    StringEvent OnMemoEvent;
    platform::Ref<DllSlotMachineBackend> dll;
    platform::Ref<BonusGameController> bonus;
    platform::Ref<WheelGameController> wheel;
    SlotToolData toolData;

    void Initialize(const SlotToolData& data);
    // The row's button; false when the entry did not read (the previous input stays).
    bool Setting();
    void CloseConsole() {}

    // The main-game input of an entry (nullopt, error logged, when it does not read).
    std::optional<platform::Json> MainGameInput(const std::string& info) const;
    std::optional<platform::Json> BonusGameInput(const std::string& info, bool wheelGame) const;

  private:
    void FindControllers();
};

class SlotToolPage : public platform::Component {
  public:
    platform::Ref<platform::RectTransform> rect;  // where rows go
    void ShowGameToolItem(const std::vector<SlotToolData>& datas);
};

// What the slot tool's and the game tool's special items share: the switches, the dropdown rows and the
// lists made of them.
class ToolSpecialRows : public platform::Component {
  public:
    platform::Ref<platform::Toggle> SpecialToggle, ScatterToggle;
    platform::Ref<platform::SceneObject> Speciallayout, Scatterlayout;  // the dropdowns, in child order
    std::vector<int32_t> scatterroll, autoscatterroll, bonusroll;

  protected:
    // The three lists anew from the dropdowns and the switches; nullopt (error logged, the lists empty)
    // when the rows do not fit.
    std::optional<slot_tool::SpecialRows> Read();
};

class SlotToolSpecialItem : public ToolSpecialRows {
  public:
    platform::Ref<DllSlotMachineBackend> dll;

    // False (error logged) when the dropdown rows do not fit.
    bool Btnclick();
    void Setting();
    void CloseTool();
};

class SlotToolSpecialPage : public platform::Component {
  public:
    BoolEvent MGLayout, FGLayout;
    void ShowGameLayout(bool check);
};

// Dropdown values of a layout's children, in child order.
std::vector<int32_t> SlotToolDropdownValues(platform::SceneObject* layout);

#endif  // GLIX_TESTER_TOOLS
