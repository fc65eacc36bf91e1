// The panels of a championship's model: the main page (status, count-down, top prize and the marquee's
// lines), one ranking row, the ranking list and its top three, the information page with the games and
// rooms that count, and, for team championships, the overview of the teams and one team's ranking with
// paging between teams. CycleMarqueeProxy plays the main page's lines one after another, without end.
// The player's own row is found by uid. Team slots are made by the scene: teams beyond them are skipped
// (and logged).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/championship/ChampionshipRecords.h"

class GamePlatformParameter;

namespace platform {
class RectTransform;
}

class CycleMarqueeItem : public platform::Component {
  public:
    BoolEvent _OnShowEvent;
    StringEvent _OnMessageEvent;

    void Initialize(const std::string& message) {
        _OnShowEvent.Invoke(true);
        _OnMessageEvent.Invoke(message);
    }
    void Close() { _OnShowEvent.Invoke(false); }
};

class CycleMarqueeProxy : public platform::Component {
  public:
    StringEvent _OnMessageEvent;

    const std::vector<std::string>& ListMarqueeMessage() const { return _listMarqueeMessage; }
    int32_t MarqueeIndex() const { return _marqueeIndex; }
    void Initialize(const std::vector<std::string>& listMarqueeMessage);
    void Clear();
    // The next line; an empty list shows nothing.
    void ShowMessage();

  private:
    bool _showCycleMarquee = false;
    int32_t _marqueeIndex = 0;
    std::vector<std::string> _listMarqueeMessage;
};

class ChampionshipLayout : public platform::Component {
  public:
    enum class eChampionshipTimeType { open = 0, close = 1, comingSoon = 2 };

    class ChampionshipTimeTypeEvent {
      public:
        eChampionshipTimeType Status = eChampionshipTimeType::close;
        std::shared_ptr<Event<>> OnLayout = std::make_shared<Event<>>();
        std::shared_ptr<IntEvent> _OnTimeEvent = std::make_shared<IntEvent>();
    };

    BoolEvent _OnLayoutEvent;
    Event<> _OnOpenEvent;
    Event<> _OnCloseEvent;
    std::vector<ChampionshipTimeTypeEvent> _OnStateEvents;
    StringEvent _OnChampionshipIconEvent;
    DoubleEvent _OnTopBonusEvent;
    StringEvent _OnSloganEvent;
    StringListEvent _OnCycleMarqueeEvent;
    ChampionshipPlayerDatasEvent _OnOtherRankEvent;
    ChampionshipSelfDataEvent _OnSelfRankEvent;
    ChampionshipDetalDataEvent _OnChampionshipDetalDataEvent;
    ChampionshipMainDataEvent _ChampionshipTeamEvent;

    const ChampionshipMainData& MainData() const { return _championshipMainData; }
    eChampionshipTimeType Status() const {
        return _OnCurrentStatus ? _OnCurrentStatus->Status : eChampionshipTimeType::close;
    }
    void Status(eChampionshipTimeType status);

    void Initialize(const ChampionshipMainData& mainData);
    void Close();
    void remaining();
    void cycleMarquee();
    // The marquee's lines of a model (texts by key, filled with the model's values).
    static std::vector<std::string> MarqueeLines(const ChampionshipMainData& data);
    // "yyyy/MM/dd HH:mm" of Unix seconds in local time.
    static std::string DateText(int64_t seconds);

  private:
    ChampionshipMainData _championshipMainData;
    const ChampionshipTimeTypeEvent* _OnCurrentStatus = nullptr;
};

class ChampionshipRankLayout;
class DynamicScrollContent;

class ChampionshipPlayerElement : public platform::Component {
  public:
    Event<> _OnInitialEvent;
    BoolEvent _OnNotRankEvent;
    IntEvent _OnRankEvent;
    StringEvent _OnNickNameEvent;
    IntEvent _OnLvEvent;
    DoubleEvent _OnScoreEvent;
    StringEvent _OnUidEvent;
    StringEvent _OnCountryEvent;
    StringEvent _OnAvatarEvent;
    DoubleEvent _OnCurrentScoreEvent;
    StringEvent _OnTeamEvent;
    BoolEvent _OnQualifiedEvent;
    BoolEvent _OnProgressEvent;
    IntEvent _OnProgressMaxEvent;
    IntEvent _OnProgressCurEvent;
    BoolEvent _IsMyselfEvent;
    StringEvent _OnOtherPlayerEvent;
    Event<> _OnSelfPlayerEvent;
    StringEvent _OnCurrentCountEvent;
    platform::Ref<ChampionshipRankLayout> _ChampionshipRankLayout;

    bool IsMyself() const { return _IsMyself; }
    void IsMyself(bool value) {
        _IsMyself = value;
        _IsMyselfEvent.Invoke(value);
    }
    const ChampionshipPlayerData& PlayerData() const { return _championshipPlayerData; }

    // A null `data` empties the row.
    void Initialize(const ChampionshipPlayerData* data);
    void Initialize(const ChampionshipPlayerData& data) { Initialize(&data); }
    void Reset() { _OnNotRankEvent.Invoke(true); }
    void OnClickOpenOtherPlayer();
    void OnClickOpenSelfPlayer() { _OnSelfPlayerEvent.Invoke(); }
    void Despawn();
    void GetMessageData(int32_t index);
    // Progress of a score toward a threshold, in hundredths cut toward zero; 0 for no threshold.
    static int32_t ProgressOf(double score, double threshold);

