// The records of a championship: what to ask for (and the rank change to play), one ranked player, the
// information page, a team and a team's best players, and one championship as the standings answer tells
// it; with the scene events that carry them. Scores and prizes are doubles, times 64-bit seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"

class ChampionshipRpcData {
  public:
    std::string eventId;   // the championship
    std::string gameId;    // the game the player asks from
    int32_t room = -1;     // the room (bet tier); -1 for none
    std::string teamId;    // a team whose ranking is asked for
    int32_t oldRank = -1;  // the rank to animate from
    int32_t newRank = -1;  // the rank to animate to
};

class ChampionshipPlayerData {
  public:
    int32_t rank = 0;
    std::string nickname;
    int32_t lv = 0;  // player level
    double score = 0;
    std::string uid;
    std::string locate;    // "countryCode"
    std::string avatar;    // picture address
    double threshold = 0;  // "currentScore": what the progress bar measures against
    std::string team;
    bool qualified = false;
    int32_t spinThreshold = -1;  // own entry only: the answer's top-level "spinThreshold"
    int32_t count = 0;           // own entry only: spins done
};

class ChampionshipDetalData {
  public:
    std::string title;
    std::string info;
    std::string info2;
    std::string imgUrl;
    std::string participate;
    int64_t startTime = 0;
    int64_t endTime = 0;
    std::vector<int32_t> roomList;      // rooms that count
    std::vector<std::string> gameList;  // game ids that count
};

class ChampionshipTeamInfo {
  public:
    std::string id;
    std::string name;
    bool current = false;    // the player's own team, or the one being shown
    bool crown = false;      // the leading one
    std::string totalScore;  // shown as sent
};

class ChampionshipTeamTop3 {
  public:
    std::string id;  // a team id
    std::vector<ChampionshipPlayerData> rankList;
};

class ChampionshipMainData {
  public:
    std::string message;
    std::string slogan;  // the championship's name line
    std::string detailImgUrl;
    double totalReward = 0;      // the top prize
    int32_t endRemaining = 0;    // seconds until the end
    int32_t beginRemaining = 0;  // seconds until the start
    std::string status;          // "open", "close" or "comingSoon"
    ChampionshipDetalData championshipDetalData;
    int64_t startTime = 0;
    int64_t endTime = 0;
    std::vector<ChampionshipPlayerData> playerDatas;  // the ranking, in the answer's order
    std::optional<ChampionshipPlayerData> selfData;   // none when the answer has no own entry
    std::vector<ChampionshipTeamInfo> teamInfo;
    std::vector<ChampionshipTeamTop3> teamTop3;
    ChampionshipTeamInfo isSearchTeamInfo;  // the last team of teamInfo marked current
};

class ChampionshipRpcDataEvent : public Event<ChampionshipRpcData> {};
class ChampionshipMainDataEvent : public Event<ChampionshipMainData> {};
class ChampionshipPlayerDataEvent : public Event<ChampionshipPlayerData> {};
// The own entry of an answer, none when the answer has none (the own row then shows no rank).
class ChampionshipSelfDataEvent : public Event<std::optional<ChampionshipPlayerData>> {};
class ChampionshipPlayerDatasEvent : public Event<std::vector<ChampionshipPlayerData>> {};
class ChampionshipDetalDataEvent : public Event<ChampionshipDetalData> {};
class ChampionshipTeamInfoEvent : public Event<ChampionshipTeamInfo> {};
class ChampionshipTeamTop3Event : public Event<ChampionshipTeamTop3> {};
