// ZoruZurirev_BonusGameItem: one item of ZoruZurirev's bonus pick. Each reveal (the pick, the end of the
// stage, the look at the next stage) turns into its prize and the content it holds, for the item's
// scene objects.
#pragma once

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "slot/core/EngineResultRecords.h"

class ZoruZurirev_BonusGameItem : public platform::Component {
  public:
    IntEvent _OnResult, _OnEndResult, _OnNextResult;
    DoubleEvent _OnPrize;
    Event<> _OnStop;

    void Show(const ChooseResult& r) {
        _OnPrize.Invoke(static_cast<double>(r.Win));
        _OnResult.Invoke(r.Result);
        _OnStop.Invoke();
    }
    void ShowNotSelect(const ChooseResult& r) {
        _OnPrize.Invoke(static_cast<double>(r.Win));
        _OnEndResult.Invoke(r.Result);
        _OnStop.Invoke();
    }
    void ShowNext(const ChooseResult& r) {
        _OnPrize.Invoke(static_cast<double>(r.Win));
        _OnNextResult.Invoke(r.Result);
        _OnStop.Invoke();
    }
};
