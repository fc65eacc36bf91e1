/*
 * Gives a slot title other ways to show its wins: jackpot attachments with a level bar, a row of
 * win players for the free game, and a line-only show for the local game. Each show works in two
 * steps around a shared SampleWinShowPlayers record. A Join function stores hooks in the scene
 * setup, which make and link the players when the spin chain is joined. The matching Build
 * function then supplies roots, names and pictures, so it has to run after those hooks; a show
 * whose player was not made is left alone.
 */
#include "scenes/SampleWinShows.h"

#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/attach/SlotModule_AttachPlayer.h"
#include "slot/present/effects/MultiSliderBarController.h"
#include "slot/present/effects/ProgressBarManager.h"
#include "slot/present/effects/SymbolGroupEffectPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/EntireLinePayResultPlayer.h"
#include "slot/present/pay/GameAllOfKindMultilanguageTransform.h"
#include "slot/present/pay/KindOfKindEffect.h"
#include "slot/present/pay/LineOnlyPayResultsPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayCells.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/pay/ScatterPayResultsPlayer.h"
#include "slot/present/win/LinePayResultsAndWinPlayer.h"
#include "slot/present/win/WinPlayer.h"

namespace scenes {

using platform::Ref;
using platform::SceneObject;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// One record is made per Join call and is kept alive by the hooks that capture it and by the
// caller. Which members are set depends on the Join used: attach for the attachments, lineAndWin,
// scatter, entire and group for the free game, lineOnly for the local game. The Build functions
// take an empty member as the sign that the hooks have not run.
struct SampleWinShowPlayers {
    Ref<SceneObject> root;
    Ref<SlotModule::SlotModule_AttachPlayer> attach;
    Ref<SlotModule::LinePayResultsAndWinPlayer> lineAndWin;
    Ref<SlotModule::ScatterPayResultsPlayer> scatter;
    Ref<SlotModule::EntireLinePayResultPlayer> entire;
    Ref<SlotModule::SymbolGroupEffectPlayer> group;
    Ref<SlotModule::LineOnlyPayResultsPlayer> lineOnly;
    // Set by the free game's joinPaidToCheck hook, which runs once per end event but must link the
    // check a single time.
    bool checkJoined = false;
};

namespace {

using SampleWinCheck = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
// The typed constant fixes which signature of Check is meant, so the joins below can pass it
// without a cast of their own.
constexpr SampleWinCheck kSampleWinCheck = &CheckPrizeDataPlayer::Check;
// How long the jackpot card counts its amount before the collect button takes the tap.
constexpr float kSampleJackpotCardSeconds = 2.0f;
// The attachment markers of the sample's reels: 1 the premium jackpot, 2 the game's.
constexpr const char* kSamplePremiumMarker = "1";
constexpr const char* kSampleGameMarker = "2";

SceneObject* SampleWinRoot(SampleWinShowPlayers& p) {
    // Made on first use and shared by the players of one record. It is a scene object of its own,
    // not a child of the canvas.
    if (!p.root) p.root = SceneObject::Create("WinShows");
    return p.root.get();
}

// A player's stop and pass go on to the next step.
template <class Player, class Next>
void SampleWinThen(Player& player, Next& next, void (Next::*play)(Response)) {
    // Both events are linked because a player may end with either. With _OnStop alone, a step that
    // passes would end the chain and the next player would never start.
    player._OnStop.AddPersistentListener(&next, play);
    player._OnPass.AddPersistentListener(&next, play);
}

// A jackpot card: it counts the won amount and stays until the player collects it.
void SampleJackpotCardTemplate(SceneObject& pool, const std::string& name, const char* title, platform::Color color) {
    // The lambda keeps the title as a bare pointer, not a copy of the text, so callers must pass a
    // string that outlives it, such as a literal. The colour is copied.
    AddPoolTemplate(pool.transform(), name, [title, color](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({600, 300});
        auto* card = root.AddComponent<SlotModule::KindOfKindEffect>();
        card->_TimeDuration = kSampleJackpotCardSeconds;
        SceneObject* face = SampleFeatureRect(root, "Card", {600, 300});
        face->AddComponent<platform::Image>()->setColor(color);
        SampleFeatureText(*face, "Title", {560, 60}, {0, 90})->setText(title);
        platform::Text* score = SampleFeatureText(*face, "Score", {560, 80}, {0, 10});
        // N0 groups the digits and drops the decimals, and the invariant culture fixes the comma:
        // 1234567 shows as "1,234,567" whatever the device's language.
        card->_OnScore.AddPersistentListener(score, [](platform::Text& t, double v) {
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", v));
        });
        SceneObject* collect = SampleFeatureRect(*face, "CollectButton", {220, 70}, {0, -95});
        auto* button = collect->AddComponent<platform::Button>();
        button->setTargetGraphic(collect->AddComponent<platform::Image>());
        platform::Text* collectLabel = SampleFeatureText(*collect, "Label", {200, 60}, {0, 0});
        collectLabel->setText("COLLECT");
        // dark on the button's white plate (the card's light texts vanished on it)
        collectLabel->setColor(platform::Color::FromBytes(30, 30, 40));
        Ref<SlotModule::KindOfKindEffect> cardRef = card;
        // The tap reaches the card through a Ref that is tested first, so a tap with no card
        // behind it does nothing.
        button->onClick().AddListener([cardRef] {
            if (cardRef) cardRef->Skip(true);
        });
    });
}

// The level's experience: its fill, its head and the level.
void BuildSampleLevelBar(SlotTitleScene& title) {
    // The caller has already tested the canvas. Without an "InfoBar" child or platform data there
    // is nowhere to put the bar or nothing to feed it, so none is built.
    platform::Transform* infoBar = title.canvas->transform()->Find("InfoBar");
    if (!infoBar || !title.platformData) return;
    SceneObject* barObject = SampleFeatureRect(*infoBar->sceneObject(), "LevelBar", {180, 16}, {-300, -8});
    barObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 60));
    auto* bar = barObject->AddComponent<ProgressBarManager>();
    SceneObject* fill = SampleFeatureRect(*barObject, "Fill", {180, 16}, {0, 0});
    auto* image = fill->AddComponent<platform::Image>();
    image->setColor(platform::Color::FromBytes(80, 200, 255));
    // The fill method set next has an effect only on an image of the Filled type, so the two
    // settings belong together.
    image->setType(platform::Image::Type::Filled);
    image->setFillMethod(platform::Image::FillMethod::Horizontal);
    bar->_progressBar = platform::EnsureRectTransform(*fill);
    // The bar is 180 wide and centred on its own origin, so -90 puts the head at the left end,
    // where an empty bar begins.
    bar->_headObj = SampleFeatureRect(*barObject, "Head", {6, 20}, {-90, 0});
    bar->_PlayDuration = 0.5f;
    platform::Text* level = SampleFeatureText(*barObject, "Level", {180, 24}, {0, 22});
    level->setFontSize(18);
    level->setColor(platform::Color::FromBytes(235, 235, 245));  // light on the dark screen
    // the bar draws from its own value events; a level's end starts the next level empty
    bar->_OnCurrentValueWithDouble.AddPersistentListener(
        bar, static_cast<void (ProgressBarManager::*)(double)>(&ProgressBarManager::SetValueDirectly));
    bar->_OnAfterFullDouble.AddPersistentListener(bar, [](ProgressBarManager& b, double) { b.ResetCurrentValue(); });
    ServerPlatformBackend* data = title.platformData;
    data->_OnSetNextMaxValue.AddPersistentListener(bar, [](ProgressBarManager& b, int64_t v) { b.MaxValueInt(v); });
    // The platform data counts in whole numbers and the bar in doubles; the conversion is exact up
    // to 2^53.
    data->_OnExpAddPlay.AddPersistentListener(
        bar, [](ProgressBarManager& b, int64_t v) { b.SetValuePlay(static_cast<double>(v)); });
    // each answer's level beside its experience
    ServerPlatformBackend* source = data;
    // The level is read from the source when the event fires, not when the listener is added. The
    // bare pointer is enough here, since the listener runs only from this same object's event.
    data->_OnExpAddPlay.AddPersistentListener(
        level, [source](platform::Text& t, int64_t) { t.setText("LV " + std::to_string(source->Lv())); });
    // until the first spin, the player's state as the log-in left it
    level->sceneObject()->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        bar, [level = Ref<platform::Text>(level)](ProgressBarManager& b) {
            // Without a player proxy there is no state to show, so the bar and label keep what
            // they had until the platform data's events arrive.
            if (!PlayerProxy::IsExist()) return;
            PlayerProxy* player = PlayerProxy::Instance();
            // The maximum goes in before the current value, and the bar is drawn last, so that the
            // first picture is based on both numbers.
            b.MaxValue(player->maxExp());
            b.CurrentValue(player->Exp());
            b.SetValueDirectly();
            if (level) level->setText("LV " + std::to_string(player->Level()));
        });
}

}  // namespace

