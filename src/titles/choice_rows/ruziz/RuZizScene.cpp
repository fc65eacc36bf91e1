/*
 * Builds the main game and the pick bonus on the common slot title scene, mostly by creating
 * components and joining their events; the play itself happens later in the listeners. In the main
 * game a stopping spin drives hints, the listen and the large wilds, and the pay step of an entry
 * passes through the respin player before prizes are produced. When the chain ends on a won bonus,
 * or a reconnect finds one left open, the bonus scene is loaded. There each pick closes the board,
 * asks for the next round, reveals it and checks the total, then either opens the board again or
 * pays and returns. The scenes share the game state's response and the last roll kept under the
 * game id.
 */
#include "titles/choice_rows/ruziz/RuZizScene.h"

#include <string>

#include "content/SceneStarter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/TitleBonusScene.h"
#include "titles/choice_rows/ruziz/RuZizTemplates.h"
#include "titles/choice_rows/ruziz/RuZiz_BonusGame.h"
#include "titles/choice_rows/ruziz/RuZiz_HintEffectPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_HintLightPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_RandomGiveWildPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_ReSpinEffectPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_ReelListenWildPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_Wild3ChangeRoot.h"

namespace ruziz {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using Rank = SlotModule::SlotModule_SymbolRank;

constexpr int32_t kRuZizBonusFeature = 2;    // the feature kind of the pick bonus
// PlaceRuZizItem lays out two rows of six, so this count is tied to it: an item 12 would land
// exactly on item 6.
constexpr int32_t kRuZizBonusItems = 12;     // items on the board
constexpr int32_t kRuZizStartPicks = 3;      // picks at the start
constexpr float kRuZizAutoPickSeconds = 8;   // an idle board picks for the player after this
constexpr float kRuZizBonusBackSeconds = 2;  // the prize shows this long before the main game
constexpr int32_t kRuZizWild3Columns = 3;    // whole wild columns that get the one large wild

platform::SceneObject* RuZizRect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                 platform::Vector2 at) {
    platform::SceneObject* o = parent.CreateChild(name);
    // Size and anchored position belong to a RectTransform, so one is made sure of before either
    // is set.
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Text* RuZizText(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                          platform::Vector2 at, const std::string& text) {
    auto* t = RuZizRect(parent, name, size, at)->AddComponent<platform::Text>();
    t->setText(text);
    // the bonus's displays and prompt stand on the screen's dark ground
    t->setColor(platform::Color::white());
    return t;
}

// The hint lights over the reels: a row of one light per column for each hint rank, each in the strip
// between the machine's frame and the buttons above and below it (the lobby button, spin and auto).
void PlaceRuZizHintLights(scenes::SlotTitleScene& title, RuZiz_HintSpecialEffectPlayer& hints) {
    platform::SceneObject* lights = RuZizRect(*title.canvas, "HintLights", {800, 520}, {0, 0});
    auto* player = lights->AddComponent<RuZiz_HintSpecialEffectLightPlayer>();
    auto controller = RuZizLightController();
    const auto columns = static_cast<int32_t>(title.machine->SlotModule_WindowColumnCount());
    const Rank ranks[2] = {Rank::Jack, Rank::Queen};
    // Pointers to the player's own root data: what is written through rows[k] below goes straight
    // into its top and bottom rows.
    LightRootData* rows[2] = {&player->TopLightRoot(), &player->BottomLightRoot()};
    const char* names[2] = {"Top", "Bottom"};
    // Row 0 is the Jack row above the reels at y 229, row 1 the Queen row below them at -229.
    for (int k = 0; k < 2; ++k) {
        platform::SceneObject* row = RuZizRect(*lights, names[k], {800, 14}, {0, k == 0 ? 229.0f : -229.0f});
        // Lights stand 150 apart around column 2: column 0 at x -300, column 2 at 0, column 4 at
        // 300. The 2.0 is the middle of five columns, so another column count would leave the row
        // off centre.
        for (int32_t c = 0; c < columns; ++c) {
            platform::SceneObject* light =
                RuZizRect(*row, "Light" + std::to_string(c), {60, 14}, {(static_cast<float>(c) - 2.0f) * 150.0f, 0});
            light->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 240, 160, 200));
            auto* animator = light->AddComponent<platform::Animator>();
            if (controller) animator->setRuntimeAnimatorController(controller);
        }
        rows[k]->_RootGameObject = row;
        rows[k]->_EffectRank = ranks[k];
        // Called only when the row has its root, its rank and a light with an animator for every
        // column.
        RuZiz_HintSpecialEffectLightPlayer::Prepare(*rows[k]);
        RuZiz_HintSpecialEffectIdentify identify;
        // The hint entry carries the same rank as the light row, which ties a hint on the reels to
        // the lights that belong to it.
        identify._Rank = ranks[k];
        identify._HintEffectName = kRuZizHint;
        identify._EffectRoot = row;
        hints._HintSpecialEffectIdentify.push_back(identify);
    }
    // The hints start the lights through this event, and the start of the next spin clears them,
    // so no light data is carried from one spin to another.
    hints._OnStartLightEfftect.AddPersistentListener(player, &RuZiz_HintSpecialEffectLightPlayer::Play);
    title.spin->_OnStart.AddPersistentListener(
        player, [](RuZiz_HintSpecialEffectLightPlayer& p, const Response&) { p.ClearData(); });
}

