/*
 * Builds the scenes of a family of slot titles and registers each builder under its scene name, so
 * that loading the name runs the builder. A builder fills a SlotTitleSceneSetup with join
 * callbacks, which place the title's own players between the stages of a spin (listen, stop, pay
 * table, lines), and hands it to BuildSlotTitleScene. What needs the canvas, such as audio sources
 * and effect roots, is attached after that call returns. From then on control runs through events:
 * each player's stop or pass event starts the next one, with the spin's response usually passed
 * along. Results that win a feature leave through the chain's end into a bonus or free-game scene,
 * and WildReelFeatureEnd brings the player back with the feature counts cleared. Several chains
 * rely on listeners running in the order they were added, so keep that order when you edit.
 */
#include "titles/lamp_ring/WildReelScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleBonusScenes.h"
#include "scenes/SceneData.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/bonus/WheelGame.h"
#include "slot/flow/features/WildReelPlayers.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/lamp_ring/WildReelColumns.h"
#include "titles/lamp_ring/WildReelSounds.h"
#include "titles/lamp_ring/duduv/DuduvGiveReel.h"
#include "titles/lamp_ring/duduv/Duduv_Wild3ChangeRoot.h"
#include "titles/lamp_ring/jungleisland/JungleIslandSounds.h"
#include "titles/lamp_ring/pan/PanSounds.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuEffects.h"
#include "titles/lamp_ring/vevavadivez/VevavAdivezPlayers.h"
#include "titles/lamp_ring/zaruravi/ZaruRaviPlayers.h"
#include "titles/lamp_ring/zezizode/ZezizodeSounds.h"

