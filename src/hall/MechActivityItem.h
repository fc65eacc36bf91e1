// MechActivityItem: a mark in lobby tiles, island items and bet items that shows while its activity type
// runs, with the activity's remaining seconds. MechActivityLanguageConverter fills the placeholders of an
// activity text from the activity hub's "langUse" table.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "hall/MechInfoData.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class MechActivityItem : public platform::Component {
  public:
    // ---- fields ----
    MechTypeEnum _MechTypeEnum = MechTypeEnum::team;  // the type it stands for
    Event<> _ObjectTrue;
    Event<> _ObjectFalse;
    int64_t _mechremaining = 0;  // seconds
    BoolEvent _timerObjectEvent;
    IntEvent _mechremainingEvent;

    // ---- properties ----
    std::string mechType() const { return MechTypeName(_MechTypeEnum); }
    int64_t mechremaining() const { return _mechremaining; }
    void mechremaining(int64_t value);

    // ---- operations ----
    // A tile's "mechInfo": shown, with its "remaining", when its "type" is this mark's type.
    void SetMechData(const platform::Json& mechInfo);
    void SetMechStart(const std::string& type, int64_t remaining);
    void SetMechActive(int32_t type);
};

class MechActivityLanguageConverter : public platform::Component {
  public:
    StringEvent _OnText;

    void Convert(const std::string& text);
};