// The wilds of whole wild columns once the reels are at rest: one per column, each with its own variant,
// and over three or more columns one large wild centred on the middle one.
void PlaceRuZizWilds(scenes::SlotTitleScene& title, platform::SceneObject& layer) {
    auto* variants = layer.AddComponent<RuZiz_RandomGiveWildPlayer>();
    variants->_EffectIndex = {1, 2, 3, 4, 5};
    variants->_FadeinEffectRoot = &layer;
    auto* root = layer.AddComponent<RuZiz_Wild3ChangeRoot>();
    root->_FadeinEffectRoot = &layer;
    root->_SchemeCheck = SlotModule::Scheme::Wild_Row;
    // The stop listener keeps its own reference to the machine and tests it on each call, since
    // `title` is gone by the time a spin stops.
    platform::Ref<SlotsMachine> machine = title.machine;
    title.spin->_OnStart.AddPersistentListener(variants,
                                               [](RuZiz_RandomGiveWildPlayer& v, const Response&) { v.ClearData(); });
    // Runs at each stop of the reels. Without a response, a machine or an effect pool, or with no
    // whole wild column, it leaves the window as it is.
    title.spin->_OnStop.AddPersistentListener(
        variants, [machine, root](RuZiz_RandomGiveWildPlayer& v, const Response& r) {
            if (!r || !machine || !EffectPool::IsExist()) return;
            const auto columns = static_cast<int32_t>(machine->SlotModule_WindowColumnCount());
            const auto rows = static_cast<int32_t>(machine->SlotModule_WindowRowCount());
            const auto wild = WildReelRootChange::WildColumns(*r, SlotModule::Scheme::Wild_Row, columns, rows);
            if (wild.empty()) return;
            // the wild columns land as wilds: the machine shows the entry's own window under them
            if (const auto* entry = r->GetCurSCRIPT_DATA_ST())
                if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol))
                    machine->SlotModule_Initialize(std::move(*ranks));
            for (int32_t c : wild) {
                for (const auto& reel : machine->SlotModule_Reels) {
                    // The reel is found by its order index, not by its place in the list, so the
                    // list may be in any order and may hold empty places.
                    if (!reel || reel->_OrderIndex != c) continue;
                    Effect* e = EffectPool::Instance()->GetEffect(kRuZizWildReel, reel->transform(),
                                                                  v.sceneObject()->transform());
                    if (!e) continue;
                    // The variant is applied before the effect starts, so the wild already plays
                    // as the variant it was given.
                    v.Play(e);
                    e->Play();
                }
            }
            // Two wild columns end here with their single wilds. With three or more, the large
            // wild is played in addition to the single ones started above.
            if (static_cast<int32_t>(wild.size()) < kRuZizWild3Columns) return;
            if (Effect* big = EffectPool::Instance()->GetEffect(kRuZizWild3, v.sceneObject()->transform(),
                                                                v.sceneObject()->transform())) {
                // The large wild is handed to the root player before it starts, in the same order
                // as the single ones.
                root->Play(big);
                big->Play();
            }
        });
}

