#include "scenes/SampleFeatureScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "content/ShortCuter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleBonusScenes.h"
#include "scenes/SampleWinShows.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/Line.h"
#include "slot/core/ReserveDataProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/FeatureGameFinishEffect.h"
#include "slot/flow/features/FeatureGamePlayer.h"
#include "slot/flow/features/FreeGameController.h"
#include "slot/flow/features/SlotModule_ChoiceManager.h"
#include "slot/flow/spin/ReelListenPlayer.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/audio/AudioManager.h"
#include "slot/present/effects/LineLightController.h"
#include "slot/present/effects/PlayEffectObject.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/score/FreeGameScorePlayer.h"
#include "slot/present/win/WinPlayer.h"

namespace scenes {

namespace {

using platform::SceneObject;
using SlotModule::SlotModule_SymbolRank;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

constexpr const char* kSampleListenFrame = "ListenFrame";
constexpr int kSampleLineLights = 5;
// The turns a reel makes at least before it stops on its position, and the turns each reel adds: a whole
// strip (the longest is 32), so that a reel never lands before the one to its left.
constexpr int32_t kSampleRollCount = 30;
constexpr int32_t kSampleRollStagger = 32;
// The pick's symbols (engine numbers 7, 8, 9) and their effects' names.
constexpr SlotModule_SymbolRank kSamplePickRanks[] = {SlotModule_SymbolRank::Jack, SlotModule_SymbolRank::Queen,
                                                      SlotModule_SymbolRank::King};
constexpr const char* kSamplePickNames[] = {"Jack", "Queen", "King"};
constexpr int kSamplePickItems = 3;

// A reveal or a frame that shows for 0.6 s and ends (its object stays until the pool takes it back).
constexpr const char* kSampleRevealController = R"({
  "name": "Reveal",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}],
  "layers": [{"defaultState": "Show", "states": [
    {"name": "Show", "length": 0.6, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
     "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Rest", "length": 1, "loop": true}
  ]}]
})";

// A line light: "Flash" blinks it once (its entry and exit relayed to the light as "Begin" and "Exit").
constexpr const char* kSampleLineLightController = R"({
  "name": "LineLight",
  "parameters": [{"name": "Flash", "type": "Trigger"}],
  "layers": [{"defaultState": "Lit", "states": [
    {"name": "Lit", "length": 1, "loop": true,
     "transitions": [{"to": "Flash", "conditions": [{"parameter": "Flash"}]}]},
    {"name": "Flash", "length": 0.4, "behaviours": [{"type": "StateMachineAllState"}],
     "transitions": [{"to": "Lit", "hasExitTime": true, "exitTime": 1}]}
  ]}]
})";

// The closing card: it waits in "Show" until "Exit", whose end ends the card.
constexpr const char* kFeatureFinishCardController = R"({
  "name": "FeatureGameFinish",
  "parameters": [{"name": "Exit", "type": "Trigger"}],
  "layers": [{"defaultState": "Show", "states": [
    {"name": "Show", "length": 1, "loop": true, "transitions": [{"to": "Exit", "conditions": [{"parameter": "Exit"}]}]},
    {"name": "Exit", "length": 2.4, "events": [{"time": 2.4, "function": "End"}],
     "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Done", "length": 1, "loop": true}
  ]}]
})";

void SampleGoToScene(const std::string& name) {
    if (ShortCuter::IsExist()) {
        ShortCuter::Instance()->GoTo(name);
    } else {
        Debug::LogError("sample features: no navigation to open " + name);
    }
}

platform::AudioSource* SampleAudioSource(SceneObject& root, const std::string& name) {
    auto* source = root.CreateChild(name)->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    return source;
}

std::shared_ptr<platform::AudioClip> SampleClip(const std::string& name, float seconds) {
    return platform::AudioClip::Create(name, seconds);
}

// The machine's reels in reel order; the machine's own list is filled only when it wakes.
std::vector<SlotModule_Reel*> SampleReels(const SlotTitleScene& title) {
    return title.machine ? title.machine->GetComponentsInChildren<SlotModule_Reel>(true)
                         : std::vector<SlotModule_Reel*>{};
}

// ---- the sound table ----