namespace titles {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Clip = std::shared_ptr<platform::AudioClip>;

// Matched against FeatureGameResult[i].FeatureID in WildReelToBonus; a result with another id does
// not lead to the bonus scene from there.
constexpr int32_t kWildReelBonusFeature = 2;

// Callers that give no length get 0.8 seconds; short stops and long calls pass their own.
Clip WildReelClip(const std::string& name, float seconds = 0.8f) {
    return std::make_shared<platform::AudioClip>(name, seconds, 44100, 1);
}

// Numbers the names from zero: prefix "Pan_ReelWin" with count 5 gives Pan_ReelWin0 to
// Pan_ReelWin4, each with the default length. A count of zero gives an empty list.
std::vector<Clip> WildReelClips(const std::string& prefix, int count) {
    std::vector<Clip> clips;
    for (int c = 0; c < count; ++c) clips.push_back(WildReelClip(prefix + std::to_string(c)));
    return clips;
}

// Each call makes a new child with its own source, so two sounds that must not share a source need
// two calls. Play on awake is turned off, which keeps the source silent until a listener or
// component plays it.
platform::AudioSource* WildReelSource(platform::SceneObject& parent, const std::string& name) {
    auto* source = parent.CreateChild(name)->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    return source;
}

// Pooled effects of the title (its hit effect's animation, which ends by itself), in the scene's pool.
void WildReelEffects(platform::Scene& scene, const scenes::SlotTitleScene& title,
                     const std::vector<std::string>& names) {
    // The pool is found by the name of a root object, so the scene must be built before this runs.
    // With no root called EffectPool the loop adds nothing and reports nothing.
    for (platform::SceneObject* top : scene.GetRootGameObjects()) {
        if (top->name() != "EffectPool") continue;
        auto hit = title.assets.hitEffect;
        for (const auto& name : names)
            scenes::AddPoolTemplate(top->transform(), name, [hit](platform::SceneObject& o) {
                // This runs once for each name, so all effects of a title share the same size and
                // animation and differ by name alone. The hit controller is captured by value
                // because the template function may outlive this call.
                platform::EnsureRectTransform(o)->setSizeDelta({130, 390});
                o.AddComponent<platform::Image>();
                auto* animator = o.AddComponent<platform::Animator>();
                // A title without a hit effect still gets its templates; their Animator is then
                // left without a controller.
                if (hit) animator->setRuntimeAnimatorController(hit);
                auto* effect = o.AddComponent<AnimationEffect>();
                // The effect listens to its own stop event and despawns itself, so a player that
                // spawned it does not have to end it after a normal run.
                effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
            });
    }
}

// Dereferences title.canvas without a test, so callers must have returned early on a null canvas.
// Each call makes a new child, even for a name used before.
platform::Transform* WildReelRoot(const scenes::SlotTitleScene& title, const std::string& name) {
    platform::SceneObject* root = title.canvas->CreateChild(name);
    platform::EnsureRectTransform(*root);
    return root->transform();
}

// A spin that won the bonus loads the bonus scene once its chain has shown every entry.
void WildReelToBonus(const scenes::SlotTitleScene& title, const std::string& bonusScene) {
    // Needs a non-null chainEnd. The scene name is copied into the listener, because the listener
    // runs long after the caller's string is gone.
    title.chainEnd->OnResponse.AddPersistentListener(
        title.canvas, [bonusScene](platform::SceneObject&, const Response& r) {
            if (!r) return;
            // Searches in order and stops at the first bonus entry. With feature ids 1 and 2 the
            // loop skips index 0, stores FeatureGameResultIndex 1 and loads the scene. If no entry
            // matches, the response is left untouched.
            for (size_t i = 0; i < r->FeatureGameResult.size(); ++i) {
                if (r->FeatureGameResult[i].FeatureID != kWildReelBonusFeature) continue;
                // The index, the flag and the score are written before the load, since they
                // describe the feature being entered. BuildBonusTitle also reads the flag in a
                // later listener of the same event, and WildReelFeatureEnd lowers it again.
                r->FeatureGameResultIndex = static_cast<int32_t>(i);
                r->IsInFeatureGamePlayerState = true;
                r->CurrentScore = 0;  // the chain booked the spin's own win already
                platform::SceneManager::LoadScene(bonusScene);
                return;
            }
        });
}

// ---- VevavAdivez ----

void BuildVevavAdivez(platform::Scene& scene) {
    using namespace SlotModule;
    // These pointers are filled inside the join callbacks, which capture them by reference. The
    // callbacks must therefore run during BuildSlotTitleScene, while these locals still exist.
    VevavAdivezReelListenPlayer* listen = nullptr;
    VevavAdivezPlayer* intro = nullptr;
    VevavAdivezWildRow* row = nullptr;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kVevavAdivez);
    setup.bundleName = std::string(kVevavAdivez);
    setup.joinListen = [&](SpinPlayer& spin) {
        listen = spin.sceneObject()->AddComponent<VevavAdivezReelListenPlayer>();
        listen->_SpinPlayer = &spin;
        // the scatter's listen: reels 3 to 5 once two earlier reels show it
        listen->_ListenSymbolRankList = {{SlotModule_SymbolRank::ScatterA, 0, 2, 3, 5}};
        listen->ReelMulti = 1.5f;
        listen->_ListenDuration = 1.0f;
        spin._OnListen.AddPersistentListener(listen, &VevavAdivezReelListenPlayer::Play);
    };
    // Puts two shows between the stopped reels and the pay table: the intro, then the wild row.
    // The intro starts whether the spin stopped or passed, and the row's stop and pass both lead
    // to the pay step, so the row cannot hold the pay back by declining to play.
    setup.joinSpinToPay = [&](SpinPlayer& spin, PayTableProducer& producer) {
        platform::SceneObject* o = platform::SceneObject::Create("VevavAdivezPlayer");
        intro = o->AddComponent<VevavAdivezPlayer>();
        row = o->AddComponent<VevavAdivezWildRow>();
        spin._OnStop.AddPersistentListener(intro, &VevavAdivezPlayer::Play);
        spin._OnPass.AddPersistentListener(intro, &VevavAdivezPlayer::Play);
        intro->_OnStop.AddPersistentListener(row, &VevavAdivezWildRow::Play);
        // The row's events bring no response to this listener, so the prizes are worked out from
        // the response in play at that moment.
        auto toPay = [](PayTableProducer& p) { p.GenerateWindowPrizes(WildReelResponseInPlay()); };
        row->_OnStop.AddPersistentListener(&producer, toPay);
        row->_OnPass.AddPersistentListener(&producer, toPay);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // A null pointer here means its callback did not run. The row needs no test of its own,
    // because it is created in the same callback as the intro.
    if (!title.canvas || !listen || !intro) return;
    // Effects are spawned by name, so these strings must match the EffectName and WildEffectName
    // values assigned below. Rename them in both places.
    WildReelEffects(scene, title, {"VevavAdivezIntro", "VevavAdivezWildRowIntro", "VevavAdivezWildReel"});
    platform::Transform* root = WildReelRoot(title, "VevavAdivezEffects");
    intro->EffectName = "VevavAdivezIntro";
    intro->_EffectRoot = root;
    auto* giveWild = WildReelSource(*title.canvas, "GiveWildAudio");
    intro->GiveWildAudioSource = giveWild;
    intro->GiveWildAudio = WildReelClips("VevavAdivez_GiveWild", 2);
    intro->GiveThreeWildAudio = WildReelClip("VevavAdivez_GiveThreeWild");
    intro->_OnStart.AddPersistentListener(intro, [](VevavAdivezPlayer& p, const Response&) { p.PlayGiveWildAudio(); });
    row->EffectName = "VevavAdivezWildRowIntro";
    row->WildEffectName = "VevavAdivezWildReel";
    row->delayTime = 0.3f;
    row->_EffectRoot2 = root;
    row->_EffectRoot = root;
    // A missing reel still adds a null entry, so that position i in _ReelRoot keeps standing for
    // reel i. Skipping it would shift the later reels by one.
    for (const auto& reel : title.machine->SlotModule_Reels)
        row->_ReelRoot.emplace_back(reel ? reel->transform() : nullptr);
    // the reel sounds: a stop of a reel that is not wild, the suspense of three wild reels
    auto* reelSounds = WildReelSource(*title.canvas, "ReelStopAudio");
    // One clip and one source serve every reel. PlayOneShot lets sounds overlap, so reels that
    // stop close together do not cut each other off.
    const Clip stopClip = WildReelClip("VevavAdivez_ReelStop", 0.2f);
    for (const auto& reel : title.machine->SlotModule_Reels) {
        if (!reel) continue;
        // The component sits between the reel's stop and the sound: it receives each stop, and the
        // clip plays on its own _OnStop, not on the reel's event directly.
        auto* even = reel->sceneObject()->AddComponent<VevavAdivezReelStopEven>();
        reel->_OnSpinStop.AddPersistentListener(even, &VevavAdivezReelStopEven::Play);
        even->_OnStop.AddPersistentListener(reelSounds,
                                            [stopClip](platform::AudioSource& a) { a.PlayOneShot(stopClip); });
    }
    auto* three = WildReelSource(*title.canvas, "ThreeListenAudio");
    three->setClip(WildReelClip("VevavAdivez_ThreeListen", 1.0f));
    listen->_ThreeListenAudio = three;
    // The player listens to its own event here, which makes the suspense sound a wired reaction
    // that can be changed without touching the listen logic.
    listen->_ReelListenPlay.AddPersistentListener(listen, &VevavAdivezReelListenPlayer::PlayThreeListenAudio);
    // the spin's call, and the wild-row show's closing call
    auto* calls = WildReelSource(*title.canvas, "VevavAdivezAudio");
    auto* spinCall = calls->sceneObject()->AddComponent<VevavAdivezAudio>();
    spinCall->_source = calls;
    spinCall->_audio = WildReelClips("VevavAdivez_Spin", 2);
    title.spin->_OnStart.AddPersistentListener(spinCall, [](VevavAdivezAudio& a, const Response&) { a.playAudio(); });
    auto* rowCall = calls->sceneObject()->AddComponent<PlayEffectAudio>();
    rowCall->_audio = calls;
    rowCall->_audionClip = {WildReelClip("VevavAdivez_WildRowCall", 1.0f)};
    row->_OnStop.AddPersistentListener(rowCall, &PlayEffectAudio::PlayAudio, 1);
    // The row's effects stay in place after the show, so the next spin's start clears them;
    // otherwise the old wilds would still lie over the reels as they turn.
    title.spin->_OnStart.AddPersistentListener(row, [](VevavAdivezWildRow& r, const Response&) { r.ClearAllEffect(); });
}

// ---- Duduv ----

void BuildDuduv(platform::Scene& scene) {
    using namespace SlotModule;
    // Unlike the players of the title above, these are created before the scene is built. The join
    // callbacks can then use them at once, and no null test on them is needed after the build.
    Duduv_SchemeTypeCheck* check = nullptr;
    Duduv_GiveReelSecMatch* give = nullptr;
    Duduv_FeatureGameDataChange* change = nullptr;
    platform::SceneObject* players = platform::SceneObject::Create("DuduvGiveReel");
    give = players->AddComponent<Duduv_GiveReelSecMatch>();
    check = players->AddComponent<Duduv_SchemeTypeCheck>();
    change = players->AddComponent<Duduv_FeatureGameDataChange>();
    // a spin whose given reels come without a second match: one large wild over three of them, centred
    // on the middle one, then the plainer stop of the reels still looping
    auto* wild3 = players->AddComponent<GiveWildReelPlayer_V2>();
    auto* stop3 = players->AddComponent<Duduv_GiveWild3ReelReelStopPlayer>();
    auto* centre = players->AddComponent<Duduv_Wild3ChangeRoot>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kDuduv);
    setup.bundleName = std::string(kDuduv);
    // The listen stage first asks the scheme check. If the scheme holds, one of two shows runs;
    // every pass event wired here leads to NormalStop, so a step that declines still lets the
    // reels stop in the ordinary way.
    setup.joinListen = [&](SpinPlayer& spin) {
        check->_SpinPlayer = &spin;
        give->_SpinPlayer = &spin;
        wild3->_SpinPlayer = &spin;
        stop3->_SpinPlayer = &spin;
        spin._OnListen.AddPersistentListener(check, &Duduv_SchemeTypeCheck::Play);
        // The listener keeps a Ref and tests it before use, because it can be called long after
        // this callback has returned.
        platform::Ref<GiveWildReelPlayer_V2> wild = wild3;
        // SCRIPT_DATA_ST decides which show plays. Two entries go to the given reels with their
        // second match; one or none goes to the large wild. A null response fails the first test
        // and takes the large wild's road too.
        check->_OnSchemeTrue.AddPersistentListener(give, [wild](Duduv_GiveReelSecMatch& g, const Response& r) {
            if (r && r->SCRIPT_DATA_ST.size() > 1)
                g.Play(r);
            else if (wild)
                wild->Play(r);
        });
        // The large wild covers some of the reels while others still loop, so its end starts the
        // player that stops those. When it passes there is nothing to keep clear of, and the spin
        // stops normally.
        wild3->_OnStop.AddPersistentListener(stop3, &Duduv_GiveWild3ReelReelStopPlayer::Play);
        wild3->_OnPass.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
        check->_OnSpinSkip.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
        check->_OnPass.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
        give->_OnPass.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
        // Given reels carry data from the first entry to the second match, so it has to be dropped
        // when a new spin starts. The animations are stopped first, then the data is cleared.
        spin._OnStart.AddPersistentListener(give, [](Duduv_GiveReelSecMatch& g, const Response&) {
            g.AnimationEffectStop();
            g.ClearData();
        });
        spin._OnStart.AddPersistentListener(wild3,
                                            [](GiveWildReelPlayer_V2& w, const Response&) { w.ClearAllEffect(); });
    };
    // the later entry: the second match before its pay
    setup.joinNextEntryToPay = [&](CheckPrizeDataPlayer& c, PayTableProducer& producer) {
        // The second match is played before the prizes of a later entry are worked out. Stop and
        // pass both reach GenerateWindowPrizes, so an entry without a second match is still paid.
        c.PayTableProducer.AddPersistentListener(give, &Duduv_GiveReelSecMatch::SecPlay);
        give->_OnSecStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        give->_OnSecPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // the free games of the first match are held back and added to the second's, and the window's
    // scatters stand for the feature's presentation
    setup.joinPayToLines = [&](PayTableProducer& producer, LinePayResultsPlayer& lines) {
        // The response takes a longer way to the lines here: the give player adjusts the feature
        // result, then the change component adjusts the window, and its ChangeSymbolEffect event
        // finally starts the lines. Each link must fire, or the line presentation in this join
        // does not begin.
        producer._SlotModule_OnResponse.AddPersistentListener(give,
                                                              &Duduv_GiveReelSecMatch::FeatureGameResultDataChange);
        // without a locking reel, a later entry counts the free games its first entry won
        platform::Ref<Duduv_GiveReelSecMatch> locking = give;
        give->_FeatureGameResultDataChange.AddPersistentListener(
            change, [locking](Duduv_FeatureGameDataChange& d, const Response& r) {
                // An empty reelCountList means no reel is locked, and the free-game count is
                // changed first. With a locked reel, or if the give player no longer exists, the
                // window symbols are changed directly.
                if (locking && locking->reelCountList.empty())
                    d.ChangeFeatureResponseTimes(r);
                else
                    d.ChangeWindowSymbol(r);
            });
        // Brings the two branches above together: once the count is changed, this road also goes
        // through ChangeWindowSymbol, which is what leads on to the lines.
        change->_ChangeFeatureResponseTimes.AddPersistentListener(
            change, [](Duduv_FeatureGameDataChange& d, const Response& r) { d.ChangeWindowSymbol(r); });
        change->ChangeSymbolEffect.AddPersistentListener(&lines, &LinePayResultsPlayer::Play);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas) return;
    WildReelEffects(scene, title, {"DuduvFireFrame", "DuduvBigFireFrame", "DuduvSymbolFire", "DuduvWild3"});
    give->_FireFrameName = "DuduvFireFrame";
    give->_BigFireFrameName = "DuduvBigFireFrame";
    // Must be set before the large wild is configured below, because centre takes its own root
    // from this one.
    give->_EffectRoot = WildReelRoot(title, "DuduvEffects");
    // A count of three with a single spawn yields one DuduvWild3 for three reels, where three
    // separate effects would otherwise be asked for.
    EffectEvents large;
    large._EffectName = "DuduvWild3";
    large._Count = 3;
    large._SpawnSingleEffect = true;
    // The listener has to be attached before the rule is moved into _EffectNames; after the move,
    // large no longer holds the stored rule.
    large._OnStartEffect.AddPersistentListener(centre, &WildReelRootChange::Play);
    wild3->_EffectNames.push_back(std::move(large));
    wild3->_EffectRoot = WildReelRoot(title, "DuduvWild3Spawn");
    // The large wild spawns under its own root, while centre is given the root of the fire frames.
    // Both effects can then be placed relative to the same parent.
    centre->_EffectRoot = give->_EffectRoot->sceneObject();
    // Wilds and scatters share one effect name, so both ranks burn alike. A rank not listed here
    // has no entry in _EffectData.
    for (SlotModule_SymbolRank rank : {SlotModule_SymbolRank::WildAll, SlotModule_SymbolRank::ScatterA})
        give->_EffectData.push_back({rank, "DuduvSymbolFire"});
    // a window of the first match that shows no scatter shows no effect
    // the calls: the fire frame's reel call, and the free-game call by the scatter count
    auto* source = WildReelSource(*title.canvas, "DuduvAudio");
    auto* reelCall = source->sceneObject()->AddComponent<ChangeReelAudio>();
    reelCall->_audio = source;
    reelCall->_audioClip = WildReelClips("Duduv_ChangeReel", 2);
    reelCall->delay = 0.2f;
    give->_OnReelListenStart.AddPersistentListener(reelCall, &ChangeReelAudio::Play);
    auto* choose = source->sceneObject()->AddComponent<Duduv_FeatureGameAudioChoose>();
    choose->_ScatterCountCheck = 4;
    const Clip freeCall = WildReelClip("Duduv_FreeGameCall", 1.5f);
    const Clip ownCall = WildReelClip("Duduv_FreeGameOwnCall", 1.5f);
    // AudioChoose decides between two events, and each has its own clip. Both play as one-shots on
    // the source that the reel call uses, so they can sound over it.
    choose->_PlayFeatureGameAudio.AddPersistentListener(
        source, [freeCall](platform::AudioSource& a) { a.PlayOneShot(freeCall); });
    choose->_PlayCustomizedAudio.AddPersistentListener(source,
                                                       [ownCall](platform::AudioSource& a) { a.PlayOneShot(ownCall); });
    // Looks at the first feature result alone. The empty test must come before the index, and a
    // result with PlayTimes 0 makes no call, since no free game follows from it.
    title.chainEnd->OnResponse.AddPersistentListener(choose, [](Duduv_FeatureGameAudioChoose& c, const Response& r) {
        if (r && !r->FeatureGameResult.empty() && r->FeatureGameResult[0].PlayTimes > 0) c.AudioChoose(r);
    });
    WildReelToFree(title, std::string(kDuduv) + "_FreeGame");
}

// ---- ZaruRavi ----

void BuildZaruRavi(platform::Scene& scene) {
    using namespace SlotModule;
    // No join callback is set, so the title uses the scene's standard chain and its show is
    // attached afterwards to the finished spin and machine. That is why both are tested for null
    // below along with the canvas.
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kZaruRavi);
    setup.bundleName = std::string(kZaruRavi);
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin || !title.machine) return;
    WildReelEffects(scene, title, {"ZaruRaviTurnA", "ZaruRaviTurnB", "ZaruRaviTurnC", "ZaruRaviBase"});
    auto* give = title.spin->sceneObject()->AddComponent<ZaruRavi_GiveWildReelPlayer>();
    give->_SpinPlayer = title.spin;
    give->_Reels = title.machine->SlotModule_Reels;
    give->_EffectRoot = WildReelRoot(title, "ZaruRaviEffects");
    give->_BaseRoot = WildReelRoot(title, "ZaruRaviBase");
    give->_BaseEffectName = "ZaruRaviBase";
    give->_CanTurnEffect = true;
    give->_CanSkipAnimation = true;
    // Three rules that differ by effect name alone, each for one effect with a delay of 0.2. The
    // names must match the pool templates added above.
    for (const char* name : {"ZaruRaviTurnA", "ZaruRaviTurnB", "ZaruRaviTurnC"}) {
        EffectEvents rule;
        rule._EffectName = name;
        rule._Count = 1;
        rule._DelayTime = 0.2f;
        give->_EffectNames.push_back(std::move(rule));
    }
    // the show plays while the reels loop, before they stop
    title.spin->WaitSpecialEffect = true;
    // WaitSpecialEffect makes the spin hold its reels for the show, so the show has to report
    // back. Both its stop and its pass call StopSpecailEffectStop; a pass that did not would leave
    // the spin waiting.
    title.spin->_OnPlaySpecialEffect.AddPersistentListener(give, &ZaruRavi_GiveWildReelPlayer::Play);
    auto done = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
    give->_OnStop.AddPersistentListener(title.spin, done);
    give->_OnPass.AddPersistentListener(title.spin, done);
    // Animations and effects left from the previous show are removed as a new spin starts, before
    // this spin's special effect can begin.
    title.spin->_OnStart.AddPersistentListener(give, [](ZaruRavi_GiveWildReelPlayer& g, const Response&) {
        g.StopReelAnimation();
        g.ClearAllEffect();
    });
    // the calls: the skipped reels' stops (special with three or more wild reels) and the spin's
    auto* source = WildReelSource(*title.canvas, "ZaruRaviAudio");
    auto* skip = source->sceneObject()->AddComponent<ZaruRavi_SkipStopAudioPlayer>();
    // CheckSpecial picks the kind of stop sound as the show starts, and ResetBool undoes it when
    // the spin stops. The choice therefore holds for one spin and does not colour the next.
    give->_OnStart.AddPersistentListener(skip, &ZaruRavi_SkipStopAudioPlayer::CheckSpecial);
    title.spin->_OnStop.AddPersistentListener(skip,
                                              [](ZaruRavi_SkipStopAudioPlayer& s, const Response&) { s.ResetBool(); });
    const Clip normal = WildReelClip("ZaruRavi_ReelStop", 0.2f);
    const Clip special = WildReelClip("ZaruRavi_ReelStopSpecial", 0.4f);
    // The reel number that comes with the event is ignored, so every reel stops with the same
    // clip; only the normal and special sounds differ.
    skip->_Normal.AddPersistentListener(source, [normal](platform::AudioSource& a, int32_t) { a.PlayOneShot(normal); });
    skip->_Special.AddPersistentListener(source,
                                         [special](platform::AudioSource& a, int32_t) { a.PlayOneShot(special); });
    platform::Ref<SpinPlayer> spin = title.spin;
    for (const auto& reel : title.machine->SlotModule_Reels)
        if (reel)
            reel->_StopSpinEvent.AddPersistentListener(skip, [spin](ZaruRavi_SkipStopAudioPlayer& s, int32_t i) {
                if (spin && spin->Skip()) s.SkipAudio(i);
            });
    auto* spinCalls = source->sceneObject()->AddComponent<ZaruRavi_SpinAudioPlayer>();
    spinCalls->_SpinAudios = WildReelClips("ZaruRavi_Spin", 3);
    // The component chooses the clip and sends it with the event; playing it is left to the shared
    // source, so the component needs no source of its own.
    spinCalls->_ClipEvent.AddPersistentListener(source,
                                                [](platform::AudioSource& a, const Clip& c) { a.PlayOneShot(c); });
    title.spin->_OnStart.AddPersistentListener(spinCalls,
                                               [](ZaruRavi_SpinAudioPlayer& p, const Response&) { p.SpinAudio(); });
}

