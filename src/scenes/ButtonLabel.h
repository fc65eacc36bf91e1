// The caption of a scene button: a text filling the button, centred, so that a screen drawn without art
// still says what each button does.
#pragma once

#include <string>

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace scenes {

inline constexpr const char* kButtonLabel = "Label";

platform::Text* BuildButtonLabel(platform::SceneObject& button, const std::string& caption);

}  // namespace scenes