SlotModule::AudioManager* BuildSampleAudio(const SlotTitleScene& title) {
    SceneObject* root = SceneObject::Create("SlotAudio");
    auto* audio = root->AddComponent<SlotModule::AudioManager>();
    const size_t reels = SampleReels(title).size();
    for (size_t r = 0; r < reels; ++r) {
        SlotModule::ReelAudio reel;
        reel.ReelStop = SampleClip("ReelStop", 0.3f);
        reel.ReelSkip = SampleClip("ReelSkip", 0.2f);
        reel.ReelListen = SampleClip("ReelListen", 0.6f);
        reel.AudioSource = SampleAudioSource(*root, "Reel" + std::to_string(r));
        audio->_EachReelAudio.push_back(std::move(reel));
    }
    // the hints climb through their clips, one per ScatterA landed in the spin
    platform::AudioSource* hint = SampleAudioSource(*root, "Hint");
    SlotModule::HintAudioList hints;
    hints.rank = SlotModule_SymbolRank::ScatterA;
    for (int n = 0; n < 3; ++n) hints.hitaudio.push_back({SampleClip("ScatterHint" + std::to_string(n), 0.8f), hint});
    audio->_EachScatterHintAudio.push_back(std::move(hints));
    platform::AudioSource* game = SampleAudioSource(*root, "Game");
    using Kind = SlotModule::GameAudioList;
    for (auto [kind, clip, seconds] :
         {std::tuple{Kind::SpinReel, "SpinReel", 0.5f}, std::tuple{Kind::ListenReel, "ListenReel", 1.0f},
          std::tuple{Kind::FeatureGame, "FeatureGame", 1.5f}, std::tuple{Kind::BigWin, "BigWin", 2.0f},
          std::tuple{Kind::MegaWin, "MegaWin", 2.0f}, std::tuple{Kind::SuperWin, "SuperWin", 2.0f}})
        audio->_GameAudio.push_back({kind, SampleClip(clip, seconds), game});
    audio->_FeatureGameTransAudio.push_back({1, SampleClip("FreeGameTrans", 1.5f), game});
    return audio;
}

// ---- the reel show ----

void BuildSampleReelStops(const SlotTitleScene& title, SlotModule::AudioManager& audio) {
    SpinPlayer* spin = title.spin;
    auto* listen = spin->GetComponent<ReelListenPlayer>();
    if (!listen) listen = spin->sceneObject()->AddComponent<ReelListenPlayer>();
    listen->_SpinPlayer = spin;
    // a reel is listened once two ScatterA have landed before it, while the spin can still show three
    ListenSymbolRankStruct row;
    row.ListenSymbolRank = SlotModule_SymbolRank::ScatterA;
    row.AtLeastScatterCount = 2;
    row.StartReelIndex = 0;
    row.EndReelIndex = 4;
    row.ScatterID = 0;
    listen->_ListenSymbolRankList = {row};
    // the reels stop by themselves: a listened reel turns at half speed, so that it lands later
    listen->ReelMulti = 0.5f;
    listen->_ListenDuration = 1.0f;
    listen->_HasListeneReelAudio = true;
    listen->_HasListenerFrame = true;
    for (SlotModule_Reel* reel : SampleReels(title))
        listen->_ListerFrameData._FrameData.push_back({reel->_OrderIndex, reel->transform(), kSampleListenFrame});
    listen->_ReelListenPlay.AddPersistentListener(&audio,
                                                  [](SlotModule::AudioManager& a, int32_t) { a.Play("ListenReel"); });

    auto* hints = spin->sceneObject()->AddComponent<ReelStopEventManager>();
    hints->_spinPlayer = spin;
    hints->_scatterData = {ScatterData{SlotModule_SymbolRank::ScatterA, {}, 3, 0}};
    listen->_ReelStopEventManager = hints;
    spin->ListenReelStopCount = 1;
    spin->_OnStart.AddPersistentListener(hints, &ReelStopEventManager::Init);
    spin->_OnStart.AddPersistentListener(&audio,
                                         [](SlotModule::AudioManager& a, const Response&) { a.Play("SpinReel"); });
    hints->_OnHint.AddPersistentListener(&audio, &SlotModule::AudioManager::PlayHintAudio);

    for (SlotModule_Reel* reel : SampleReels(title)) {
        const int32_t order = reel->_OrderIndex;
        // the reels stop by themselves one after another, so that a listened reel still spins when the
        // reels before it have landed
        reel->_AtleastRollCount = kSampleRollCount + kSampleRollStagger * order;
        reel->_OnSpinStop.AddPersistentListener(hints, [order](ReelStopEventManager& m) { m.ReelStop(order); });
        auto* sound = reel->sceneObject()->AddComponent<ReelStopAudioPlayer>();
        sound->_spinPlayer = spin;
        sound->_Reel = reel;
        reel->_OnSpinStop.AddPersistentListener(sound, &ReelStopAudioPlayer::Play);
        sound->ReelIndexNotSkip.AddPersistentListener(&audio, &SlotModule::AudioManager::PlayReelStopAudio);
        sound->ReelIndexSkip.AddPersistentListener(&audio, &SlotModule::AudioManager::PlayReelSkipAudio);
        sound->ReelIndexIsListen.AddPersistentListener(&audio, &SlotModule::AudioManager::PlayReelListenAudio);
    }

    // the listen frame and the hint of ScatterA, in the scene's effect pool
    if (title.effectPool) {
        AddPoolTemplate(title.effectPool->transform(), kSampleListenFrame, [](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({150, 430});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(64, 200, 255, 120));
            root.AddComponent<AnimationEffect>();
        });
        auto hitEffect = title.assets.hitEffect;
        AddPoolTemplate(title.effectPool->transform(), "Hint_ScatterA", [hitEffect](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({140, 130});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(120, 255, 120, 140));
            auto* animator = root.AddComponent<platform::Animator>();
            if (hitEffect) animator->setRuntimeAnimatorController(hitEffect);
            auto* effect = root.AddComponent<AnimationEffect>();
            effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        });
    }
}

