// The lobby's windows: the chat room page of the community panel (its frame of message rows, the input,
// the send button and the channel chooser) and the chat preview that replaces the chat column; the
// championship window (its ranking rows, own row, information and team pages and the cycling marquee),
// the achievement list, the mail box, the older mail box and the free-spin box, each opened by its lobby
// button and closed by its "CloseButton". Each window is placed by its download gate: the gate's
// beginning builds the window's template under "LobbyCanvas" by the feature's name and hands it over.
#pragma once

#include "platform/core/SceneObject.h"

class ChampionshipRpcData;

namespace scenes {

inline constexpr const char* kChatRoomLite = "ChatRoomLite";
inline constexpr const char* kChatRoomPage = "ChatRoomPage";
inline constexpr const char* kLobbyReportPanel = "ReportPanel";  // under "LobbyCanvas"
inline constexpr const char* kChampionshipButton = "ChampionshipButton";
inline constexpr const char* kChampionshipLayout = "ChampionshipLayout";
inline constexpr const char* kAchievementButton = "AchievementButton";
inline constexpr const char* kAchievementPanel = "AchievementPanel";
inline constexpr const char* kMailPanelWindow = "MailPanel";
inline constexpr const char* kMailBoxButton = "MailBoxButton";
inline constexpr const char* kMailMainUI = "MailMainUI";
inline constexpr const char* kFreeSpinButton = "FreeSpinButton";
inline constexpr const char* kFreeSpinBoxPanel = "FreeSpinBoxPanel";
// The analytics events of the tracked achievement (parameter "achievement_id"): listed ready to collect,
// and collected.
inline constexpr const char* kAchievementShownEvent = "achievement_show";
inline constexpr const char* kAchievementCollectedEvent = "achievement_collect";

// The chat preview, in the place of the chat column (built with the lobby's social services).
void BuildLobbyChatPreview(platform::SceneObject& canvas);
// The windows and their buttons; after the community panel is built.
void BuildLobbyWindows(platform::SceneObject& canvas);
void RegisterLobbyWindowTemplates();
// Opens the championship window (by its gate) on the ranking of `request`'s event, its rows with it; nothing
// before the lobby's windows are built.
void OpenLobbyChampionship(const ChampionshipRpcData& request);

}  // namespace scenes
