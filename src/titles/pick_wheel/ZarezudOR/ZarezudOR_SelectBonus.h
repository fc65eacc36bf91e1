// ZarezudOR_SelectBonus: the bonus choice of ZarezudOR: hidden plates, of which the touched one shows the
// name of the bonus game the result holds and the others the other bonus names in table order.
// ZarezudOR_FeatureSpPrizeCheck adds a feature entry's instant prize to the spin's score.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/MultiLanguageFetcher.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

struct IdAndMultiLanguageKey {
    int32_t Id = 0;
    std::string MultiLanguageKey;
};

class ZarezudOR_SelectBonus : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    float _waitEndTime = 2.0f;
    std::vector<IdAndMultiLanguageKey> _idAndMultiLanguageKeys;
    std::vector<platform::Ref<MultiLanguageFetcher>> _multiLanguageFetchers;  // one per plate
    StringEvent _OnSelectedMultiKey;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop;
    int32_t _selectIndex = -1;
    float _waitLimit = 30.0f;  // an untouched choice falls to the first plate after this

    void Play(const Response& response);
    int32_t SelectIndex() const { return _selectIndex; }
    void SelectIndex(int32_t v) { _selectIndex = v; }

    // The key each plate shows when `touched` is touched for bonus `bonusNo`: the won key on it, the
    // others in table order on the rest. Plates past the table show nothing ("").
    static std::vector<std::string> PlateKeys(const std::vector<IdAndMultiLanguageKey>& table, int32_t bonusNo,
                                              size_t plates, size_t touched);

  private:
    platform::Routine PlayRoutine(Response response);
    platform::Coroutine routine_;
};

class ZarezudOR_FeatureSpPrizeCheck : public platform::Component {
  public:
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop;

    void Check(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
};
