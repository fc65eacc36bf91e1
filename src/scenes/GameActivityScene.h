// The activity column of a game scene: GameActivityProxy with its column on the right, the request
// component with its own requester, the scene-wide pool and the activities' pool, each lending the
// activity button template "Btn_Activity". Its end animation hands a button back to its pool after
// kActivityEndSeconds.
#pragma once

#include "platform/core/SceneObject.h"

class GameActivityRequest;

namespace scenes {

inline constexpr const char* kGameActivityRoot = "GameActivity";
inline constexpr const char* kGameActivityColumn = "RightContent";
inline constexpr const char* kGameActivityDetail = "GameActivityDetail";  // the page of one activity
inline constexpr float kActivityEndSeconds = 0.5f;

// Builds "GameActivity" (the proxy, its column, the request) under `canvas` and the pools at the scene
// root; the scene binds the requests. Returns the request component.
GameActivityRequest* BuildGameActivityColumn(platform::SceneObject& canvas);
void RegisterGameActivityTemplates();

}  // namespace scenes
