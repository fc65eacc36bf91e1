// CannedMsgData: one canned chat message of a table: who sent it, its text and kind, and the table and
// seat (server numbering, -1 when not given) it was sent from.
#pragma once

#include <cstdint>
#include <string>

class CannedMsgData {
  public:
    std::string uid;  // the sender
    std::string message;
    int32_t type = 0;
    std::string tableId;
    int32_t seatNumber = -1;
};
