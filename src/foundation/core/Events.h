// The shared event classes of the foundation: one class per payload signature, so that scene data binds
// to a named class. Classes with the same payload are distinct classes (DictionaryEvent and RequestEvent,
// StringStringEvent and StringDataEvent, ...). A feature declares the event of its own record beside the
// record, in one line:
//   class ChatRoomDataEvent : public Event<ChatRoomData> {};
// The error events live beside the request layer's error record, the disconnection event beside its
// record.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/VexloSystemLanguage.h"
#include "foundation/core/Event.h"
#include "platform/app/Device.h"
#include "platform/core/Scene.h"
#include "platform/data/Json.h"
#include "platform/data/MsgPack.h"
#include "platform/time/TimeSpan.h"

namespace platform {
class Transform;
class SceneObject;
class Camera;
class ToggleGroup;
class AssetBundle;
class AssetBundleManifest;
class Texture;
class Sprite;
class AudioClip;
class AnimationClip;
class AnimatorOverrideController;
}  // namespace platform

// ---- one value ----
class StringEvent : public Event<std::string> {};
class IntEvent : public Event<int32_t> {};
class UIntEvent : public Event<uint32_t> {};
class LongEvent : public Event<int64_t> {};
class ByteEvent : public Event<uint8_t> {};
class FloatEvent : public Event<float> {};
class DoubleEvent : public Event<double> {};
class BoolEvent : public Event<bool> {};
class ObjectEvent : public Event<std::any> {};  // a value of any kind

// ---- decoded JSON and maps ----
class DictionaryEvent : public Event<platform::Json> {};  // a JSON object with text keys
class RequestEvent : public Event<platform::Json> {};
class DictionaryObjectEvent : public Event<platform::MsgValue> {};  // a map with keys of any kind
class DictionaryStringEvent : public Event<std::map<std::string, std::string>> {};
class DictionaryStringIntEvent : public Event<std::map<std::string, int32_t>> {};
class DictionaryStringDoubleEvent : public Event<std::map<std::string, double>> {};
class DictionaryStringBoolEvent : public Event<std::map<std::string, bool>> {};

// ---- lists and arrays ----
class ObjectListEvent : public Event<std::vector<std::any>> {};
class StringListEvent : public Event<std::vector<std::string>> {};
class StringArrayEvent : public Event<std::vector<std::string>> {};
class IntArrEvent : public Event<std::vector<int32_t>> {};
class BytesEvent : public Event<std::vector<uint8_t>> {};

// ---- two values ----
class StringStringEvent : public Event<std::string, std::string> {};
class StringDataEvent : public Event<std::string, std::string> {};
class StringIntEvent : public Event<std::string, int32_t> {};
class PushDataEvent : public Event<std::string, int32_t> {};
class StringDoubleEvent : public Event<std::string, double> {};
class SlotDisconnectSetEvent : public Event<std::string, double> {};
class StringBoolEvent : public Event<std::string, bool> {};
class StringListDoubleEvent : public Event<std::string, std::vector<double>> {};
class IntIntEvent : public Event<int32_t, int32_t> {};
class IntBoolEvent : public Event<int32_t, bool> {};
class IntStringEvent : public Event<int32_t, std::string> {};
class IntDoubleEvent : public Event<int32_t, double> {};
class BoolBoolEvent : public Event<bool, bool> {};
class IntArrArrEvent : public Event<std::vector<int32_t>, std::vector<int32_t>> {};
class HighScoreAutoEvent : public Event<double, bool> {};  // a win and whether its display skips itself

// ---- three and four values ----
class StringStringStringEvent : public Event<std::string, std::string, std::string> {};
class StringBoolBoolEvent : public Event<std::string, bool, bool> {};
class StringStringIntEvent : public Event<std::string, std::string, int32_t> {};
class StringIntIntEvent : public Event<std::string, int32_t, int32_t> {};
class IntIntBoolEvent : public Event<int32_t, int32_t, bool> {};
class IntStringStringEvent : public Event<int32_t, std::string, std::string> {};
class DictionarySDEvent : public Event<platform::Json, std::string, double> {};
class StringStringStringStringEvent : public Event<std::string, std::string, std::string, std::string> {};
class StringIntIntIntEvent : public Event<std::string, int32_t, int32_t, int32_t> {};
class IntIntIntIntEvent : public Event<int32_t, int32_t, int32_t, int32_t> {};

// ---- scene objects and assets ----
class ObjectMoveEvent : public Event<platform::Transform*, float> {};
class ObjectDoubleMoveEvent : public Event<platform::Transform*, double> {};
class ObjectIntMoveEvent : public Event<platform::Transform*, int32_t> {};
class TransformEvent : public Event<platform::Transform*> {};
class GameObjectEvent : public Event<platform::SceneObject*> {};
class CameraEvent : public Event<platform::Camera*> {};
class ToggleGroupEvent : public Event<platform::ToggleGroup*> {};
class AssetBundleEvent : public Event<std::shared_ptr<platform::AssetBundle>> {};
class AssetBundleManifestEvent : public Event<std::shared_ptr<platform::AssetBundleManifest>> {};
class Texture2DEvent : public Event<std::shared_ptr<platform::Texture>> {};
class SpriteEvent : public Event<std::shared_ptr<platform::Sprite>> {};
class AudioClipEvent : public Event<std::shared_ptr<platform::AudioClip>> {};
class AnimationClipEvent : public Event<std::shared_ptr<platform::AnimationClip>> {};
class AnimatorOverrideControllerEvent : public Event<std::shared_ptr<platform::AnimatorOverrideController>> {};
class LoadSceneEvent : public Event<platform::Scene*, platform::LoadSceneMode> {};
class UnloadSceneEvent : public Event<platform::Scene*> {};

// ---- languages and time ----
class SystemLanguageEvent : public Event<platform::SystemLanguage> {};
class VexloSystemLanguageEvent : public Event<VexloSystemLanguage> {};
class TimeSpanEvent : public Event<platform::TimeSpan> {};
