// The lobby's guide prompts and its rating panel, and the guide's part in the titles' scenes.
#pragma once

class GuideFingerProxy;
namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kGuideFreeMoneyPrompt = "GuideFreeMoneyPrompt";
inline constexpr const char* kGuideGameArrow = "GuideGameArrow";
// the later prompts; those that point at an entrance stand in a strip of their own under the big entries
inline constexpr const char* kGuideLuckyTimePrompt = "GuideLuckyTimePrompt";
inline constexpr const char* kGuideMaryArrow = "GuideMaryArrow";
inline constexpr const char* kGuideFreeSpinPrompt = "GuideFreeSpinPrompt";
inline constexpr const char* kGuideEventArrow = "GuideEventArrow";
inline constexpr const char* kGuideEventInfoArrow = "GuideEventInfoArrow";
inline constexpr const char* kGuideHeartTimePrompt = "GuideHeartTimePrompt";
inline constexpr const char* kGuideBindingPrompt = "GuideBindingPrompt";
// the entrances, under "LobbyCanvas"
inline constexpr const char* kGuideLuckyEntrance = "LuckyWheelButton";
inline constexpr const char* kGuideMaryEntrance = "LittleMaryButton";
inline constexpr const char* kGuideFreeSpinEntrance = "FreeSpinButton";
inline constexpr const char* kGuideEventEntrance = "CompetitionButton";
inline constexpr const char* kGuideEventLayout = "CompetitionPanel";
inline constexpr const char* kGuideEventPlace = "CompetitionPanel/Cards";
inline constexpr const char* kGuideHeartEntrance = "HeartTimeLobby";
inline constexpr const char* kEvaluationPanel = "EvaluationPanel";

// The prompts on the lobby's canvas (the free money's, the first game's arrow), the rating panel that the
// guide's rating event opens, and the guide's start once a signed-in player is in the lobby.
void BuildLobbyGuideFinger(platform::SceneObject& canvas, GuideFingerProxy& guide);
// The player has collected the free money: its prompt is done and goes.
void GuideFreeMoneyCollected();
// A title's guide: at the scene's start it notes the credit for the rating and moves the first-game prompt.
void BuildTitleGuideFinger();

}  // namespace scenes
