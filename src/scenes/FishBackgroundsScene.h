// The table's backgrounds and bosses, its event count-down, the level gates of its buttons, its vibration
// service and (tester builds) its tools panel: the parts of the "FishTable" scene that BuildFishBackgrounds
// adds once the seats, the world, the weapons and the socket service stand.
#pragma once

#include "scenes/FishWeaponsScene.h"

class PathProxy;
class FishGameEntryProxy;

namespace scenes {

// The boss fish types of the table's pool, one template each.
inline constexpr const char* kFishBossTypes[] = {"BOSS_001", "BOSS_002", "BOSS_003",
                                                 "BOSS_004", "BOSS_005", "BOSS_006"};
// The scene's layer of the fish (what the tools panel's layer finder looks for).
inline constexpr int kFishLayer = 8;

void BuildFishBackgrounds(const FishWeaponsSetup& s, PathProxy& path, FishGameEntryProxy& entry);

// A fish's body animation: swimming, its show ("Atk") and its deaths ("Dead", "SpecDead", "SkillKill"),
// whose ends hand the fish back to the pool ("OnComplete"); a boss's death starts its death show instead
// ("BossDead").
void AddFishBodyAnimator(platform::SceneObject& fish, bool boss);

}  // namespace scenes