// ---- the main game's attachments and level ----

namespace {

// The attachment player, made at the chain's first join, ending in the prize check.
SlotModule::SlotModule_AttachPlayer& SampleAttachOf(SampleWinShowPlayers& p, CheckPrizeDataPlayer& check) {
    // The hooks call this once for the pass and once per paid event, so it runs several times for
    // one chain. The player and its two links to the check are made on the first call only;
    // linking on each call would run the check several times for one entry. The check given in
    // later calls is not used.
    if (!p.attach) {
        p.attach = SampleWinRoot(p)->CreateChild("AttachPlayer")->AddComponent<SlotModule::SlotModule_AttachPlayer>();
        p.attach->_OnStop.AddPersistentListener(&check, kSampleWinCheck);
        p.attach->_OnPass.AddPersistentListener(&check, kSampleWinCheck);
    }
    return *p.attach;
}

// Stands in front of the attachment player's Play as the listener: it completes the response and
// the stopped symbols, then starts the player. A null response is dropped here, and the player is
// not started for it.
void SampleAttachPlay(SlotModule::SlotModule_AttachPlayer& a, const Response& r) {
    if (!r) return;
    // The pay clears each entry's jackpot: the entry the player serves takes the spin's jackpot win from
    // the platform data again before the player reads it.
    const int32_t served = r->SCRIPT_DATA_ST.size() >= 2 ? a.DllIndex() : 0;
    if (a._ServerPlatformBackend && r->DllIndex == served)
        r->JackpotPayResult.Score = static_cast<double>(a._ServerPlatformBackend->JpWin());
    // the stopped reels show the attachment symbols the record's cells carry
    const auto window = SlotModule::PayWindowSymbols();
    // Symbols and cells are paired by position, and the loop ends with the shorter list. A
    // position is skipped if it has no symbol, the symbol has no attachment, or the cell's rank is
    // the zero value; that symbol's attachment keeps the rank it had.
    const auto& cells = r->WindowSymbolAndAttachementRanks;
    for (size_t i = 0; i < window.size() && i < cells.size(); ++i)
        if (window[i] && window[i]->Attachement() && cells[i].AttachementRank != SlotModule::SlotModule_SymbolRank{})
            window[i]->Attachement()->Rank(cells[i].AttachementRank);
    // Comes last because the player works from the response and the symbols prepared above.
    a.Play(r);
}

}  // namespace