// ---- Zezizode ----

void BuildZezizode(platform::Scene& scene) {
    using namespace SlotModule;
    // Created before the build so that the pay callback below can capture it. Its sources and
    // clips follow after the build, because the sources need the canvas; they must be in place
    // before the first entry is paid.
    Zezizode_WinAudio* win = nullptr;
    platform::SceneObject* sounds = platform::SceneObject::Create("ZezizodeAudio");
    win = sounds->AddComponent<Zezizode_WinAudio>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kZezizode);
    setup.bundleName = std::string(kZezizode);
    // each paid entry's hit call, by its win, before its lines
    setup.joinPayToLines = [&](PayTableProducer& producer, LinePayResultsPlayer& lines) {
        // Uses CurrentScore, the win of the entry being shown, so a chain of two paid entries
        // makes two hit calls. An entry with a score of 0 stays silent but still goes on to the
        // lines.
        producer._SlotModule_OnResponse.AddPersistentListener(win, [](Zezizode_WinAudio& w, const Response& r) {
            if (r && r->CurrentScore > 0) w.PlayHitAudio(r->CurrentScore);
        });
        producer._SlotModule_OnResponse.AddPersistentListener(&lines, &LinePayResultsPlayer::Play);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas) return;
    win->HitAudioSource = WildReelSource(*title.canvas, "HitAudio");
    win->WinAudioSource = WildReelSource(*title.canvas, "WinAudio");
    win->SmallHitClip = WildReelClip("Zezizode_SmallHit");
    win->BigHitClip = WildReelClip("Zezizode_BigHit");
    win->SmallWinClip = WildReelClip("Zezizode_SmallWin", 1.5f);
    win->BigWinClip = WildReelClip("Zezizode_BigWin", 2.5f);
    // The chain's end uses TotalScore instead, which gives one closing call for the whole chain. A
    // spin without a win makes none.
    title.chainEnd->OnResponse.AddPersistentListener(win, [](Zezizode_WinAudio& w, const Response& r) {
        if (r && r->TotalScore > 0) w.PlayWinAudio(r->TotalScore);
    });
    // The big win clip lasts 2.5 seconds, so a quick player can start a spin while it still
    // sounds. Both calls are cut here so that they do not run into the new spin.
    title.spin->_OnStart.AddPersistentListener(win, [](Zezizode_WinAudio& w, const Response&) {
        w.StopHitAudio();
        w.StopWinAudio();
    });
    auto* music = WildReelSource(*title.canvas, "BackgroundMusic");
    auto* background = music->sceneObject()->AddComponent<Zezizode_BackgroundMusic>();
    background->_AudioManager = music;
    background->_StartClip = WildReelClip("Zezizode_MusicStart", 4.0f);
    background->_LoopClip = WildReelClip("Zezizode_MusicLoop", 30.0f);
    background->_EndClip = WildReelClip("Zezizode_MusicEnd", 2.0f);
    auto* spinSounds = music->sceneObject()->AddComponent<SpinAudioPlayer>();
    // Spin sounds get a source of their own although their component sits on the music's object.
    // Playing them on the music source could disturb the clip running there.
    spinSounds->_audio = WildReelSource(*title.canvas, "SpinAudio");
    spinSounds->_audionClip = WildReelClips("Zezizode_Spin", 2);
    title.spin->_OnStart.AddPersistentListener(spinSounds,
                                               [](SpinAudioPlayer& p, const Response&) { p.PlaySpinAudio(); });
    platform::SceneObject* fire = title.canvas->CreateChild("Fire");
    platform::EnsureRectTransform(*fire)->setSizeDelta({1280, 80});
    fire->AddComponent<platform::Image>();
    fire->AddComponent<Zezizode_FireBlinking>();
}

