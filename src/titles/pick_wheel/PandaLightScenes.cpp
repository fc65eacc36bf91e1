#include "titles/pick_wheel/PandaLightScenes.h"

#include <string>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_LaserPos.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_MonoSingletonDataset.h"
#include "titles/pick_wheel/Rivad/PandaReelListen.h"
#include "titles/pick_wheel/Rivad/RivadBigReel.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

constexpr float kPandaLightCellPitch = 150.0f;     // a cell's width
constexpr float kPandaLightRowPitch = 140.0f;      // a cell's height
constexpr float kPandaLightBackSeconds = 1.5f;     // the free game's end stays this long
constexpr int32_t kPandaLightFreeGameFeature = 1;  // the feature id of a free game
constexpr int32_t kPandaLightLights = 5;
// the big reel's pictures, by all-same picture index (symbols 0, 2 … 11, 13)
const char* const kPandaLightBigPictures[10] = {"Bamboo", "Lotus", "Lantern", "Drum",  "Fan",
                                                "Coin",   "Ace",   "King",    "Queen", "Panda"};

platform::SceneObject* PandaLightRoot(platform::Scene& scene, const std::string& name) {
    for (platform::SceneObject* root : scene.GetRootGameObjects())
        if (root && root->name() == name) return root;
    return nullptr;
}

platform::Transform* PandaLightHolder(platform::SceneObject& canvas, const char* name, platform::Vector2 at = {}) {
    platform::SceneObject* o = canvas.CreateChild(name);
    platform::EnsureRectTransform(*o)->setAnchoredPosition(at);
    return o->transform();
}

std::shared_ptr<platform::AnimatorController> PandaLightController(platform::AssetBundle* bundle, const char* name) {
    if (!bundle) return nullptr;
    std::string error;
    auto controller = std::dynamic_pointer_cast<platform::AnimatorController>(
        bundle->LoadAsset<platform::RuntimeAnimatorController>(name, error));
    if (!controller) Debug::LogError(std::string("PandaLightScenes: ") + name + ": " + error);
    return controller;
}

// ---- Rivad ----

// The fifteen reels at their cells: reel k in column k / 3, row k % 3.
void RivadLayOutCells(SlotTitleScene& title) {
    auto* frame = platform::EnsureRectTransform(*title.machine->sceneObject());
    frame->setSizeDelta(
        {kPandaLightCellPitch * Rivad::kRivadColumns + 20.0f, kPandaLightRowPitch * Rivad::kRivadRows + 20.0f});
    for (const auto& reel : title.machine->SlotModule_Reels) {
        if (!reel) continue;
        const int32_t k = reel->_OrderIndex;
        auto* rect = platform::EnsureRectTransform(*reel->sceneObject());
        rect->setSizeDelta({kPandaLightCellPitch, kPandaLightRowPitch});
        rect->setAnchoredPosition({(static_cast<float>(k / Rivad::kRivadRows) - 2.0f) * kPandaLightCellPitch,
                                   (1.0f - static_cast<float>(k % Rivad::kRivadRows)) * kPandaLightRowPitch});
    }
    if (auto* exit = title.canvas->transform()->Find(kSlotTitleExitButton))
        platform::EnsureRectTransform(*exit->sceneObject())
            ->setAnchoredPosition({-kPandaLightCellPitch * 2.5f, kPandaLightRowPitch * 1.5f + 60.0f});
}

