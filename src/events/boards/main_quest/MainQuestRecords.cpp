#include "events/boards/main_quest/MainQuestRecords.h"

#include "foundation/core/SafeJsonRead.h"

using platform::Json;

namespace {

Json MainQuestObjectOf(const Json& dic, const char* key) {
    const Json* object = SafeJsonRead::Object(dic, key);
    return object ? *object : Json();
}

}  // namespace

MainQuestPlayerMainQuestStruct MainQuestPlayerMainQuestStruct::FromJson(const Json& p) {
    using namespace SafeJsonRead;
    MainQuestPlayerMainQuestStruct route;
    route.mqId = Text(p, "mqId");
    route.room = Number<int32_t>(p, "room");
    route.round = Number<int32_t>(p, "round");
    route.currentSort = Number<int32_t>(p, "currentSort");
    if (const Json* maps = List(p, "map")) {
        for (const Json& e : *maps) {
            MainQuestMapStruct stage;
            stage.index = static_cast<int32_t>(route.maps.size());
            stage.type = Text(e, "type");
            if (e.is_object() && e.contains("data")) stage.data = MainQuestObjectOf(e, "data");
            if (e.is_object() && e.contains("gameId")) stage.gameId = Text(e, "gameId");
            if (e.is_object() && e.contains("taskCount")) stage.taskCount = Number<int32_t>(e, "taskCount");
            route.maps.push_back(std::move(stage));
        }
    }
    if (const Json* tasks = List(p, "taskList")) {
        for (const Json& e : *tasks) {
            MainQuestTaskStruct task;
            task.id = Text(e, "id");
            task.room = Number<int32_t>(e, "room");
            task.gameId = Text(e, "gameId");
            task.threshold = Number<int64_t>(e, "threshold");
            task.standard = Number<int64_t>(e, "standard");
            task.condition = MainQuestObjectOf(e, "condition");
            task.value = Number<int64_t>(e, "value");
            task.title = Text(e, "title");
            route.taskList.push_back(std::move(task));
        }
    }
    return route;
}

const MainQuestMapStruct* MainQuestPlayerMainQuestStruct::CurrentStage() const {
    if (currentSort < 0 || static_cast<size_t>(currentSort) >= maps.size()) return nullptr;
    return &maps[static_cast<size_t>(currentSort)];
}
