// The lobby's rankings and rewarded ads: the leaderboard board (global, local and jackpot lists), the
// rank lists with their detail pages, the competition cards that open their championship's rank page,
// and the rewarded-ad button. Each panel opens from its lobby button and closes with its "CloseButton".
//
//   LobbyCanvas/LeaderBoardButton      opens LobbyCanvas/LeaderBoard (GlobalTab, LocalTab, JackpotTab,
//                                      OwnRank, JackpotWin, List/Content rows)
//   LobbyCanvas/RankButton             opens LobbyCanvas/RankList (Tabs/Tab0.., OwnRank, List/Content rows)
//   LobbyCanvas/CompetitionButton      opens LobbyCanvas/CompetitionPanel (Cards/<eventId>/RankButton); so
//                                      does the path command "/competition"
//   LobbyCanvas/AdButton               watches a rewarded ad; its reward reports "/api/ad/watch"
#pragma once

#include <string>

namespace platform {
class SceneObject;
}
class Bootstraper;

namespace scenes {

inline constexpr const char* kLobbyLeaderBoardButton = "LeaderBoardButton";
inline constexpr const char* kLobbyLeaderBoard = "LeaderBoard";
inline constexpr const char* kLobbyRankButton = "RankButton";
inline constexpr const char* kLobbyRankList = "RankList";
inline constexpr const char* kLobbyCompetitionButton = "CompetitionButton";
inline constexpr const char* kLobbyCompetitionPanel = "CompetitionPanel";
inline constexpr const char* kLobbyAdButton = "AdButton";
inline constexpr const char* kLobbyAdPosition = "lobby";  // the place the lobby's ad button reports

// The three panels, their buttons and the ad button under the lobby's canvas; after the lobby's
// intermediaries and championship view exist.
void BuildLobbyRankings(platform::SceneObject& canvas);
// The scene-wide services of the rewarded ads, the consent step, the sleep switch and the in-app update
// (those that survive loads are made once); the screen stays on in the scenes where the player plays.
// The rewarded ads' manager with the settings' ad units, unless one survived from an earlier scene.
void BuildGoogleMobileAdsManager(const std::string& scene);
void BuildPlatformServiceProxies(platform::SceneObject& root, const std::string& scene);
bool SleepNeverIn(const std::string& scene);
// The boot's consent step, started with the boot.
void BuildBootConsent(platform::SceneObject& root, Bootstraper& boot);

}  // namespace scenes
