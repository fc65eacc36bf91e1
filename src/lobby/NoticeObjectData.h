// NoticeObjectData: what one marquee notice shows, filled by whoever builds the notice.
#pragma once

#include <cstdint>
#include <string>

struct NoticeObjectData {
    std::string type;
    std::string name;
    std::string avatar;
    std::string nickname;
    std::string gameId;
    int32_t room = 0;
    double score = 0;
    double times = 0;  // the win's multiple
    std::string message;
    std::string medelIndex;  // the medal's icon id
    int64_t timeStamp = 0;   // Unix seconds
    std::string redirect;    // a path command, handed to the path router only
};
