// The card bonus of a card grid: a table of face-down cards of which the player turns `threshold`. The
// server has decided the outcome; whatever cards the player touches show the drawn entries first, in an
// order shuffled on the client, then the others turn by themselves with the rest. When every card is
// open the turn's end callback runs once.
//
// An answer with fewer entries than the table has cards fills only as many cards; the counters count the
// cards that hold an entry, so the bonus still ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "events/boards/board/MonopolyRecords.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class MonopolyCardBonusItem;
class MonopolyCardBonusItemEvent : public Event<MonopolyCardBonusItem*> {};

class MonopolyCardBonusItem : public platform::Component {
  public:
    MonopolyCardItemDataRef _monopolyCardItemData = std::make_shared<MonopolyCardItemData>();
    bool _isSelect = false;
    bool _hasEntry = false;  // the answer gave this card an entry
    CollectRewardDataEvent _OnRewardEvent;
    AnimatorCtrlInfoEvent _OnAnimatorCtrlEvent;
    Event<> _OnEffectEndEvent;
    MonopolyCardBonusItemEvent _OnCheckRealRewardEvent;

    void Initialize(const MonopolyCardItemDataRef& data);
    void Click();
    void FlopNoSelectCard();
    void SetCardRewardData(const CollectRewardDataRef& reward) { _OnRewardEvent.Invoke(reward); }
    void SetCardPayToShowData(const platform::Json& dictionary) { _monopolyCardItemData->paytoshowReward = dictionary; }
    void CheckShowChestProxy();
    void EffectEnd() { _OnEffectEndEvent.Invoke(); }
};

class MonopolyCardBonusManager : public MonoSingleton<MonopolyCardBonusManager> {
  public:
    using RunEvent = std::function<void()>;
    MonopolyCardRewardDataRef _monopolyCardReward = std::make_shared<MonopolyCardRewardData>();
    std::vector<platform::Ref<MonopolyCardBonusItem>> _monopolyCardBonusItems;
    int32_t _threshold = 0;
    int32_t _flopCount = 0;
    int32_t _alwaysCoverCount = 0;
    RunEvent _endRunFunc;
    Event<> _OnOpenEvent, _OnInitializeEvent;
    std::vector<std::unique_ptr<Event<>>> _OnZoneEvent;  // one per zone number
    Event<> _OnCloseEvent;
    IntEvent _OnCardBrandThresholdEvent;
    Event<> _OnCheckCardBounsEndEvent;
    IntEvent _OnLandMarkLevelEvent;
    Event<> _OnShowAllCardsOverEvent;

    const MonopolyCardRewardDataRef& MonopolyCardReward() const { return _monopolyCardReward; }
    void Initialize(const MonopolyCardRewardDataRef& cardReward, RunEvent end);
    void SetRealCardReward(MonopolyCardBonusItem* card);
    void MinusCardThreshold();
    void MinusCoverCount() { --_alwaysCoverCount; }
    void FlopNoSelectCards();
    void Open();
    void Close() { _OnCloseEvent.Invoke(); }
    // Reorders the list in place (every order equally likely, from the engine's random) and returns it.
    static std::vector<MonopolyCardItemDataRef>& Shuffle(std::vector<MonopolyCardItemDataRef>& list);
    bool Watching() const { return _watching; }

  protected:
    void OnDestroy() override;

  private:
    platform::Routine WatchRoutine();
    platform::Coroutine _watch;
    bool _watching = false;
};
