// The typed scene events of the reward display, and two events declared beside them for the asset
// loaders (a loaded root and its place) and for views that take a text and a place.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"

namespace platform {
class SceneObject;
class RectTransform;
}  // namespace platform

class DictionaryAndStringEvent : public Event<platform::Json, std::string> {};
class GameObjectArrayEvent : public Event<std::vector<platform::SceneObject*>> {};
class GameObjectRectTransformEvent : public Event<platform::SceneObject*, platform::RectTransform*> {};
class StringRectTransformEvent : public Event<std::string, platform::RectTransform*> {};
