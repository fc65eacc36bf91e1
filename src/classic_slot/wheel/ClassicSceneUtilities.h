// Small components of the classic scenes that animation and scene events call. SceneAttachController
// fans a trigger out to the scene's decoration animators; SceneAttachObject lets any object of the scene
// start them without a reference; AnimationController relays an animation's events (the next animation's
// name, a sound, hiding its object at the clip's end unless it loops); DebugState (tester builds) writes
// the flag names of the game state's classic records to the information log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class AudioClip;
}  // namespace platform

class SceneAttachController : public MonoSingleton<SceneAttachController> {
  public:
    std::vector<platform::Ref<platform::Animator>> _animator;
    Event<> _OnInit;

    void StartControl(const std::string& trigger);
};

class SceneAttachObject : public platform::Component {
  public:
    void DoScenePlay(const std::string& trigger);
};

class AnimationController : public platform::Component {
  public:
    bool _loop = false;
    std::string _animationName;
    std::shared_ptr<platform::AudioClip> _audioClip;
    StringEvent _nextAnimation;
    Event<std::shared_ptr<platform::AudioClip>> _audioClipEvent;

    bool Loop() const { return _loop; }
    void Loop(bool v) { _loop = v; }
    const std::string& AnimationName() const { return _animationName; }
    void AnimationName(std::string v) { _animationName = std::move(v); }

    void NextAnimation() { _nextAnimation.Invoke(_animationName); }
    void PlaySoundEvent() { _audioClipEvent.Invoke(_audioClip); }
    void GameObjectDisable();
};

#ifdef GLIX_TESTER_TOOLS
class DebugState : public platform::Component {
  public:
    // Each writes the flag names of its set to the information log and returns the line it wrote.
    std::string SlotsState();
    std::string SlotsSecendState();
    std::string WheelState();
    std::string WheelSlotsState();
};
#endif