// Goes to the bonus scene once a spin that won the bonus has shown every entry.
void GoToRuZizBonus(platform::SceneObject&, const Response& r) {
    // Takes the first bonus feature in the results and returns, so a second one of the same kind
    // does not load the scene again. Without such a feature the main game simply goes on.
    if (!r) return;
    for (size_t i = 0; i < r->FeatureGameResult.size(); ++i) {
        if (r->FeatureGameResult[i].FeatureID != kRuZizBonusFeature) continue;
        // The response is shared, so the index and the flag reach everyone who holds it; both are
        // set before the scene change is asked for.
        r->FeatureGameResultIndex = static_cast<int32_t>(i);
        r->IsInFeatureGamePlayerState = true;
        // the chain has booked the spin's own win into its total: the bonus must not carry it again
        r->CurrentScore = 0;
        platform::SceneManager::LoadScene(kRuZizBonusGame);
        return;
    }
}

// The pay step of the entry the respin has just shown (or passed): the game state's result in play.
void RuZizPayCurrentEntry(PayTableProducer& pay) {
    // The respin player's skip and stop events carry no response, so the result in play is read
    // from the game state instead. Without a game state no prizes are produced.
    if (GameProxy::IsExist()) pay.GenerateWindowPrizes(GameProxy::Instance()->SlotModule_Response());
}

