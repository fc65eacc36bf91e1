#include "titles/choice_rows/ruziz/RuZizScene.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/choice_rows/ruziz/RuZizTemplates.h"
#include "titles/choice_rows/ruziz/RuZiz_ReSpinEffectPlayer.h"

namespace ruziz {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// The pay step of the entry the respin has just shown (or passed): the game state's result in play.
void RuZizPayCurrentEntry(PayTableProducer& pay) {
    if (GameProxy::IsExist()) pay.GenerateWindowPrizes(GameProxy::Instance()->SlotModule_Response());
}

void BuildRuZiz(platform::Scene& scene) {
    auto* respin = platform::SceneObject::Create("ReSpin")->AddComponent<RuZiz_ReSpinEffectPlayer>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kRuZiz;
    setup.bundleName = kRuZiz;
    setup.joinNextEntryToPay = [respin](CheckPrizeDataPlayer& check, PayTableProducer& pay) {
        check.PayTableProducer.AddPersistentListener(respin, &RuZiz_ReSpinEffectPlayer::Play);
        respin->_OnSkip.AddPersistentListener(&pay, RuZizPayCurrentEntry);
        respin->_OnStop.AddPersistentListener(&pay, RuZizPayCurrentEntry);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine) return;
    if (platform::SceneObject* pool = platform::SceneObject::Find("EffectPool")) AddRuZizTemplates(pool->transform());

    platform::SceneObject* layer = title.canvas->CreateChild("ReSpinEffects");
    platform::EnsureRectTransform(*layer);
    respin->_FadeinEffectName = kRuZizFadein;
    respin->_FadeinEffectRoot = layer;
    respin->_ReReelEffectName = {kRuZizReReel0, kRuZizReReel1};
    respin->_ReReelEffectRoot = layer;
    respin->_ReReelFrameEffectName = kRuZizReReelFrame;
    respin->_ReReelFrameEffectRoot = layer;
    respin->_SingleSymbolFrameEffectName = kRuZizSymbolFrame;
    respin->_SingleSymbolFrameEffectRoot = layer;
    respin->SymbolType = SlotModule::SlotModule_SymbolRank::WildAll;
    respin->ReelKeepSpeed = 1.0f;
    respin->FirstStopTime = 0.8f;
    respin->FirstStopTimeDiff = 0.4f;
    respin->SecStopTime = 0.3f;
    respin->ThirdStopTime = 0.3f;
    respin->StopReelTime = 0.3f;
    // the respin reels come to rest on the respun entry's window, which the machine shows once they stop
    respin->_BeforeReSpinReelsStart.AddPersistentListener(respin, [](RuZiz_ReSpinEffectPlayer&, const Response& r) {
        const auto* entry = r ? r->GetCurSCRIPT_DATA_ST() : nullptr;
        if (!entry) return;
        if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol))
            r->WindowSymbolAndAttachementRanks = std::move(*ranks);
    });
    respin->_WindowSymbolChange.AddPersistentListener(title.machine, [](SlotsMachine& m, const Response& r) {
        if (r && !r->WindowSymbolAndAttachementRanks.empty())
            m.SlotModule_Initialize(r->WindowSymbolAndAttachementRanks);
    });
}

}  // namespace

void RegisterRuZizScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kRuZiz, BuildRuZiz);
}

}  // namespace ruziz