void RivadBigReelTemplate(platform::SceneObject& pool, std::shared_ptr<platform::AnimatorController> controller) {
    AddPoolTemplate(pool.transform(), "BigReelFrame", [controller](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({kPandaLightCellPitch * 5, kPandaLightRowPitch * 3});
        root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Rivad_BigReelFrame", 750, 420));
        auto* animator = root.AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        root.AddComponent<AnimationEffect>();
        auto* big = root.AddComponent<Rivad::BigReel>();
        big->_stopTime = 4.0f;
        for (const char* name : kPandaLightBigPictures)
            big->_images.push_back(platform::Sprite::Create(std::string("Symbol_Rivad_Big_") + name, 420, 420));
        // seven slots of the strip; slot 5 is the window's middle, 4 and 6 above and below it
        for (int s = 0; s < 7; ++s) {
            platform::SceneObject* slot = root.CreateChild("BigReelSlot" + std::to_string(s));
            platform::EnsureRectTransform(*slot)->setSizeDelta({300, 130});
            platform::EnsureRectTransform(*slot)->setAnchoredPosition({0.0f, (5.0f - static_cast<float>(s)) * 140.0f});
            big->_sprite.push_back(slot->AddComponent<platform::Image>());
        }
    });
}

void BuildRivad(platform::Scene& scene) {
    Rivad::GiveRowSamePlayer* rowSame = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kRivadScene;
    setup.bundleName = kRivadScene;
    Rivad::PandaReelListen* listen = nullptr;
    // the stop sequence of the cells, with suspense on the scatter cells
    setup.joinListen = [&listen](SpinPlayer& spin) {
        listen = spin.sceneObject()->AddComponent<Rivad::PandaReelListen>();
        listen->_SpinPlayer = &spin;
        spin._OnListen.AddPersistentListener(listen, &Rivad::PandaReelListen::Play);
    };
    // the spin's N-of-a-kind result is paid as one sum: its lines fold into the kind's prize
    setup.joinPayToLines = [](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        auto* kind = producer.sceneObject()->AddComponent<Rivad::KindOfkindScore>();
        producer._SlotModule_OnResponse.AddPersistentListener(kind, &Rivad::KindOfkindScore::Play);
        kind->_SlotModule_OnResponse.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !title.spin || !listen) return;
    RivadLayOutCells(title);
    SpinPlayer* spin = title.spin;
    spin->_StopSpinDuration = 0.12f;

    listen->_ListenSymbolRankList = {{SlotModule::SlotModule_SymbolRank::ScatterA, 3, 2, 1, 15, true}};
    listen->ReelMulti = 2.0f;
    listen->_ListenDuration = 0.8f;
    auto* stopReel = spin->sceneObject()->AddComponent<Rivad::PandaStopReel>();
    stopReel->_Scheme = SlotModule::Scheme::Symbol_Row;

    // the panda beside the window
    platform::SceneObject* panda = title.canvas->CreateChild("Panda");
    platform::EnsureRectTransform(*panda)->setSizeDelta({150, 200});
    platform::EnsureRectTransform(*panda)->setAnchoredPosition({kPandaLightCellPitch * 2.5f + 95.0f, -60.0f});
    panda->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Rivad_Panda", 150, 200));

    // the row-same and all-same presentation, in the spin before its stop sequence
    platform::SceneObject* features = title.canvas->CreateChild("GiveRowSamePlayer");
    platform::EnsureRectTransform(*features);
    rowSame = features->AddComponent<Rivad::GiveRowSamePlayer>();
    rowSame->DelayPlay = 0.6f;
    rowSame->_PandaRoot = panda->transform();
    rowSame->_HightEffectRoot = PandaLightHolder(*title.canvas, "RivadHighEffects");
    rowSame->_EffectRoot = PandaLightHolder(*title.canvas, "RivadBigReelRoot");
    rowSame->_BigReelRoot = rowSame->_EffectRoot;
    spin->WaitSpecialEffect = true;
    spin->_OnPlaySpecialEffect.AddPersistentListener(rowSame, &Rivad::GiveRowSamePlayer::Play);
    auto release = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
    rowSame->_OnStop.AddPersistentListener(spin, release);
    rowSame->_OnPass.AddPersistentListener(spin, release);
    rowSame->_OnOutFrame.AddPersistentListener(listen,
                                               [](Rivad::PandaReelListen& l, int32_t i) { l._StopReelSpin.Invoke(i); });
    // the big reel lays out its strip as it starts, and goes when its time is over
    platform::Ref<platform::Transform> bigRoot = rowSame->_EffectRoot;
    rowSame->_OnBigReelStart.AddPersistentListener(rowSame, [bigRoot](Rivad::GiveRowSamePlayer&) {
        if (!bigRoot) return;
        if (auto* big = bigRoot->sceneObject()->GetComponentInChildren<Rivad::BigReel>()) big->Begin();
    });
    rowSame->_OnBigReelEnd.AddPersistentListener(rowSame, &Rivad::GiveRowSamePlayer::StopBigReel);

    if (platform::SceneObject* pool = PandaLightRoot(scene, "EffectPool")) {
        AddPassingEffectTemplate(pool->transform(), "PnadaAllKindEffect", title.assets.hitEffect, {200, 200});
        RivadBigReelTemplate(*pool, PandaLightController(title.bundle.get(), "RivadBigReel"));
    }
}