// Call this before the scene is built from the setup, since it only stores hooks. The returned
// record is still empty and is to be handed to the Build function afterwards.
std::shared_ptr<SampleWinShowPlayers> JoinSampleAttach(SlotTitleSceneSetup& setup) {
    auto players = std::make_shared<SampleWinShowPlayers>();
    // Called for each paid event in turn. Each event gets its own listener, but all of them lead
    // to the one player in the record.
    setup.joinPaidToCheck = [players](SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check) {
        paid.AddPersistentListener(&SampleAttachOf(*players, check), SampleAttachPlay);
    };
    // a spin without prizes skips the line and win players, not its attachments
    setup.joinPassToCheck = [players](PayTableProducer& producer, CheckPrizeDataPlayer& check) {
        producer._SlotModule_OnPass.AddPersistentListener(&SampleAttachOf(*players, check), SampleAttachPlay);
    };
    return players;
}

// The level bar does not depend on the players, so it is built even when the attachment player is
// absent. The empty rank list leaves just the two jackpot markers in the table.
void BuildSampleAttachAndLevel(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players) {
    if (!title.canvas) return;
    BuildSampleLevelBar(title);
    BuildSampleAttach(title, players, {});
}

// Needs the attachment player, which the hooks of JoinSampleAttach make; before they have run this
// returns without changing anything. The ranks are those of an activity's collect objects and may
// be empty.
void BuildSampleAttach(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players,
                       const std::vector<SlotModule::SlotModule_SymbolRank>& objectRanks) {
    if (!title.canvas || !players || !players->attach) return;
    SlotModule::SlotModule_AttachPlayer* attach = players->attach.get();
    // SampleAttachPlay reads the spin's jackpot win through this pointer. If it is null, the
    // response keeps the score it came with.
    attach->_ServerPlatformBackend = title.platformData;
    if (platform::Transform* root = title.canvas->transform()->Find("EffectRoot")) attach->_EffectRoot = root;
    if (platform::Transform* pool = title.canvas->transform()->Find("SlotObjectPool")) {
        // Both templates are filed under the names held by the player itself, so the names it asks
        // for and the names in the pool cannot drift apart.
        SampleJackpotCardTemplate(*pool->sceneObject(), attach->_NormalEffectName, "JACKPOT",
                                  platform::Color::FromBytes(160, 90, 10, 235));
        SampleJackpotCardTemplate(*pool->sceneObject(), attach->_PremiumEffectName, "PREMIUM JACKPOT",
                                  platform::Color::FromBytes(120, 10, 120, 235));
    }
    // the reels' attachment markers name the jackpot symbols that ride on their cells
    if (title.engine) {
        // The table is filled completely before the engine gets it, and it takes the place of the
        // engine's earlier table instead of adding to it.
        auto table = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
        table->_ServerSymbolRank = {{kSamplePremiumMarker, SlotModule::SlotModule_SymbolRank::Jackpot2},
                                    {kSampleGameMarker, SlotModule::SlotModule_SymbolRank::Jackpot}};
        // an activity's collect objects ride on their cells under their own rank's number
        for (SlotModule::SlotModule_SymbolRank rank : objectRanks)
            table->_ServerSymbolRank.push_back({std::to_string(static_cast<int64_t>(rank)), rank});
        title.engine->_AttachSymbolRankParameter = std::move(table);
    }
}

