// The records of the social-network log-in: what the server answers to an accepted log-in, the two
// accounts of an account change, a refusal and a disconnection, each with its typed event.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"

struct FacebookLoginInfo {
    std::string uid;
    std::string nickName;
    std::string pic;        // picture address
    int32_t class1 = 0;     // the account's social-connection class
    int64_t getFbChip = 0;  // chips granted for connecting
    double chip = 0;        // chip balance
};

struct FacebookChangeInfo {
    std::string nickName;
    std::string pic;
    int32_t lv = 0;
    int32_t vip = 0;
    double chip = 0;
    int32_t pCoin = 0;
    int64_t ticket = 0;  // diamonds
};

struct FacebookLoginChg {
    FacebookChangeInfo oldData;
    FacebookChangeInfo newData;
};

struct FacebookLoginErr {
    std::string msg;
};

struct FacebookLogout {};

class FacebookLoginInfoEvent : public Event<FacebookLoginInfo> {};
class FacebookLoginErrEvent : public Event<FacebookLoginErr> {};
class FacebookLoginChgEvent : public Event<FacebookLoginChg> {};
class FacebookLogoutEvent : public Event<FacebookLogout> {};
