// The game tool: the debug tool's second list page in a slot scene. Its rows are read from the debug
// bucket ("<GateUrl><gameId>.json": "script", "mg", "fg", "bg" and "miniGame" arrays) and from a lucky
// wheel's data; a press stores the entry as the target key of its part of the game, with a script of
// several spins where the entry is one. A list or an entry that does not read ends that read or press
// with an error line. Built into tester builds only.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devtools/SlotTool.h"

struct GameToolData {
    std::string slottype;  // "mg", "fg", "bg", "miniGame", "luckyWheel"; "" for the clearing row
    std::string key;
    std::string memo;
    std::string info;
    std::string special;
    bool script = false;
};

class GameToolDatasEvent : public Event<std::vector<GameToolData>> {};

class GameToolProxy : public MonoSingleton<GameToolProxy> {
  public:
    using RpcResponse = std::function<void(const std::string&)>;

    GameToolDatasEvent OnToolDatasEvent;
    std::string GateUrl = slot_tool::DebugBucketUrl();
    std::vector<GameToolData> gameToolDatas;
    std::string mgTargetKey, fgTargetKey, bgTargetKey, miniGameTargetKey, luckyWheelTargetKey;
    bool isMultipleMode = false;
    std::vector<std::string> scriptDataList;
    bool IsSpServer = false;
    bool IsBonusRow = false;
    std::optional<std::vector<int32_t>> bonusRow, scatterRow, autoScatterRow;
    bool IsHackerBonus = false;
    std::string gameId;

    int32_t IsMultipleSpinIndex() const { return isMultipleSpinIndex_; }
    void IsMultipleSpinIndex(int32_t v) {
        isMultipleSpinIndex_ = v >= 0 && static_cast<size_t>(v) < scriptDataList.size() ? v : 0;
    }

    void ReadToolList(const std::string& gameId);
    void ReadDailyBonusToolList(const std::string& gameId);
    void ReadLuckyWheelToolList(const std::string& gameId, const platform::Json& dicObj);
    // The game list's parser; false (error logged) when it does not read.
    bool CreateSlotGameTool(const platform::Json& dic);
    bool CreateMiniGameTool(const platform::Json& dic);
    void Initialize() {}
    void InitializeDailyBonus() {}
    void InitializeLuckyWheel(const platform::Json& dicData) { (void)dicData; }
    void ClearDebugKey();
    const std::vector<GameToolData>& GetGameToolDatas() const { return gameToolDatas; }
    platform::Routine GetRequest(std::string uri, RpcResponse back);

  private:
    int32_t isMultipleSpinIndex_ = 0;
};

class GameToolItem : public platform::Component {
  public:
    StringEvent OnMemoEvent;
    GameToolData toolData;
    std::string info;  // the entry as last rewritten with the special rows

    void Initialize(const GameToolData& data);
    // False (error logged) when the entry does not read.
    bool Setting();
    void CloseConsole();
};

class GameToolPage : public platform::Component {
  public:
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::SceneObject> pool;  // holds the "GameToolItem" template
    void ShowGameToolItem(const std::vector<GameToolData>& datas);
};

class GameToolSpecialItem : public ToolSpecialRows {
  public:
    bool Btnclick();
    void CloseTool() {}
};

#endif  // GLIX_TESTER_TOOLS