// ---- the free game's wins ----

std::shared_ptr<SampleWinShowPlayers> JoinSampleFreeGameWins(SlotTitleSceneSetup& setup) {
    auto players = std::make_shared<SampleWinShowPlayers>();
    // The chain's own line player is left unnamed because it gets no listener here. The response
    // goes to the combined line and win player instead, so the usual line player and the win
    // player behind it are not started by it.
    setup.joinPayToLines = [players](PayTableProducer& producer, SlotModule::LinePayResultsPlayer&) {
        SampleWinShowPlayers& p = *players;
        SceneObject* root = SampleWinRoot(p);
        p.lineAndWin =
            root->CreateChild("LinePayResultsAndWinPlayer")->AddComponent<SlotModule::LinePayResultsAndWinPlayer>();
        p.scatter = root->CreateChild("ScatterPayResultsPlayer")->AddComponent<SlotModule::ScatterPayResultsPlayer>();
        p.entire =
            root->CreateChild("EntireLinePayResultPlayer")->AddComponent<SlotModule::EntireLinePayResultPlayer>();
        p.group = root->CreateChild("SymbolGroupEffectPlayer")->AddComponent<SlotModule::SymbolGroupEffectPlayer>();
        // Only the first player listens to the producer. The others are started by the one before:
        // line and win, scatter, entire line, then symbol group.
        producer._SlotModule_OnResponse.AddPersistentListener(p.lineAndWin.get(),
                                                              &SlotModule::LinePayResultsAndWinPlayer::Play);
        SampleWinThen(*p.lineAndWin, *p.scatter, &SlotModule::ScatterPayResultsPlayer::Play);
        SampleWinThen(*p.scatter, *p.entire, &SlotModule::EntireLinePayResultPlayer::Play);
        SampleWinThen(*p.entire, *p.group, &SlotModule::SymbolGroupEffectPlayer::Play);
    };
    // the group's end books the entry; the win player these players stand in for plays nothing
    setup.joinPaidToCheck = [players](SlotModule::SlotModule_SlotsResponseEvent&, CheckPrizeDataPlayer& check) {
        SampleWinShowPlayers& p = *players;
        // This hook may run for both the stop and the pass of the bypassed win step. Without the
        // flag the second run would add the check again, and one entry would be checked twice. The
        // group player must exist by now, so joinPayToLines has to run first.
        if (p.checkJoined || !p.group) return;
        p.checkJoined = true;
        p.group->_OnStop.AddPersistentListener(&check, kSampleWinCheck);
        p.group->_OnPass.AddPersistentListener(&check, kSampleWinCheck);
    };
    return players;
}