// Builds the main scene in two stages: callbacks given to the common builder join the listen and
// the respin into the spin's chain, then hints, wilds, the way to the bonus and the respin's
// settings are added to what it returns.
void BuildRuZiz(platform::Scene& scene) {
    // Created before the common scene because the pay callback below captures this pointer; its
    // effect names, roots and times are filled in at the end.
    auto* respin = platform::SceneObject::Create("ReSpin")->AddComponent<RuZiz_ReSpinEffectPlayer>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kRuZiz;
    setup.bundleName = kRuZiz;
    // the listen on whole wild columns; without them the reels stop as usual
    RuZiz_ReelListenWildPlayer* listen = nullptr;
    // Captures a local by reference, so this callback may only run while BuildRuZiz is still
    // running, that is, from within BuildSlotTitleScene.
    setup.joinListen = [&listen](SpinPlayer& spin) {
        listen = spin.sceneObject()->AddComponent<RuZiz_ReelListenWildPlayer>();
        listen->_SpinPlayer = &spin;
        listen->_wildReelCount = 2;
        listen->_ListenDuration = 1.0f;
        listen->_reelMulti = 2.0f;
        listen->_StopSpinDuration = 0.2f;
        // The listen takes over from the spin here and gives control back through its own stop
        // event, which calls NormalStop. If that last join were dropped, the spin would not get
        // its normal stop after a listen.
        spin._OnListen.AddPersistentListener(listen, &RuZiz_ReelListenWildPlayer::Play);
        listen->_OnLintenReelAllStop.AddPersistentListener(
            listen, [](RuZiz_ReelListenWildPlayer& l) { l.IsListenReelIsStopState(true); });
        listen->_OnStop.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
    };
    // Puts the respin between the prize check and the pay step. An entry without a respin raises
    // skip and one with a respin raises stop at its end; both lead to the same pay call, so an
    // entry is paid by one of the two and a respun entry only after its reels rest.
    setup.joinNextEntryToPay = [respin](CheckPrizeDataPlayer& check, PayTableProducer& pay) {
        check.PayTableProducer.AddPersistentListener(respin, &RuZiz_ReSpinEffectPlayer::Play);
        respin->_OnSkip.AddPersistentListener(&pay, RuZizPayCurrentEntry);
        respin->_OnStop.AddPersistentListener(&pay, RuZizPayCurrentEntry);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // Everything below uses the canvas and the machine without testing them again.
    if (!title.canvas || !title.machine) return;
    if (platform::SceneObject* pool = platform::SceneObject::Find("EffectPool")) AddRuZizTemplates(pool->transform());

    // the hints of the reels as they stop, and their lights
    platform::SceneObject* hintLayer = title.canvas->CreateChild("HintEffects");
    platform::EnsureRectTransform(*hintLayer);
    auto* hints = hintLayer->AddComponent<RuZiz_HintSpecialEffectPlayer>();
    PlaceRuZizHintLights(title, *hints);
    // Each reel reports its own stop with its order index, copied into the listener because the
    // loop variable does not last.
    for (const auto& reel : title.machine->SlotModule_Reels) {
        if (!reel) continue;
        const int32_t order = reel->_OrderIndex;
        reel->_OnSpinStop.AddPersistentListener(hints, [order](RuZiz_HintSpecialEffectPlayer& h) { h.Play(order); });
    }
    // The hints are counted when the listen begins and ended when the whole spin has stopped, so
    // they can run on through the listen.
    title.spin->_OnListen.AddPersistentListener(
        hints, [](RuZiz_HintSpecialEffectPlayer& h, const Response&) { h.CheckHintEffectNum(); });
    title.spin->_OnStop.AddPersistentListener(
        hints, [](RuZiz_HintSpecialEffectPlayer& h, const Response&) { h.CheckHintEffectStop(); });
    platform::SceneObject* wildLayer = title.canvas->CreateChild("WildEffects");
    platform::EnsureRectTransform(*wildLayer);
    PlaceRuZizWilds(title, *wildLayer);
    if (title.chainEnd) title.chainEnd->OnResponse.AddPersistentListener(title.canvas, GoToRuZizBonus);
    // a bonus the player left goes on in its scene, which rebuilds its board from the kept record
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(
            title.machine, [](SlotsMachine& m, const platform::Json& lastRoll) {
                // A roll that is not an object and one without the key both end up at end(), so
                // one test covers them. A remainder of 0 or a value that is no number also stays
                // in the main game; a remainder of 2 goes on to the bonus.
                auto left = lastRoll.is_object() ? lastRoll.find("bgRemainder") : lastRoll.end();
                if (left == lastRoll.end() || AnswerValue::Of<int64_t>(*left).value_or(0) <= 0) return;
                // Has to come before the scene change: the bonus scene takes the roll back by its
                // own machine's game id, so both scenes must report the same id.
                ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
                if (GameProxy::IsExist())
                    if (const auto& r = GameProxy::Instance()->SlotModule_Response())
                        r->IsInFeatureGamePlayerState = true;
                platform::SceneManager::LoadScene(kRuZizBonusGame);
            });

    platform::SceneObject* layer = title.canvas->CreateChild("ReSpinEffects");
    platform::EnsureRectTransform(*layer);
    // From here on the respin player gets its settings. The effect names must match templates put
    // into the pool above, or the pool has nothing to hand out for them.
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
    // The five stop times run one after another from the end of the intro: 0.8 + 0.4 + 0.3 + 0.3 +
    // 0.3 = 2.1 s until the reels are told to stop.
    respin->FirstStopTime = 0.8f;
    respin->FirstStopTimeDiff = 0.4f;
    respin->SecStopTime = 0.3f;
    respin->ThirdStopTime = 0.3f;
    respin->StopReelTime = 0.3f;
    // the respin reels come to rest on the respun entry's window, which the machine shows once they stop
    respin->_BeforeReSpinReelsStart.AddPersistentListener(respin, [](RuZiz_ReSpinEffectPlayer&, const Response& r) {
        // With no current entry, or codes that do not turn into ranks, the response keeps the
        // window it had and the reels come to rest on that one.
        const auto* entry = r ? r->GetCurSCRIPT_DATA_ST() : nullptr;
        if (!entry) return;
        if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol))
            r->WindowSymbolAndAttachementRanks = std::move(*ranks);
    });
    respin->_WindowSymbolChange.AddPersistentListener(title.machine, [](SlotsMachine& m, const Response& r) {
        // An empty window is passed over, so the machine keeps the symbols it shows.
        if (r && !r->WindowSymbolAndAttachementRanks.empty())
            m.SlotModule_Initialize(r->WindowSymbolAndAttachementRanks);
    });
}

