// The views of the profile records, on the own and the other player's profile: the medal wall, the title
// row, the plate slots and the whereabouts badge. Each look is one entry of a state-event list (setting
// the state makes the first entry of that value current); rows come from the scene's row builder under
// the view's own object, and Despawn() removes them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "social/profile/ProfileRecordEvents.h"

class SpriteParameter;

// The rows under a list's object: those not on their way out, and their removal (each row's name is
// freed at once, so that new rows of the same frame take it).
namespace profile_rows {
int32_t Count(const platform::SceneObject& root);
void Remove(platform::SceneObject& root);
}  // namespace profile_rows

// Takes rows made by a builder and removes them.
class ProfileRowContent : public platform::Component {
  public:
    using RowBuilder = std::function<platform::SceneObject*(platform::SceneObject& parent, int32_t index)>;
    RowBuilder _rowBuilder;

    void Despawn() { profile_rows::Remove(*sceneObject()); }
    int32_t RowCount() const { return profile_rows::Count(*sceneObject()); }

  protected:
    platform::SceneObject* TakeRow();
};

// ---- medals ----

enum class eMedalItemState : int32_t { eOther = 0, eGame = 1 };

struct MedalItemStateEvent {
    eMedalItemState Status = eMedalItemState::eOther;
    Event<> OnEvent;
};

class MedalItem : public platform::Component {
  public:
    std::shared_ptr<const SpriteParameter> _medalSpriteParameter, _medalRoomSpriteParameter;
    SpriteEvent _OnRoomEvent;
    StringEvent _OnGameIdEvent;
    SpriteEvent _OnMedalIconEvent;
    std::vector<MedalItemStateEvent> _OnStateEvents;

    eMedalItemState MedalItemState() const { return _state; }
    void MedalItemState(eMedalItemState state) { _state = state; }
    void Initialize(const MedalItemData& data);
    void Despawn();

  private:
    eMedalItemState _state = eMedalItemState::eOther;
};

class MedalContent : public ProfileRowContent {
  public:
    BoolEvent _OnNoDataEvent;
    Event<> _OnInitialized;
    void Initialize(const std::vector<MedalItemData>& datas);
};

// ---- titles ----

class TitleItem : public platform::Component {
  public:
    SpriteEvent _OnIconEvent;                                         // the rank badge
    SpriteEvent _OnSpecTitleIconEvent;                                // a special title's picture
    StringEvent _OnGameIconEvent;                                     // the game whose icon the scene shows
    std::shared_ptr<const SpriteParameter> _gameRankSpriteParameter;  // rank badges: group room, key rank
    std::shared_ptr<const SpriteParameter> _specTitleIconParameter;   // special titles by key

    void Initialize(const TitleItemData& data);
    void Despawn();
};

class TitleContent : public ProfileRowContent {
  public:
    BoolEvent _OnHaveDataEvent;
    Event<> _OnInitialized;
    void Initialize(const std::vector<TitleItemData>& datas);
};

// ---- plates ----

class PlateImageState : public platform::Component {
  public:
    BoolEvent _OnLockEvent, _OnBackgroundEvent, _OnImageTicEvent;
    StringEvent _OnSetImageEvent;  // the picture's address; "" clears it
    void Initialize(const PlateImageInfo& info);
};

// ---- whereabouts ----

enum class eProfileStatusState : int32_t { eOffline = 0, eLobby = 1, eInGame = 2 };

struct ProfileStatusEvent {
    eProfileStatusState State = eProfileStatusState::eOffline;
    Event<> OnLayout;
    StringEvent OnPostionEvent;
};

class ProfileStatus : public platform::Component {
  public:
    std::vector<ProfileStatusEvent> _OnStateEvents;
    std::shared_ptr<const SpriteParameter> _gameIconSpriteParameter;
    IntEvent _OnRoomEvent;
    StringEvent _OnNumberEvent;
    SpriteEvent _OnGameIconEvent;
    StringEvent _OnGameNameEvent;

    eProfileStatusState ProfileStatusState() const { return _state; }
    void ProfileStatusState(eProfileStatusState state) { _state = state; }
    void Initialize(const ProfileStatusData& status);

  private:
    ProfileStatusEvent* Current();
    eProfileStatusState _state = eProfileStatusState::eOffline;
};
