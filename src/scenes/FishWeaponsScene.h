// The fish table's target lock, special weapons, icon lines, draw games and coin exchange: the parts of
// the "FishTable" scene that BuildFishWeapons adds once the seats, the world and the socket service stand.
#pragma once

#include <memory>
#include <string>

#include "fish/seat/PlayerStatusControl.h"
#include "platform/core/Math.h"

namespace platform {
class AnimatorController;
class Button;
class RectTransform;
class Text;
class Camera;
class SceneObject;
class Transform;
}  // namespace platform
class CannonControl;
class FishMachineEventSystem;
class FishMachineProxy;
class FishScoreFinishControl;
class PlayersGroupControl;
class RewardController;
class SocketIOManager;

namespace scenes {

// The received draw messages and balances answer, named alike in the stand-in.
inline constexpr const char* kFishDrawResult = "draw_result";
inline constexpr const char* kFishAssetsPreview = "assets_preview_result";

struct FishWeaponsSetup {
    FishMachineProxy* proxy = nullptr;
    PlayersGroupControl* group = nullptr;
    platform::SceneObject* machine = nullptr;  // the table state's object
    platform::SceneObject* canvas = nullptr;   // "FishCanvas"
    platform::SceneObject* world = nullptr;    // "FishWorld"
    platform::Camera* camera = nullptr;
    platform::Transform* pool = nullptr;     // the object pool's templates
    platform::Transform* effects = nullptr;  // the effect pool's templates
    SocketIOManager* socket = nullptr;
    RewardController* rewards = nullptr;
    FishScoreFinishControl* finish = nullptr;
};

void BuildFishWeapons(const FishWeaponsSetup& setup);

// The parts of the table's canvas: a rect of `size` at `at` on its parent, a label (plain text, sized to
// fit), a button with its label.
platform::RectTransform* FishWeaponsRect(platform::SceneObject& o, platform::Vector2 size, platform::Vector2 at);
platform::Text* FishWeaponsText(platform::SceneObject& parent, const char* name, platform::Vector2 size,
                                platform::Vector2 at, int fontSize = 24);
platform::Button* FishWeaponsButton(platform::SceneObject& parent, const char* name, const char* label,
                                    platform::Vector2 size, platform::Vector2 at);

// A cannon template's look and control: its sprite (the barrel pointing the way it fires) turning with the
// seat's turning part, its animator and its CannonControl of that status.
CannonControl* BuildFishCannonLook(platform::SceneObject& o, const std::string& sprite, float width, float height,
                                   PlayerStatusControl::FortStatus status,
                                   const std::shared_ptr<platform::AnimatorController>& animator);

}  // namespace scenes
