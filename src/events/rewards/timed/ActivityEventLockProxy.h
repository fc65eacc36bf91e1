// ActivityEventLockProxy: the lobby activities and games the server has locked for the player. The lock
// list is class-wide: the lobby log-in sets it in the boot scene and the lobby reads it after the scene
// change; pushes change it record by record. Each scene's proxy gathers that scene's entrances
// (ActivityEventLockItem) once, when it starts, and applies the list to them.
//
// FestivalProxy / FestivalCtrl: the festival theme of the gate document turned into the catalog name of
// each control's themed asset ("{festival}_{imageId}"), which the control's listener loads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

// One lock: `type` "event" (a lobby activity) or "game" (a slot game), `name` the activity or game id.
struct ActivityEventLockData {
    std::string type;
    std::string name;
    bool islock = false;
    std::string restrict;  // the restriction shown on the locked entrance
    std::string redirect;  // a path command for the entrance

    // A record from an object {"type", "name", "islock", "restrict", "redirect"}: missing texts are
    // empty, a missing (or non-flag) "islock" is false.
    static ActivityEventLockData FromJson(const platform::Json& item);
};
class ActivityEventLockDataEvent : public Event<ActivityEventLockData> {};

// A lobby entrance that can be locked.
class ActivityEventLockItem : public platform::Component {
  public:
    struct TypeStruct {
        std::string type;
        Event<> layoutEvent;
    };

    std::string _lockEventName;
    bool _OnEnableRefresh = false;
    std::vector<TypeStruct> _TypeStructs;
    std::optional<ActivityEventLockData> activityEventLockData;  // the record last applied
    BoolEvent _OnLockvent;
    StringEvent _OnRestrictEvent;

    const std::string& LockEventName() const { return _lockEventName; }
    void SetLockStatus(const ActivityEventLockData& data);
    void RefreshActivityEventLockItem();

  protected:
    void OnEnable() override;
};

class ActivityEventLockProxy : public MonoSingleton<ActivityEventLockProxy> {
  public:
    // The scene's entrances; none until the proxy starts, and none when the scene has none.
    std::optional<std::vector<platform::Ref<ActivityEventLockItem>>> _activityEventLockItems;

    // Replaces the list with one record per element of the array, in order; an element that is not an
    // object is skipped.
    static void SetActivityEventLockDatas(const platform::Json& objs);
    static const std::vector<ActivityEventLockData>& ActivityEventLockDatas();
    // The first record of that name, none when there is none.
    static std::optional<ActivityEventLockData> GetEventStatus(const std::string& name);
    // The lock of the first record of that name; false when none has it.
    static bool GetEventIsLock(const std::string& name);

    // The push dispatcher's "activityEventLock": puts the changed record in the place of the first record of its name
    // and applies the list; a name the list lacks changes nothing (a push cannot add a lock).
    void ChangeActivityEventStatus(const ActivityEventLockData& chgData);
    // Every entrance whose object name equals a record's name gets that record, record by record.
    void RunActivityEventStatus();

  protected:
    void Start() override;
};

class FestivalCtrl : public platform::Component {
  public:
    std::string _imageId;
    StringEvent _OnFestivalDownloadEvent;  // the catalog name of the themed asset

    // Raises "{festival}_{imageId}"; nothing for an empty name or for a name that is not a plain catalog
    // name (path separators or ".." would make it address files).
    void Festivaldownload(const std::string& festival);
#ifdef GLIX_TESTER_TOOLS
    void TestFestivaldownload();
#endif
};

class FestivalProxy : public platform::Component {
  public:
    // Hands the stored festival name to every FestivalCtrl of the loaded scenes; nothing without a name.
    void Initialize();
    std::vector<FestivalCtrl*> FindFestivalCtrl();
#ifdef GLIX_TESTER_TOOLS
    void TestInitialize();
#endif
};
