// MainQuestConfigPanelItem: one stage row of the main quest's route; a reward stage's row asks the proxy
// to collect and opens its reward show when the answer comes.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class MainQuestConfigPanelItem : public platform::Component {
  public:
    Event<> _OnOpenRewardShowEvent;
};

class MainQuestConfigPanelItemEvent : public Event<MainQuestConfigPanelItem*> {};
