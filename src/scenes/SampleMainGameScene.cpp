#include "scenes/SampleMainGameScene.h"

#include <string>

#include "content/ShortCuter.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ButtonLabel.h"

namespace scenes {

namespace {

void BuildSampleMainGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kSampleMainGame;
    setup.bundleName = kSampleMainGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas) return;
    // "Canvas/ExitButton": back to the lobby
    platform::SceneObject* exit = title.canvas->CreateChild("ExitButton");
    platform::EnsureRectTransform(*exit)->setSizeDelta({160, 64});
    platform::EnsureRectTransform(*exit)->setAnchoredPosition({-540, 300});
    auto* button = exit->AddComponent<platform::Button>();
    button->setTargetGraphic(exit->AddComponent<platform::Image>());
    BuildButtonLabel(*exit, "Lobby");
    button->onClick().AddListener([] {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("lobby");
    });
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
