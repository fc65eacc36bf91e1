// The machine-group activities' scenes: the tier game 9004 ("SampleTierGame": the tier service, its pool of
// "Spring" objects, the strip "Canvas/TierSlotMacController" whose "MainButton" opens "Canvas/TierMainPanel"
// and the collect panel) and the team game 9007 ("SampleTeamGame": the team service, its pool, the group
// view "Canvas/TeamInfoSlotGameGroupUI" whose "MainButton" opens "Canvas/TeamInfoMainPanel"), both on the
// sample machine's art; the jackpot area "Canvas/JackpotManager" of every title; and the lobby tiles'
// activity objects, loaded by address.
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

struct SlotTitleScene;

inline constexpr const char* kSampleTierGame = "SampleTierGame";
inline constexpr const char* kSampleTeamGame = "SampleTeamGame";

// The jackpot area of a title: logo or premium jackpot by room, the diamond meter and its collect.
void BuildTitleJackpotManager(const SlotTitleScene& title);
// A lobby tile's activity loader places the object its address names under itself.
void BindLobbyActivityObject(platform::SceneObject& loaderObject);
void RegisterMachineActivityScenes();

}  // namespace scenes
