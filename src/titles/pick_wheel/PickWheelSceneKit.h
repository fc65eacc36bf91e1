// What the scene builders of the pick-and-wheel titles share: plain widgets placed in their parent,
// state machines made of named clips, the receiver of an animated object's reports, timed calls, and the
// main result, bonus scenes and feature scenes of a title.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class AnimatorController;
class AssetBundle;
class Button;
class Image;
class Scene;
class SceneObject;
class Text;
}  // namespace platform

namespace scenes {

struct SlotTitleScene;

namespace pick_wheel_kit {

// A child `name` of `parent` with a rect transform of that size at that position.
platform::SceneObject* Rect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 at);
// The same with a picture of the sprite `sprite`.
platform::Image* Picture(platform::SceneObject& parent, const std::string& name, const std::string& sprite,
                         platform::Vector2 size, platform::Vector2 at);
// The same with a light text showing `text` (the titles' screens are dark).
platform::Text* Label(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                      platform::Vector2 at, const std::string& text = {});
// A touchable picture, with a caption when `caption` is not empty.
platform::Button* PictureButton(platform::SceneObject& parent, const std::string& name, const std::string& sprite,
                                platform::Vector2 size, platform::Vector2 at, const std::string& caption = {});

// One state of a title's state machine: played by its trigger from any state (or only by name, without
// one), `length` long, sending its reports (messages by name) at their times, then on to `next` unless
// it loops.
struct Clip {
    std::string state;
    std::string trigger;
    float length = 0.3f;
    std::vector<std::pair<float, std::string>> events = {};
    bool loop = false;
    std::string behaviour = {};
    std::string next = "Idle";
};

// A state machine of an idle state and the clips, starting in `entry` (a clip's state, played as the
// machine first runs, or "Idle"); int parameters are kept for the scene's readers. A machine that does not
// build is logged under `owner` and null.
std::shared_ptr<platform::AnimatorController> Controller(const std::string& owner, const std::string& name,
                                                         const std::vector<Clip>& clips,
                                                         const std::vector<std::string>& ints = {},
                                                         const std::string& entry = "Idle");
// An animator on `o` playing `controller` (none when null).
platform::Animator* Animate(platform::SceneObject& o, std::shared_ptr<platform::AnimatorController> controller);
// An animator on `o` playing the title's packaged controller `controller`.
platform::Animator* AnimateFromTitle(platform::SceneObject& o, const SlotTitleScene& title,
                                     const std::string& controller);

// The receiver of an animated object's reports: each report name calls what the scene binds to it.
class Reports : public platform::Component {
  public:
    void On(const std::string& report, std::function<void()> fn) { RegisterMessage(report, std::move(fn)); }
};
// The object's receiver, added when it has none.
Reports* ReportsOf(platform::SceneObject& o);

// Calls `fn` after `seconds` of game time.
platform::Routine After(float seconds, std::function<void()> fn);
// Loads `scene` after `seconds` of game time.
platform::Routine LoadLater(std::string scene, float seconds);

// The main game's current result (null without the game service).
std::shared_ptr<SlotModule::SlotModule_SlotsResponse> MainResponse();
// The feature the result's feature index points at (null when it points at none).
const SlotModule::SlotModule_FeatureGameResult* CurrentFeature(const SlotModule::SlotModule_SlotsResponse& r);
// The title's symbol table `name` from its bundle (null when missing).
std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> RankTable(platform::AssetBundle* bundle,
                                                                            const char* name);
// A bonus scene of a title on its bundle: the title scene in the bonus game, without its spin and exit
// buttons (the bonus plays by its own controls).
SlotTitleScene BonusTitle(platform::Scene& scene, const char* name, const char* bundle);
// The feature scene of a result: the first feature with plays whose kind the pay table names (a row
// without a scene counts only when `rowsWithoutScene`); the result's feature index then points at it.
// "" when none.
std::string FeatureScene(SlotModule::SlotModule_SlotsResponse& r,
                         const SlotModule::SlotModule_PayTableParameter* payTable, bool rowsWithoutScene);

}  // namespace pick_wheel_kit
}  // namespace scenes
