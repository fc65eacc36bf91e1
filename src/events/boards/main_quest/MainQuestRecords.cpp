/*
 * Reads the server's quest JSON into typed records and finds the stage the player stands at.
 * FromJson gives back a complete route or nothing, so a caller never holds one with half its
 * numbers; CurrentStage then treats currentSort as a position in the list read there.
 */
#include "events/boards/main_quest/MainQuestRecords.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"

using platform::Json;

namespace {

// The fallback is null, not {}, so an absent object stays distinguishable from an empty one.
Json MainQuestObjectOf(const Json& dic, const char* key) {
    const Json* object = SafeJsonRead::Object(dic, key);
    return object ? *object : Json();
}

}  // namespace

std::optional<MainQuestPlayerMainQuestStruct> MainQuestPlayerMainQuestStruct::FromJson(const Json& p) {
    using namespace SafeJsonRead;
    using A = AnswerValue;
    MainQuestPlayerMainQuestStruct route;
    route.mqId = Text(p, "mqId");
    // the route stands at its current stage: one without it is no route
    const std::optional<int32_t> currentSort = A::Read<int32_t>(p, "currentSort");
    // room and round may be left out and read as 0; currentSort may not.
    if (!currentSort || !A::ReadOr<int32_t>(p, "room", 0, route.room) || !A::ReadOr<int32_t>(p, "round", 0, route.round))
        return std::nullopt;
    route.currentSort = *currentSort;
    if (const Json* maps = List(p, "map")) {
        for (const Json& e : *maps) {
            MainQuestMapStruct stage;
            stage.index = static_cast<int32_t>(route.maps.size());
            stage.type = Text(e, "type");
            if (e.is_object() && e.contains("data")) stage.data = MainQuestObjectOf(e, "data");
            if (e.is_object() && e.contains("gameId")) stage.gameId = Text(e, "gameId");
            // An entry that is no object is still kept as a stage, so later stages keep the
            // positions currentSort counts by.
            if (e.is_object() && !A::ReadOr<int32_t>(e, "taskCount", 0, stage.taskCount)) return std::nullopt;
            route.maps.push_back(std::move(stage));
        }
    }
    if (const Json* tasks = List(p, "taskList")) {
        for (const Json& e : *tasks) {
            MainQuestTaskStruct task;
            task.id = Text(e, "id");
            if (!A::ReadOr<int32_t>(e, "room", 0, task.room) || !A::ReadOr<int64_t>(e, "threshold", 0, task.threshold) ||
                !A::ReadOr<int64_t>(e, "standard", 0, task.standard) || !A::ReadOr<int64_t>(e, "value", 0, task.value))
                return std::nullopt;
            task.gameId = Text(e, "gameId");
            task.condition = MainQuestObjectOf(e, "condition");
            task.title = Text(e, "title");
            route.taskList.push_back(std::move(task));
        }
    }
    return route;
}

const MainQuestMapStruct* MainQuestPlayerMainQuestStruct::CurrentStage() const {
    // With three stages, 0 to 2 give a stage and 3 or -1 gives null. The pointer leads into maps,
    // so it holds only while that vector is unchanged.
    if (currentSort < 0 || static_cast<size_t>(currentSort) >= maps.size()) return nullptr;
    return &maps[static_cast<size_t>(currentSort)];
}
