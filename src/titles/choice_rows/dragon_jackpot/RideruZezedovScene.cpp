/*
 * Builds the title's main scene in code and registers that builder under the scene's name. The
 * title's players are created first, because the setup callbacks capture their pointers; the
 * shared slot scene builder then returns the canvas, machine and reels, from which the rest is
 * placed and filled in. At run time control moves through persistent listeners: the spin's end
 * passes through the wild, change and logo players to the pay step, which branches into all-plate
 * wins and line wins. Both branches meet again at the prize check.
 */
#include "titles/choice_rows/dragon_jackpot/RideruZezedovScene.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/choice_rows/dragon_jackpot/ChangeWildPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DJPHighScore.h"
#include "titles/choice_rows/dragon_jackpot/DJPKindOfKind.h"
#include "titles/choice_rows/dragon_jackpot/DJPWinPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotChangePlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotLogoPlayer.h"
#include "titles/choice_rows/dragon_jackpot/DragonJackpotTemplates.h"
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"
#include "titles/choice_rows/dragon_jackpot/ScatterLaunchPlayer.h"
#include "titles/choice_rows/dragon_jackpot/SiblingIndexSet.h"
#include "titles/choice_rows/dragon_jackpot/Textureoverride.h"

namespace dragon_jackpot {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// The title's scheme values: the server marks a fire-ball cell of a spinning reel with exactly
// StartRoll | Wild_Rand, a dragon-change cell with exactly StartRoll | Symbol_Change, and the dragon
// jackpot's logo cells with All_Same among other flags.
constexpr SlotModule::Scheme kRideruFireBallCell = static_cast<SlotModule::Scheme>(64 | 4);
// 64 | 32 makes 96 and the fire ball's 64 | 4 makes 68. The two share the 64 bit, so that bit
// alone can't tell them apart.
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

// The size is 790 × 460 widened by grow on both axes: 20, 40 and 60 give 810 × 480, 830 × 500 and
// 850 × 520, so a higher stage reaches past the lower ones. The object starts inactive and waits
// for FireFrame to show it.
platform::SceneObject* RideruFrame(platform::SceneObject& parent, const std::string& name, float grow,
                                   platform::Color c) {
    platform::SceneObject* o = RideruLayer(parent, name, {0.0f, 0.0f}, {790.0f + grow, 460.0f + grow});
    o->AddComponent<platform::Image>()->setColor(c);
    o->SetActive(false);
    return o;
}

// The title's win shows on the built scene: the dragon overlays, the win player's sounds and draw order,
// the all-plate banner and the big win.
void BuildRideruShows(scenes::SlotTitleScene& title, platform::SceneObject& effects, ChangeWildPlayer* wild,
                      DragonJackpotChangePlayer* change, DJPKindOfKindPayResultPlayer* kind, DJPWinPlayer* djpWin) {
    platform::SceneObject& canvas = *title.canvas;
    if (title.effectPool)
        AddDragonJackpotShowTemplates(title.effectPool->transform(),
                                      title.objectPool ? title.objectPool->transform() : nullptr);
    // the cell grid of this layout: the reels' rows and columns
    constexpr float kRideruRowPitch = 140.0f;
    // Both pitches end up in djpWin's cell tables, which SiblingIndexSet also receives. A change
    // here therefore moves the win effects and the places they are sorted by together.
    constexpr float kRideruReelPitch = 150.0f;
    platform::SceneObject* winLayer = RideruLayer(canvas, "DJPWinEffects", {0.0f, 0.0f}, {800.0f, 480.0f});

    auto* overlays = platform::SceneObject::Create("Textureoverride")->AddComponent<Textureoverride>();
    overlays->_TextureName = {kDJPDragonA, kDJPDragonB, kDJPDragonC};
    overlays->_EffectRoot = effects.transform();
    overlays->ChangeWildPlayer = wild;
    // A null reel is kept as an empty entry, so a position in _reels stays equal to the position
    // in the machine's list. The listener loop below skips such reels instead.
    for (const auto& reel : title.machine->SlotModule_Reels) overlays->_reels.emplace_back(reel.get());
    // the overlays leave with a new spin and come back on each reel as it rests and after a dragon change
    title.machine->_SlotModule_OnSpin.AddPersistentListener(overlays, [](Textureoverride& t, const Response&) {
        t.Clear();
        t.ClearStart();
        t.ClearSymbol();
    });
    // The reel's own _OrderIndex goes along as the listener's argument, which tells OverrideReel
    // which reel came to rest.
    for (const auto& reel : title.machine->SlotModule_Reels)
        if (reel) reel->_OnSpinStop.AddPersistentListener(overlays, &Textureoverride::OverrideReel, reel->_OrderIndex);
    change->_OnTexture.AddPersistentListener(overlays, [](Textureoverride& t, const Response&) {
        t.Clear();
        t.OverrideInitialize();
    });

    djpWin->_EffectRoot = winLayer->transform();
    // Listed from the top row down: 140, 0, -140. The position in this table is the row number
    // that SiblingIndexSet works with.
    djpWin->_CellRowY = {kRideruRowPitch, 0.0f, -kRideruRowPitch};
    // Column 2 is the middle one and lands on 0. Column 0 gives (0 - 2) × 150 = -300 and column 4
    // gives 300.
    for (int c = 0; c < 5; ++c)
        djpWin->_CellColumnX[static_cast<size_t>(c)] = (static_cast<float>(c) - 2.0f) * kRideruReelPitch;
    djpWin->_WinPlayType = DJPWinPlayer::WinBet | DJPWinPlayer::SymbolRank | DJPWinPlayer::LineType;
    djpWin->_DefaultAudioClip = platform::AudioClip::Create("DJP_Win", 1.0f);
    djpWin->_MixedKindAudioClip = platform::AudioClip::Create("DJP_WinMixed", 1.0f);
    // Writing std::pair out turns the string literals into const char*, so names of different
    // lengths still share one pair type and can stand in one braced list.
    for (auto [rank, name] : {std::pair{SlotModule::SlotModule_SymbolRank::King, "DJP_WinDragonA"},
                              std::pair{SlotModule::SlotModule_SymbolRank::Queen, "DJP_WinDragonB"},
                              std::pair{SlotModule::SlotModule_SymbolRank::Jack, "DJP_WinDragonC"},
                              std::pair{SlotModule::SlotModule_SymbolRank::ScatterA, "DJP_WinScatter"}})
        djpWin->_SymbolAudios.push_back({rank, platform::AudioClip::Create(name, 1.0f)});
    djpWin->_WinBetAudios = {{0, platform::AudioClip::Create("DJP_WinSmall", 1.0f)},
                             {5, platform::AudioClip::Create("DJP_WinMiddle", 1.5f)},
                             {10, platform::AudioClip::Create("DJP_WinLarge", 2.0f)}};
    djpWin->_WinCountAudios = {{3, platform::AudioClip::Create("DJP_Line3", 1.0f)},
                               {4, platform::AudioClip::Create("DJP_Line4", 1.0f)},
                               {5, platform::AudioClip::Create("DJP_Line5", 1.0f)}};
    auto* sounds = djpWin->sceneObject()->AddComponent<platform::AudioSource>();
    // Used for the win player's clips and again for the all-plate player's. An event that carries
    // no clip is dropped before it reaches the audio source.
    auto play = [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& c) {
        if (c) s.PlayOneShot(c);
    };
    djpWin->_OnAudio.AddPersistentListener(sounds, play);
    // the winning dragons' overlays step aside for their win effects; the rest are greyed meanwhile
    djpWin->_OnStart.AddPersistentListener(overlays, [](Textureoverride& t, const Response& r) {
        t.TextureDark();
        t.CheckDragonWinEffect(r);
    });
    // Counterpart of the start listener: TextureLight takes back the darkening and
    // DragonEffectEnable brings back the overlays that stepped aside. A change to one of the two
    // listeners needs a matching change in the other.
    djpWin->_OnStop.AddPersistentListener(overlays, [](Textureoverride& t, const Response&) {
        t.TextureLight();
        t.DragonEffectEnable();
    });
    auto* order = winLayer->AddComponent<SiblingIndexSet>();
    // This has to be the layer that djpWin uses as its effect root, since SiblingIndexSet walks
    // the direct children of _EffectLayer and finds no effects placed elsewhere.
    order->_EffectLayer = winLayer;
    // The tables are taken over from djpWin rather than worked out again, because effects are
    // matched to cells by comparing their positions with these numbers. They must be filled in
    // above before this line runs.
    order->_CellRowY = djpWin->_CellRowY;
    order->_CellColumnX = djpWin->_CellColumnX;
    // The sorting covers the effects that are already under winLayer when this event arrives; one
    // added later keeps its place until the next call.
    djpWin->_OnStart.AddPersistentListener(order,
                                           [](SiblingIndexSet& s, const Response&) { s.EffectSiblingIndexSet(); });

    kind->_EffectRoot = winLayer->transform();
    kind->_PayTableParameter = title.assets.payTable;
    kind->HasKindOfKindEffect = true;
    kind->DefaultClip = platform::AudioClip::Create("DJP_Kind", 1.0f);
    auto* kindSounds = kind->sceneObject()->AddComponent<platform::AudioSource>();
    kind->_AudioEvent.AddPersistentListener(kindSounds, play);
    auto* control =
        platform::SceneObject::Create("DJPKindOfKindEffectControl")->AddComponent<DJPKindOfKindEffectControl>();
    control->EffectName(kDJPKindBanner);
    control->DJPKindOfKindPayResultPlayer = kind;
    control->_effectRoot = RideruLayer(canvas, "DJPKindOfKindEffect", {0.0f, 0.0f}, {600.0f, 220.0f})->transform();
    control->Clip(platform::AudioClip::Create("DJP_KindBanner", 7.0f));
    // The banner runs as a round trip: the all-plate player asks the control to play it, and the
    // control's despawn event returns to StopEffect. Both listeners are needed for the player to
    // hear that its banner has gone.
    kind->_OnKindOfKindEffect.AddPersistentListener(control, &DJPKindOfKindEffectControl::Play);
    control->_OnEffectDespawn.AddPersistentListener(kind, &DJPKindOfKindPayResultPlayer::StopEffect);

    // the big win: the kit's panel and counters with the title's ticking sound
    auto* big = platform::SceneObject::Create("DJPHighScoreEffectPlayer")->AddComponent<DJPHighScoreEffectPlayer>();
    big->ScoreAudioSource = big->sceneObject()->AddComponent<platform::AudioSource>();
    big->ScoreAudioClip = {platform::AudioClip::Create("DJP_ScoreTick", 0.1f),
                           platform::AudioClip::Create("DJP_ScoreEnd", 1.0f)};
    big->NextTime = 0.12f;
    ReplaceKitBigWin(title, *big);

    // the all-plate prize counted up under the banner with the big win's ticking sound, cleared by a new spin
    // it stands over the window's bottom row, on a dark plate of its own shown while it counts a prize
    auto* tallyPlate =
        RideruLayer(canvas, "DJPKindWinPlate", {0.0f, -150.0f}, {220.0f, 44.0f})->AddComponent<platform::Image>();
    tallyPlate->setColor(platform::Color::FromBytes(30, 30, 40));
    tallyPlate->setRaycastTarget(false);
    // Hidden until the counter reports a value above zero; the _OnValue listener below switches it
    // from then on.
    tallyPlate->setEnabled(false);
    platform::SceneObject* tally = RideruLayer(canvas, "DJPKindWin", {0.0f, -150.0f}, {300.0f, 60.0f});
    auto* tallyText = tally->AddComponent<platform::Text>();
    tallyText->setAlignment(platform::TextAnchor::MiddleCenter);
    tallyText->setColor(platform::Color::white());
    auto* counter = tally->AddComponent<DJPDoubleCounter>();
    counter->DJPHighScoreEffectPlayer = big;
    counter->Duration(2.0f);
    // A running count has fractions, so it is rounded down before it is formatted: 12.7 is shown
    // from 12. Zero or less empties the text instead of printing a 0.
    counter->_OnValue.AddPersistentListener(tallyText, [](platform::Text& t, double v) {
        t.setText(v > 0 ? DJPPlainNumber(std::floor(v)) : std::string());
    });
    // Same test as for the text, v > 0, so that plate and digits appear and vanish together. Keep
    // the two conditions alike.
    counter->_OnValue.AddPersistentListener(tallyPlate, [](platform::Image& i, double v) { i.setEnabled(v > 0); });
    kind->_OnWinPrize.AddPersistentListener(counter, &DJPDoubleCounter::PlaySound);
    title.machine->_SlotModule_OnSpin.AddPersistentListener(counter,
                                                            [](DJPDoubleCounter& c, const Response&) { c.Clear(); });
}

void BuildRideruZezedov(platform::Scene& scene) {
    // the title's players, made first so that the spin chain can be joined to them
    auto* wild = platform::SceneObject::Create("ChangeWildPlayer")->AddComponent<ChangeWildPlayer>();
    auto* change =
        platform::SceneObject::Create("DragonJackpotChangePlayer")->AddComponent<DragonJackpotChangePlayer>();
    auto* logo = platform::SceneObject::Create("DragonJackpotLogoPlayer")->AddComponent<DragonJackpotLogoPlayer>();

    // the title's win shows: all-plate wins one way, the others through the lines to the win player
    auto* allword = platform::SceneObject::Create("CheckAllword")->AddComponent<CheckAllword>();
    auto* kind =
        platform::SceneObject::Create("DJPKindOfKindPayResultPlayer")->AddComponent<DJPKindOfKindPayResultPlayer>();
    auto* djpWin = platform::SceneObject::Create("DJPWinPlayer")->AddComponent<DJPWinPlayer>();

    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kRideruZezedov;
    setup.bundleName = kRideruZezedov;
    setup.joinSpinToPay = [wild, change, logo](SpinPlayer& spin, PayTableProducer& pay) {
        // the title's players read the cells' flags of the entry shown, which the pay step fills only later
        auto play = [](ChangeWildPlayer& w, const Response& r) {
            // The flags must be filled before Play, as the wild player looks for its cells by
            // them. A null response skips this step but is still passed on to Play.
            if (r) r->UpdateScheme();
            w.Play(r);
        };
        // Stop and pass both lead to the next player here and in the joins below. With _OnStop
        // joined alone, a player that raised _OnPass would end the chain and the pay step would
        // not be reached.
        spin._OnStop.AddPersistentListener(wild, play);
        spin._OnPass.AddPersistentListener(wild, play);
        wild->_OnStop.AddPersistentListener(change, &DragonJackpotChangePlayer::Play);
        wild->_OnPass.AddPersistentListener(change, &DragonJackpotChangePlayer::Play);
        change->_OnStop.AddPersistentListener(logo, &DragonJackpotLogoPlayer::Play);
        change->_OnPass.AddPersistentListener(logo, &DragonJackpotLogoPlayer::Play);
        // The prizes are generated at the end of the chain, after the wild and dragon changes have
        // had their turn.
        logo->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        logo->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
    };
    setup.joinPayToLines = [allword, kind](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        producer._SlotModule_OnResponse.AddPersistentListener(allword, &CheckAllword::Play);
        // CheckAllword is the fork: _Normal goes on through the line results to djpWin, while
        // _Allword goes straight to the all-plate player and bypasses the lines.
        allword->_Normal.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
        allword->_Allword.AddPersistentListener(kind, &DJPKindOfKindPayResultPlayer::Play);
    };
    setup.joinLinesToCheck = [djpWin, kind](SlotModule::LinePayResultsPlayer& lines, CheckPrizeDataPlayer& check) {
        using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
        lines._OnStop.AddPersistentListener(djpWin, &DJPWinPlayer::Play);
        lines._OnPass.AddPersistentListener(djpWin, &DJPWinPlayer::Play);
        // The two win routes join again here. All four events lead to the prize check, so it is
        // reached whether a win was played or passed, by lines or by all plates.
        for (auto* paid : {&djpWin->_OnStop, &djpWin->_OnPass, &kind->_OnStop, &kind->_OnPass})
            paid->AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // Everything below hangs on the canvas or reads the machine. Without either, building ends
    // here, and the players made above stay without their effect roots and positions.
    if (!title.canvas || !title.machine) return;
    platform::SceneObject& canvas = *title.canvas;
    if (platform::SceneObject* pool = platform::SceneObject::Find("EffectPool"))
        AddDragonJackpotTemplates(pool->transform());

    // the fire frame around the reels, drawn behind them, with the point the scatter balls fly to
    platform::SceneObject* frameObject = RideruLayer(canvas, "FireFrame", {0.0f, 0.0f}, {800.0f, 480.0f});
    frameObject->transform()->SetAsFirstSibling();
    auto* frame = frameObject->AddComponent<FireFrame>();
    frame->IsGetServerValue = true;  // the server sends the frame's level with every spin
    // These thresholds belong to the local counting, which the flag above turns off. SetFrameLevel
    // takes the server's 0 to 3 directly and doesn't read them.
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
    // Three rows are assumed when the title has no machine asset.
    const int rows = title.assets.machine ? static_cast<int>(title.assets.machine->ReelSymbolCount()) : 3;
    for (SlotModule_Reel* reel : reels)
        for (int row = 0; row < rows; ++row) {
            // The views are named from 1 while rows count from 0, so row 0 looks for
            // SlotModule_Symbol1.
            platform::Transform* view = reel->transform()->Find("SlotModule_Symbol" + std::to_string(row + 1));
            // The result is added without a test, so a reel takes up exactly `rows` entries and
            // the cell formula holds. With 3 rows, reel 2, row 1 is entry 2 × 3 + 1 = 7.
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
    // The logo player is called at two moments: CheckDragonJackpot when a spin starts, and Play in
    // the chain after the change player.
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
        // PlayReel uses the _OrderIndex passed below as a position in this list, so the reels have
        // to be added in that order. Filling the list here also makes ScatterLaunchPlayer::Start
        // leave it alone.
        launch->_reels.emplace_back(reel);
        reel->_OnSpinStop.AddPersistentListener(launch, &ScatterLaunchPlayer::PlayReel, reel->_OrderIndex);
    }

    // Called after the effect layers exist: the shows need `effects` as a root, and their own
    // layers, being added to the canvas later, are drawn above it.
    BuildRideruShows(title, *effects, wild, change, kind, djpWin);

    // the game entry's last roll brings the frame's level back
    title.reconnect->_LastRollEvent.AddPersistentListener(frame, &FireFrame::ReconnectSetFireFrame);
}

}  // namespace

void RegisterRideruZezedovScenes() {
    // The builder rests on the shared slot title scene, so that scene's support is registered
    // along with it.
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kRideruZezedov, BuildRideruZezedov);
}

}  // namespace dragon_jackpot
