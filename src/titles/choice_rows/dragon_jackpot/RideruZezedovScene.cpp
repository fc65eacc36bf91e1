#include "titles/choice_rows/dragon_jackpot/RideruZezedovScene.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/choice_rows/dragon_jackpot/ChangeWildPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotChangePlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotLogoPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotTemplates.h"
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"
#include "titles/choice_rows/dragon_jackpot/ScatterLaunchPlayer.h"

namespace dragon_jackpot {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// The title's scheme values: the server marks a fire-ball cell of a spinning reel with exactly
// StartRoll | Wild_Rand, a dragon-change cell with exactly StartRoll | Symbol_Change, and the dragon
// jackpot's logo cells with All_Same among other flags.
constexpr SlotModule::Scheme kRideruFireBallCell = static_cast<SlotModule::Scheme>(64 | 4);
constexpr SlotModule::Scheme kRideruDragonCell = static_cast<SlotModule::Scheme>(64 | 32);
constexpr SlotModule::Scheme kRideruLogoCell = SlotModule::Scheme::All_Same;

platform::SceneObject* RideruLayer(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                                   platform::Vector2 size) {
    platform::SceneObject* o = parent.CreateChild(name);
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setAnchoredPosition(at);
    rect->setSizeDelta(size);
    return o;
}

platform::SceneObject* RideruFrame(platform::SceneObject& parent, const std::string& name, float grow,
                                   platform::Color c) {
    platform::SceneObject* o = RideruLayer(parent, name, {0.0f, 0.0f}, {790.0f + grow, 460.0f + grow});
    o->AddComponent<platform::Image>()->setColor(c);
    o->SetActive(false);
    return o;
}

void BuildRideruZezedov(platform::Scene& scene) {
    // the title's players, made first so that the spin chain can be joined to them
    auto* wild = platform::SceneObject::Create("ChangeWildPlayer")->AddComponent<ChangeWildPlayer>();
    auto* change =
        platform::SceneObject::Create("DragonJackpotChangePlayer")->AddComponent<DragonJackpotChangePlayer>();
    auto* logo = platform::SceneObject::Create("DragonJackpotLogoPlayer")->AddComponent<DragonJackpotLogoPlayer>();

    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kRideruZezedov;
    setup.bundleName = kRideruZezedov;
    setup.joinSpinToPay = [wild, change, logo](SpinPlayer& spin, PayTableProducer& pay) {
        // the title's players read the cells' flags of the entry shown, which the pay step fills only later
        auto play = [](ChangeWildPlayer& w, const Response& r) {
            if (r) r->UpdateScheme();
            w.Play(r);
        };
        spin._OnStop.AddPersistentListener(wild, play);
        spin._OnPass.AddPersistentListener(wild, play);
        wild->_OnStop.AddPersistentListener(change, &DragonJackpotChangePlayer::Play);
        wild->_OnPass.AddPersistentListener(change, &DragonJackpotChangePlayer::Play);
        change->_OnStop.AddPersistentListener(logo, &DragonJackpotLogoPlayer::Play);
        change->_OnPass.AddPersistentListener(logo, &DragonJackpotLogoPlayer::Play);
        logo->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        logo->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine) return;
    platform::SceneObject& canvas = *title.canvas;
    if (platform::SceneObject* pool = platform::SceneObject::Find("EffectPool"))
        AddDragonJackpotTemplates(pool->transform());

    // the fire frame around the reels, drawn behind them, with the point the scatter balls fly to
    platform::SceneObject* frameObject = RideruLayer(canvas, "FireFrame", {0.0f, 0.0f}, {800.0f, 480.0f});
    frameObject->transform()->SetAsFirstSibling();
    auto* frame = frameObject->AddComponent<FireFrame>();
    frame->IsGetServerValue = true;  // the server sends the frame's level with every spin
    frame->_FireCount = {3, 6, 9};
    frame->FrameA = RideruFrame(*frameObject, "FrameA", 20.0f, platform::Color::FromBytes(255, 120, 0, 90));
    frame->FrameB = RideruFrame(*frameObject, "FrameB", 40.0f, platform::Color::FromBytes(255, 70, 0, 110));
    frame->FrameC = RideruFrame(*frameObject, "FrameC", 60.0f, platform::Color::FromBytes(255, 20, 0, 130));
    platform::SceneObject* firePos = RideruLayer(*frameObject, "FirePos", {0.0f, 250.0f}, {10.0f, 10.0f});
    title.backend->_APIResultBackend.AddPersistentListener(frame, &FireFrame::SpinDataSetFireFrame);

    platform::SceneObject* effects = RideruLayer(canvas, "DragonJackpotEffects", {0.0f, 0.0f}, {800.0f, 480.0f});
    platform::SceneObject* explosions = RideruLayer(canvas, "FireFrameEffects", {0.0f, 0.0f}, {800.0f, 480.0f});
    platform::SceneObject* spawn = RideruLayer(*effects, "FireBallSpawn", {0.0f, 330.0f}, {10.0f, 10.0f});

    // the landing points: the window's symbol views, cell = reel × rows + row
    std::vector<SlotModule_Reel*> reels = title.machine->GetComponentsInChildren<SlotModule_Reel>(true);
    const int rows = title.assets.machine ? static_cast<int>(title.assets.machine->ReelSymbolCount()) : 3;
    for (SlotModule_Reel* reel : reels)
        for (int row = 0; row < rows; ++row) {
            platform::Transform* view = reel->transform()->Find("SlotModule_Symbol" + std::to_string(row + 1));
            wild->_ChangeWildPos.emplace_back(view);
        }
    wild->_EffectRoot = effects->transform();
    wild->_SpawnPos = spawn;
    wild->_Speed = 36.0f;
    wild->_Launchtime = 0.25f;
    wild->_WaitTime = 0.4f;
    wild->_Scheme = kRideruFireBallCell;
    wild->_FireBall = kDJPFireBall;
    wild->FireFrame = frame;
    wild->DragonJackpotChangePlayer = change;
    // a new spin takes the last wild change's effects away
    title.machine->_SlotModule_OnSpin.AddPersistentListener(wild,
                                                            [](ChangeWildPlayer& w, const Response&) { w.Clear(); });

    change->_EffectRoot = effects->transform();
    change->_Scheme = kRideruDragonCell;
    change->DragonJackpotChange = kDJPChange;

    logo->_EffectRoot = effects->transform();
    logo->_Scheme = kRideruLogoCell;
    logo->DragonJackpotLogo = kDJPLogo;
    logo->SpinPlayer = title.spin;
    title.machine->_SlotModule_OnSpin.AddPersistentListener(logo, &DragonJackpotLogoPlayer::CheckDragonJackpot);

    // each reel as it comes to rest shows its scatters' tips and launches their fire balls
    auto* launch = platform::SceneObject::Create("ScatterLaunchPlayer")->AddComponent<ScatterLaunchPlayer>();
    launch->_EffectRoot = effects->transform();
    launch->_EffectRoot2 = explosions->transform();
    launch->_FirePos = firePos;
    launch->_Speed = 40.0f;
    launch->_Tip = kDJPTip;
    launch->_FireBall = kDJPScatterFireBall;
    for (SlotModule_Reel* reel : reels) {
        launch->_reels.emplace_back(reel);
        reel->_OnSpinStop.AddPersistentListener(launch, &ScatterLaunchPlayer::PlayReel, reel->_OrderIndex);
    }

    // the game entry's last roll brings the frame's level back
    title.reconnect->_LastRollEvent.AddPersistentListener(frame, &FireFrame::ReconnectSetFireFrame);
}

}  // namespace

void RegisterRideruZezedovScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kRideruZezedov, BuildRideruZezedov);
}

}  // namespace dragon_jackpot
