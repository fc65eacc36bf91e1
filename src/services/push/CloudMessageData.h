// The push data messages the servers send to the running app: an invitation to play together and a
// present notice; CloudMessageData is what a received message carried.
#pragma once

#include <string>

#include "foundation/core/Event.h"

struct CloudMessageData {
    std::string title;  // of the notification part
    std::string body;
    std::string eventStr;  // the data entry "event", JSON text
};

struct CloudMessageInvite {
    std::string gameType;
    std::string room;
    std::string gameId;
    std::string number;
    std::string groupId;
    std::string message;
};

struct CloudMessageSendPresent {
    std::string message;
};

class CloudMessageInviteEvent : public Event<CloudMessageInvite> {};
class CloudMessageSendPresentEvent : public Event<CloudMessageSendPresent> {};