// ---- Pan ----

void BuildPan(platform::Scene& scene) {
    using namespace SlotModule;
    Pan_ReelListenAudioController* listen = nullptr;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kPan);
    setup.bundleName = std::string(kPan);
    // The Pan listen is joined in two steps: the controller now, while the spin is being wired,
    // and its sounds after the build, when there is a canvas to hold the source.
    setup.joinListen = [&](SpinPlayer& spin) { listen = JoinPanReelListen(spin); };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !listen || !title.chainEnd) return;
    platform::AudioSource* source = JoinPanReelSounds(*title.canvas, *listen);
    auto* feature = source->sceneObject()->AddComponent<Pan_FeatureGameAudioController>();
    // These two values also set the wait before the free game: 3 calls of 0.5 seconds give the 1.5
    // seconds passed to WildReelToFree below. Changing either one moves the scene change with it.
    // The clip lasts 0.4 seconds, so one call ends before the next begins.
    feature->_audioTime = 3;
    feature->_audioPlayDuration = 0.5f;
    const Clip call = WildReelClip("Pan_FeatureCall", 0.4f);
    feature->_OnPlay.AddPersistentListener(source, [call](platform::AudioSource& a) { a.PlayOneShot(call); });
    title.chainEnd->OnResponse.AddPersistentListener(feature, [](Pan_FeatureGameAudioController& f, const Response& r) {
        if (r && !r->FeatureGameResult.empty()) f.Play();
    });
    // the free game once the feature call has sounded its times
    WildReelToFree(title, std::string(kPan) + "_FreeGame",
                   static_cast<float>(feature->_audioTime) * feature->_audioPlayDuration);
}

