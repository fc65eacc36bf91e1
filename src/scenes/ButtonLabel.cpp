#include "scenes/ButtonLabel.h"

#include "platform/core/SceneObject.h"
#include "platform/render/NameTile.h"
#include "platform/ui/Image.h"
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
    // on a plate with no picture, drawn as its name's tile, the caption is black or white, whichever reads
    // on the tile's colour
    if (const auto* plate = button.GetComponent<platform::Image>();
        plate && plate->sprite() && !plate->sprite()->texture()) {
        const platform::Color hue = platform::NameTile::ColorOf(plate->sprite()->name());
        const platform::Color tint = plate->color();
        text->setColor(platform::NameTile::LabelColorOf({hue.r * tint.r, hue.g * tint.g, hue.b * tint.b, 1.0f}));
    }
    // a label is no target of its own: taps reach the button under it
    text->setRaycastTarget(false);
    return text;
}

}  // namespace scenes
