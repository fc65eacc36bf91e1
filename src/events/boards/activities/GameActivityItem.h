// GameActivityItem: one activity button of a game scene's activity column: the activity's picture, a goal
// bar when it has a goal, and its score; a tap asks for the activity's championship ranking. The button
// keeps its activity's id, type and kind; the numbers are shown through its events and not kept. Its end
// animation hands it back to its pool (the animation's "Despawn" message).
#pragma once

#include <memory>
#include <string>

#include "events/boards/activities/GameActivityProxy.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/championship/ChampionshipRecords.h"

class SpriteParameter;

namespace platform {
class Animator;
class Button;
}  // namespace platform

class GameActivityItem : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<const SpriteParameter> _gameActivityEventsParameter;  // pictures by type
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Button> _EnterButtonActive;
    platform::Ref<platform::SceneObject> _ScoreActive;
    SpriteEvent _OnSprite;
    Event<> _OnBar;
    Event<> _OnNoBar;
    DoubleEvent _OnMax;  // the goal
    DoubleEvent _OnValue;
    DoubleEvent _OnScoreEvent;
    ChampionshipRpcDataEvent _OnClickChampionshipEvent;

    // ---- the activity ----
    std::string eventId = "0";
    std::string type = "0";
    std::string provider = "0";
    const std::string& EventId() const { return eventId; }
    const std::string& EventType() const { return type; }

    void SetItmData(const GameActivityProxy::GameEventInfo& info);
    void ButtonClick();
    void ActivitOpenPlay();
    void ActivityStartPlay();
    void ActivityEndPlay();
    void EnterButtonActive(bool active);
    void Despawn();

    static constexpr const char* kOpenTrigger = "ActivityIcon_Open";
    static constexpr const char* kActionTrigger = "ActivityIcon_Action";
    static constexpr const char* kEndTrigger = "ActivityIcon_End";

  protected:
    void Awake() override;

  private:
    void Trigger(const char* name);
};
