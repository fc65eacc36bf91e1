// The top notices of a scene and their templates. Each template is a banner with a NotificationCtrl whose
// events fill its texts ("Message", "UserName", "Chip", "Ticket", "GameId", "WinTimes", "WinType",
// "JpType", "LuckTime") and its picture ("Sprite"), an animator with the int parameter "Honor", the
// honour picture's place "HonorRect", and an effect that shows the banner for kNotificationShowSeconds of
// game time and then hands it (and its honour picture) back to the pool.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr float kNotificationShowSeconds = 3.0f;
inline constexpr const char* kNotificationProxy = "NotificationProxy";

// The names of the notice templates.
const std::vector<std::string>& NotificationTemplateNames();
// The builder of one notice template; an empty builder for an unknown name.
platform::Prefab::Builder NotificationTemplateBuilder(const std::string& name);
// Adds one pool template per notice under the object of the scene's WindowPool (the dialog service's
// root, see BuildWindowManager), so that the pool lends them by name.
void AddNotificationTemplates(platform::SceneObject& windowPoolRoot);
// Adds the notice service to `root`, the scene's top area: notices open under it.
void BuildNotificationProxy(platform::SceneObject& root);
// Registers every notice template under its name and the notice service under kNotificationProxy.
void RegisterNotificationTemplates();

}  // namespace scenes
