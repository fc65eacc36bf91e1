// Small builders of UI for tests: a screen-space canvas, rectangles placed by anchored position and
// size, images, labels and buttons. Each returns the component it made; objects are named so that
// paths read like a scene's ("Canvas/Panel/Ok").
#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::testing {

// A root overlay canvas covering the screen (one canvas unit per pixel).
inline Canvas* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    SceneObject* o = SceneObject::Create(std::move(name));
    Canvas* c = o->AddComponent<Canvas>();
    c->setSortingOrder(sortingOrder);
    return c;
}

// A rectangle under `parent` with centred anchors and pivot.
inline RectTransform* MakeRect(Transform* parent, std::string name, Vector2 anchoredPosition, Vector2 size) {
    SceneObject* o = SceneObject::Create(std::move(name), parent);
    RectTransform* rt = EnsureRectTransform(*o);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(anchoredPosition);
    return rt;
}

// A rectangle that fills its parent.
inline RectTransform* MakeStretched(Transform* parent, std::string name) {
    SceneObject* o = SceneObject::Create(std::move(name), parent);
    RectTransform* rt = EnsureRectTransform(*o);
    rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rt;
}

inline Image* MakeImage(Transform* parent, std::string name, Vector2 anchoredPosition, Vector2 size) {
    return MakeRect(parent, std::move(name), anchoredPosition, size)->sceneObject()->AddComponent<Image>();
}

inline Text* MakeText(Transform* parent, std::string name, std::string text, int fontSize = 20) {
    Text* t = MakeRect(parent, std::move(name), {0, 0}, {160, 30})->sceneObject()->AddComponent<Text>();
    t->setText(std::move(text));
    t->setFontSize(fontSize);
    return t;
}

// A button with an image as its target graphic.
inline Button* MakeButton(Transform* parent, std::string name, Vector2 anchoredPosition, Vector2 size = {160, 60}) {
    Image* img = MakeImage(parent, std::move(name), anchoredPosition, size);
    Button* b = img->sceneObject()->AddComponent<Button>();
    b->setTargetGraphic(img);
    return b;
}

}  // namespace platform::testing