void BuildSampleLineLights(const SlotTitleScene& title) {
    platform::Transform* linesRoot = title.canvas->transform()->Find("LinePayResultsPlayer");
    SceneObject* lines = linesRoot ? linesRoot->sceneObject() : nullptr;
    if (!lines) return;
    auto* manager = lines->AddComponent<WinLineManager>();
    auto controller = SampleFeatureController(kSampleLineLightController);
    for (auto* line : lines->GetComponentsInChildren<Line>(true)) {
        auto* lights = line->sceneObject()->AddComponent<LineLightController>();
        lights->_winLineManager = manager;
        for (int k = 0; k < kSampleLineLights; ++k) {
            SceneObject* light = SampleFeatureRect(*line->sceneObject(), "Light" + std::to_string(k), {18, 18},
                                                   {(static_cast<float>(k) - 2.0f) * 150.0f, 0.0f});
            light->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 255, 160));
            light->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
            lights->_lights.emplace_back(light);
        }
    }
    title.spin->_OnStart.AddPersistentListener(manager,
                                               [](WinLineManager& m, const Response&) { m.CloseAllLineLight(); });
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(
            manager, [](WinLineManager& m, const Response&) { m.PlayWinLineFlashAnimtion(); });
}

void BuildSampleScoreSteps(const SlotTitleScene& title, SceneObject& root, SlotModule::AudioManager& audio) {
    auto* steps = root.CreateChild("ScoreTimesPlayer")->AddComponent<ScoreTimesPlayer>();
    steps->_scoreTimesAndEvents.resize(3);
    const std::pair<double, const char*> tiers[] = {{5, "BigWin"}, {10, "MegaWin"}, {20, "SuperWin"}};
    for (size_t k = 0; k < 3; ++k) {
        steps->_scoreTimesAndEvents[k].ScoreTimes = tiers[k].first;
        const std::string sound = tiers[k].second;
        steps->_scoreTimesAndEvents[k].ScoreTimesEvent.AddPersistentListener(
            &audio, [sound](SlotModule::AudioManager& a) { a.Play(sound); });
    }
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(steps, [](ScoreTimesPlayer& s, const Response& r) {
            if (r) s.Play(r->TotalScore);
        });
}

// ---- the free-game scene ----

// The pick's parameter: each symbol's picture and its reveal effects.
std::shared_ptr<SlotModule::ChoiceManagerParameter> SampleChoiceParameter() {
    auto parameter = std::make_shared<SlotModule::ChoiceManagerParameter>();
    for (int k = 0; k < kSamplePickItems; ++k) {
        SlotModule::ChoiceSymbolData row;
        row.Rank = kSamplePickRanks[k];
        row.Choice = std::string("Choice_") + kSamplePickNames[k];
        row.NoChoice = std::string("NoChoice_") + kSamplePickNames[k];
        row.Image = platform::Sprite::Create(std::string("Symbol_9001_") + kSamplePickNames[k], 130, 130);
        parameter->_choiceSymbolData.push_back(std::move(row));
    }
    return parameter;
}

