// The competition panel: the lobby's game events (from the event list service) as cards, one per event,
// each able to open its championship's rank page. The panel waits for the event list's answer, builds
// the cards once per opening and hands a card's rank request to the lobby through CompetitionIntermediary.
// An event whose type is neither 0 (a normal card) nor 1 (a big card) has no card.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "lobby/GameEventProxy.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "social/championship/ChampionshipRecords.h"

class BasicSpriteParameter;

class CompetitionPanel : public platform::Component {
  public:
    Event<> _OpenPanel, _ClosePanel, _OnClickAudio, _OnCloseAudio;

    void OpenCompetitionPanel() { _OpenPanel.Invoke(); }
    void CloseCompetitionPanel() { _ClosePanel.Invoke(); }
    void ClickAudio() { _OnClickAudio.Invoke(); }
    void CloseAudio() { _OnCloseAudio.Invoke(); }
    // Hands a championship request to the lobby, which opens the championship's rank panel.
    void Initialize(const ChampionshipRpcData& rpcData);
    void OpenCompetitionEvent();
    void CloseCompetitionEvent();
};

class CompetitionDownloadCtrl : public SystemDownloadCtrl {
  public:
    void Initialize() override;

  private:
    platform::Ref<CompetitionPanel> _systamProxy;
};

class Competition_MainUI : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> PrefabLayout;  // the cards' parent
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    std::vector<platform::Ref<platform::SceneObject>> _PrefabObjectPool;  // the card templates
    std::string NormalPanel = "Competition_Normal(Sample)";
    std::string BigPanel = "Competition_Big(Sample)";
    Event<> _OpenPanel, _ClosePanel, _DontHaveEvent;
    bool isSpawnObjectDone = false;

    void OpenPanel();
    void ClosePanel();
    void StopGetProductList();
    void SpawnCompetitionObject();
    void DespawnCompetitionObject();
    bool Waiting() const { return _waiting; }

  private:
    platform::Routine WaitForEventList();
    platform::SceneObject* Template(const std::string& name) const;

    platform::Coroutine _Coroutine;
    bool _waiting = false;  // a wait is recorded
};

class Competition_EventSample : public platform::Component {
  public:
    enum class eCompetitionType { eBig = 0, eSmall = 1 };
    struct CompetitionEvent {
        eCompetitionType State = eCompetitionType::eBig;
        Event<> OnLayout;
    };

    // ---- scene data ----
    std::shared_ptr<BasicSpriteParameter> _IconBasicSpriteParameter;  // optional
    std::vector<std::shared_ptr<CompetitionEvent>> _OnStateEvents;
    Event<> _OnInitial;
    StringEvent _eventId, _title, _startTime, _endTime, _detail_info, _detail_price, _detail_imgUrl, _detail_subTitle,
        _slogan, _imgUrl;
    std::vector<std::shared_ptr<Event<>>> _EventOpenRoom;  // one per room
    DoubleEvent _totalReward;
    IntEvent _EndRemaining, _beginRemaining;
    Event<> _OnActivityOpen, _OnActivityClose, _OnActivityCommingSoon, _OnActivityPointGame;
    SpriteEvent _OnIconSprite;
    ChampionshipRpcDataEvent _OpenRankPanel;

    void SetValue(const GameEventData& data);
    void OpenRankPanel();
    // The current state entry's kind; eBig without one.
    eCompetitionType CompetitionType() const;
    // The first entry of that kind becomes the current one; none of that kind keeps the current one.
    void CompetitionType(int32_t value);
    const GameEventData& GameEventDataValue() const { return _GameEventData; }
    void GameEventDataValue(const GameEventData& data) { _GameEventData = data; }
    // A time of the card: Unix seconds in local time, "yyyy/MM/dd tthh:mm".
    static std::string CardTimeText(int64_t seconds);

  private:
    GameEventData _GameEventData;
    std::shared_ptr<CompetitionEvent> _OnCurrentStatus;
};