// ---- JungleIsland ----

void BuildJungleIsland(platform::Scene& scene) {
    using namespace SlotModule;
    JungleIsland_AllHandle* all = nullptr;
    JungleIsland_FakeAllKindAudio* mix = nullptr;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kJungleIsland);
    setup.bundleName = std::string(kJungleIsland);
    // a whole-window result goes through the router to the all-kind presentation, tuned for its kind
    setup.joinPayToLines = [&](PayTableProducer& producer, LinePayResultsPlayer& lines) {
        // The all-kind objects hang below the lines player, since they are made while the pay
        // stage is being wired and the canvas has not been returned yet.
        platform::SceneObject* object = lines.sceneObject()->CreateChild("AllHandle");
        auto* kind = object->CreateChild("KindOfKindPayResultPlayer")->AddComponent<KindOfKindPayResultPlayer>();
        all = object->AddComponent<JungleIsland_AllHandle>();
        mix = object->AddComponent<JungleIsland_FakeAllKindAudio>();
        all->KindOfKindPayResultPlayer = kind;
        all->_OnAllNormalNum = 3;
        all->_OnAllCharacterNum = 2;
        all->_OnAllＷeaponNum = 2;
        // CheckAll is the fork of the pay stage: _Allword starts the whole-window show and _Normal
        // goes straight to the lines. The lines are therefore not wired to the producer directly,
        // which would start them beside the show.
        producer._SlotModule_OnResponse.AddPersistentListener(all, &JungleIsland_AllHandle::CheckAll);
        // The order of these three listeners matters. AllMix tunes the all-kind player for the
        // result, then the sound starts, and the player runs last with its settings already in
        // place.
        all->_Allword.AddPersistentListener(all, [](JungleIsland_AllHandle& a, const Response&) { a.AllMix(); });
        all->_Allword.AddPersistentListener(mix, [](JungleIsland_FakeAllKindAudio& m, const Response&) { m.Play(); });
        all->_Allword.AddPersistentListener(kind, &KindOfKindPayResultPlayer::Play);
        all->_Normal.AddPersistentListener(&lines, &LinePayResultsPlayer::Play);
        // Stop and pass of the all-kind show both go on to the lines, so the line pays follow
        // whether the show ran or declined.
        for (auto* end : {&kind->_OnStop, &kind->_OnPass})
            end->AddPersistentListener(&lines, &LinePayResultsPlayer::Play);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !all) return;
    auto* source = WildReelSource(*title.canvas, "JungleIslandAudio");
    // The symbol rank selects the sound: Eight has the character clip and Two the weapon clip.
    // These are the only ranks given a clip here.
    mix->_SymbolAudios = {{SlotModule_SymbolRank::Eight, WildReelClip("JungleIsland_AllCharacter", 1.5f)},
                          {SlotModule_SymbolRank::Two, WildReelClip("JungleIsland_AllWeapon", 1.5f)}};
    mix->_OnAudio.AddPersistentListener(source, [](platform::AudioSource& a, const Clip& c) { a.PlayOneShot(c); });
    // The argument true includes inactive children in the search, as the lines player may be
    // switched off while the scene is built. If none is found, the title simply has no line
    // sounds.
    if (auto* linePlayer = title.canvas->GetComponentInChildren<LinePayResultsPlayer>(true)) {
        auto* lines = source->sceneObject()->AddComponent<JungleIsland_RandomLineAudios>();
        lines->AudioSource = source;
        lines->LineAudioClip = WildReelClips("JungleIsland_Line", 4);
        // The line sounds are reset when a presentation begins and one is played for each pay line
        // after that, so a new result does not continue from the last one's state.
        linePlayer->_OnInitial.AddPersistentListener(lines, &RandomLineAudios::ReSetLine);
        linePlayer->_OnPayLine.AddPersistentListener(lines, &RandomLineAudios::RandomLineAudiosPlay);
    }
    auto* feature = source->sceneObject()->AddComponent<JungleIsland_FeatureGamePlayAudio>();
    // Feature calls use a separate source, so they do not share one with the line and all-kind
    // sounds.
    feature->Audio = WildReelSource(*title.canvas, "FeatureAudio");
    feature->AudioClip = WildReelClips("JungleIsland_Feature", 4);
    title.chainEnd->OnResponse.AddPersistentListener(feature,
                                                     [](JungleIsland_FeatureGamePlayAudio& f, const Response& r) {
                                                         // The first result's feature id chooses the clip.
                                                         // The empty test guards the index, as most spins win
                                                         // no feature.
                                                         if (r && !r->FeatureGameResult.empty())
                                                             f.PlayAudio(r->FeatureGameResult[0].FeatureID);
                                                     });
    WildReelToFree(title, std::string(kJungleIsland) + "_FreeGame");
    // The name must be the one registered for the wheel scene in RegisterWildReelScenes. A result
    // without the bonus feature id passes this listener by.
    WildReelToBonus(title, std::string(kJungleIslandBonusGame));
}

