#include "scenes/SampleMainGameScene.h"

#include <string>

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/PackagedResources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SampleSlotPresentation.h"
#include "scenes/SceneData.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace scenes {

namespace {

// The title's bundle ships inside the app; its catalog entry is "packaged", so it is read from the
// packaged folder as the scene is built.
constexpr std::string_view kSampleTitleBundlePath = "aa/bundles/SampleMainGame.bundle";
constexpr int kSampleViewsPerReel = 5;  // one above the window, three in it, one below
// The window's layout on the canvas: a column per reel, a row per visible symbol.
constexpr float kSampleRows = 3.0f;
constexpr float kSampleReelPitch = 150.0f;
constexpr float kSampleRowPitch = 140.0f;

std::shared_ptr<platform::AssetBundle> OpenSampleTitleBundle() {
    auto text = platform::PackagedResources::ReadText(kSampleTitleBundlePath);
    if (!text) {
        Debug::LogError("SampleMainGame: the title's bundle is missing");
        return {};
    }
    std::string error;
    auto bundle = platform::AssetBundle::Parse(*text, error);
    if (!bundle) Debug::LogError("SampleMainGame: the title's bundle: " + error);
    return bundle;
}

// One parameter asset of the title's bundle, as its JSON object; none when absent or not an object.
std::optional<platform::Json> ReadSampleTitleParameter(platform::AssetBundle& bundle, std::string_view name) {
    std::string error;
    auto asset = bundle.LoadAsset<platform::ParameterAsset>(name, error);
    if (!asset || !asset->data().is_object()) {
        Debug::LogError("SampleMainGame: parameter " + std::string(name) + " missing " + error);
        return std::nullopt;
    }
    return asset->data();
}

void BuildSampleMainGame(platform::Scene& scene) {
    (void)scene;
    RegisterReelStateBehaviour();
    SampleTitleAssets assets = LoadSampleTitleAssets();

    auto* engineObject = platform::SceneObject::Create("RandEngineProxy");
    auto* engine = engineObject->AddComponent<RandEngineProxy>();
    engine->_GameSlotType = SlotModule::SlotType::MainGame;
    engine->_SlotModule_SlotsMachineParameter = assets.machine;
    engine->_SymbolRankParameter = assets.symbolRanks;
    engine->_Parameter = assets.payTable;

    auto* payTable = platform::SceneObject::Create("PayTable")->AddComponent<PayTable>();
    if (assets.payTable) payTable->SlotModule_Bets(assets.payTable->Bets());

    platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);

    const uint32_t reels = assets.machine ? assets.machine->ReelCount() : 0;

    // The machine's frame: the window's rows, with the reels' spare symbols above and below clipped.
    platform::SceneObject* machineObject = canvas->CreateChild("SlotsMachine");
    platform::EnsureRectTransform(*machineObject)
        ->setSizeDelta({kSampleReelPitch * static_cast<float>(reels) + 20.0f, kSampleRowPitch * kSampleRows + 20.0f});
    machineObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 24, 64));
    machineObject->AddComponent<platform::RectMask2D>();
    auto* machine = machineObject->AddComponent<SlotsMachine>();
    machine->_SlotModule_SlotMachineParameter = assets.machine;
    machine->_SlotModule_SymbolRankParameter = assets.symbolRanks;
    // until the game state brings a window, the reels show a random one
    machine->_Awake.AddPersistentListener(machine, &SlotsMachine::SlotModule_RandomInitialize);

    for (uint32_t r = 0; r < reels; ++r) {
        platform::SceneObject* reelObject = machineObject->CreateChild("SlotModule_Reel" + std::to_string(r));
        platform::RectTransform* reelRect = platform::EnsureRectTransform(*reelObject);
        reelRect->setSizeDelta({kSampleReelPitch, kSampleRowPitch * kSampleRows});
        reelRect->setAnchoredPosition(
            {(static_cast<float>(r) - (static_cast<float>(reels) - 1.0f) / 2.0f) * kSampleReelPitch, 0.0f});
        auto* animator = reelObject->AddComponent<platform::Animator>();
        if (assets.reelController) animator->setRuntimeAnimatorController(assets.reelController);
        auto* reel = reelObject->AddComponent<SlotModule_Reel>();
        reel->_OrderIndex = static_cast<int32_t>(r);
        reel->_StopType = ReelStopType::CheckStopPos;
        for (int v = 0; v < kSampleViewsPerReel; ++v) {
            platform::SceneObject* view = reelObject->CreateChild("SlotModule_Symbol" + std::to_string(v));
            // views from the top: a spare one above the window, the window's rows, a spare one below
            platform::RectTransform* viewRect = platform::EnsureRectTransform(*view);
            viewRect->setSizeDelta({kSampleReelPitch - 10.0f, kSampleRowPitch - 10.0f});
            viewRect->setAnchoredPosition(
                {0.0f, (static_cast<float>(kSampleViewsPerReel - 1) / 2.0f - static_cast<float>(v)) * kSampleRowPitch});
            view->AddComponent<platform::Image>();
            auto* symbol = view->AddComponent<SlotModule_Symbol>();
            platform::SceneObject* over = view->CreateChild("Attachement");
            platform::EnsureRectTransform(*over)->setSizeDelta({kSampleReelPitch - 10.0f, kSampleRowPitch - 10.0f});
            over->AddComponent<platform::Image>();
            symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
        }
    }

    BuildSampleSlotPresentation(*canvas, *machine, assets.machine);
}

}  // namespace

SampleTitleAssets LoadSampleTitleAssets() {
    SampleTitleAssets assets;
    RegisterReelStateBehaviour();
    auto bundle = OpenSampleTitleBundle();
    if (!bundle) return assets;
    if (auto j = ReadSampleTitleParameter(*bundle, "SlotModule_SlotsMachineParameter"))
        assets.machine = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(
            SlotModule::SlotModule_SlotsMachineParameter::FromJson(*j));
    if (auto j = ReadSampleTitleParameter(*bundle, "SlotModule_SymbolRankParameter"))
        assets.symbolRanks = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>(
            SlotModule::SlotModule_SymbolRankParameter::FromJson(*j));
    if (auto j = ReadSampleTitleParameter(*bundle, "SlotModule_PayTableParameter"))
        assets.payTable = std::make_shared<SlotModule::SlotModule_PayTableParameter>(
            SlotModule::SlotModule_PayTableParameter::FromJson(*j));
    std::string error;
    auto controller = bundle->LoadAsset<platform::RuntimeAnimatorController>("ReelBasic", error);
    assets.reelController = std::dynamic_pointer_cast<platform::AnimatorController>(controller);
    if (!assets.reelController) Debug::LogError("SampleMainGame: ReelBasic: " + error);
    return assets;
}

void RegisterSampleMainGameScene() {
    RegisterReelStateBehaviour();
    platform::SceneRegistry::Register(std::string(kSampleMainGame), BuildSampleMainGame);
}

}  // namespace scenes