  private:
    ChampionshipPlayerData _championshipPlayerData;
    bool _IsMyself = false;
};

class ChampionshipRankLayout : public platform::Component {
  public:
    std::string _rank1ObjectName = "ChampionshipRank1";
    std::string _rank2ObjectName = "ChampionshipRank2";
    std::string _rank3ObjectName = "ChampionshipRank3";
    std::string _rank4ObjectName = "ChampionshipRank4";
    platform::Ref<platform::RectTransform> Rect;
    // A recycling list that shows every entry, each row filled by its index (GetMessageData); none to
    // take a row of the rank's template for each entry under Rect.
    platform::Ref<DynamicScrollContent> _DynamicScrollContent;
    Event<> _OnInitialEvent;
    BoolEvent _NoRecordEvent;
    // The rows made for each entry (wired to their events by the scene), if set.
    std::function<void(ChampionshipPlayerElement&)> _OnRowMade;

    const std::vector<ChampionshipPlayerData>& CurrentPlayerDatas() const { return _CurrentPlayerDatas; }
    void InitializeAll(const std::vector<ChampionshipPlayerData>& playerDatas);
    void InitializeWithoutTop(const std::vector<ChampionshipPlayerData>& playerDatas);
    void Despawn();
    std::vector<ChampionshipPlayerElement*> Rows() const;

  private:
    void AddRow(const std::string& templateName, const ChampionshipPlayerData& data);
    void ShowRecycled();
    std::vector<ChampionshipPlayerData> _CurrentPlayerDatas;
};

class ChampionshipTopRankLayout : public platform::Component {
  public:
    platform::Ref<ChampionshipPlayerElement> _rank1ObjectName;
    platform::Ref<ChampionshipPlayerElement> _rank2ObjectName;
    platform::Ref<ChampionshipPlayerElement> _rank3ObjectName;
    Event<> _OnInitialEvent;
    BoolEvent _NoRecordEvent;

    void InitializeTop(const std::vector<ChampionshipPlayerData>& playerDatas);
};

class ChampionshipGameElement : public platform::Component {
  public:
    std::shared_ptr<const GamePlatformParameter> _GamePlatformParameter;
    SpriteEvent _OnGameIconEvent;
    std::vector<platform::Ref<platform::SceneObject>> _OnRoomObjects;
    StringIntEvent _OnJoinGameEvent;
    std::string gameId;

    void Initialize(const std::string& game, const std::vector<int32_t>& rooms);
    void ChooseRoom(int32_t room) { _OnJoinGameEvent.Invoke(gameId, room); }
};

class ChampionshipDetailLayout : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent;
    StringEvent _OnTitleEvent;
    StringEvent _OnInfoEvent;
    StringEvent _OnInfo2Event;
    StringEvent _OnImgUrlEvent;
    StringEvent _OnParticipateEvent;
    StringEvent _OnTimeDateEvent;
    platform::Ref<platform::RectTransform> GameEntranceLayout;
    std::string GameEntranceName = "ChampionshipGameEntrance";
    std::function<void(ChampionshipGameElement&)> _OnEntranceMade;

    void Show() { _OnLayoutEvent.Invoke(true); }
    void Close() { _OnLayoutEvent.Invoke(false); }
    void Initialize(const ChampionshipDetalData& data);
    void SpawnGameEntranceObject(const ChampionshipDetalData& data);
    void DespawnGameEntranceObject();
};

class ChampionshipGroupRankLayout : public platform::Component {
  public:
    Event<> _OnOpenPanelEvent;
    Event<> _OnClosePanelEvent;
    ChampionshipPlayerDatasEvent _OnOtherRankEvent;
    StringEvent _GroupNameEvent;
    StringEvent _GroupTotalScoreEvent;
    StringEvent _SearchTeamRankPanelEvent;
    std::vector<ChampionshipTeamInfo> TeamInfo;
    int32_t CurrentPage = 0;

    void Initialize(const ChampionshipMainData& mainData);
    void OpenPanel() { _OnOpenPanelEvent.Invoke(); }
    void ClosePanel() { _OnClosePanelEvent.Invoke(); }
    void NextPage();
    void PreviousPage();

  private:
    void AskPage();
};

class ChampionshipTeamGroupLayout : public platform::Component {
  public:
    class ChampionshipTopRankLayoutGroup {
      public:
        std::shared_ptr<ChampionshipPlayerDatasEvent> _ChampionshipPlayerDatasEvent =
            std::make_shared<ChampionshipPlayerDatasEvent>();
    };

    StringEvent _SearchTeamRankPanelEvent;
    IntEvent _TeamGroupEvent;
    std::vector<std::shared_ptr<StringEvent>> _TeamNameEvents;
    std::vector<std::shared_ptr<StringEvent>> _TeamTotalScoreEvents;
    std::vector<std::shared_ptr<BoolEvent>> _TeamCrownEvents;
    std::vector<ChampionshipTopRankLayoutGroup> _ChampionshipTopRankLayoutGroups;
    std::vector<ChampionshipTeamInfo> TeamInfo;
    std::vector<ChampionshipTeamTop3> TeamTop3;

    // Editor slots for `count` teams.
    void MakeSlots(size_t count);
    void Initialize(const ChampionshipMainData& mainData);
    void SearchTeamRankPanel(int32_t index);
};