// The wheel bonus's calls: each round's record starts the wild count again, and each stop of the light
// sounds high or low by the symbol it stopped on (those above Five high).
void JoinJungleIslandWheelSounds(scenes::WheelBonusParts& parts) {
    using namespace SlotModule;
    auto* sounds =
        parts.root.CreateChild("JungleIsland_BonusAudioPlayer")->AddComponent<JungleIsland_BonusAudioPlayer>();
    // Goes together with the clip list below: ranks up to Five use the first clip, Low, and higher
    // ranks the second, High. Swapping the clips would turn the meaning round.
    sounds->_TargetRank = SlotModule_SymbolRank::Five;
    sounds->audioClips = {WildReelClip("JungleIsland_BonusLow"), WildReelClip("JungleIsland_BonusHigh")};
    // Without a canvas there is nothing to play on, but the reset and stop listeners below are
    // still joined, so the component's count keeps in step with the rounds.
    if (parts.title.canvas) {
        auto* source = WildReelSource(*parts.title.canvas, "JungleIslandBonusAudio");
        sounds->_Audio.AddPersistentListener(source, [](platform::AudioSource& a, const Clip& c) { a.PlayOneShot(c); });
    }
    // The reset hangs on the bonus response, which comes before the light's stops of that round.
    // Joined to the stop event instead, it would wipe the count each time the light halts.
    parts.producer._OnBonusResponse.AddPersistentListener(
        sounds,
        [](JungleIsland_BonusAudioPlayer& s, const std::shared_ptr<SlotModule_BonusResponse>&) { s.ResetData(); });
    parts.run._WheelStop.AddPersistentListener(
        sounds, [](JungleIsland_BonusAudioPlayer& s, const std::shared_ptr<SlotModule_BonusResponse>&) { s.Play(); });
}

