// Four small lobby pieces that each fetch one thing and hand it to their views:
// - ReBirthProxy, the revival offer: "/api/ad/specStatus" gives whether the special advertisement is on
//   (the treasure event) or the seconds until it resets (the count-down event).
// - SpecialiseActivityProxy and its list: "/api/specialiseActivity/list" gives extra activity icons; an
//   icon of type "accumulateValue" hands its record on when tapped (the accumulated-value offer opens).
// - LuckyWordsProxy behind its download gate: opening it asks "/api/achievement/getStatus".
// - TicketGameEntranceItem: one lobby entrance per ticket mini-game, from the editor table
//   TicketGameParameter: picture, name, state and time left, and the way to its scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class RpcRequesterNew;
class TicketGameParameter;
namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

class ReBirthProxy : public MonoSingleton<ReBirthProxy> {
  public:
    static constexpr const char* kStatusPath = "/api/ad/specStatus";

    platform::Ref<RpcRequester> _rpcRequester;
    Event<> _OnOpenEvent, _OnCloseEvent, _OnTreasureEvent;
    IntEvent _OnCountDownEvent;

    void Open() {
        _OnOpenEvent.Invoke();
        rpcReBirth();
    }
    void Close() { _OnCloseEvent.Invoke(); }
    void rpcReBirth();
    void SetStatus(const platform::Json& answer);
};

struct SpecialiseActivityItemData {
    std::string type;  // "accumulateValue" has its own handling
    std::string eventId;
    std::string icon;
};

struct SpecialiseActivityMainStructure {
    std::vector<SpecialiseActivityItemData> ListSpecialiseActivityItemData;
};

class SpecialiseActivityMainStructureEvent : public Event<SpecialiseActivityMainStructure> {};
class SpecialiseActivityItemDataEvent : public Event<SpecialiseActivityItemData> {};

class SpecialiseActivityProxy : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/specialiseActivity/list";

    platform::Ref<RpcRequester> _rpcRequester;
    SpecialiseActivityMainStructureEvent _OnSpecialiseActivityMainStructureEvent;

    void Initialize();
    static SpecialiseActivityMainStructure ReadList(const platform::Json& answer);
};

class SpecialiseActivityItem : public platform::Component {
  public:
    enum class eSpecialiseActivityType { eAccumulatValue = 0 };
    struct SpecialiseActivityEvent {
        eSpecialiseActivityType State = eSpecialiseActivityType::eAccumulatValue;
        Event<> OnEvent;
        SpecialiseActivityItemDataEvent _OnSpecialiseActivityItemDataEvent;
    };

    std::vector<SpecialiseActivityEvent> _OnStateEvents;
    int32_t _OnCurrentStatus = -1;  // the entry of _OnStateEvents in use; -1: none
    StringEvent _OnIconEvent;

    void SpecialiseActivityType(eSpecialiseActivityType state);
    const ::SpecialiseActivityItemData& SpecialiseActivityItemData() const { return _data; }

    void Initialize(const ::SpecialiseActivityItemData& data);
    void OnClick();
    void Despawn() { platform::Object::DestroyImmediate(sceneObject()); }

  private:
    ::SpecialiseActivityItemData _data;
};

class SpecialiseActivityContent : public platform::Component {
  public:
    // Makes a new item under the list (the scene's "Sample_SpecialiseActivityItem").
    std::function<SpecialiseActivityItem*(platform::SceneObject& parent)> _spawnItem;
    std::vector<platform::Ref<SpecialiseActivityItem>> _items;

    void Initialize(const SpecialiseActivityMainStructure& main);
    void Despawn();
};

class LuckyWordsProxy : public MonoSingleton<LuckyWordsProxy> {
  public:
    static constexpr const char* kStatusPath = "/api/achievement/getStatus";

    platform::Ref<RpcRequesterNew> _RpcRequester;
    Event<> _OnInitEvent;

    void Initialize();
    void ReqLuckyWordsData();
};

class LuckyWordsDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<LuckyWordsProxy> _systamProxy;

  protected:
    void Initialize() override;
};

class LuckyWordsLayout : public platform::Component {
  public:
    Event<> _OpenPanelEvent, _ClosePanelEvent;

    void OpenPanel() { _OpenPanelEvent.Invoke(); }
    void ClosePanel() { _ClosePanelEvent.Invoke(); }
};

class LuckyWordsSystemData {};

struct TicketGameInformation {
    std::string Type;
    std::string Status;  // "coming soon", "online" or "close"
    bool ShowRemaining = false;
    int32_t Remaining = 0;
};

class TicketGameEntranceItem : public platform::Component {
  public:
    struct TicketGameItemType {
        std::string type;
        Event<> _OnEvent;
    };

    TicketGameInformation _TicketGameData;
    std::shared_ptr<const TicketGameParameter> _TicketGameParameter;
    std::vector<TicketGameItemType> _TicketGameTypes;
    Event<> _OnInit, _ComingSoonEvent, _OnlineEvent, _CloseEvent;
    Event<std::shared_ptr<platform::Sprite>> _EnterIconEvent;
    StringEvent _GameNameEvent, _GoToLoadingSceneEvent;
    IntEvent _ShowRemaingTimeEvent, _NoShowRemaingTimeEvent;

    const TicketGameInformation& TicketGameData() const { return _TicketGameData; }
    const std::string& Type() const { return _TicketGameData.Type; }
    const std::string& Status() const { return _TicketGameData.Status; }
    bool ShowRemaining() const { return _TicketGameData.ShowRemaining; }
    int32_t Remaining() const { return _TicketGameData.Remaining; }

    void StartSetValue(const platform::Json& data);
    void GoToTicketGame();
};
