// PushIDList: the ids of the local reminders the app has scheduled, kept so that they can be cancelled.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

struct PushIDList {
    std::vector<int32_t> IDList;

    static constexpr auto Fields() { return std::tuple{platform::Field("IDList", &PushIDList::IDList)}; }
};
