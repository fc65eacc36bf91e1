#include "scenes/ButtonLabel.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {

platform::Text* BuildButtonLabel(platform::SceneObject& button, const std::string& caption) {
    platform::SceneObject* label = button.CreateChild(kButtonLabel);
    platform::RectTransform* rect = platform::EnsureRectTransform(*label);
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    auto* text = label->AddComponent<platform::Text>();
    text->setText(caption);
    text->setFontSize(32);
    // a long caption shrinks to fit its button
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(12);
    text->setResizeTextMaxSize(32);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    // a label is no target of its own: taps reach the button under it
    text->setRaycastTarget(false);
    return text;
}

}  // namespace scenes