// The pick's reveal effects and the closing card, in the scene's effect pool.
void AddSampleFreeGameTemplates(SceneObject& pool, const std::shared_ptr<const SlotModule::ChoiceManagerParameter>& p) {
    auto reveal = SampleFeatureController(kSampleRevealController);
    for (const auto& row : p->_choiceSymbolData) {
        for (const auto& [name, dim] : {std::pair{row.Choice, false}, std::pair{row.NoChoice, true}}) {
            auto sprite = row.Image;
            AddPoolTemplate(pool.transform(), name, [reveal, sprite, dim](SceneObject& root) {
                platform::EnsureRectTransform(root)->setSizeDelta({150, 150});
                auto* image = root.AddComponent<platform::Image>();
                image->setSprite(sprite);
                if (dim) image->setColor(platform::Color::FromBytes(140, 140, 140));
                root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(reveal);
                root.AddComponent<AnimationEffect>();
            });
        }
    }
    AddPoolTemplate(pool.transform(), kSampleFeatureFinishCard, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({600, 300});
        root.AddComponent<AnimationEffect>();
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(FeatureGameFinishCardController());
        auto* card = root.AddComponent<FeatureGameFinishEffect>();
        SceneObject* face = SampleFeatureRect(root, "Card", {600, 300});
        face->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 20, 90));
        platform::Text* title = SampleFeatureText(*face, "Title", {560, 60}, {0, 80});
        platform::Text* total = SampleFeatureText(*face, "TotalWin", {560, 80}, {0, -20});
        card->_OnStringKey.AddPersistentListener(title,
                                                 [](platform::Text& t, const std::string& key) { t.setText(key); });
        card->_TotalWin.AddPersistentListener(total, [](platform::Text& t, double v) {
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", v));
        });
    });
}

void BuildSampleFreeGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kSampleFreeGame;
    setup.bundleName = "SampleMainGame";
    setup.slotType = SlotModule::SlotType::FreeGame;
    JoinSampleReelListen(setup);
    // the series' wins: lines and cells together, scatters, full-width lines, the scatter group
    auto wins = JoinSampleFreeGameWins(setup);
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.machine || !title.spin) return;
    title.machine->_FreeSpin = true;
    title.backend->InFreeGameCallAPI = true;
    title.spinButton->SetActive(false);
    // every answered free spin is the free-game result kept for the next visit
    auto* reserve = SceneObject::Create("ReserveDataProxy")->AddComponent<ReserveDataProxy>();
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        reserve, [](ReserveDataProxy& r, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& s) {
            r.ReserveData_FreeGameResponse(s);
        });
    SampleReelShow show = BuildSampleReelShow(title);
    if (!show.root) return;
    BuildSampleFreeGameWins(title, wins);

    SceneObject* root = show.root;
    // ---- the pick ----
    SceneObject* panel = SampleFeatureRect(*title.canvas, kSampleChoicePanel, {700, 360});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 30, 60, 220));
    SampleFeatureText(*panel, "Title", {600, 50}, {0, 140})->setText("PICK YOUR SYMBOL");
    auto* choice = panel->AddComponent<SlotModule_ChoiceManager>();
    choice->_parameter = SampleChoiceParameter();
    choice->_symbolTable.assign(std::begin(kSamplePickRanks), std::end(kSamplePickRanks));
    for (int i = 0; i < kSamplePickItems; ++i) {
        SceneObject* itemObject = SampleFeatureRect(*panel, "Item" + std::to_string(i), {180, 200},
                                                    {(static_cast<float>(i) - 1.0f) * 210.0f, -20.0f});
        auto* button = itemObject->AddComponent<platform::Button>();
        button->setTargetGraphic(itemObject->AddComponent<platform::Image>());
        BuildButtonLabel(*itemObject, "?");
        auto* item = itemObject->AddComponent<SlotModule_ChoiceItem>();
        item->_itemIndex = i;
        item->_effectRoot = itemObject->transform();
        platform::Ref<SlotModule_ChoiceItem> itemRef = item;
        button->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->ItemClick();
        });
        // one pick per series: the items stop taking taps once one is chosen
        item->_OnClick.AddPersistentListener(choice, [](SlotModule_ChoiceManager& c, int32_t index) {
            for (const auto& other : c._choiceItems)
                if (other)
                    if (auto* b = other->GetComponent<platform::Button>()) b->setInteractable(false);
            c.ChoiceItem(index);
        });
        choice->_choiceItems.emplace_back(item);
    }
    if (title.effectPool) AddSampleFreeGameTemplates(*title.effectPool, choice->_parameter);
    // the symbol of the series beside the machine, in the left column between the change and emoji
    // buttons (on the right it lay over the activity page's buttons)
    auto* special =
        SampleFeatureRect(*title.canvas, "SpecialSymbol", {100, 100}, {-565, 30})->AddComponent<platform::Image>();
    special->sceneObject()->SetActive(false);
    choice->_OnSymbol.AddPersistentListener(special,
                                            [](platform::Image& image, const std::shared_ptr<platform::Sprite>& s) {
                                                image.setSprite(s);
                                                image.sceneObject()->SetActive(s != nullptr);
                                            });
    choice->_OnShow.AddPersistentListener(panel, [](SceneObject& o) { o.SetActive(true); });
    panel->SetActive(false);

    // ---- the series ----
    auto* series = root->CreateChild("FreeGameController")->AddComponent<FreeGameController>();
    series->_addTimesDuration = 1.0f;
    auto* feature = root->CreateChild("FeatureGamePlayer")->AddComponent<FeatureGamePlayer>();
    auto* score = root->CreateChild("FreeGameScorePlayer")->AddComponent<SlotModule::FreeGameScorePlayer>();
    auto* finish = root->CreateChild("FeatureGameFinish")->AddComponent<FeatureGameFinish>();
    finish->_effectRoot = title.canvas->transform();
    finish->_duration = 0.5f;
    finish->HasTransitionEffect = true;

    // the pick ends (or the stored symbol comes back): the series starts on the main game's result
    choice->_OnEnd.AddPersistentListener(panel, [](SceneObject& o) { o.SetActive(false); });
    choice->_OnEnd.AddPersistentListener(series, &FreeGameController::Initialize);
    choice->_OnReturn.AddPersistentListener(series,
                                            [](FreeGameController& s, SlotModule_SymbolRank) { s.Initialize(); });
    // the main result's current score gathers the series' wins, which the closing card adds to its total
    series->_OnInit.AddPersistentListener(series, [](FreeGameController&, const Response& main) {
        if (main) main->CurrentScore = 0;
    });
    series->_OnSpin.AddPersistentListener(title.machine, [](SlotsMachine& m, const Response&) { m.SlotModule_Spin(); });
    if (title.chainEnd) {
        title.chainEnd->OnResponse.AddPersistentListener(feature,
                                                         [](FeatureGamePlayer& f, const Response& r) { f.Play(r); });
        // the series spins by itself: the button the chain's end brought back goes away again
        title.chainEnd->OnResponse.AddPersistentListener(title.spinButton,
                                                         [](SceneObject& o, const Response&) { o.SetActive(false); });
    }
    feature->_OnPass.AddPersistentListener(score, &SlotModule::FreeGameScorePlayer::Play);
    feature->_OnStop.AddPersistentListener(score, &SlotModule::FreeGameScorePlayer::Play);
    score->OnStop.AddPersistentListener(series, &FreeGameController::Play);
    series->_OnFinish.AddPersistentListener(finish, [](FeatureGameFinish& f, const Response&) { f.Play(); });
    // the card closes the series: its counts are cleared for the next one, then the main game again
    finish->_OnFinish.AddPersistentListener(finish, [](FeatureGameFinish&) {
        if (GameProxy::IsExist()) GameProxy::Instance()->FreeGameTotalCount(0);
        SampleGoToScene("SampleMainGame");
    });

    // ---- what the player sees of the series ----
    // the series' texts stand on the dark screen around the reels: light and large enough to read
    auto onScreen = [](platform::Text* t) {
        t->setFontSize(26);
        t->setColor(platform::Color::FromBytes(235, 235, 245));
        t->setAlignment(platform::TextAnchor::MiddleCenter);
        return t;
    };
    platform::Text* count = onScreen(SampleFeatureText(*title.canvas, kSampleFreeGameCount, {360, 50}, {0, 258}));
    auto counts = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);  // left, granted
    auto showCount = [counts](platform::Text& t) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "FREE GAMES {0} / {1}", counts->first,
                                   counts->second));
    };
    title.game->_OnFreeGameCurrentCount.AddPersistentListener(count, [counts, showCount](platform::Text& t, int32_t v) {
        counts->first = v;
        showCount(t);
    });
    title.game->_OnFreeGameTotalCount.AddPersistentListener(count, [counts, showCount](platform::Text& t, int32_t v) {
        counts->second = v;
        showCount(t);
    });
    // right of the count, above the reels' frame
    platform::Text* added = onScreen(SampleFeatureText(*title.canvas, "FreeGameAdd", {300, 50}, {330, 258}));
    series->_OnAddTimes.AddPersistentListener(added, [](platform::Text& t, float n) {
        // the count whole, as the other amounts of the title show
        if (const std::optional<int64_t> added = AnswerValue::Whole(n))
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "+{0} FREE GAMES", *added));
    });
    platform::Text* won = onScreen(SampleFeatureText(*title.canvas, "FreeGameWin", {360, 50}, {0, -230}));
    auto total = std::make_shared<double>(0);
    score->_OnGetScore.AddPersistentListener(won, [total](platform::Text& t, double win) {
        AnswerValue::Add<double>(*total, win, "a round's win");
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "WIN {0:N0}", *total));
    });

    // ---- the start: the pick at the series' first game, the kept symbol after it ----
    // The series' state from the game state: the games left are the main result's free games, the games
    // played those the state counts (none at a new series, whose counts the last series' card cleared;
    // those played before a restart when the series is taken up again).
    root->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(choice, [](SlotModule_ChoiceManager& c) {
        if (!GameProxy::IsExist()) return;
        const auto& main = GameProxy::Instance()->SlotModule_Response();
        int64_t left = 0;
        bool counted = true;
        if (main)
            for (const auto& feature : main->FeatureGameResult)
                if (feature.FeatureID == 1)
                    counted = counted && AnswerValue::Add<int64_t>(left, feature.PlayTimes, "the free games left");
        const int64_t played = GameProxy::Instance()->FreeGameTotalCount();
        const std::optional<int64_t> total = counted ? AnswerValue::Sum(played, left) : std::nullopt;
        if (!total) {
            // counts that do not fit make no new series: it goes on with the kept symbol, without a pick
            Debug::LogError("[SampleFeatureScenes] the free games played and left make no count that fits");
            c.CheckTotalTimes(platform::Json{{"fgTotalTimes", 1}, {"fgRemainder", 0}});
            return;
        }
        if (played == 0 && main) {
            // the pick's symbol is the opening spin's: its first script entry's "sp"
            platform::Json sp = platform::Json::object();
            if (!main->SCRIPT_DATA_ST.empty())
                for (const auto& [key, value] : main->SCRIPT_DATA_ST.front().sp) sp[key] = value;
            c.SetSpObj(platform::Json{{"reel", {{"script", platform::Json::array({platform::Json{{"sp", sp}}})}}}});
        }
        c.CheckTotalTimes(platform::Json{{"fgTotalTimes", *total}, {"fgRemainder", left}});
    });
}

}  // namespace

