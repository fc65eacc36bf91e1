// FacebookLoginInfo: what the server answers to a social-network log-in.
#pragma once

#include <cstdint>
#include <string>

struct FacebookLoginInfo {
    std::string uid;
    std::string nickName;
    std::string pic;        // picture address
    int32_t class1 = 0;     // the account's social-connection class
    int32_t getFbChip = 0;  // chips granted for connecting
    double chip = 0;        // chip balance
};
