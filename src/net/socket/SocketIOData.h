// The scene-set rows of the socket component: the server address per build family, the receive table
// (one row per event name, with its data, error and empty-data events) and the per-event log switches.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"

// The server family a build talks to.
enum class BuildVersion : int32_t {
    BuildRDServerVersion = 0,
    BuildTestServerVersion = 1,
    BuildGlixServerVersion = 2,  // the platform's own servers: address and tokens of the logged-in player
    RiloServerVersion = 3,
};

struct SocketIOServerUrl {
    BuildVersion version = BuildVersion::BuildGlixServerVersion;
    std::string serverUrl;
};

struct SocketIOReceiveData {
    std::string _event;                   // the received event's name
    DictionaryEvent _OnDicReceiveData;    // the answer's "data" (or the relayed message)
    DictionaryEvent _OnReceiveError;      // the whole answer of an error code
    DictionaryEvent _OnReceiveEmptyData;  // the whole answer of a code 200 without "data"
};

// A developer tool's switch: events of this name are written to the log, their tokens redacted.
struct SocketIOLogApiData {
    bool _isShow = false;
    std::string apiName;
};
