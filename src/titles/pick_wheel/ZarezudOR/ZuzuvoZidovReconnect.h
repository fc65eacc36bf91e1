// ZuzuvoZidovReconnect: resumes ZarezudOR's card bonus from the machine entry's last-roll record. A
// pending round step ("bg_script"."bg3"."result" 255) is shown again from the record's "bg_script"
// (_OnRoundData, as the text a step's answer carries); any other step asks for the next one
// (_OnCallRound). Then the score board's digits and the used cards: "symbolRecord"."bg"."selectedItemList"
// and "item" (empty when absent or null). A record without "bg_script" starts the bonus afresh (_OnInit).
#pragma once

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class ZuzuvoZidovReconnect : public platform::Component {
  public:
    Event<> _OnInit;
    Event<> _OnCallRound;
    StringEvent _OnRoundData;
    IntArrEvent _OnItem;
    IntArrEvent _OnSelectedItemList;

    void InitState(const platform::Json& lastRoll);
};