// ---- Scarab and ReverAdevu: the main scenes ----

void BuildBonusTitle(platform::Scene& scene, const std::string& name) {
    using namespace SlotModule;
    // Scene and bundle share the title's name, and feature scenes add a suffix to it. For a title
    // "X" the bonus scene is "X_BonusGame", the same name that WildReelBonusTitle builds.
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = name;
    setup.bundleName = name;
    // Stays null for a title other than ReverAdevu, because the callback that fills it is set for
    // that title alone; hence the test before its root is assigned.
    ReverAdevu_KindOfKindPlayAudio* kinds = nullptr;
    // ReverAdevu: an N-of-a-kind result plays every window symbol's hit effect before its lines
    if (name == kReverAdevu)
        setup.joinPayToLines = [&](PayTableProducer& producer, LinePayResultsPlayer& lines) {
            kinds =
                lines.sceneObject()->CreateChild("KindOfKindPlayAudio")->AddComponent<ReverAdevu_KindOfKindPlayAudio>();
            // The hit effects stand between the pay table and the lines. Both OnStop and OnPass
            // start the lines, so a result that is no N-of-a-kind loses nothing but the extra
            // show.
            producer._SlotModule_OnResponse.AddPersistentListener(kinds, &ReverAdevu_KindOfKindPlayAudio::Play);
            kinds->OnStop.AddPersistentListener(&lines, &LinePayResultsPlayer::Play);
            kinds->OnPass.AddPersistentListener(&lines, &LinePayResultsPlayer::Play);
        };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.chainEnd) return;
    WildReelToBonus(title, name + "_BonusGame");
    WildReelReconnectRoad(title, name);
    // The roads above are common to both titles. Free games, the N-of-a-kind effects and the
    // scene-change calls belong to ReverAdevu, so Scarab is finished here.
    if (name != kReverAdevu) return;
    WildReelToFree(title, name + "_FreeGame");
    if (kinds) kinds->_EffectRoot = WildReelRoot(title, "KindOfKindEffects");
    // the call of the scene change into the bonus (or a free game)
    auto* source = WildReelSource(*title.canvas, "SceneChangeAudio");
    auto* trigger = source->sceneObject()->AddComponent<ReverAdevuFeatureGameTrigger>();
    const Clip bonusCall = WildReelClip("ReverAdevu_BonusChange", 1.5f);
    const Clip freeCall = WildReelClip("ReverAdevu_FreeGameChange", 1.5f);
    trigger->_ShowBonusGameChangeEffect.AddPersistentListener(
        source, [bonusCall](platform::AudioSource& a) { a.PlayOneShot(bonusCall); });
    trigger->_ShowFreeGameChangeEffect.AddPersistentListener(
        source, [freeCall](platform::AudioSource& a) { a.PlayOneShot(freeCall); });
    // Depends on a flag that WildReelToBonus raises in its own listener on this same event. That
    // listener was added earlier and so runs first; moved above it, this one would find the flag
    // still down and make no call for the bonus.
    title.chainEnd->OnResponse.AddPersistentListener(trigger, [](ReverAdevuFeatureGameTrigger& t, const Response& r) {
        if (r && r->IsInFeatureGamePlayerState) t.ShowChangeSceneEffect();
    });
}

}  // namespace

// Wires the listen without any sound; the caller passes the returned controller to
// JoinPanReelSounds once a canvas exists. Call it once for each spin player, since every call adds
// another component and another pair of listeners.
SlotModule::Pan_ReelListenAudioController* JoinPanReelListen(SpinPlayer& spin) {
    using namespace SlotModule;
    auto* listen = spin.sceneObject()->AddComponent<Pan_ReelListenAudioController>();
    listen->_spinPlayer = &spin;
    listen->_StopSpinDuration = 0.4f;
    // the longer pause is set before the reels stop, and given back at the listen's end
    spin._OnListen.AddPersistentListener(listen, [](Pan_ReelListenAudioController& l, const Response& r) {
        l.StopSpinSetDuration();
        l.Play(r);
    });
    // Added after the listener above, so the reels begin to stop when the longer pause is already
    // in force. In the opposite order the first stop could still use the old one.
    spin._OnListen.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
    return listen;
}

// Completes the controller from JoinPanReelListen. The source is returned so that a caller can put
// further sounds on it, as BuildPan does with the feature call.
platform::AudioSource* JoinPanReelSounds(platform::SceneObject& canvas,
                                         SlotModule::Pan_ReelListenAudioController& listen) {
    auto* source = WildReelSource(canvas, "ReelListenAudio");
    listen._reelSource = source;
    listen._reelWinClip = WildReelClips("Pan_ReelWin", 5);
    listen._reelLoseClip = WildReelClip("Pan_ReelLose", 0.3f);
    listen._reelSkipClip = WildReelClip("Pan_ReelSkip", 0.3f);
    return source;
}

// The scene name carries the suffix but the bundle does not: for "X" the scene is "X_BonusGame"
// and its assets come from the bundle "X", shared with the main scene.
scenes::SlotTitleScene WildReelBonusTitle(platform::Scene& scene, std::string_view name) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(name) + "_BonusGame";
    setup.bundleName = std::string(name);
    setup.slotType = SlotModule::SlotType::BonusGame;
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // Bonus rounds are not started with the spin button, so it is hidden; the title may also have
    // been built without one.
    if (title.spinButton) title.spinButton->SetActive(false);
    return title;
}