// ---- the pick bonus ----

// The end of the bonus: once the items left are revealed, the prize; then the balance of the last answer,
// the feature done and back to the main game.
platform::Routine RuZizFinishBonus(platform::Ref<RuZiz_BonusGamePlayer> board,
                                   platform::Ref<RuZiz_BonusPayResultPlayer> pay, Bonus response) {
    // An absolute time, so a reveal that never reports its end cannot hold back the prize for
    // good. The routine takes its arguments by value because it runs on after the listener that
    // started it has returned.
    const double limit = platform::Time::time() + kRuZizBonusWaitLimit;
    // Three things end the wait: the board is gone, its reveal is over, or the limit is reached.
    // The prize is then paid in each case, as long as the pay player still exists.
    co_await platform::WaitUntil{
        [board, limit] { return !board || !board->NonSelectRunning() || platform::Time::time() >= limit; }};
    if (!pay) co_return;
    // The result is handed over first, because Play works on the response held by the pay player.
    pay->GameResponse(response);
    pay->Play();
}

RuZiz_BonusGameItem* PlaceRuZizItem(platform::SceneObject& items, int32_t i, RuZiz_BonusGamePlayer& board,
                                    const std::shared_ptr<platform::AnimatorController>& controller) {
    // Six to a row, 150 apart and centred: item 0 at x -375, item 5 at 375. Items 0 .. 5 form the
    // upper row, and item 6 starts the lower one at -375 again.
    const float x = (static_cast<float>(i % 6) - 2.5f) * 150.0f;
    const float y = i < 6 ? 80.0f : -80.0f;
    platform::SceneObject* o = RuZizRect(items, "Item" + std::to_string(i), {130, 130}, {x, y});
    o->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(90, 60, 140, 255));
    o->AddComponent<platform::Button>();
    auto* item = o->AddComponent<RuZiz_BonusGameItem>();
    // This index travels with the pick: the item raises it in _NextRoundResult, it selects the
    // button to close, and it is what the backend is told.
    item->_selectItemIndex = i;
    item->_BonusGamePlayer = &board;
    auto* animator = o->AddComponent<platform::Animator>();
    if (controller) animator->setRuntimeAnimatorController(controller);
    item->_Animator = animator;
    auto* audio = o->AddComponent<platform::AudioSource>();
    // The sound waits for the item to play it instead of starting with the scene.
    audio->setPlayOnAwake(false);
    item->_Audio = audio;
    item->_ItemImageRoot = RuZizRect(*o, "Cover", {120, 120}, {0, 0});
    item->_ItemImageRoot->AddComponent<platform::Image>();
    // Makes one possible result of the item, switched off so that nothing shows before the reveal.
    // The score's text stays empty because its value is known only from the answer.
    auto face = [o](const char* name, const char* text) {
        platform::SceneObject* f = RuZizRect(*o, name, {120, 60}, {0, 0});
        f->AddComponent<platform::Text>()->setText(text);
        f->SetActive(false);
        return f;
    };
    item->_ScoreTextRoot = face("Score", "");
    item->_TimeAddTextRoot = face("TimeAdd", "+PICKS");
    item->_TotalWin2Root = face("TotalWin2", "x2");
    item->_TotalWin5Root = face("TotalWin5", "x5");
    return item;
}