std::shared_ptr<platform::AnimatorController> SampleFeatureController(const char* json) {
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(json, &error);
    if (!controller) Debug::LogError("sample features: an animator controller: " + error);
    return controller;
}

std::shared_ptr<platform::AnimatorController> FeatureGameFinishCardController() {
    static const auto controller = SampleFeatureController(kFeatureFinishCardController);
    return controller;
}

platform::SceneObject* SampleFeatureRect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                         platform::Vector2 position) {
    using platform::SceneObject;
    SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return object;
}

platform::Text* SampleFeatureText(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                  platform::Vector2 position) {
    auto* text = SampleFeatureRect(parent, name, size, position)->AddComponent<platform::Text>();
    text->setRaycastTarget(false);
    // light on the machine's dark ground
    text->setColor(platform::Color::white());
    return text;
}

void JoinSampleReelListen(SlotTitleSceneSetup& setup) {
    setup.joinListen = [](SpinPlayer& spin) {
        auto* listen = spin.sceneObject()->AddComponent<ReelListenPlayer>();
        spin._OnListen.AddPersistentListener(listen, &ReelListenPlayer::Play);
    };
}

SampleReelShow BuildSampleReelShow(SlotTitleScene& title) {
    if (!title.machine || !title.spin || !title.canvas) return {};
    SlotModule::AudioManager* audio = BuildSampleAudio(title);
    SceneObject* root = SceneObject::Create("SlotFeature");
    BuildSampleReelStops(title, *audio);
    BuildSampleLineLights(title);
    BuildSampleScoreSteps(title, *root, *audio);
    // the win player's own clips
    if (title.win) {
        platform::AudioSource* source = SampleAudioSource(*audio->sceneObject(), "Win");
        title.win->_OnAudio.AddPersistentListener(
            source, [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& c) {
                if (c) s.PlayOneShot(c);
            });
    }
    return {audio, root};
}