// Joins the bonus to its two neighbours. A choice from the engine goes to ChooseData, the
// controller's request goes out through the backend, and a failed request comes back as
// BonusAnswerFailed. The engine and the backend may each be null, and then just their links are
// left out.
BonusGameController* WildReelBonusController(const scenes::SlotTitleScene& title, platform::SceneObject& parent) {
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    auto* controller = parent.CreateChild("BonusGameController")->AddComponent<BonusGameController>();
    controller->_PayTableParameter = title.assets.payTable;
    controller->_BonusGameToServer = true;
    if (title.engine)
        title.engine->_OnChooseData.AddPersistentListener(
            controller, [](BonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });
    if (title.backend) {
        controller->GetBonusSpinAPI.AddPersistentListener(
            title.backend, [](ServerSlotsMachineBackend& b, const BonusResponse& r) { b.GetSpinAPI(r); });
        // The error event brings no response, so the controller has to know by itself which
        // request failed. Without this link a failed answer would not reach the bonus at all.
        title.backend->_APIError.AddPersistentListener(controller,
                                                       [](BonusGameController& c) { c.BonusAnswerFailed(); });
    }
    return controller;
}

// Ends a bonus or free game and returns to the main scene. All shared state is put right before
// the load, since GameProxy outlives the scene and the main scene would otherwise start with the
// finished feature's counts.
void WildReelFeatureEnd(ServerPlatformBackend* platformData, const std::string& mainScene) {
    if (platformData) platformData->SetPlayerCredit();
    if (GameProxy::IsExist()) {
        GameProxy::Instance()->BonusGameTotalCount(0);
        GameProxy::Instance()->BonusGameCurrentCount(0);
        GameProxy::Instance()->FreeGameTotalCount(0);
        GameProxy::Instance()->FreeGameCurrentCount(0);
        // Lowers the flag raised on the way into the feature. There may be no response to lower it
        // on, so the pointer is tested.
        if (const auto& spin = GameProxy::Instance()->SlotModule_Response()) spin->IsInFeatureGamePlayerState = false;
    }
    platform::SceneManager::LoadScene(mainScene);
}

// Leads a player whose last round broke off back into the unfinished bonus. The last roll is
// filtered first, then ReconnectProxy works out a scene name, and the final listener loads it if
// it belongs to this title.
void WildReelReconnectRoad(const scenes::SlotTitleScene& title, const std::string& mainScene) {
    if (!title.reconnect) return;
    // the game table whose rows name the feature scenes, as the boot scene's road has it
    if (!title.reconnect->_GameNameParameter)
        title.reconnect->_GameNameParameter =
            scenes::PackagedParameter<GameNameParameter>("parameters/GameNameParameter.json");
    // Both conditions must hold. A roll with randType "bg" and bgRemainder 3 goes on; with
    // bgRemainder 0 the bonus is already played out and nothing happens. Missing fields fall back
    // to values that fail the tests, so an incomplete answer leaves the player in the main scene.
    title.reconnect->_LastRollEvent.AddPersistentListener(
        title.reconnect, [](ReconnectProxy& r, const platform::Json& last) {
            if (!last.is_object()) return;
            if (AnswerValue::Read<std::string>(last, "randType").value_or("") != "bg") return;
            if (AnswerValue::Read<int32_t>(last, "bgRemainder").value_or(0) < 1) return;
            r.GoToReconnectScene(last);
        });
    // only the title's own feature scenes; the road's other ends (the lobby when the game is not in the
    // table, the main scene) leave the player where he is
    auto follow = [mainScene](ReconnectProxy&, const std::string& scene) {
        // Tests whether the name starts with the title's name and an underscore; rfind with
        // position 0 looks at the start alone. For main scene "X", "X_BonusGame" passes, while "X"
        // and "Y_BonusGame" are ignored. The underscore also keeps out a title whose name merely
        // begins with the same letters.
        if (scene.rfind(mainScene + "_", 0) != 0) return;
        // the live game state takes the rebuilt one, which it stores again as this scene ends
        if (GameProxy::IsExist()) GameProxy::Instance()->LoadData();
        platform::SceneManager::LoadScene(scene);
    };
    title.reconnect->_GoToScene.AddPersistentListener(title.reconnect, follow);
}

// Has to run before one of these names is passed to SceneManager::LoadScene. Registering builds
// nothing; the builder is called with the scene later.
void RegisterWildReelScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kVevavAdivez), BuildVevavAdivez);
    platform::SceneRegistry::Register(std::string(kDuduv), BuildDuduv);
    platform::SceneRegistry::Register(std::string(kZaruRavi), BuildZaruRavi);
    platform::SceneRegistry::Register(std::string(kZezizode), BuildZezizode);
    platform::SceneRegistry::Register(std::string(kPan), BuildPan);
    platform::SceneRegistry::Register(std::string(kJungleIsland), BuildJungleIsland);
    // The wheel bonus has its own scene name but uses the bundle of the main title. mainScene
    // names the title it belongs to, and joinTitle adds the title's sounds to the otherwise shared
    // wheel scene.
    platform::SceneRegistry::Register(std::string(kJungleIslandBonusGame), [](platform::Scene& s) {
        scenes::WheelBonusSetup setup;
        setup.sceneName = std::string(kJungleIslandBonusGame);
        setup.bundleName = std::string(kJungleIsland);
        setup.gameId = "9109";
        setup.mainScene = std::string(kJungleIsland);
        setup.joinTitle = JoinJungleIslandWheelSounds;
        scenes::BuildWheelBonusScene(s, setup);
    });
    for (std::string_view title : {kScarab, kReverAdevu}) {
        // The name is copied into a string that the lambda owns, because the builder runs after
        // this loop has ended. Both titles share one builder, which tells them apart by this name.
        const std::string name(title);
        platform::SceneRegistry::Register(name, [name](platform::Scene& s) { BuildBonusTitle(s, name); });
    }
    RegisterScarabBonusScene();
    RegisterReverAdevuBonusScene();
    RegisterWildReelFreeScenes();
}

}  // namespace titles
