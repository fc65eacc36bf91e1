// DidedoRidud's free-game choice: four buttons whose free games depend on the scatter count that won the
// feature in the main game (MGScatterCount, from the machine entry's last roll: the last "scatter_count"
// of its "reel"."script" entries). A click (or AutoSelect) disables the buttons, sets "Select" on the
// chosen one and "Small" on the others, then by back end:
//   Server: the main result's first feature gets the button's free games (the _TimesList entry of the
//           scatter count; none: the feature is left as it is, logged) as free game 1; _CallAPI(n) (the
//           scene hands n to the spin request as "selectType"); _OnFinish.
//   Dll:    CallDll(n): the local engine's "reel"."free_game_times" (missing: the button's count from
//           _TimesList, logged); _OnFinish.
// On every back end _OnStartChangeScene follows after _WaitForSecToStartChangeScene seconds.
//
// DidedoRidud_SelectGamePlayer guards the choice screen's start and end and routes on; DidedoRidud_
// FeatureGameAudio plays the sound of the won feature's scatter count.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class AudioClip;
class Button;
class SceneObject;
class Text;
}  // namespace platform

namespace SlotModule {

struct FreeGameTimesList {
    int32_t ScatterCount = 0;
    std::vector<int32_t> timesList;
};

struct FeatureGameAudio {
    int32_t Count = 0;
    std::shared_ptr<platform::AudioClip> Audio;
};

class DidedoRidud_ButtonController : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<FreeGameTimesList> _TimesList;
    int32_t MGScatterCount = 0;
    std::vector<platform::Ref<platform::Text>> _Number;
    IntEvent _CallAPI;
    Event<> _OnFinish;
    float _WaitForSecToStartChangeScene = 0;
    Event<> _OnStartChangeScene;

    // ---- built at creation; index i is button i ----
    std::vector<platform::Ref<platform::SceneObject>> _Button, _Background;
    std::vector<platform::Ref<platform::Button>> _ButtonClick;

    void ClickButton(platform::Button* b, int32_t Number);
    void GameEntryInit(const platform::Json& lastRoll);
    void OnStart();
    void Idle();
    void ClickButtonListener(int32_t Number);
    void CallDll(int32_t Number);
    void AutoSelect();

    // The free games of button n at the current scatter count; nullopt without an entry for either.
    std::optional<int32_t> TimesOf(int32_t n) const;
    // The free games of a local-engine answer; `fallback` (logged) when it lacks "reel"."free_game_times".
    static int32_t AnswerTimes(const std::optional<std::string>& answer, int32_t fallback);

  protected:
    void Awake() override;

  private:
    const FreeGameTimesList* Entry() const;
    platform::Routine ChangeSceneLater();
    bool chosen_ = false;
};

class DidedoRidud_SelectGamePlayer : public platform::Component {
  public:
    bool isStart = false, isSelectFreeGmae = false;
    Event<> _OnStart, _OnSelectFinish, _GotoFreeGame, _GotoSelectGame;

    void OnStart();
    void SelectFreeGmae();
    void CheckGoTo();
};

class DidedoRidud_FeatureGameAudio : public platform::Component {
  public:
    std::vector<FeatureGameAudio> _FreeGameAudio;
    Event<std::shared_ptr<platform::AudioClip>> _PlayAudioClip;

    void Play();
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
};

}  // namespace SlotModule
