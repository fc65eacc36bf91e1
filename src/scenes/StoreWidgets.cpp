/*
 * Small builders that store screens compose: each creates a child or dresses a given object, sets
 * its size and position, and returns the part the caller goes on to use. Button builds on
 * MakeButton, and Text builds on Rect.
 */
#include "scenes/StoreWidgets.h"

#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/RpcRequesterPrefab.h"

namespace scenes::store_widgets {

platform::SceneObject* Rect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 at) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return object;
}

// Works on an object the caller already has, so it ensures the rect transform itself instead of
// going through Rect, which would create a child.
platform::Button* MakeButton(platform::SceneObject& object, platform::Vector2 size, platform::Vector2 at) {
    platform::RectTransform* rect = platform::EnsureRectTransform(object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* button = object.AddComponent<platform::Button>();
    button->setTargetGraphic(object.AddComponent<platform::Image>());
    return button;
}

// Inside this namespace the plain names Button and Text mean these functions, so the widget types
// need their platform:: prefix. The click handler is moved into the listener, so whatever it
// captures must stay valid as long as the button can fire.
platform::Button* Button(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                         platform::Vector2 size, platform::Vector2 at, std::function<void()> click) {
    platform::Button* button = MakeButton(*parent.CreateChild(name), size, at);
    BuildButtonLabel(*button->sceneObject(), caption);
    button->onClick().AddListener(std::move(click));
    return button;
}

platform::Text* Text(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                     platform::Vector2 size) {
    // Rect takes size before position, the reverse of this function's own order. Both are Vector2,
    // so a swap would still compile.
    auto* text = Rect(parent, name, size, at)->AddComponent<platform::Text>();
    text->setFontSize(24);
    text->setRaycastTarget(false);
    return text;
}

void SetText(platform::Text& t, const std::string& s) {
    t.setText(s);
}

// The invariant culture keeps the separators the same on every device, and N0 drops the decimals
// by rounding: 1234.6 becomes "1,235".
std::string Amount(double value) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", value);
}

platform::Ref<RpcRequester> Requester(platform::SceneObject& parent, const std::string& name) {
    platform::SceneObject* object = parent.CreateChild(name);
    // Must run before the lookup below, since the fresh child has no RpcRequester until then.
    BuildRpcRequester(*object);
    return platform::Ref<RpcRequester>(object->GetComponent<RpcRequester>());
}

}  // namespace scenes::store_widgets