// Fills in the players that the hooks of JoinSampleFreeGameWins made. Testing lineAndWin is
// enough, because that hook makes all four players together.
void BuildSampleFreeGameWins(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players) {
    if (!title.canvas || !players || !players->lineAndWin) return;
    SampleWinShowPlayers& p = *players;
    SceneObject& canvas = *title.canvas;
    platform::Transform* effectRoot = canvas.transform()->Find("EffectRoot");
    // These three rectangles have no size or picture of their own; they serve as parents for
    // effects. The frame root is shared by the line and scatter players, the group root by the
    // entire-line and group players.
    SceneObject* hitLine = SampleFeatureRect(canvas, "HitLineRoot", {0, 0});
    SceneObject* frames = SampleFeatureRect(canvas, "FrameEffectRoot", {0, 0});
    SceneObject* group = SampleFeatureRect(canvas, "GroupEffectRoot", {0, 0});
    // May be missing, so it is tested below before its scene object is taken. The effect root
    // needs no such test, as the pointer is handed on as it is.
    platform::Transform* chipFrame = canvas.transform()->Find("ChipPoolFrame");

    auto* lineAndWin = p.lineAndWin.get();
    lineAndWin->_GroupPlayerType = static_cast<SlotModule::GroupPlayerType>(6);
    lineAndWin->_NoHitLineRoot = effectRoot;
    lineAndWin->_HitLineRoot = hitLine->transform();
    lineAndWin->_FrameEffectRoot = frames->transform();
    // Has to equal the name of the template added to the effect pool below. That template is added
    // only if the pool has no child of this name yet, so an existing frame is kept.
    lineAndWin->_FrameEffectName = "ScatterFrame";
    if (chipFrame) lineAndWin->_chipPoolFrame = chipFrame->sceneObject();
    p.scatter->_EffectRoot = frames->transform();
    p.entire->_EffectRoot = group->transform();
    // The five-of-a-kind card hangs directly under the canvas, not under the group root that the
    // player's other effects use.
    p.entire->_FiveKindEffectRoot = canvas.transform();
    p.group->_GroupPlayerType = SlotModule::GroupPlayerType::FeatureResult;
    p.group->_EffectPlayerType = SlotModule::EffectPlayerType::WinEffect;
    p.group->_CanSkip = true;
    p.group->_EffectRoot = group->transform();

    // the frame around a framed cell
    if (title.effectPool && !title.effectPool->transform()->Find("ScatterFrame"))
        AddPoolTemplate(title.effectPool->transform(), "ScatterFrame", [](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({140, 130});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(120, 200, 255, 120));
            root.AddComponent<AnimationEffect>();
        });
    // the "5 OF A KIND" card of a full-width line
    if (platform::Transform* pool = canvas.transform()->Find("SlotObjectPool"))
        AddPoolTemplate(pool, p.entire->_FiveKindEffectName, [](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({600, 240});
            auto* card = root.AddComponent<SlotModule::KindOfKindEffect>();
            card->_TimeDuration = 2.0f;
            SceneObject* face = SampleFeatureRect(root, "Card", {600, 240});
            face->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 90, 60, 230));
            platform::Text* text = SampleFeatureText(*face, "Title", {560, 80}, {0, 0});
            // The title gets no text here. The card sends a string key through _OnStringKey, and
            // this component on the text's own object receives it.
            auto* transform = text->sceneObject()->AddComponent<GameAllOfKindMultilanguageTransform>();
            card->_OnStringKey.AddPersistentListener(transform, &GameAllOfKindMultilanguageTransform::InvokeFetch);
        });

    // the series' games left, on three segments of its total: between the count above and the reels'
    // frame below (its top at 220), its heads clear of both
    SceneObject* barObject = SampleFeatureRect(canvas, "FreeGameBar", {360, 14}, {0, 234});
    auto* bar = barObject->AddComponent<MultiSliderBarController>();
    // The centres lie at -120, 0 and 120. With a width of 118 each, the segments leave gaps of 2
    // and reach from -179 to 179, inside the bar's 360.
    for (int i = 0; i < 3; ++i) {
        SceneObject* segment =
            SampleFeatureRect(*barObject, "Segment" + std::to_string(i), {118, 14}, {(i - 1) * 120.0f, 0});
        segment->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 60, 90));
        // Sliders and heads are added in the same pass, so the same index in both lists means the
        // same segment.
        bar->_sliders.emplace_back(segment->AddComponent<platform::Slider>());
        SceneObject* head = SampleFeatureRect(*segment, "Head", {8, 20}, {0, 0});
        head->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 220, 90));
        bar->_headObjs.emplace_back(head);
    }
    // Without a game proxy the bar is still drawn, but no counts reach it.
    if (title.game) {
        title.game->_OnFreeGameTotalCount.AddPersistentListener(bar, [](MultiSliderBarController& b, int32_t total) {
            // A negative total is treated as 0. The 64-bit type also leaves room for the doubling
            // below, which could overflow 32 bits.
            const int64_t t = std::max<int64_t>(total, 0);
            // The targets are running totals, not sizes, and integer division rounds down: a total
            // of 10 gives 3, 6 and 10. Using t itself for the last one keeps the end exact when
            // the total does not divide by three.
            b.SetTargetValues({t / 3, 2 * t / 3, t});
        });
        title.game->_OnFreeGameCurrentCount.AddPersistentListener(
            bar, [](MultiSliderBarController& b, int32_t left) { b.SetCurrentValue(left); });
    }
}

