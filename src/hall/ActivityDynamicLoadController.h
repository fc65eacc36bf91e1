// ActivityDynamicLoadController: one place where a machine-group activity's downloadable object can
// appear (a lobby game tile, the slot scene). It takes its game's entry from the activity hub's wait-list
// and raises _OnStartLoad with the object's address, type text + "_" + bundle type (both lower case) + "_"
// + its location ("tier_spring_Lobby"); the scene binds that to the loader that places the object under it.
// A dart board has no such object. With _isLoadInStart it loads by itself once the scene's game entry has
// arrived.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "hall/MechInfoData.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class ActivityDynamicLoadController : public platform::Component {
  public:
    // ---- fields ----
    bool _isLoadInStart = false;
    MechInfoData _MechInfoData;  // its own record; the editor sets _currentLocationType
    StringEvent _OnStartLoad;    // the address to load

    // ---- operations ----
    // Copies the first wait-list entry of the game (unless a dart board) and loads its object.
    void GetResource(const std::string& gameId);
    std::string GetAddressableName() const;
    void SetGameId(const std::string&) {}

  protected:
    void Start() override;

  private:
    platform::Routine StartRoutine();
    void Load();
};
