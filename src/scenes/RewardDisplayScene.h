// The reward display of a scene: the service ChestShowProxy, the reward panel (RewardGroupManager with its
// item pool, the caption and the close button), the item template "RewardItem" and the chest display.
// The lobby and the slot scenes place it on their canvas.
#pragma once

#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kRewardPanel = "RewardPanel";
inline constexpr const char* kRewardItems = "Items";
inline constexpr const char* kRewardItemTemplate = "RewardItem";
inline constexpr const char* kRewardCloseButton = "CloseButton";
inline constexpr const char* kChestDisplay = "ChestDisplay";
// Seconds the chest display takes to open a chest before the panel shows the rest.
inline constexpr float kChestOpenSeconds = 1.0f;

// Builds "ChestShowProxy" at the scene root and "RewardPanel" and "ChestDisplay" under `canvas`.
void BuildRewardDisplay(platform::SceneObject& canvas);
// Registers the item template as a prefab.
void RegisterRewardDisplayTemplates();

}  // namespace scenes