// ---- the local game's lines ----

std::shared_ptr<SampleWinShowPlayers> JoinSampleLineOnly(SlotTitleSceneSetup& setup) {
    auto players = std::make_shared<SampleWinShowPlayers>();
    // The response is joined to the line-only player alone; the chain's line player receives none,
    // though its object is still used. The step from the win player to the prize check is left as
    // the chain joins it.
    setup.joinPayToLines = [players](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        SampleWinShowPlayers& p = *players;
        // the pay lines' objects are the line player's: the line-only player takes their node, and the
        // win player still shows the cells after it
        p.lineOnly = lines.sceneObject()->AddComponent<SlotModule::LineOnlyPayResultsPlayer>();
        producer._SlotModule_OnResponse.AddPersistentListener(p.lineOnly.get(),
                                                              &SlotModule::LineOnlyPayResultsPlayer::Play);
    };
    return players;
}

// Run this once for each chain, since every call adds the links to the win player again. The title
// needs a canvas, and without a win player nothing is set up.
void BuildSampleLineOnly(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players) {
    if (!players || !players->lineOnly || !title.win) return;
    SlotModule::LineOnlyPayResultsPlayer* lineOnly = players->lineOnly.get();
    lineOnly->ShowLineTime = 0.6f;
    lineOnly->DelayTime = 0.3f;
    // Both objects are found by the names the spin chain gives them. If one is not there, the
    // player's field keeps its earlier value.
    if (platform::Transform* chipFrame = title.canvas->transform()->Find("ChipPoolFrame"))
        lineOnly->_chipPoolFrame = chipFrame->sceneObject();
    if (platform::Transform* hits = title.canvas->transform()->Find("HitEffects")) lineOnly->_EffectRoot = hits;
    // Restores the step that the replaced line player would have started: the win player runs
    // after the lines whether they were shown or passed.
    SampleWinThen(*lineOnly, *title.win, &SlotModule::WinPlayer::Play);
}

}  // namespace scenes
