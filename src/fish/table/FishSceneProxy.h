// FishSceneProxy: the underwater backgrounds of a table scene, one of which shows at a time, and the boss
// that belongs to each. The table's scenario moves it from background to background: a transition plays
// the target background's timeline over the table, which swaps the background halfway through
// (ChangeBackgroundScene, a signal of that timeline); a boss's arrival changes the background's animation;
// every boss placed is checked against the background it swims in, and one that does not belong there
// means the client has lost step with the server: the player is sent out of the table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Events.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"

class FishSceneProxy : public platform::Component {
  public:
    // The timeline signal by which a transition swaps the background.
    static constexpr const char* kChangeBackgroundScene = "ChangeBackgroundScene";

    // One background.
    struct SingleBackgroundData {
        int32_t index = 0;                                         // a label
        std::string sceneName;                                     // the "bgKey" of the server's scenario
        platform::Ref<platform::SceneObject> _sceneObject;         // the background
        platform::Ref<platform::SceneObject> _scenePlayBG;         // shown while its transition plays; may be absent
        platform::Ref<platform::PlayableDirector> _sceneDirector;  // the transition's timeline player
        std::vector<platform::Ref<platform::AudioSource>> _BackGroundMusic;
        platform::Ref<platform::Animator> sceneAnimator;  // the state machine of _sceneObject ("BossTime")
    };

    // The backgrounds and which one shows.
    struct SceneBackgroundData {
        std::string currentSceneName;  // the background shown
        std::string nextSceneName;     // where the running transition leads; empty when none
        std::vector<SingleBackgroundData> _sceneDataList;

        bool IsNullNextScene() const { return nextSceneName.empty(); }
        void UpdateNewScene() {
            currentSceneName = nextSceneName;
            nextSceneName.clear();
        }
    };

    // ---- scene data ----
    platform::Ref<platform::Transform> _backgroundSceneRoot;
    SceneBackgroundData _sceneBackgroundData;
    Event<> _OnPrepareSceneChange;
    Event<> _OnSceneChange;
    SpriteEvent _OnBGSprite;  // never raised

    FishSceneProxy();

    // ---- queries ----
    // The first background named currentSceneName, or none.
    SingleBackgroundData* CurrentSceneBGData();
    // The boss type that fits a background; empty for a background outside the table.
    static std::string_view BossTypeOf(std::string_view sceneName);

    // ---- the scenario ----
    // Shows the table's first background (nothing for an empty name).
    void SetSceneDataInit(const std::string& sceneName);
    // Starts a transition to `sceneName`, `time` seconds into its timeline.
    void SceneChange(double time, const std::string& sceneName);
    void SceneChange(int32_t time, const std::string& sceneName) { SceneChange(static_cast<double>(time), sceneName); }
    // Swaps the background to the transition's target.
    void ChangeBackgroundScene();
    // "BossTime" of the current background's state machine: 2 for a boss there at the start, else 1.
    void SceneBossComing(bool isInit);
    // The boss check: a boss of a type that does not fit the current background sends the player out.
    void CheckSceneAndBoss(const FishData& fishData);
    void CheckCorrectScene(const std::string& sceneName);
    void ControlAllBackGroundMusic(bool enabled);

    // ---- received events (the dictionary is not read) ----
    void ReceivePrepareSceneChange(const platform::Json&) { _OnPrepareSceneChange.Invoke(); }
    void ReceiveSceneChange(const platform::Json&) { _OnSceneChange.Invoke(); }

#ifdef GLIX_TESTER_TOOLS
    // ---- developer tools ----
    void TestSceneChange() {
        SceneChange(0.0, "1");
    }
    void TestSceneChange2() {
        SceneChange(1.0, "1");
    }
    void TestSceneBossComing() {
        SceneBossComing(true);
    }
#endif

  private:
    SingleBackgroundData* FindBackground(std::string_view sceneName);
};
