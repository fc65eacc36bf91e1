// The boot scene's driver object: the boot driver with the components doing its steps on one object
// (the catalog update, the country lookup, the gate, registration and log-in, the push service) and the
// log-in choice panel, connected as the boot expects.
#pragma once

#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kBootDriver = "Bootstraper";
inline constexpr const char* kBootLoginPanel = "LoginPanel";
inline constexpr const char* kBootGuestButton = "GuestButton";
inline constexpr const char* kBootFacebookButton = "FacebookButton";
inline constexpr const char* kBootGoogleButton = "GoogleButton";
inline constexpr const char* kBootAppleButton = "AppleButton";

// Builds the driver on `root` and the log-in choice (hidden until the boot asks for it) under `canvas`.
void BuildBootDriver(platform::SceneObject& root, platform::SceneObject& canvas);

}  // namespace scenes
