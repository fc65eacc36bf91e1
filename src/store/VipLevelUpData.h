// The result of a store purchase as its listeners receive it.
#pragma once

#include "platform/data/Json.h"

struct VipLevelUpData {
    platform::Json playerInfo;      // decoded JSON object
    platform::Json paytoshow;       // decoded JSON object
    platform::Json miniGameResult;  // the purchase answer's "miniGameResult" map; null when none
};
