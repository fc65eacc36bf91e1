// The main quest's model as the server sends it: the event with the rooms it offers, and the player's
// route of stages with the tasks of the current stage. Task targets and progress are 64-bit. A missing
// number reads as -1, a missing text as "".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/data/Json.h"

struct MainQuestOptionConfigStruct {
    int32_t room = 0;
    int32_t lv = 0;             // the player level the room asks for
    platform::Json lastReward;  // null when none
};

struct MainQuestConfigStruct {
    std::string mqId;
    std::string bundle;
    int32_t startTime = 0;
    int32_t remainTime = 0;  // seconds left; below 1: over
    std::string title;
    std::string description;
    std::string banner;
    std::string bannerDetail;
    std::vector<MainQuestOptionConfigStruct> optionConfigs;
};

struct MainQuestMapStruct {
    int32_t index = 0;    // position in the route
    std::string type;     // "task" or "reward"
    platform::Json data;  // a reward stage's rewards
    std::string gameId;
    int32_t taskCount = 0;
};

struct MainQuestTaskStruct {
    std::string id;
    int32_t room = 0;
    std::string gameId;
    int64_t threshold = 0;
    int64_t standard = 0;
    platform::Json condition;
    int64_t value = 0;
    std::string title;
};

struct MainQuestPlayerMainQuestStruct {
    std::string mqId;
    int32_t room = 0;
    int32_t round = 0;
    int32_t currentSort = 0;  // past the last stage: the route is done
    std::vector<MainQuestMapStruct> maps;
    std::vector<MainQuestTaskStruct> taskList;

    // The route of an answer's "playerMainQuest" object; nothing when it has no current stage or a number of
    // it is present but no number or beyond its field (a number left out reads as 0).
    static std::optional<MainQuestPlayerMainQuestStruct> FromJson(const platform::Json& route);
    // The stage at currentSort, or null when the route is done.
    const MainQuestMapStruct* CurrentStage() const;
};

struct MainQuestInfoStruct {
    std::optional<MainQuestConfigStruct> config;
    std::optional<MainQuestPlayerMainQuestStruct> playerMainQuest;
};

class MainQuestInfoStructEvent : public Event<MainQuestInfoStruct> {};
class MainQuestConfigStructEvent : public Event<MainQuestConfigStruct> {};
class MainQuestOptionConfigStructEvent : public Event<MainQuestOptionConfigStruct> {};
class MainQuestPlayerMainQuestStructEvent : public Event<MainQuestPlayerMainQuestStruct> {};
class MainQuestMapStructEvent : public Event<MainQuestMapStruct> {};
class MainQuestTaskStructEvent : public Event<MainQuestTaskStruct> {};
