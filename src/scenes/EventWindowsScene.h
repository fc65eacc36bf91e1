// The lobby's event windows and their entries, in the free space right of the balance: the season pass
// ("MissionPassIcon" opening "MissionPassPanel": its level rows, collect-all, task page and experience
// purchase), the main quest ("MainQuestIcon": the check to "MainQuestChooseStagePanel" or
// "MainQuestConfigPanel", and the completion panel), the bingo quest ("BingoWidget" opening
// "BingoQuestMainPanel": card, schedule, tasks with their collect and ad buttons) and the monthly
// collection ("MonthlyEntrance" opening "MonthlyTaskPanel": the task, its swap and the reward row).
// Each window closes by its "CloseButton"; each opens through its download gate, which the lobby's
// pop-up chain calls too. The lobby starts the entries' loads.
#pragma once

#include <string>

#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kMissionPassIcon = "MissionPassIcon";
inline constexpr const char* kMissionPassPanel = "MissionPassPanel";
inline constexpr const char* kMainQuestIcon = "MainQuestIcon";
inline constexpr const char* kMainQuestChooseStagePanel = "MainQuestChooseStagePanel";
inline constexpr const char* kMainQuestConfigPanel = "MainQuestConfigPanel";
inline constexpr const char* kMainQuestCompletePanel = "MainQuestCompletePanel";
inline constexpr const char* kBingoWidget = "BingoWidget";
inline constexpr const char* kBingoQuestMainPanel = "BingoQuestMainPanel";
inline constexpr const char* kMonthlyEntrance = "MonthlyEntrance";
inline constexpr const char* kMonthlyTaskPanel = "MonthlyTaskPanel";

// The lobby event strip's entries open the quest and the pass through their gates.
void OpenLobbyMainQuest(const std::string& bundle);
void OpenLobbyMissionPass(const std::string& bundle);

// After the lobby's services (the push dispatcher) and its pop-up chain are built.
void BuildLobbyEventWindows(platform::SceneObject& canvas, platform::SceneObject& services);

}  // namespace scenes
