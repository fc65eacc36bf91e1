// The plain widgets of the store window and the department store: a rect, a captioned button, a text (which
// takes no taps), the amount format of their texts and a requester child, each placed in its parent. A
// screen drawn without art still says what each one is.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform
class RpcRequester;

namespace scenes::store_widgets {

platform::SceneObject* Rect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 at = {0, 0});
// A button on `object` itself, with its graphic.
platform::Button* MakeButton(platform::SceneObject& object, platform::Vector2 size, platform::Vector2 at);
// A captioned button child that runs `click`.
platform::Button* Button(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                         platform::Vector2 size, platform::Vector2 at, std::function<void()> click);
platform::Text* Text(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                     platform::Vector2 size = {600, 44});
void SetText(platform::Text& t, const std::string& s);
// A whole amount with group separators ("1,234,567").
std::string Amount(double value);
platform::Ref<RpcRequester> Requester(platform::SceneObject& parent, const std::string& name);

}  // namespace scenes::store_widgets
