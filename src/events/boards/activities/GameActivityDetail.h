// The detail page of one in-game activity: its title, up to two bars, an information text, a table of
// rows and the treasure picture. GameActivityPlayer remembers per activity the bar values last shown and
// those to move to, so that each later opening moves the bars from what the player saw ("winSpin"
// counting up, the rush kinds counting down). Bar numbers that are no decimal numbers read as 0; bars and
// cells beyond the page's slots are left out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class SpriteParameter;

namespace platform {
class RectTransform;
}

class GameActivityEventDetailEvent : public Event<platform::Json, std::string, std::string, std::string> {};

class ActivityRowItemData {
  public:
    std::string _activityType;
    std::string _itemTitleName;
    std::string _itemName;
};

class GameActivityDetailTableParameter {
  public:
    std::vector<ActivityRowItemData> Table;

    std::optional<std::string> GetActivityDetailItemTitleName(const std::string& type) const;
    std::optional<std::string> GetActivityDetailItemName(const std::string& type) const;
};

class GameActivityDetailItem : public platform::Component {
  public:
    std::vector<std::shared_ptr<StringEvent>> _OnColumnText;

    void SetData(const platform::Json& cells);
    static std::string CheckIsAllPlate(const std::string& text);
    void Despawn();
};

class GameActivityPlayer : public platform::Component {
  public:
    class GameActivityPlayBarData {
      public:
        int32_t index = 0;
        std::string dataType;
        std::string curTitle, afterTitle;
        float curScore = 0, afterScore = -1;
        float curMaxScore = 0, afterMaxScore = -1;
    };
    class GameActivityPlayData {
      public:
        std::vector<GameActivityPlayBarData> barDataList;
    };

    std::map<std::string, GameActivityPlayData> _activityPlayData;

    template <class BarInfo>
    void SetActivityData(const std::string& eventId, const std::string& provider, const std::vector<BarInfo>& listInfo);
    void UpdatePlayValueAfterPlay(const std::string& eventId, int32_t index);
    GameActivityPlayData* Find(const std::string& eventId);
    // A bar's decimal text as a number; 0 for a text that is no number, -1 for an empty one when asked.
    static float ReadNumber(const std::string& text, float empty);
};

class GameActivityDetail : public platform::Component {
  public:
    class GameActivityDetailBarInfo {
      public:
        int32_t index = 0;
        std::string threshold;
        std::string value;
        std::string title;
        std::string type;  // "strip" or "lattice"
    };

    class GameActivityDetailBarEvent {
      public:
        StringEvent _OnBarTitle;
        FloatEvent _OnBarValue;
        FloatEvent _OnBarMax;
        Event<> _OnLattice, _OnStrip;
        Event<> _OnLatticeDirect, _OnStripDirect;
        FloatEvent _OnPlayLattice, _OnPlayStrip;
        Event<> _OnSetPlayAdd, _OnSetPlayDecrese;
    };

    platform::Ref<platform::RectTransform> _detailRoot;
    std::shared_ptr<const SpriteParameter> _spriteParameter;
    std::shared_ptr<const GameActivityDetailTableParameter> _gameActivityDetailTableParameter;
    platform::Ref<platform::RectTransform> rtContent;
    std::vector<platform::Ref<platform::SceneObject>> _barInfo;
    Event<> _OnOpen;
    StringEvent _OnTitle;
    std::vector<std::shared_ptr<GameActivityDetailBarEvent>> _gameActivityDetailBarEvent;
    SpriteEvent _OnTreasure;
    Event<> _OnNoTreasure;
    StringEvent _OnInfo;
    std::string _eventId;
    std::vector<GameActivityDetailBarInfo> _gameActivityDetailBarInfo;

    void SetDetailData(const platform::Json& originResult, const std::string& type, const std::string& eventId,
                       const std::string& provider);
    void SetBarData(const std::string& eventId);
    void PlayBarData(bool isAddBar);
    void UpdatePlayData(int32_t index);
    void UpdateValue(int32_t index);
    void ResetLayout();
#ifdef GLIX_TESTER_TOOLS
    // Developer test pages (event ids "100001" to "100003"), shown only while the proxy's test mode is on;
    // they show numbers and credit nothing.
    void SetFakeDetailData(const platform::Json& result, const std::string& type, const std::string& eventId,
                           const std::string& privider);
    void SetFakeGameEventDetailData100001a();
#endif

  private:
    static std::string CellText(const platform::Json& value);
    void AddRow(const std::string& templateName, const platform::Json& cells);
};

template <class BarInfo>
void GameActivityPlayer::SetActivityData(const std::string& eventId, const std::string&,
                                         const std::vector<BarInfo>& listInfo) {
    auto found = _activityPlayData.find(eventId);
    if (found == _activityPlayData.end()) {
        GameActivityPlayData data;
        for (const auto& info : listInfo) {
            GameActivityPlayBarData bar;
            bar.index = info.index;
            bar.dataType = info.type;
            bar.curTitle = info.title;
            bar.curScore = ReadNumber(info.value, 0);
            bar.curMaxScore = ReadNumber(info.threshold, -1);
            data.barDataList.push_back(std::move(bar));
        }
        _activityPlayData.emplace(eventId, std::move(data));
        return;
    }
    for (const auto& info : listInfo) {
        for (auto& bar : found->second.barDataList) {
            if (bar.index != info.index) continue;
            bar.afterTitle = info.title;
            bar.afterScore = ReadNumber(info.value, 0);
            bar.afterMaxScore = ReadNumber(info.threshold, -1);
            break;
        }
    }
}
