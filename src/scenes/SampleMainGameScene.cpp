#include "scenes/SampleMainGameScene.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"

namespace scenes {

namespace {

void BuildSampleMainGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kSampleMainGame;
    setup.bundleName = kSampleMainGame;
    BuildSlotTitleScene(scene, setup);
}

}  // namespace

SlotTitleAssets LoadSampleTitleAssets() {
    auto bundle = OpenSlotTitleBundle(kSampleMainGame);
    return LoadSlotTitleAssets(bundle.get(), kSampleMainGame);
}

void RegisterSampleMainGameScene() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kSampleMainGame), BuildSampleMainGame);
}

}  // namespace scenes