void BuildSampleMainFeature(SlotTitleScene& title, const SampleReelShow& show) {
    if (!title.chainEnd || !title.spinButton || !show.root) return;
    SceneObject* root = show.root;
    SlotModule::AudioManager* audio = show.audio;
    auto* feature = root->CreateChild("FeatureGamePlayer")->AddComponent<FeatureGamePlayer>();
    feature->HasChangeSceneEffect = true;
    auto* router = root->CreateChild("FeatureGameRouterPlayer")->AddComponent<FeatureGameRouterPlayer>();
    router->featureRouters = {{1, SlotModule::SlotType::FreeGame}};
    router->featureInfos.resize(1);
    router->featureInfos[0].type = SlotModule::SlotType::FreeGame;
    router->featureInfos[0]._OnPlay.AddPersistentListener(
        router, [](FeatureGameRouterPlayer&, const std::string& scene) { SampleGoToScene(scene); });
    JoinSampleBonusRoute(*router);  // the bonus feature's pick and wheel games
    auto* transition =
        SampleFeatureRect(*title.canvas, "PlayEffectObject", {600, 300})->AddComponent<PlayEffectObject>();
    transition->_EffectRoot = title.canvas->transform();

    title.chainEnd->OnResponse.AddPersistentListener(feature,
                                                     [](FeatureGamePlayer& f, const Response& r) { f.Play(r); });
    // the spin button stays away while the feature leads to its scene, and comes back when it names none
    feature->_OnStart.AddPersistentListener(title.spinButton, [](SceneObject& o, int32_t) { o.SetActive(false); });
    feature->_OnStop.AddPersistentListener(title.spinButton,
                                           [](SceneObject& o, const Response&) { o.SetActive(true); });
    feature->_OnStart.AddPersistentListener(router, [](FeatureGameRouterPlayer& r, int32_t id) { r.ResultID(id); });
    feature->_GoToFeatureScene.AddPersistentListener(router, &FeatureGameRouterPlayer::Play);
    // the transition of the won feature: the free game's sound, then on
    feature->_OnFeatureGameEffect.AddPersistentListener(transition, &PlayEffectObject::Play);
    transition->_StopFreeGameEffect.AddPersistentListener(feature, &FeatureGamePlayer::StopTheFeatureGameEffect);
    transition->_StopBonusGameEffect.AddPersistentListener(feature, &FeatureGamePlayer::StopTheFeatureGameEffect);
    transition->_OnPass.AddPersistentListener(feature, &FeatureGamePlayer::StopTheFeatureGameEffect);
    // a bonus game goes on at once, with the feature's sound
    transition->OnPlayBonusGameTrans.AddPersistentListener(feature, &FeatureGamePlayer::StopTheFeatureGameEffect);
    if (audio)
        transition->OnPlayBonusGameTrans.AddPersistentListener(
            audio, [](SlotModule::AudioManager& a) { a.Play("FeatureGame"); });
    if (audio)
        transition->OnPlayFreeGameTrans.AddPersistentListener(
            audio, [](SlotModule::AudioManager& a) { a.PlayFeatureGameTransAudio(1); });
}

void RegisterSampleFreeGameScene() {
    StateMachineAllState::Register();
    platform::SceneRegistry::Register(std::string(kSampleFreeGame), BuildSampleFreeGame);
}

}  // namespace scenes
