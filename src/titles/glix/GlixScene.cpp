#include "titles/glix/GlixScene.h"

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/score/ScorePlayer.h"
#include "titles/glix/GlixPayResults.h"

namespace glix {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
constexpr int kGlixSceneLines = 25;
constexpr const char* kGlixShootLeft = "Glix_ShootLeft";
constexpr const char* kGlixShootRight = "Glix_ShootRight";

std::shared_ptr<platform::AudioClip> GlixSceneClip(const std::string& name, float seconds) {
    return std::make_shared<platform::AudioClip>(name, seconds, 44100, 1);
}

void BuildGlixSlot(platform::Scene& scene) {
    platform::SceneObject* players = platform::SceneObject::Create("GlixPlayers");
    auto* fold = players->AddComponent<SlotModule::GlixCheckAllWordOrMix>();
    auto* kind = players->AddComponent<SlotModule::GlixKindOfKindChangeResponse>();
    auto* special = players->AddComponent<GlixPayResultSpecialPlayer>();
    auto* lines = players->AddComponent<GlixPayResultPlayer>();
    auto last = std::make_shared<Response>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kGlixSlot);
    setup.bundleName = std::string(kGlixSlot);
    // the pay result: all-word fold, the presented rank, then the line groups
    setup.joinPayToLines = [fold, kind, special, lines, last](PayTableProducer& producer,
                                                              SlotModule::LinePayResultsPlayer&) {
        producer._SlotModule_OnResponse.AddPersistentListener(
            fold, [last](SlotModule::GlixCheckAllWordOrMix& f, const Response& r) {
                *last = r;
                f.Play(r);
            });
        fold->_OnStop.AddPersistentListener(kind, &SlotModule::GlixKindOfKindChangeResponse::Play);
        kind->_OnStop.AddPersistentListener(lines, &GlixPayResultPlayer::Play);
        // an all-word or all-mix spin presents its rank, then its remaining lines (none after a fold)
        kind->_OnRank.AddPersistentListener(special, &GlixPayResultSpecialPlayer::Play);
        special->_OnStop.AddPersistentListener(lines, [last](GlixPayResultPlayer& l) {
            if (!*last) return;
            const int32_t k = (*last)->KindOfKindResult.KindID;
            if (SlotModule::GlixIsAllWord(k) || SlotModule::GlixIsAllMix(k)) l.Play(*last);
        });
    };
    setup.joinLinesToCheck = [lines](SlotModule::LinePayResultsPlayer&, CheckPrizeDataPlayer& check) {
        using Check = void (CheckPrizeDataPlayer::*)(Response);
        lines->_OnStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        lines->_OnPass.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas) return;

    // the pay-line views, one per pay line, hidden until a group shows them
    platform::SceneObject* lineRoot = title.canvas->CreateChild("GlixLines");
    platform::EnsureRectTransform(*lineRoot);
    for (int i = 0; i < kGlixSceneLines; ++i) {
        platform::SceneObject* line = lineRoot->CreateChild("Line" + std::to_string(i));
        platform::EnsureRectTransform(*line)->setSizeDelta({750, 6});
        line->SetActive(false);
        lines->_lineRenderers.push_back(line);
    }
    if (platform::Transform* win = title.canvas->transform()->Find("ControlPanel/Win"))
        lines->chipPoolFrame(win->sceneObject());
    lines->_groupShowTime = 1.0f;
    // the win and skip effects play faster than the hit effects elsewhere
    lines->_speed = 1.5f;

    // the presented rank's sound, beside the window
    auto* source = title.canvas->CreateChild("GlixAudio")->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    special->_audioSource = source;
    // the shots come in at the window's edges, over its outer reels: beside it stand the side buttons
    for (auto [side, x] : {std::pair{"GlixShotsLeft", -295.0f}, std::pair{"GlixShotsRight", 295.0f}}) {
        platform::SceneObject* root = title.canvas->CreateChild(side);
        platform::EnsureRectTransform(*root)->setAnchoredPosition({x, 0});
        (x < 0 ? special->_leftRoot : special->_rightRoot) = root->transform();
    }
    special->_shootSounds.push_back(
        {SlotModule::SlotModule_SymbolRank::WildAll, GlixSceneClip("Glix_Shoot_Wild", 0.6f)});
    // the presented rank's shots from either side of the window: one pooled effect a side, played by the
    // title's hit-effect animation, for every symbol of the machine
    if (platform::SceneObject* pool = platform::SceneObject::Find("EffectPool")) {
        for (const char* side : {kGlixShootLeft, kGlixShootRight})
            scenes::AddPassingEffectTemplate(pool->transform(), side, title.assets.hitEffect, {160, 160});
        if (title.assets.machine)
            for (const auto& symbol : title.assets.machine->SymbolIdentities()) {
                special->_leftEffects.push_back({symbol.Rank(), kGlixShootLeft});
                special->_rightEffects.push_back({symbol.Rank(), kGlixShootRight});
            }
    }
    kind->_AllWord = GlixSceneClip("Glix_AllWord", 1.2f);
    kind->_AllMix = GlixSceneClip("Glix_AllMix", 1.2f);

    // the score's sounds: the all-word call, or the big-win call of the reached multiple
    auto* score = players->AddComponent<SlotModule::GlixScoreAudioPlayer>();
    score->_allWord = GlixSceneClip("Glix_AllWordScore", 1.0f);
    score->_allWordSource = source;
    for (auto [name, times] : {std::pair{"Big", 10}, std::pair{"Mega", 25}, std::pair{"Super", 50}}) {
        SlotModule::Glix_BigWinEvent entry;
        entry.Name = name;
        entry.Times = times;
        auto clip = GlixSceneClip(std::string("Glix_") + name + "Win", 1.5f);
        entry.Event->AddPersistentListener(source, [clip](platform::AudioSource& s, double) { s.PlayOneShot(clip); });
        score->_BigWin.push_back(entry);
    }
    if (title.score)
        title.score->HighScoreAutoEvent.AddPersistentListener(score, &SlotModule::GlixScoreAudioPlayer::Play);
}

}  // namespace

void RegisterGlixScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kGlixSlot), BuildGlixSlot);
}

}  // namespace glix