// ---- DidoVuRir ----

// The row of lights with their broken forms and rings, above the window.
DidoVuRir_MonoSingletonDataset* DidoVuRirLights(SlotTitleScene& title, bool freeGame) {
    platform::SceneObject* row = title.canvas->CreateChild("DidoVuRirLights");
    platform::EnsureRectTransform(*row)->setAnchoredPosition({0.0f, kPandaLightRowPitch * 1.5f + 40.0f});
    platform::SceneObject* holder = platform::SceneObject::Create("DidoVuRir_MonoSingletonDataset");
    holder->SetActive(false);
    auto* data = holder->AddComponent<DidoVuRir_MonoSingletonDataset>();
    data->_PayTableParameter = title.assets.payTable;
    data->_FinalBreakIndex = kPandaLightLights - 1;
    auto lightController = title.assets.hitEffect;
    for (int i = 0; i < kPandaLightLights; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * 90.0f;
        auto part = [&](const std::string& name, bool shown) {
            platform::SceneObject* o = row->CreateChild(name);
            platform::EnsureRectTransform(*o)->setSizeDelta({70, 50});
            platform::EnsureRectTransform(*o)->setAnchoredPosition({x, 0.0f});
            o->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DidoVuRir_" + name, 70, 50));
            o->SetActive(shown);
            return o;
        };
        data->LightBreakList.push_back(part("LightBreak" + std::to_string(i), false));
        platform::SceneObject* light = part("Light" + std::to_string(i), false);
        light->AddComponent<platform::Animator>();
        data->LightList.push_back(light);
        if (freeGame) data->LightCircle.push_back(part("LightCircle" + std::to_string(i), false));
    }
    (void)lightController;
    holder->SetActive(true);
    return data;
}

bool DidoVuRirWinsFreeGames(const SlotModule::SlotModule_SlotsResponse& r, int32_t& times) {
    times = 0;
    for (const auto& f : r.FeatureGameResult)
        if (f.FeatureID == kPandaLightFreeGameFeature) times += f.PlayTimes;
    return times > 0;
}

platform::Routine DidoVuRirBackToMainGame() {
    co_await platform::WaitForSeconds{kPandaLightBackSeconds};
    platform::SceneManager::LoadScene(kDidoVuRirScene);
}

// The scene's start: the lights of the stored record, then (on the server) those of the last roll.
class DidoVuRirStart : public platform::Component {
  public:
    bool freeGame = false;

  protected:
    void Start() override {
        if (!DidoVuRir_MonoSingletonDataset::IsExist()) return;
        auto* data = DidoVuRir_MonoSingletonDataset::Instance();
        // a change of bet (room or sub-bet) shows the lights of the new bet
        if (PlayerProxy::IsExist()) {
            platform::Ref<DidoVuRir_MonoSingletonDataset> ref = data;
            auto changed = [ref](int32_t) {
                if (!ref) return;
                ref->_CurrentBet = -1;
                ref->CurrentBet(ref->CurrentBet());
            };
            PlayerProxy::Instance()->_OnBetLevel.AddListener(data, changed);
            PlayerProxy::Instance()->_OnChildBetLevel.AddListener(data, changed);
        }
        data->DllLoadData();
        if (!freeGame) return;
        const std::string game = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(game)) data->ServerLoadData(*lastRoll);
        if (GameProxy::IsExist() && data->FgOutTimes() > 0) {
            GameProxy::Instance()->FreeGameCurrentCount(data->FgOutTimes());
            if (GameProxy::Instance()->FreeGameTotalCount() < data->FgOutTimes())
                GameProxy::Instance()->FreeGameTotalCount(data->FgOutTimes());
        }
        data->InitSetCurrentCount();
    }
};

