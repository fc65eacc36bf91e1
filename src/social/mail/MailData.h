// The mail box's records: one mail as the list answer gives it, its link and its amounts, and what one
// collect answer granted. Amounts are held in 64 bits or doubles whatever the servers send.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"

struct MailGoData {
    std::string url;   // a web address; opened only when it is http or https
    std::string path;  // an in-app path command; run only through the path router
};

// A collect amount that the answer holds in a form that does not read (an empty text, no number, one
// beyond its type): the mail's detail refuses to collect it.
inline constexpr int kMailAmountUnreadable = -1;

struct MailCollectData {
    double gold = 0;
    double chip = 0;
    int64_t diamond = 0;
    double EPoint = 0;
    double gem = 0;
    int64_t freespin = 0;
    int64_t textureAmount = 0;
    int64_t presentAmount = 0;
    int64_t propAmount = 0;
    int64_t luxuryAmount = 0;
};

struct MailData {
    std::string id;
    std::string class1;  // "system", "operation", "special", "treasureBox", ...
    std::string icon;    // a picture address when it begins with "http"
    std::string eventType;
    int64_t publishDate = 0;  // Unix seconds
    int64_t endDate = 0;      // Unix seconds
    bool isTop = false;
    bool isNew = false;
    std::string title;
    std::string title2;
    std::string body;
    std::string pic;
    std::string pic2;
    bool isRead = false;
    std::string listButton;    // "go", "collect", "view" or "delete"
    std::string detailButton;  // the same or "hide"
    MailGoData goData;
    MailCollectData collectData;

    // One entry of the list answer; none when a date it names does not read (one it leaves out keeps the
    // record's own). An amount that does not read is kMailAmountUnreadable. Throws when a text or flag
    // does not convert (the caller drops such an entry too).
    static std::optional<MailData> FromJson(const platform::Json& entry);
};

struct MailRewardData {
    std::string rewardType;  // "present", "texture", "prop" or "luxury"
    std::string name;
    std::string Id;
    std::string Id2;
    bool isPremiumOnly = false;
    bool isActivityOnly = false;
    int64_t amount = 0;
    std::string prizeLevel;
};

struct MailRewardTotalData {
    std::string id;
    double gold = 0;
    double chip = 0;
    int64_t ticket = 0;  // diamonds
    double EPoint = 0;
    double gem = 0;
    std::vector<MailRewardData> _rewardData;
};

class MailRewardDataEvent : public Event<MailRewardTotalData> {};