// Builds the bonus scene: the board, its displays and items first, then the listeners that form
// the round, and last the starter that sets it going. The order matters because a step raised
// before its listener is joined would be lost.
void BuildRuZizBonusGame(platform::Scene& scene) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kRuZizBonusGame;
    // The bonus has its own scene name but uses the main game's bundle.
    setup.bundleName = kRuZiz;
    setup.slotType = SlotModule::SlotType::BonusGame;
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.backend || !title.engine) return;
    if (title.spinButton) title.spinButton->SetActive(false);  // the board plays by its own items
    if (auto* exit = title.canvas->transform()->Find(scenes::kSlotTitleExitButton))
        exit->sceneObject()->SetActive(false);

    platform::SceneObject* holder = RuZizRect(*title.canvas, "BonusGame", {10, 10}, {0, 0});
    // Kept off while components, parameters and items are put together, and switched on once they
    // are complete, so the board does not come alive half filled.
    holder->SetActive(false);
    auto* board = holder->AddComponent<RuZiz_BonusGamePlayer>();
    auto* init = holder->AddComponent<RuZiz_BonusGameInit>();
    auto* check = holder->AddComponent<RuZiz_BonusGameTotalScoreCheck>();
    auto* pay = holder->AddComponent<RuZiz_BonusPayResultPlayer>();
    auto* controller = holder->AddComponent<BonusGameController>();
    controller->_PayTableParameter = title.assets.payTable;
    init->_StartPlayCount = kRuZizStartPicks;
    init->BonusGamePlayer = board;
    init->BGM_AudioClip = holder->AddComponent<platform::AudioSource>();
    board->_BonusGameDataParameter._AudioBGM = platform::AudioClip::Create("RuZiz_BonusBGM", 4.0f);
    board->_BonusGameDataParameter._AudioSelect = platform::AudioClip::Create("RuZiz_Select", 0.5f);
    board->_BonusGameDataParameter._AudioSelectMultipy = platform::AudioClip::Create("RuZiz_SelectMultiply", 0.5f);
    // Ids 2 .. 8 stand for themselves: id 5 maps to setting 5 and to the magnification named "5"
    // with value 5.
    for (int32_t id = 2; id <= 8; ++id) {
        board->_dataSettings.push_back({id, id});
        board->_BonusGameDataParameter.magnificationArray.push_back({std::to_string(id), id});
    }

    // the displays: picks left, the multiplier, the bet and the total win
    // under the balance and the diamond meter (at 260 their lines met)
    platform::SceneObject* layout = RuZizRect(*title.canvas, "Layout", {1000, 80}, {0, 225});
    board->_BonusGameLayoutInfo._PlayCount = RuZizRect(*layout, "PlayCount", {200, 60}, {-380, 0});
    RuZizText(*board->_BonusGameLayoutInfo._PlayCount, "Text", {200, 60}, {0, 0}, "0");
    board->_BonusGameLayoutInfo._MultiplyNum = RuZizRect(*layout, "MultiplyNum", {200, 60}, {-130, 0});
    RuZizText(*board->_BonusGameLayoutInfo._MultiplyNum, "Text", {200, 60}, {0, 0}, "1");
    board->_BonusGameLayoutInfo._BetScore = RuZizRect(*layout, "BetScore", {200, 60}, {130, 0});
    // This text and the total's below are kept in locals because the listeners further down write
    // the amounts into them.
    platform::Text* bet = RuZizText(*board->_BonusGameLayoutInfo._BetScore, "Text", {200, 60}, {0, 0}, "");
    board->_BonusGameLayoutInfo._WinScoreText = RuZizRect(*layout, "WinScore", {260, 60}, {380, 0});
    platform::Text* total = RuZizText(*board->_BonusGameLayoutInfo._WinScoreText, "Text", {260, 60}, {0, 0}, "0");

    // the items, "Canvas/Items/Item0" ..
    platform::SceneObject* items = RuZizRect(*title.canvas, "Items", {940, 320}, {0, -20});
    board->_BonusItemRoot = items;
    // One controller is fetched once and shared by all items; each item still has its own
    // animator.
    auto itemController = RuZizItemController();
    std::vector<RuZiz_BonusGameItem*> placed;
    for (int32_t i = 0; i < kRuZizBonusItems; ++i) placed.push_back(PlaceRuZizItem(*items, i, *board, itemController));
    holder->SetActive(true);
    // Called after the items stand under the item root and the holder is on, because it works on
    // what has been placed by then.
    board->Collect();

    // the requests of the steps
    ServerSlotsMachineBackend* backend = title.backend;
    // Joins the controller's steps to the backend, so the listeners below only deal with what is
    // shown before a request and after its answer.
    JoinTitleBonusSteps(*controller, *backend, *title.engine);

    // the start: the displays, the music, and a board rebuilt from a stored game
    init->_InitBet.AddPersistentListener(bet, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    init->_InitTotalWin.AddPersistentListener(total, [](platform::Text& t, int64_t v) { ShowTitleAmount(t, v); });
    init->_InitPlayCount.AddPersistentListener(board, &RuZiz_BonusGamePlayer::PlayCountAlter);
    board->_OnReconnectWin.AddPersistentListener(total, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    // an idle board picks for the player
    auto armAutoPick = [](RuZiz_BonusGamePlayer& b) {
        platform::Ref<RuZiz_BonusGamePlayer> ref = &b;
        const int32_t left = b.CurrectPlayCount();
        // The reference and the count are parameters, not captures: a coroutine keeps its
        // parameters in its own frame, while captures would die with this temporary lambda at the
        // first wait.
        b.StartCoroutine([](platform::Ref<RuZiz_BonusGamePlayer> r, int32_t count) -> platform::Routine {
            co_await platform::WaitForSeconds{kRuZizAutoPickSeconds};
            // A timer armed with 3 picks left that wakes to find 2 does nothing. It also does
            // nothing on a board that is gone, empty or closed, since at least one button must be
            // both enabled and interactable.
            if (r && r->CurrectPlayCount() == count && !r->_ListItemButton.empty() && r->_ListItemButton[0] &&
                std::any_of(r->_ListItemButton.begin(), r->_ListItemButton.end(),
                            [](const auto& btn) { return btn && btn->enabled() && btn->interactable(); }))
                r->AutoChoose();
        }(ref, left));
    };
    init->_InitTimer.AddPersistentListener(board, armAutoPick);
    // "PickNow" shows while the board takes a pick
    platform::SceneObject* prompt =
        RuZizText(*title.canvas, "PickNow", {400, 50}, {0, 190}, "PICK AN ITEM")->sceneObject();
    prompt->SetActive(false);
    init->_InitTimer.AddPersistentListener(prompt, [](platform::SceneObject& o) { o.SetActive(true); });
    const std::string gameId = title.machine ? title.machine->GameId() : std::string();
    // Init sets up a fresh board first; only then is a kept roll applied, so the restored state is
    // not overwritten by the start values. Without a kept roll the fresh board stands.
    controller->_OnInit.AddPersistentListener(init, [board, gameId](RuZiz_BonusGameInit& i, const Bonus& r) {
        i.Init(r);
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(gameId)) board->ReconnectInit(*lastRoll);
    });

    // a pick: its item closed, the step asked for, then revealed
    platform::Ref<BonusGameController> controllerRef = controller;
    for (RuZiz_BonusGameItem* item : placed) {
        auto* button = item->GetComponent<platform::Button>();
        platform::Ref<RuZiz_BonusGameItem> itemRef = item;
        // A press only tells the item it was chosen. The item then raises _NextRoundResult, where
        // the request is made.
        button->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->SelectObj();
        });
        item->_NextRoundResult.AddPersistentListener(
            board, [controllerRef, backend, prompt](RuZiz_BonusGamePlayer& b, int32_t at) {
                // The sign is tested before the cast, because a negative index would turn into a
                // huge unsigned one. A pick outside the list, or on an empty place, changes
                // nothing and sends nothing.
                if (at < 0 || static_cast<size_t>(at) >= b._ListItemButton.size() ||
                    !b._ListItemButton[static_cast<size_t>(at)])
                    return;
                prompt->SetActive(false);
                b.selectItemIndex(at);
                // The picked button is disabled by itself, while the line below closes the whole
                // board through a separate switch. When the board opens again the used item
                // therefore stays out of play.
                b._ListItemButton[static_cast<size_t>(at)]->setEnabled(false);
                b.ButtonInteractable(false);
                // The backend must know the item before the controller asks for the next round, or
                // the request would go out with the earlier choice.
                if (backend) backend->selectItem(at);
                if (controllerRef) controllerRef->NextRoundResult();
            });
        // The end of the item's reveal is reported to the board, which then raises
        // _SelectObjEffectOnStop and so leads on to the total check.
        item->_OnStop.AddPersistentListener(board, [](RuZiz_BonusGamePlayer& b) { b.SelectObjEffectState(true); });
    }
    // Runs when the answer has come in: only now is the picked item revealed, since its content is
    // part of the answer.
    controller->_OnPlay.AddPersistentListener(board, [](RuZiz_BonusGamePlayer& b, const Bonus&) { b.PlaySelectObj(); });
    board->_PlayCountAddAnimationPlay.AddPersistentListener(board, &RuZiz_BonusGamePlayer::PlayCountAdd);
    board->_PlayMultiplyAddAnimationPlay.AddPersistentListener(board, &RuZiz_BonusGamePlayer::MultiplyTextAdd);
    board->_SelectObjEffectOnStop.AddPersistentListener(check, [](RuZiz_BonusGameTotalScoreCheck& c) {
        // Picks and multiplier are brought up to date before the total is checked. The lookup
        // needs no test because the check and the board sit on the same holder.
        c.sceneObject()->GetComponent<RuZiz_BonusGamePlayer>()->PlayCountAndMultiplyAlter();
        c.CheckTotalScore(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr);
    });
    platform::Ref<RuZiz_BonusPayResultPlayer> payRef = pay;
    // Decides how a round ends. An Exit above 0 finishes the bonus; otherwise the buttons open,
    // the prompt returns and a new idle timer is armed. Without a response the board stays closed.
    check->_OnCheckStop.AddPersistentListener(
        board, [total, payRef, armAutoPick, prompt](RuZiz_BonusGamePlayer& b, const Bonus& r) {
            if (!r) return;
            ShowTitleAmount(*total, r->TotalScore);
            if (r->BonusChooseData.Exit > 0) {
                // The reveal of the remaining items must be started before the finishing routine,
                // which waits for it to end; the other way round it would find nothing running and
                // pay at once.
                b.NonSelectPlayer();
                b.StartCoroutine(RuZizFinishBonus(&b, payRef, r));
                return;
            }
            b.ButtonInteractable(true);
            prompt->SetActive(true);
            armAutoPick(b);
        });
    pay->_OnWinPrize.AddPersistentListener(total, [](platform::Text& t, int64_t v) { ShowTitleAmount(t, v); });
    ServerPlatformBackend* platformData = title.platformData;
    // The pay player's stop leads back to the main game after the prize has been shown for 2
    // seconds.
    pay->_OnStop.AddPersistentListener(pay, [platformData](RuZiz_BonusPayResultPlayer& p, const Bonus&) {
        EndTitleBonus(p, platformData, kRuZiz, kRuZizBonusBackSeconds);
    });
    // A failed request leaves by the same way as a finished bonus, so the player is not left on a
    // closed board.
    controller->_OnFail.AddPersistentListener(controller, [platformData](BonusGameController& c, const Bonus&) {
        EndTitleBonus(c, platformData, kRuZiz, kRuZizBonusBackSeconds);
    });
    // Added last, so that Initialize finds every listener above already joined.
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        controller, [](BonusGameController& c) { c.Initialize(); });
}

}  // namespace

// The common title support is registered first, then both scenes under the names that LoadScene is
// called with; a name that differed here would leave the bonus unreachable.
void RegisterRuZizScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kRuZiz, BuildRuZiz);
    platform::SceneRegistry::Register(kRuZizBonusGame, BuildRuZizBonusGame);
}

}  // namespace ruziz