void BuildDidoVuRir(platform::Scene& scene, SlotModule::SlotType type) {
    const bool freeGame = type != SlotModule::SlotType::MainGame;
    DidoVuRir_SetLightStatePlayer* lightStep = nullptr;
    DidoVuRir_LaserPos* laser = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = freeGame ? kDidoVuRirFreeGameScene : kDidoVuRirScene;
    setup.bundleName = kDidoVuRirScene;
    setup.slotType = type;
    // the lights (and in free games the laser) play between the reels' stop and the pay
    setup.joinSpinToPay = [&lightStep, &laser, freeGame](SpinPlayer& spin, PayTableProducer& pay) {
        platform::SceneObject* steps = platform::SceneObject::Create("DidoVuRirSteps");
        lightStep = steps->AddComponent<DidoVuRir_SetLightStatePlayer>();
        lightStep->SetLightWaitForSec = 0.3f;
        spin._OnStop.AddPersistentListener(lightStep, &DidoVuRir_SetLightStatePlayer::Play);
        spin._OnPass.AddPersistentListener(lightStep, &DidoVuRir_SetLightStatePlayer::Play);
        if (freeGame) {
            laser = steps->AddComponent<DidoVuRir_LaserPos>();
            lightStep->_OnStop.AddPersistentListener(laser, &DidoVuRir_LaserPos::Play);
            lightStep->_OnPass.AddPersistentListener(laser, &DidoVuRir_LaserPos::Play);
            laser->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
            laser->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        } else {
            lightStep->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
            lightStep->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        }
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !lightStep) return;
    DidoVuRir_MonoSingletonDataset* data = DidoVuRirLights(title, freeGame);
    data->sceneObject()->AddComponent<DidoVuRirStart>()->freeGame = freeGame;

    // the step shows the spin's light states; the lights are updated at once
    lightStep->_OnPlay.AddPersistentListener(data, [](DidoVuRir_MonoSingletonDataset& d, const Response& r) {
        d.SpDataInit(r);
        d.SetLightState();
    });
    platform::Ref<DidoVuRir_SetLightStatePlayer> stepRef = lightStep;
    auto lit = [stepRef](DidoVuRir_MonoSingletonDataset&) {
        if (stepRef) stepRef->EffectStop(true);
    };
    data->_SetLightStateStop.AddPersistentListener(data, lit);
    // a spin without light states shows none and raises no stop: the step goes on all the same
    lightStep->_OnPlay.AddPersistentListener(
        lightStep, [](DidoVuRir_SetLightStatePlayer& s, const Response&) { s.EffectStop(true); });

    if (freeGame) {
        // each free spin asks the game server and takes no bet
        title.machine->_FreeSpin = true;
        if (title.backend) title.backend->InFreeGameCallAPI = true;
        title.machine->_SlotModule_OnSpin.AddPersistentListener(
            title.game, [](GameProxy& g, const Response& r) { g.SlotModule_FreeGameResponse(r); });
        // the laser crosses on the caught cell: lasers of the cell's row and column, then its marker
        platform::SceneObject* lasers = title.canvas->CreateChild("DidoVuRirLaser");
        platform::EnsureRectTransform(*lasers);
        for (int r = 0; r < 3; ++r)
            laser->_HorizontalLaserEffectRoot.push_back(
                PandaLightHolder(*lasers, ("LaserRow" + std::to_string(r)).c_str(),
                                 {0.0f, (1.0f - static_cast<float>(r)) * kPandaLightRowPitch}));
        for (int c = 0; c < 5; ++c)
            laser->_VerticalLaserEffectRoot.push_back(PandaLightHolder(
                *lasers, ("LaserColumn" + std::to_string(c)).c_str(), {(static_cast<float>(c) - 2.0f) * 170.0f, 0.0f}));
        for (int p = 0; p < 15; ++p)
            laser->_RecEffectRoot.push_back(
                PandaLightHolder(*lasers, ("LaserCell" + std::to_string(p)).c_str(),
                                 {(static_cast<float>(p % 5) - 2.0f) * 170.0f,
                                  (1.0f - static_cast<float>(p / 5)) * kPandaLightRowPitch}));
        laser->HorizontalLaserEffectName = "DidoVuRirLaserH";
        laser->VerticalLaserEffectName = "DidoVuRirLaserV";
        laser->RecEffectName = "DidoVuRirRec";
        laser->_OnRecStart.AddPersistentListener(laser, &DidoVuRir_LaserPos::SetRecIndexInvoke);
        laser->_OnStop.AddPersistentListener(laser, [](DidoVuRir_LaserPos& l, const Response&) {
            l.DespownLaserEffect();
            l.DespownRecEffect();
        });
        if (platform::SceneObject* pool = PandaLightRoot(scene, "EffectPool")) {
            AddPassingEffectTemplate(pool->transform(), "DidoVuRirLaserH", title.assets.hitEffect, {850, 24});
            AddPassingEffectTemplate(pool->transform(), "DidoVuRirLaserV", title.assets.hitEffect, {24, 420});
            AddPassingEffectTemplate(pool->transform(), "DidoVuRirRec", title.assets.hitEffect, {160, 130});
        }
        // the count after each spin; the free games used up lead back to the main game
        if (title.chainEnd)
            title.chainEnd->OnResponse.AddPersistentListener(data,
                                                             [](DidoVuRir_MonoSingletonDataset& d, const Response&) {
                                                                 d.SetCurrentCount();
                                                                 if (d.FgOutTimes() == 0)
                                                                     d.StartCoroutine(DidoVuRirBackToMainGame());
                                                             });
        return;
    }
    // a spin that wins free games goes on in the free-game scene
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(title.machine, [](SlotsMachine&, const Response& r) {
            int32_t times = 0;
            if (!r || !DidoVuRirWinsFreeGames(*r, times)) return;
            if (GameProxy::IsExist()) {
                GameProxy::Instance()->FreeGameTotalCount(times);
                GameProxy::Instance()->FreeGameCurrentCount(times);
            }
            platform::SceneManager::LoadScene(kDidoVuRirFreeGameScene);
        });
    // the last roll: its lights, and a free game still running resumes there
    title.reconnect->_LastRollEvent.AddPersistentListener(title.machine, [](SlotsMachine& m,
                                                                            const platform::Json& lastRoll) {
        if (DidoVuRir_MonoSingletonDataset::IsExist())
            DidoVuRir_MonoSingletonDataset::Instance()->ServerLoadData(lastRoll);
        auto left = lastRoll.is_object() ? lastRoll.find("fgRemainder") : lastRoll.end();
        if (!lastRoll.is_object() || left == lastRoll.end() || !left->is_number_integer() || left->get<int64_t>() <= 0)
            return;
        ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
        platform::SceneManager::LoadScene(kDidoVuRirFreeGameScene);
    });
}

}  // namespace

void RegisterPandaLightScenes() {
    RegisterSlotTitleSceneSupport();
    Rivad::RegisterRivadBigReelBehaviours();
    platform::SceneRegistry::Register(kRivadScene, BuildRivad);
    platform::SceneRegistry::Register(kDidoVuRirScene,
                                      [](platform::Scene& s) { BuildDidoVuRir(s, SlotModule::SlotType::MainGame); });
    platform::SceneRegistry::Register(kDidoVuRirFreeGameScene,
                                      [](platform::Scene& s) { BuildDidoVuRir(s, SlotModule::SlotType::FreeGame); });
}

}  // namespace scenes
