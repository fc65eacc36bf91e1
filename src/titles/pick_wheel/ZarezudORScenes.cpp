/*
 * Builds the scenes and overlays of one slot title by creating objects, filling component fields
 * and chaining events: the feature pick on the main game, the wheel bonus, the free games and the
 * card bonus. Once a builder returns, control runs through listeners. A player raises an event and
 * waits, and a picture, a timer or a touch calls its EndWait or EndSelect. The features share the
 * main-game result, whose FeatureGameResultIndex moves on by one as an instant prize, the wheel
 * bonus or the free games end. Delays go through one helper, and state that several listeners need
 * is held in shared flags that outlive the builder.
 */
#include "titles/pick_wheel/ZarezudORScenes.h"

#include <functional>
#include <string>

#include "content/MultiLanguageFetcher.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleFeatureScenes.h"
#ifdef GLIX_TESTER_TOOLS
#include "devtools/TesterInput.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "scenes/PanelWidgets.h"
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/WheelGame.h"
#include "slot/flow/features/FreeGameController.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/score/FreeGameScorePlayer.h"
#include "titles/TitleAmounts.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
#include "titles/pick_wheel/PickWheelScenes.h"
#include "titles/pick_wheel/ZarezudOR/InnerSlotByPic.h"
#include "titles/pick_wheel/ZarezudOR/LuckyNumberReconnect.h"
#include "titles/pick_wheel/ZarezudOR/OuterWheelRollByPic.h"
#include "titles/pick_wheel/ZarezudOR/WheelRewardPlayer.h"
#include "titles/pick_wheel/ZarezudOR/WheelSpinPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudORWildPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_ChoiceSymbolPlayer.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_SelectBonus.h"
#ifdef GLIX_TESTER_TOOLS
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_TestResult.h"
#endif
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovCards.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovPayTableProducer.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovReconnect.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovScorePlayer.h"

namespace scenes {

namespace {

using platform::SceneObject;
namespace kit = pick_wheel_kit;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using BonusRecord = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

// The pick's start event is answered with an EndSelect after this delay, so it sets how long the
// start presentation lasts.
constexpr float kZarezudORStartSeconds = 0.3f;       // the pick's start presentation
constexpr float kZarezudORRollSeconds = 1.0f;        // the lucky number's roll
constexpr float kZarezudORNumberStopSeconds = 0.2f;  // between the number places' stops
constexpr float kZarezudORShowSeconds = 1.0f;        // a reward show, a panel change
constexpr float kZarezudORBackSeconds = 1.0f;        // the wheel bonus's total stays this long
constexpr int32_t kZarezudORWheelPositions = 12;     // results 0 to 9, the wild (10) on two positions
// The index of a plate is what it passes to SelectIndex, so the plates stand for the choices 0 and
// 1.
constexpr int32_t kZarezudORPlates = 2;
constexpr float kZarezudORPickSeconds = 8;
constexpr int32_t kZarezudORFreeFeature =
    1;  // the feature id of the free games  // an untouched pick or plate is made for the player after this

SceneObject* ZarezudORRect(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    return SampleFeatureRect(parent, name, size, at);
}

platform::Text* ZarezudORText(SceneObject& parent, const std::string& name, platform::Vector2 at) {
    return SampleFeatureText(parent, name, {200, 60}, at);
}

// Starts a coroutine on the host and hands the host back to the callback, so listeners need not
// capture a raw pointer to it. The Ref is tested when the time is up, and the callback is skipped
// if it no longer holds the host. Callers have to name T explicitly, because T cannot be deduced
// from a lambda passed for the std::function parameter.
template <class T>
void ZarezudORLater(T& host, float seconds, std::function<void(T&)> what) {
    platform::Ref<T> ref = &host;
    host.StartCoroutine(kit::After(seconds, [ref, what] {
        if (ref) what(*ref);
    }));
}

// A pooled effect that stays until it is despawned; `touchable` ones carry a button.
void ZarezudOREffectTemplate(platform::Transform* pool, const std::string& name,
                             std::shared_ptr<platform::AnimatorController> controller, bool touchable,
                             platform::Vector2 size = {140, 140}) {
    // The builder captures its inputs by copy, so it does not depend on the arguments of this call
    // staying alive.
    AddPoolTemplate(pool, name, [name, controller, touchable, size](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        root.AddComponent<platform::Image>()->setSprite(
            platform::Sprite::Create(name, static_cast<int32_t>(size.x), static_cast<int32_t>(size.y)));
        auto* animator = root.AddComponent<platform::Animator>();
        // A null controller is allowed: the animator is still added, just without anything to run.
        if (controller) animator->setRuntimeAnimatorController(controller);
        root.AddComponent<AnimationEffect>();
        // The button child keeps 140 by 140 whatever `size` is, so a touchable effect of another
        // size would need this changed too.
        if (touchable) {
            SceneObject* button = root.CreateChild("Button");
            platform::EnsureRectTransform(*button)->setSizeDelta({140, 140});
            button->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZarezudORChoice", 140, 140));
            button->AddComponent<platform::Button>();
        }
    });
}

}  // namespace

// Adds the feature pick to a main-game scene. A response at the chain's end starts the choice
// player, which may hand over to the select player for the bonus plates. The select player's stop
// ends the choice's wait, and the choice's stop then books the prize or loads the next scene. The
// title must already have its canvas and chain end, as both are used without a test.
void AddZarezudORPick(SlotTitleScene& title) {
    SceneObject* root = ZarezudORRect(*title.canvas, "ZarezudORChoice", {1280, 720}, {0, 0});
    auto* choice = root->AddComponent<ZarezudOR_ChoiceSymbolPlayer>();
    choice->_choiceItemName = "ZarezudORChoiceItem";
    // The pool templates further down are made from these rows, so a new row gets its effect
    // template without another change.
    choice->_choiceTypeAndEffectNames = {{1, "ZarezudORFreeGame"}, {2, "ZarezudORBonusGame"}, {255, "ZarezudORPrize"}};
    choice->_effectRoot = ZarezudORRect(*root, "Items", {10, 10}, {0, 0})->transform();
    choice->_waitEndTime = 1.0f;
    choice->_waitLimit = kZarezudORPickSeconds;
    auto* select = root->AddComponent<ZarezudOR_SelectBonus>();
    select->_waitEndTime = 1.0f;
    select->_waitLimit = kZarezudORPickSeconds;
    // The wheel's number is also what the pick's end compares FeatureGameNo with to choose the
    // scene, so the label and the scene follow the same constant.
    select->_idAndMultiLanguageKeys = {{kZarezudORWheelGameNo, "ZarezudOR_Bonus_Wheel"}, {3, "ZarezudOR_Bonus_Card"}};
    auto* prizeCheck = root->AddComponent<ZarezudOR_FeatureSpPrizeCheck>();
    platform::Text* prizeText = ZarezudORText(*root, "Prize", {0, 250});

    // the hidden plates of the bonus choice, shown while it waits
    SceneObject* plates = ZarezudORRect(*root, "Plates", {600, 200}, {0, 0});
    // The plates stand side by side around the middle: index 0 at x = -130 and index 1 at -130 +
    // 260 = 130. At a width of 220 that leaves a gap of 40 between them.
    for (int32_t i = 0; i < kZarezudORPlates; ++i) {
        SceneObject* plate = ZarezudORRect(*plates, "Plate" + std::to_string(i), {220, 160}, {-130.0f + 260.0f * i, 0});
        plate->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZarezudORPlate", 220, 160));
        auto* button = plate->AddComponent<platform::Button>();
        platform::Ref<ZarezudOR_SelectBonus> selectRef = select;
        // The first touch counts. SelectIndex below 0 means nothing is chosen yet, so once a plate
        // has set 0 or 1, a touch on either plate changes nothing. The loop's index is captured by
        // value, which gives each button its own number.
        button->onClick().AddListener([selectRef, i] {
            if (selectRef && selectRef->SelectIndex() < 0) selectRef->SelectIndex(i);
        });
        platform::Text* name = ZarezudORText(*plate, "Name", {0, 0});
        auto* fetcher = plate->AddComponent<MultiLanguageFetcher>();
        fetcher->_OnFetch.AddPersistentListener(name, &platform::Text::setText);
        // The fetchers are added in plate order, so the label at place i in the list belongs to
        // the plate that selects i.
        select->_multiLanguageFetchers.push_back(fetcher);
    }
    // The select player's start switches the plates on. They go off at the stop of the choice
    // player, not of the select player, so they remain in view until the whole pick is over.
    plates->SetActive(false);
    // Without an effect pool no templates are registered here, but the listeners below are wired
    // all the same. The choice items are the touchable templates; the effects that reveal a result
    // carry no button.
    if (title.effectPool) {
        platform::Transform* pool = title.effectPool->transform();
        ZarezudOREffectTemplate(pool, choice->_choiceItemName, title.assets.hitEffect, true);
        for (const auto& row : choice->_choiceTypeAndEffectNames)
            ZarezudOREffectTemplate(pool, row.EffectName, title.assets.hitEffect, false);
    }

    // a spin with a feature to reveal holds the chain's end for the pick
    title.chainEnd->OnResponse.AddPersistentListener(choice, [](ZarezudOR_ChoiceSymbolPlayer& c, const Response& r) {
        // A null response, or one without a current feature, leaves the pick unplayed. Feature ids
        // start at 1 here, so an id of 0 is passed over as well.
        const auto* feature = r ? kit::CurrentFeature(*r) : nullptr;
        if (feature && feature->FeatureID >= 1) c.Play(r);
    });
    choice->_OnStart.AddPersistentListener(choice, [](ZarezudOR_ChoiceSymbolPlayer& c, const Response&) {
        ZarezudORLater<ZarezudOR_ChoiceSymbolPlayer>(c, kZarezudORStartSeconds,
                                                     [](ZarezudOR_ChoiceSymbolPlayer& p) { p.EndSelect(); });
    });
    choice->_OnPrize.AddPersistentListener(prizeText,
                                           [](platform::Text& t, double prize) { ShowTitleAmount(t, prize); });
    // The bonus choice is nested in the pick: the select player runs while the choice player
    // waits, and its _OnStop below calls EndSelect on the choice. Without that link back, the
    // choice would not learn that a plate was taken.
    choice->_OnWaitSelectBonus.AddPersistentListener(select, &ZarezudOR_SelectBonus::Play);
    select->_OnStart.AddPersistentListener(plates, [](SceneObject& p, const Response&) { p.SetActive(true); });
    select->_OnStop.AddPersistentListener(choice,
                                          [](ZarezudOR_ChoiceSymbolPlayer& c, const Response&) { c.EndSelect(); });
    platform::Ref<SceneObject> platesRef = plates;
    platform::Ref<ZarezudOR_FeatureSpPrizeCheck> checkRef = prizeCheck;
    // the pick's end: an instant prize is booked, a bonus goes on in its scene
    choice->_OnStop.AddPersistentListener(
        choice, [platesRef, checkRef](ZarezudOR_ChoiceSymbolPlayer&, const Response& r) {
            // The plates are hidden before the feature is looked at, so they go away on the paths
            // that return early too.
            if (platesRef) platesRef->SetActive(false);
            const auto* feature = r ? kit::CurrentFeature(*r) : nullptr;
            if (!feature) return;
            // An instant prize needs no other scene. It is checked while the index still points at
            // its feature, and the index moves on afterwards; the other way round, the response
            // would already be standing on the next entry. The response is known to be non-null
            // here because a feature was read from it.
            if (feature->FeatureID == ZarezudOR_ChoiceSymbolPlayer::kInstantPrizeFeature) {
                if (checkRef) checkRef->Check(r);
                r->FeatureGameResultIndex += 1;
                return;
            }
            // The index is left alone on this path. The free-game scene still has to find this
            // feature as the current one, and moves the index itself when its series finishes.
            if (feature->FeatureID == kZarezudORFreeFeature && feature->PlayTimes >= 1) {
                platform::SceneManager::LoadScene(kZarezudORFreeScene);
                return;
            }
            // From id 2 on, FeatureGameNo picks the scene. For example, id 2 with PlayTimes 3
            // loads the wheel scene if the number equals kZarezudORWheelGameNo and the card bonus
            // scene otherwise. With PlayTimes 0 nothing is loaded. The index is not moved here,
            // since the wheel flow does that when it finishes.
            if (feature->FeatureID < 2 || feature->PlayTimes < 1) return;
            platform::SceneManager::LoadScene(feature->FeatureGameNo == kZarezudORWheelGameNo ? kZarezudORWheelScene
                                                                                              : kZarezudORBonusScene);
        });
}

namespace {

// The wheel bonus's rounds: the inner roll once, then an outer turn per round left; each round's result
// is a bonus step of the game server. At the end the bonus's total is booked on the main-game result.
class ZarezudORWheelFlow : public platform::Component {
  public:
    // The builder fills these references right after adding the component. NextRound ends the
    // bonus if the producer or the backend is not set, while the reconnect and the total text are
    // optional.
    platform::Ref<SlotModule::WheelPayTableProducer> producer;
    platform::Ref<ServerSlotsMachineBackend> backend;
    platform::Ref<LuckyNumberReconnect> reconnect;
    platform::Ref<platform::Text> total;
    // One record object serves all rounds: it is cleaned before each request and handed to the
    // producer to be filled. Its CurrentScore is what Finish shows and books.
    BonusRecord record = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    // Finish can be reached from a used-up round count and from a failed answer. This flag makes
    // the second call do nothing, so the total is booked and the index moved once.
    bool finished = false;

    // Asks for one more round, or ends the bonus when none is left. It is called from Start and
    // from the stops of the inner and the outer player, which closes the loop. It reads the count
    // of rounds left but does not lower it.
    void NextRound() {
        auto* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
        if (finished) return;
        if (!game || game->BonusGameCurrentCount() < 1 || !producer || !backend) {
            Finish();
            return;
        }
        // The order matters: the record is emptied and the producer is set playing on it before
        // the request goes out. An answer that came back at once, even inside GetSpinAPI, would
        // then still find the producer ready for it.
        record->CleanData();
        producer->_getRawData = false;
        producer->Play(record);
        backend->GetSpinAPI();
    }
    // Adds the bonus's total to the main-game result, moves that result to its next feature, shows
    // the total and returns to the main scene after a delay. It works without a main result too:
    // the booking is skipped and the way back still happens.
    void Finish() {
        if (finished) return;
        finished = true;
        auto main = kit::MainResponse();
        if (main) {
            AnswerValue::Add<double>(main->CurrentScore, record->CurrentScore, "a round's win");
            // The index moves only when the current feature has an id of 2 or more, the same bound
            // by which the pick sent the player here. An entry of another kind is not consumed by
            // mistake.
            if (const auto* f = kit::CurrentFeature(*main); f && f->FeatureID >= 2) main->FeatureGameResultIndex += 1;
        }
        if (total) ShowTitleAmount(*total, record->CurrentScore);
        // The scene change is delayed by 1.0 second so that the total can be read. The booking
        // above is already done by then and does not depend on this coroutine.
        StartCoroutine(kit::After(kZarezudORBackSeconds, [] { platform::SceneManager::LoadScene(kZarezudORScene); }));
    }

  protected:
    // Prepares the record and the round counts from the main result, restores an interrupted roll
    // and asks for the first round. With no main result the plays stay 0, so unless a count was
    // already standing, NextRound goes straight to Finish.
    void Start() override {
        auto main = kit::MainResponse();
        int32_t plays = 0;
        if (main) {
            record->Bet = main->Bet;
            record->_ResponseType = main->_ResponseType;
            if (const auto* f = kit::CurrentFeature(*main)) plays = f->PlayTimes;
        }
        if (GameProxy::IsExist()) {
            auto* game = GameProxy::Instance();
            game->BonusGameTotalCount(plays);
            // A count that is not 0 is kept, as rounds may already have been played. With
            // PlayTimes 4 and 2 rounds still standing, the total becomes 4 and the current count
            // stays 2; starting from 0, both become 4.
            if (game->BonusGameCurrentCount() == 0) game->BonusGameCurrentCount(plays);
        }
        const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        // This comes before NextRound so that a lucky number that was already rolled is restored
        // before the first new answer arrives. The last roll is taken out of the proxy even if
        // there is no reconnect component to receive it.
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(id); lastRoll && reconnect) reconnect->InitState(*lastRoll);
        NextRound();
    }
};

// Builds the wheel bonus: the three-number slot, the wheel and the event chain between the round
// flow, the record producer and the inner and outer players. The players, the reward player and
// the flow all sit on the same root object, and several listeners find the reward player through
// GetComponent on their own object, so they cannot be spread over different objects.
void BuildZarezudORWheelGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kZarezudORWheelScene;
    setup.bundleName = kZarezudORScene;
    setup.slotType = SlotModule::SlotType::BonusGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // The rounds are requested by the flow, not by the player, so the spin button has no use in
    // this scene.
    title.spinButton->SetActive(false);
    SceneObject* root = ZarezudORRect(*title.canvas, "ZarezudORWheel", {1280, 720}, {0, 0});
    auto* producer = root->AddComponent<SlotModule::WheelPayTableProducer>();
    producer->_skipInner = true;
    auto* inner = root->AddComponent<InnerSpinPlayer>();
    auto* outer = root->AddComponent<OuterSpinPlayer>();
    outer->_prizeTypeAndSoundKeys = {
        {1, "ZarezudOR_Wheel_One"}, {2, "ZarezudOR_Wheel_Two"}, {3, "ZarezudOR_Wheel_All"}};
    auto* reward = root->AddComponent<WheelRewardPlayer>();
    auto* reconnect = root->AddComponent<LuckyNumberReconnect>();
    auto* flow = root->AddComponent<ZarezudORWheelFlow>();
    flow->producer = producer;
    flow->backend = title.backend;
    flow->reconnect = reconnect;
    flow->total = ZarezudORText(*root, "Total", {0, 300});

    // the number slot, rolled by pictures: three places, each with its lit copy and its rolling strip
    SceneObject* slot = ZarezudORRect(*root, "NumberSlot", {480, 160}, {0, 120});
    auto* numbers = slot->AddComponent<InnerSlotByPic>();
    numbers->_rollWait = kZarezudORRollSeconds;
    numbers->_stopDelay = kZarezudORNumberStopSeconds;
    // Both lists are filled in the order of the digits, so the place in the list is the digit it
    // shows.
    for (int32_t n = 0; n < 10; ++n) {
        numbers->_numberSprites.push_back(platform::Sprite::Create("ZarezudORNumber" + std::to_string(n), 140, 140));
        numbers->_numberLightSprites.push_back(
            platform::Sprite::Create("ZarezudORNumberLight" + std::to_string(n), 140, 140));
    }
    // The three places stand at x = -150, 0 and 150. A rolling strip is a child of its place and
    // is switched off together with it, whereas the lit copy hangs beside the place at the same
    // position, so either can be shown without the other.
    for (int32_t i = 0; i < 3; ++i) {
        SceneObject* place = ZarezudORRect(*slot, "Number" + std::to_string(i), {140, 140}, {-150.0f + 150.0f * i, 0});
        auto* picture = place->AddComponent<platform::Image>();
        picture->setSprite(platform::Sprite::Create("ZarezudORNumber", 140, 140));
        SceneObject* lit = ZarezudORRect(*slot, "Light" + std::to_string(i), {140, 140}, {-150.0f + 150.0f * i, 0});
        auto* litPicture = lit->AddComponent<platform::Image>();
        litPicture->setSprite(platform::Sprite::Create("ZarezudORNumberLight", 140, 140));
        lit->SetActive(false);
        SceneObject* rolling = ZarezudORRect(*place, "Roll", {140, 140}, {0, 0});
        rolling->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZarezudORNumberRoll", 140, 140));
        rolling->SetActive(false);
        // These five lists run in parallel: entry i of each belongs to place i. A place added to
        // one list but not to the others would mix up the pictures of the roll and of the reward
        // show.
        numbers->_slotImages.emplace_back(picture);
        numbers->_slotLightImages.emplace_back(litPicture);
        numbers->_rollObjects.emplace_back(rolling);
        reward->_normalInnerNumbers.push_back(place);
        reward->_lightInnerNumbers.push_back(lit);
    }
    reward->_effectRoot = ZarezudORRect(*slot, "Flashes", {10, 10}, {0, 0})->transform();
    // The templates are created from this same list, so the names that the reward player asks the
    // pool for cannot drift apart from the registered ones.
    reward->_flashEffectNames = {"ZarezudORFlashOne", "ZarezudORFlashPair", "ZarezudORFlashAll", "ZarezudORFlashWild"};
    if (title.effectPool)
        for (const auto& name : reward->_flashEffectNames)
            AddPassingEffectTemplate(title.effectPool->transform(), name, title.assets.hitEffect, {140, 140});

    // the wheel
    SceneObject* wheelObject = ZarezudORRect(*root, "Wheel", {360, 360}, {0, -170});
    auto* wheel = wheelObject->AddComponent<OuterWheelRollByPic>();
    wheel->_lightWheelImage = ZarezudORRect(*wheelObject, "Light", {360, 360}, {0, 0})->AddComponent<platform::Image>();
    wheel->_darkWheelImage = ZarezudORRect(*wheelObject, "Dark", {360, 360}, {0, 0})->AddComponent<platform::Image>();
    wheel->_targetImage = ZarezudORRect(*wheelObject, "Reward", {160, 160}, {0, 0})->AddComponent<platform::Image>();
    // There is one lit and one dark picture per position, so the list index is the wheel position
    // 0 to 11, not the result.
    for (int32_t p = 0; p < kZarezudORWheelPositions; ++p) {
        wheel->_lightSprites.push_back(platform::Sprite::Create("ZarezudORWheelLight" + std::to_string(p), 360, 360));
        wheel->_darkSprites.push_back(platform::Sprite::Create("ZarezudORWheelDark" + std::to_string(p), 360, 360));
    }
    // Maps each result to its positions and its picture. Result 4 gives {4}, while the wild gives
    // {10, 11}, the second one being kZarezudORWheelPositions - 1. Together the results 0 to 10
    // cover the twelve positions with no gap.
    for (int32_t r = 0; r <= WheelRewardPlayer::kWildResult; ++r) {
        std::vector<int32_t> at = {r};
        if (r == WheelRewardPlayer::kWildResult) at.push_back(kZarezudORWheelPositions - 1);
        wheel->_indexesAndWheelRewardSprites.push_back(
            {at, platform::Sprite::Create("ZarezudORWheelReward" + std::to_string(r), 160, 160)});
    }
    // The reward player switches the very objects the wheel draws on, so this has to follow the
    // creation of the wheel's images.
    reward->_lightWheelObject = wheel->_lightWheelImage->sceneObject();
    reward->_darkWheelObject = wheel->_darkWheelImage->sceneObject();
    // This text must remain a direct child of the wheel object, because the listener that fills it
    // reaches the wheel through its parent.
    platform::Text* result = ZarezudORText(*wheelObject, "Result", {0, 0});

    // each round: its text → its record → the inner roll (once) → the outer turn
    title.engine->_OnBonusGameRawData.AddPersistentListener(producer,
                                                            &SlotModule::WheelPayTableProducer::GenerateRawData);
    // A request that fails is reported to the producer, whose _OnFail then finishes the bonus.
    // Without this pair of links a lost answer would leave the scene waiting with no button to get
    // out.
    title.backend->_APIError.AddPersistentListener(producer, &SlotModule::WheelPayTableProducer::RawDataFailed);
    producer->_OnBonusResponse.AddPersistentListener(inner, &InnerSpinPlayer::Play);
    producer->_OnFail.AddPersistentListener(flow, [](ZarezudORWheelFlow& f, const BonusRecord&) { f.Finish(); });
    // The inner player hands its result to the number slot and waits; the slot's stop on the next
    // line ends that wait. The outer player and the wheel are paired in the same way further down.
    inner->_OnResult.AddPersistentListener(numbers, &InnerSlotByPic::Play);
    numbers->_OnStop.AddPersistentListener(inner, [](InnerSpinPlayer& p) { p.EndWait(); });
    // The reward player gets the record when the roll starts, ahead of the show calls below, which
    // carry no data of their own.
    inner->_OnStart.AddPersistentListener(reward, &WheelRewardPlayer::SetResponse);
    // The three-same show has no end event wired here, so a timer of one second stands in for it
    // and releases the inner player.
    inner->_OnThreeSame.AddPersistentListener(inner, [](InnerSpinPlayer& p) {
        if (auto* r = p.sceneObject()->GetComponent<WheelRewardPlayer>()) r->ShowInnerSame();
        ZarezudORLater<InnerSpinPlayer>(p, kZarezudORShowSeconds, [](InnerSpinPlayer& q) { q.EndWait(); });
    });
    // The flashes stay up during the pause and are removed just before the wait ends, so they are
    // gone when the panel change is over.
    inner->_OnChangePanel.AddPersistentListener(inner, [](InnerSpinPlayer& p) {
        ZarezudORLater<InnerSpinPlayer>(p, kZarezudORShowSeconds, [](InnerSpinPlayer& q) {
            if (auto* r = q.sceneObject()->GetComponent<WheelRewardPlayer>()) r->DespawnEffects();
            q.EndWait();
        });
    });
    // the lucky number's step is a round of its own: its win is booked there, the wheel turns on the next
    inner->_OnStop.AddPersistentListener(flow, [](ZarezudORWheelFlow& f, const BonusRecord&) { f.NextRound(); });
    // When the inner player has nothing to roll, it passes the same record on to the outer player.
    // Of the two exits, _OnStop asks the flow for a new round and _OnPass stays within the current
    // one.
    inner->_OnPass.AddPersistentListener(outer, &OuterSpinPlayer::Play);
    outer->_OnStart.AddPersistentListener(reward, &WheelRewardPlayer::SetResponse);
    outer->_OnResult.AddPersistentListener(wheel, &OuterWheelRollByPic::Play);
    wheel->_OnStop.AddPersistentListener(outer, [](OuterSpinPlayer& o) { o.EndWait(); });
    wheel->_OnStop.AddPersistentListener(result, [](platform::Text& t) {
        if (auto* w =
                t.sceneObject()->parent() ? t.sceneObject()->parent()->GetComponent<OuterWheelRollByPic>() : nullptr)
            t.setText(std::to_string(w->_result));
    });
    // The prize value is not used here. The event serves to start the matching show on the number
    // places and to hold the outer player for one second.
    outer->_OnPrize.AddPersistentListener(outer, [](OuterSpinPlayer& o, double) {
        if (auto* r = o.sceneObject()->GetComponent<WheelRewardPlayer>()) r->ShowOuterSame();
        ZarezudORLater<OuterSpinPlayer>(o, kZarezudORShowSeconds, [](OuterSpinPlayer& q) { q.EndWait(); });
    });
    // The effects are cleared before the next round is requested, so no flash of this turn is left
    // over the next one. If no round is left, NextRound finishes the bonus instead.
    outer->_OnStop.AddPersistentListener(flow, [](ZarezudORWheelFlow& f, const BonusRecord&) {
        if (auto* r = f.sceneObject()->GetComponent<WheelRewardPlayer>()) r->DespawnEffects();
        f.NextRound();
    });
    // the reconnect: the lucky number shown again and not rolled twice
    reconnect->_OnInnerPaid.AddPersistentListener(inner, &InnerSpinPlayer::SetPaid);
    // (a number not rolled yet reads below 0: the places keep their blank pictures)
    reconnect->_OnReconnect.AddPersistentListener(numbers, [](InnerSlotByPic& slot, const std::vector<int32_t>& n) {
        // One number below 0 is enough to leave the places blank: {4, -1, 7} is not shown, {4, 4,
        // 7} is.
        if (std::none_of(n.begin(), n.end(), [](int32_t v) { return v < 0; })) slot.ShowResult(n);
    });
#ifdef GLIX_TESTER_TOOLS
    // The null controller selects the wheel's set of test controls, and the reward player enables
    // the drop-down of shows.
    BuildZarezudORTestResult(title, nullptr, reward);
#endif
}

}  // namespace

// Binds the builder to the scene's name. The pick loads the scene by that same name, so this
// registration has to happen before a wheel bonus can be entered.
void RegisterZarezudORWheelScene() {
    platform::SceneRegistry::Register(kZarezudORWheelScene, BuildZarezudORWheelGame);
}

}  // namespace scenes

namespace scenes {

namespace {

constexpr float kZarezudORSendSeconds = 1.5f;    // how long wilds are sent on a spin that turns cells wild
constexpr float kZarezudORHintSeconds = 0.3f;    // the pause after each wild hint
constexpr float kZarezudORChangeSeconds = 0.6f;  // the pause after the change effects
constexpr int32_t kZarezudORSendRoots = 5;       // a sending place over each reel
constexpr int32_t kZarezudORCells = 15;          // the window's cells
// The horizontal distance between two neighbouring sending places, and so meant to match the
// distance between the reels.
constexpr float kZarezudORCellPitch = 170.0f;

// The free games' steps between the reels' stop and the pay: the sending, then the wild hints and change.
struct ZarezudORFreeSteps {
    // Both pointers are filled by the joinSpinToPay callback while the basic scene is being built.
    // They stay null if that callback does not run, which is why the builder tests `send` before
    // it goes on.
    ZarezudOR_RandomSendWildPlayer* send = nullptr;
    ZarezudOR_GiveWildPlayer* give = nullptr;
};

// The series starts once the scene is up, on the main result that won it.
class ZarezudORFreeStart : public platform::Component {
  public:
    platform::Ref<FreeGameController> series;

  protected:
    void Start() override {
        if (series) series->Initialize();
    }
};

// Builds the free-game scene. The wild steps are slipped in between the reels' stop and the pay
// while the shared scene builder runs, and the rest is attached afterwards. From then on the loop
// is: the series asks for a spin, the chain's end shows the added spins, the score player books
// the spin, and the series is played again until it finishes.
void BuildZarezudORFreeGame(platform::Scene& scene) {
    ZarezudORFreeSteps steps;
    SlotTitleSceneSetup setup;
    setup.sceneName = kZarezudORFreeScene;
    setup.bundleName = kZarezudORScene;
    setup.slotType = SlotModule::SlotType::FreeGame;
    // `steps` is captured by reference, so the callback is valid only while this function is
    // running. It must be called from within BuildSlotTitleScene and not be kept for later.
    setup.joinSpinToPay = [&steps](SpinPlayer& spin, PayTableProducer& pay) {
        SceneObject* holder = SceneObject::Create("ZarezudORFreeSteps");
        steps.send = holder->AddComponent<ZarezudOR_RandomSendWildPlayer>();
        steps.give = holder->AddComponent<ZarezudOR_GiveWildPlayer>();
        // Each step is joined through both _OnStop and _OnPass. A step with nothing to do raises
        // the pass instead of the stop, and without the second link a spin with no wilds would
        // never reach the pay. The same pairing is used for the two links that follow.
        spin._OnStop.AddPersistentListener(steps.send, &ZarezudOR_RandomSendWildPlayer::Play);
        spin._OnPass.AddPersistentListener(steps.send, &ZarezudOR_RandomSendWildPlayer::Play);
        steps.send->_OnStop.AddPersistentListener(steps.give, &ZarezudOR_GiveWildPlayer::Play);
        steps.send->_OnPass.AddPersistentListener(steps.give, &ZarezudOR_GiveWildPlayer::Play);
        steps.give->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        steps.give->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // What follows uses these parts without further tests. `steps.give` needs no test of its own,
    // because the callback sets it together with `steps.send`.
    if (!title.canvas || !title.machine || !title.chainEnd || !steps.send) return;
    title.machine->_FreeSpin = true;
    if (title.backend) title.backend->InFreeGameCallAPI = true;
    title.spinButton->SetActive(false);
    SceneObject* root = ZarezudORRect(*title.canvas, "ZarezudORFree", {1280, 720}, {0, 0});

    // the sending places over the reels, the wild layout of a rect per cell, the effects' roots
    SceneObject* sendRoots = ZarezudORRect(*root, "SendRoots", {10, 10}, {0, 0});
    // The places are centred on the middle reel: r = 0 gives (0 - 2) * 170 = -340, r = 2 gives 0
    // and r = 4 gives 340.
    for (int32_t r = 0; r < kZarezudORSendRoots; ++r)
        steps.send->_effectRoots.emplace_back(ZarezudORRect(*sendRoots, "Send" + std::to_string(r), {10, 10},
                                                            {(static_cast<float>(r) - 2.0f) * kZarezudORCellPitch, 300})
                                                  ->transform());
    steps.send->_effectName = "A_w2_roll_Effect";
    steps.send->_totalShowTime = kZarezudORSendSeconds;
    SceneObject* layout = ZarezudORRect(*root, "WildLayout", {10, 10}, {0, 0});
    for (int32_t c = 0; c < kZarezudORCells; ++c)
        ZarezudORRect(*layout, "Cell" + std::to_string(c), {160, 130}, {0, 0});
    steps.give->_layout = layout->transform();
    steps.give->_hintEffectName = "ZarezudORWildHint";
    steps.give->_changeEffectName = "ZarezudORWildChange";
    steps.give->_effectRoot = ZarezudORRect(*root, "Wilds", {10, 10}, {0, 0})->transform();
    steps.give->_delayTime = kZarezudORHintSeconds;
    steps.give->_lastDelayTime = kZarezudORChangeSeconds;
    auto* added = root->AddComponent<ZarezudOR_FreeGameAddTimesPlayer>();
    added->_effectRoot = ZarezudORRect(*root, "AddedTimes", {10, 10}, {0, 0})->transform();
    // The pool templates are made from these rows, so a further count of added spins needs just a
    // number in this list. The number 5, for example, becomes the effect "ZarezudORAddTimes5".
    for (int32_t n : {1, 2, 3, 5}) added->_timesAndEffectNames.push_back({n, "ZarezudORAddTimes" + std::to_string(n)});
    if (title.effectPool) {
        platform::Transform* pool = title.effectPool->transform();
        AddPassingEffectTemplate(pool, steps.send->_effectName, title.assets.hitEffect, {160, 160});
        AddPassingEffectTemplate(pool, steps.give->_hintEffectName, title.assets.hitEffect, {160, 130});
        // The change effect uses the template that stays until it is despawned, unlike the sending
        // and hint effects beside it. Its wilds therefore remain on the reels until ClearAllEffect
        // is called at the chain's end.
        ZarezudOREffectTemplate(pool, steps.give->_changeEffectName, title.assets.hitEffect, false);
        for (const auto& row : added->_timesAndEffectNames)
            AddPassingEffectTemplate(pool, row.EffectName, title.assets.hitEffect, {160, 130});
    }

    // the series: the main result's free games, a spin each, the spins a spin adds; then the main game
    auto* series = root->AddComponent<FreeGameController>();
    series->_addTimesDuration = 0.3f;
    auto* score = root->AddComponent<SlotModule::FreeGameScorePlayer>();
    // the free games left, on the top bar right of the game jackpot and the balance
    platform::Text* count = ZarezudORText(*root, "FreeGameCount", {300, 300});
    title.game->_OnFreeGameCurrentCount.AddPersistentListener(
        count, [](platform::Text& t, int32_t left) { t.setText(std::to_string(left)); });
    // The series does not spin the reels itself: each _OnSpin is turned into a spin of the machine
    // here, and the machine's chain end brings control back.
    series->_OnSpin.AddPersistentListener(title.machine, [](SlotsMachine& m, const Response&) { m.SlotModule_Spin(); });
    series->_OnSpin.AddPersistentListener(steps.give, [](ZarezudOR_GiveWildPlayer& g, const Response&) { g.Init(); });
    // a spin's end: its scoring cells clear the wilds left on the reels, its added spins are shown and counted
    title.chainEnd->OnResponse.AddPersistentListener(steps.give, &ZarezudOR_GiveWildPlayer::ClearAllEffect);
    title.chainEnd->OnResponse.AddPersistentListener(added, &ZarezudOR_FreeGameAddTimesPlayer::Play);
    // The button is hidden again after each response, so it stays out of sight even if the end of
    // a spin has switched it on.
    title.chainEnd->OnResponse.AddPersistentListener(title.spinButton,
                                                     [](SceneObject& o, const Response&) { o.SetActive(false); });
    // Both exits lead to the score player. Most of the loop hangs on the pass link: a spin that
    // adds no free spins still has to be scored and followed by the next one.
    added->_OnStop.AddPersistentListener(score, &SlotModule::FreeGameScorePlayer::Play);
    added->_OnPass.AddPersistentListener(score, &SlotModule::FreeGameScorePlayer::Play);
    // This closes the loop. The series decides on each call whether another spin follows or
    // _OnFinish is raised.
    score->OnStop.AddPersistentListener(series, &FreeGameController::Play);
    // Ends the series: the total count goes back to 0, the main result moves on to its next
    // feature, and the main scene is loaded after one second. The index is moved only if the
    // current feature really is the free games, and before the load, so that the main scene does
    // not find the finished free games as the current feature.
    series->_OnFinish.AddPersistentListener(series, [](FreeGameController& s, const Response&) {
        if (GameProxy::IsExist()) GameProxy::Instance()->FreeGameTotalCount(0);
        if (auto main = kit::MainResponse())
            if (const auto* f = kit::CurrentFeature(*main); f && f->FeatureID == kZarezudORFreeFeature)
                main->FeatureGameResultIndex += 1;
        s.StartCoroutine(kit::After(kZarezudORBackSeconds, [] { platform::SceneManager::LoadScene(kZarezudORScene); }));
    });
    // This is added last, when every listener is in place. The field is set after AddComponent
    // returns, so the code relies on Start running later and not from within that call.
    root->AddComponent<ZarezudORFreeStart>()->series = series;
}

}  // namespace

// The name registered here is the one the pick loads for feature id 1.
void RegisterZarezudORFreeScene() {
    platform::SceneRegistry::Register(kZarezudORFreeScene, BuildZarezudORFreeGame);
}

}  // namespace scenes

namespace scenes {

namespace {

using SlotModule::ZuzuvoZidovData;
constexpr float kZuzuvoZidovCardSeconds = 8;              // an untouched card or answer falls to its default after this
// Has to stay longer than kZuzuvoZidovCardSeconds (8). Otherwise this bound would cut the round's
// wait short before the default timers could act.
constexpr float kZuzuvoZidovWaitBoundSeconds = 30;        // the longest a round waits on the scene
constexpr float kZuzuvoZidovMoveSeconds = 0.4f;           // a card's move to the board, the golden offer's entrance
constexpr float kZuzuvoZidovShowSeconds = 0.4f;           // the reveal's and the board's pauses
constexpr float kZuzuvoZidovBetweenRoundsSeconds = 0.6f;  // the board shown after a round, before the next
// Cards are identified by their value throughout, so lists of this length are indexed directly by
// the card, 0 to 10.
constexpr int32_t kZuzuvoZidovCardKinds = 11;             // the cards 0 to 10 (10 opens the board's lock)
constexpr platform::Vector2 kZuzuvoZidovCardSize{126, 172};
// The bonus between the balance and the machine's control row: the score board on top, the face-down
// row under it, the answers under the row, above the win and the auto button; the golden offer right of
// the row, left of the chat and share buttons (the row's cards a little smaller than their pictures, so
// that the five fit between the free-spin box on the left and those buttons)
constexpr float kZuzuvoZidovCardPitch = 140;
constexpr float kZuzuvoZidovRowY = -55;
constexpr float kZuzuvoZidovAnswersY = -200;
// The outermost card of the row is centred at 2 * 140 = 280 and ends at 280 + 63 = 343. The golden
// card, also 126 wide, starts at 425 - 63 = 362, which leaves a gap of 19. A wider pitch or card
// size would use that gap up.
constexpr float kZuzuvoZidovGoldenX = 425;
// The board's positions: under the lobby button's line (at their pictures' size and the board's pitch of
// 150 the first one ran over the button's lower right corner), above the total.
constexpr platform::Vector2 kZuzuvoZidovPositionSize{104, 138};
// Neighbouring positions are 130 - 104 = 26 apart. The outer ones are centred at 260 either side
// and end at 312, inside the half width of 330 that the board has.
constexpr float kZuzuvoZidovPositionPitch = 130;
constexpr float kZuzuvoZidovBoardY = 163;

// The golden offer's entrance: it comes on and stays; the round's own timer moves on.
const std::shared_ptr<platform::AnimatorController>& ZuzuvoZidovGoldenAnimator() {
    // A function-local static: the text is parsed at the first call and the one controller is
    // shared afterwards. The entrance lasts 0.4, the same as kZuzuvoZidovMoveSeconds, after which
    // a timer ends the round's wait, so the two lengths should be changed together.
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "ZuzuvoZidovGolden",
        "layers": [{"name": "Base Layer", "defaultState": "Enter",
                    "states": [{"name": "Enter", "length": 0.4,
                                "transitions": [{"to": "Stay", "hasExitTime": true, "exitTime": 1}]},
                               {"name": "Stay", "length": 1, "loop": true}]}]
    })");
    return controller;
}

// A picture `sprite` of `size` at `at` under `parent`, touchable when `button` is set.
SceneObject* ZuzuvoZidovPicture(SceneObject& parent, const std::string& name, const std::string& sprite,
                                platform::Vector2 size, platform::Vector2 at) {
    // The object gets a rect and an image and nothing else; callers that want it touched add the
    // Button to the returned object themselves.
    SceneObject* object = ZarezudORRect(parent, name, size, at);
    object->AddComponent<platform::Image>()->setSprite(
        platform::Sprite::Create(sprite, static_cast<int32_t>(size.x), static_cast<int32_t>(size.y)));
    return object;
}

}  // namespace

#ifdef GLIX_TESTER_TOOLS
// Builds one of two sets of tester controls. With a card controller it makes the card bonus inputs
// and returns; without one it makes the wheel's buttons, plus the drop-down of reward shows if a
// reward player is given. The controls act through a Ref to the aid component and do nothing once
// it is gone.
void BuildZarezudORTestResult(SlotTitleScene& title, SlotModule::ZuzuvoZidovController* cards,
                              WheelRewardPlayer* reward) {
    if (!title.canvas) return;
    SceneObject* panel = BuildTesterPanel(*title.canvas);
    auto* aid = panel->AddComponent<ZarezudOR_TestResult>();
    platform::Ref<ZarezudOR_TestResult> a(aid);
    if (cards) {
        panel_widgets::Input(*panel, "PlayerResult", {-150, 120}, [a](const std::string& t) {
            if (a) a->PlayerResult(t);
        });
        panel_widgets::Input(*panel, "GoldenResult", {150, 120}, [a](const std::string& t) {
            if (a) a->GoldenResult(t);
        });
        TesterPanelButton(*panel, "Check", 4, [a] {
            if (a) a->CheckBG3RoundResult();
        });
        // The controller's own test event runs the same check as the button, so the forced results
        // can also be applied without a touch.
        cards->_OnTestResult.AddPersistentListener(aid, &ZarezudOR_TestResult::CheckBG3RoundResult);
        return;
    }
    // The order of the rows decides the buttons' grid places, 0 to 3 from the top.
    const std::pair<const char*, void (ZarezudOR_TestResult::*)()> kinds[] = {
        {"InnerAllSame", &ZarezudOR_TestResult::BG1InnerAllSame},
        {"InnerTwoSameAdjacent", &ZarezudOR_TestResult::BG1InnerTwoSameAdjacent},
        {"InnerTwoSameNotAdjacent", &ZarezudOR_TestResult::BG1InnerTwoSameNotAdjacent},
        {"InnerAllDifferent", &ZarezudOR_TestResult::BG1InnerAllDifferent}};
    int32_t place = 0;
    // The init-capture `kind = kind` is needed because a structured binding cannot be captured by
    // its plain name in C++17.
    for (const auto& [name, kind] : kinds)
        TesterPanelButton(*panel, name, place++, [a, kind = kind] {
            if (a) (a.get()->*kind)();
        });
    platform::InputField* outer = panel_widgets::Input(*panel, "OuterResult", {0, -20});
    platform::Ref<platform::InputField> o(outer);
    TesterPanelButton(*panel, "Outer", 5, [a, o] {
        int32_t n = 0;
        // Text that does not parse as a number is ignored, and the forced outer result is left as
        // it was.
        if (a && o && tester_input::ParseInt(o->text(), n)) a->CheckBG1OuterResult(n);
    });
    if (!reward) return;
    // the reward player's shows on made-up wheels: the drop-down picks one, the button plays it
    const std::pair<const char*, void (WheelRewardPlayer::*)()> shows[] = {
        {"InnerSame", &WheelRewardPlayer::TestShowInnerSame},
        {"Outer1", &WheelRewardPlayer::TestShowOuter1},
        {"Outer2L", &WheelRewardPlayer::TestShowOuter2L},
        {"Outer2R", &WheelRewardPlayer::TestShowOuter2R},
        {"Outer3", &WheelRewardPlayer::TestShowOuter3},
        {"Outer2NoPair", &WheelRewardPlayer::TestShowOuter2NoPair},
        {"OuterWild", &WheelRewardPlayer::TestShowOuterWild}};
    SceneObject* pick = ZarezudORRect(*panel, "WheelShow", {180, 56}, {-200, -20});  // the grid's place 6
    auto* choice = pick->AddComponent<platform::Dropdown>();
    choice->setTargetGraphic(pick->AddComponent<platform::Image>());
    choice->setCaptionText(kit::Label(*pick, "Label", {170, 44}, {0, 0}));
    // The names and the methods are copied from one table in the same order, so the drop-down's
    // index is also the index of the method to call.
    std::vector<std::string> names;
    for (const auto& show : shows) names.emplace_back(show.first);
    choice->AddOptions(names);
    platform::Ref<platform::Dropdown> c(choice);
    platform::Ref<WheelRewardPlayer> r(reward);
    std::vector<void (WheelRewardPlayer::*)()> plays;
    // The methods are copied into a vector that the button's listener owns, since the table is
    // local to this function.
    for (const auto& show : shows) plays.push_back(show.second);
    TesterPanelButton(*panel, "ShowReward", 8, [c, r, plays] {
        if (!c || !r) return;
        // The cast turns a negative index into a very large one, so the single comparison below
        // rejects values on both sides of the range.
        const auto at = static_cast<size_t>(c->value());
        if (at >= plays.size()) return;
        r->DespawnEffects();
        (r.get()->*plays[at])();
    });
}
#endif

// Adds the card bonus's players, board, deck and announcer to `bonus` and wires them to the four
// components the caller passes in. A round has two records: the round step, where a card is picked
// and the golden offer answered, and the swap step, where the kept card is revealed and put on the
// board. The choices travel as indices to the swap player, the controller and the server backend.
void AddZuzuvoZidovCards(SlotTitleScene& title, SceneObject& bonus, SlotModule::ZuzuvoZidovController& controller,
                         SlotModule::ZuzuvoZidovPayTableProducer& reader, SlotModule::ZuzuvoZidovScorePlayer& score,
                         ZuzuvoZidovReconnect& reconnect) {
    using namespace SlotModule;
    auto* round = bonus.AddComponent<ZuzuvoZidovRoundPlayer>();
    auto* swap = bonus.AddComponent<ZuzuvoZidovSwapPlayer>();
    auto* board = bonus.AddComponent<ZuzuvoZidovScoreController>();
    auto* deck = bonus.AddComponent<ZuzuvoZidovCardData>();
    auto* announcer = bonus.AddComponent<ZuzuvoZidovManSoundController>();
    // the round's waits end by the scene (a touch, or the default below); their own limit is a last bound
    round->_waitLimit = kZuzuvoZidovWaitBoundSeconds;
    swap->_waitLimit = kZuzuvoZidovCardSeconds;
    swap->_showWait = kZuzuvoZidovShowSeconds;
    swap->_prepareSoundTime = kZuzuvoZidovShowSeconds;
    swap->_resultSoundWait = kZuzuvoZidovShowSeconds;
    // Each list gets one entry per pass, so its index is the card's value: card 7 uses
    // "ZuzuvoZidovReveal7" and the clip "ZuzuvoZidov_Number7". Skipping a value in one list would
    // shift the later ones.
    for (int32_t v = 0; v < kZuzuvoZidovCardKinds; ++v) {
        const std::string n = std::to_string(v);
        round->_effectNames.push_back("ZuzuvoZidovGolden" + n);
        swap->_effectNames.push_back("ZuzuvoZidovReveal" + n);
        board->_cardNames.push_back("ZuzuvoZidovBoardCard" + n);
        // The deck holds three of each card from 0 to 9 and a single 10, which makes 10 * 3 + 1 =
        // 31 cards.
        deck->_cardImageAndCounts.push_back(
            {v == 10 ? 1 : 3, platform::Sprite::Create("ZuzuvoZidovCard" + n, 140, 190)});
        announcer->_numberSounds.push_back(platform::AudioClip::Create("ZuzuvoZidov_Number" + n, 0.6f));
    }
    // The loop runs up to and including the number of positions, so there is one pair of sounds
    // more than there are positions and a completely filled board has an entry too.
    for (int32_t d = 0; d <= kZuzuvoZidovPositions; ++d)
        announcer->_actionSounds.push_back(
            {platform::AudioClip::Create("ZuzuvoZidov_Action" + std::to_string(d), 0.8f),
             platform::AudioClip::Create("ZuzuvoZidov_Prompt" + std::to_string(d), 0.8f)});

    // the score board: its positions, the arrow on the next, the lock on the last
    SceneObject* boardObject = ZarezudORRect(bonus, "Board", {660, 150}, {0, kZuzuvoZidovBoardY});
    for (int32_t p = 0; p < kZuzuvoZidovPositions; ++p)
        board->_digitObjects.emplace_back(
            ZuzuvoZidovPicture(*boardObject, "Position" + std::to_string(p), "ZuzuvoZidovPosition",
                               kZuzuvoZidovPositionSize,
                               {(static_cast<float>(p) - 2.0f) * kZuzuvoZidovPositionPitch, 0})
                ->transform());
    // The arrow starts as a child of the first position and the lock as a child of the last one,
    // so each takes its place from its parent and sits at {0, 0}.
    board->_arrow =
        ZuzuvoZidovPicture(*board->_digitObjects.front()->sceneObject(), "Arrow", "ZuzuvoZidovArrow", {60, 40}, {0, 0});
    board->_lock = ZuzuvoZidovPicture(*board->_digitObjects.back()->sceneObject(), "Lock", "ZuzuvoZidovLock",
                                      kZuzuvoZidovPositionSize, {0, 0});

    // the face-down row: a button per slot takes the player's card
    SceneObject* row = ZarezudORRect(bonus, "Cards", {700, 180}, {0, kZuzuvoZidovRowY});
    platform::Ref<ZuzuvoZidovRoundPlayer> roundRef = round;
    platform::Ref<ZuzuvoZidovSwapPlayer> swapRef = swap;
    platform::Ref<ServerSlotsMachineBackend> backendRef = title.backend;
    // True while a face-down card may be taken. It is set when the round waits for the card and
    // cleared by a touch, by the default timer or by the player's result. It is shared by pointer
    // because the listeners that use it live on after this function returns.
    auto picking = std::make_shared<bool>(false);
    for (int32_t i = 0; i < kZuzuvoZidovSlots; ++i) {
        SceneObject* slot =
            ZuzuvoZidovPicture(*row, "Card" + std::to_string(i), "ZuzuvoZidovCardBack", kZuzuvoZidovCardSize,
                               {(static_cast<float>(i) - 2.0f) * kZuzuvoZidovCardPitch, 0});
        slot->AddComponent<platform::Button>()->onClick().AddListener([roundRef, swapRef, backendRef, picking, i] {
            // Touches outside the waiting time are dropped, and clearing the flag first makes a
            // second touch on the row harmless.
            if (!*picking || !roundRef) return;
            *picking = false;
            // The slot is stored in the round, the swap player and the backend before EndWait is
            // called. EndWait lets the round go on, so an index set after it could come too late.
            roundRef->SelectIndex(i);
            if (swapRef) swapRef->SelectIndex(i);
            // the game server keeps the slot taken for the swap step (it marks the used slots)
            if (backendRef) backendRef->selectItem(i);
            roundRef->EndWait();
        });
        // The swap player's cards and the deck's images are filled in the same order, so index i
        // means the same slot in both.
        swap->_cards.emplace_back(slot);
        deck->_cardImages.emplace_back(slot->GetComponent<platform::Image>());
    }
    deck->_waitCardRoot = ZarezudORRect(bonus, "WaitCard", {10, 10}, {0, 0})->transform();
    deck->_normalWaitCardEffectName = "ZuzuvoZidovWaitNormal";
    deck->_holdWaitCardEffectName = "ZuzuvoZidovWaitGold";
    swap->_effectRoot = ZarezudORRect(bonus, "Reveal", {10, 10}, {0, 0})->transform();

    // the golden offer and its two answers: take the golden card (Select 1) or keep the dealt one (0)
    SceneObject* golden = ZarezudORRect(bonus, "Golden", {140, 172}, {kZuzuvoZidovGoldenX, kZuzuvoZidovRowY});
    golden->AddComponent<platform::Animator>()->setRuntimeAnimatorController(ZuzuvoZidovGoldenAnimator());
    round->_zuzuvoZidov = golden;
    round->_zuzuvoZidovCards =
        ZuzuvoZidovPicture(*golden, "GoldenCard", "ZuzuvoZidovGoldenBack", kZuzuvoZidovCardSize, {0, 0})->transform();
    golden->SetActive(false);
    SceneObject* answers = ZarezudORRect(bonus, "Answers", {600, 90}, {0, kZuzuvoZidovAnswersY});
    platform::Ref<SlotModule::ZuzuvoZidovController> controllerRef = &controller;
    // True once the golden offer is settled, by a touch or by the timer. Each new round sets it
    // back to false.
    auto answered = std::make_shared<bool>(false);
    const char* answerKeys[] = {"ZarezudOR_Card_Keep", "ZarezudOR_Card_Take"};
    for (int32_t take = 0; take < 2; ++take) {
        SceneObject* answer =
            ZuzuvoZidovPicture(*answers, take == 1 ? "Take" : "Keep", take == 1 ? "ZuzuvoZidovTake" : "ZuzuvoZidovKeep",
                               {260, 80}, {take == 1 ? 150.0f : -150.0f, 0});
        auto* fetcher = answer->AddComponent<MultiLanguageFetcher>();
        fetcher->_Key = answerKeys[take];
        fetcher->_OnFetch.AddPersistentListener(ZarezudORText(*answer, "Label", {0, 0}), &platform::Text::setText);
        answer->AddComponent<platform::Button>()->onClick().AddListener(
            [roundRef, swapRef, controllerRef, backendRef, answered, take] {
                // An answer is accepted once and only while the round is waiting. A touch after
                // the wait has ended must not change a choice that has already been used.
                if (*answered || !roundRef || !roundRef->IsWaiting()) return;
                *answered = true;
                // One answer goes to three places: Take gives Select(1), selectType(1) and
                // Change(true), Keep gives Select(0), selectType(0) and Change(false). They have
                // to agree, or the card shown would differ from the one asked of the server.
                // EndWait comes last, when all three are set.
                if (controllerRef) controllerRef->Select(take);
                if (backendRef) backendRef->selectType(take);
                if (swapRef) swapRef->Change(take == 1);
                roundRef->EndWait();
            });
    }
    answers->SetActive(false);
    if (title.effectPool) {
        platform::Transform* pool = title.effectPool->transform();
        for (int32_t v = 0; v < kZuzuvoZidovCardKinds; ++v) {
            // The golden card's effect stays until it is despawned, which the swap's stop takes
            // care of, while the reveal on the next line is a passing effect.
            ZarezudOREffectTemplate(pool, round->_effectNames[static_cast<size_t>(v)], title.assets.hitEffect, false);
            AddPassingEffectTemplate(pool, swap->_effectNames[static_cast<size_t>(v)], title.assets.hitEffect,
                                     {140, 190});
            // a card on the board fills its position
            ZarezudOREffectTemplate(pool, board->_cardNames[static_cast<size_t>(v)], title.assets.hitEffect, false,
                                    kZuzuvoZidovPositionSize);
        }
        // the dealt card stands on its slot in the slot's place, the face-down card hidden under it
        ZarezudOREffectTemplate(pool, deck->_normalWaitCardEffectName, title.assets.hitEffect, false,
                                kZuzuvoZidovCardSize);
        ZarezudOREffectTemplate(pool, deck->_holdWaitCardEffectName, title.assets.hitEffect, false,
                                kZuzuvoZidovCardSize);
    }
    auto* voice = bonus.AddComponent<platform::AudioSource>();
    announcer->_OnAudio.AddPersistentListener(
        voice, [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& c) {
            if (c) a.PlayOneShot(c);
        });

    // each record: the round or the swap step (each passes the other kind), then its rounds left, then Next
    reader._OnStop.AddPersistentListener(round, &ZuzuvoZidovRoundPlayer::Play);
    reader._OnStop.AddPersistentListener(swap, &ZuzuvoZidovSwapPlayer::Play);
    round->_OnStop.AddPersistentListener(&score, &ZuzuvoZidovScorePlayer::Play);
    swap->_OnStop.AddPersistentListener(&score, &ZuzuvoZidovScorePlayer::Play);
    // between the steps: a round that has placed its card (a swap step) leaves the board in view a
    // moment before the next round is asked for; a round step goes on to its swap at once
    auto* between = bonus.AddComponent<ZuzuvoZidovWait>();
    score._OnStop.AddPersistentListener(between, &ZuzuvoZidovWait::Play);
    // (the wait begins once its start is raised: its end comes from a later frame, never from the start)
    between->_OnPlay.AddPersistentListener(between, [](ZuzuvoZidovWait& w, const ZuzuvoZidovData& d) {
        // A round step waits 0.0 seconds and any other result 0.6. Even the zero goes through the
        // coroutine helper instead of calling EndWait directly.
        const float seconds =
            d.Result == ZuzuvoZidovRoundPlayer::kRoundResult ? 0.0f : kZuzuvoZidovBetweenRoundsSeconds;
        ZarezudORLater<ZuzuvoZidovWait>(w, seconds, [](ZuzuvoZidovWait& q) { q.EndWait(); });
    });
    // Next asks for the following step, whose record comes in through the reader again, so this
    // link closes the loop of the bonus.
    between->_OnStop.AddPersistentListener(&controller, &SlotModule::ZuzuvoZidovController::Next);

    // the round: a fresh answer, the announcer, the player's card, the offer
    round->_OnPlay.AddPersistentListener(announcer, &ZuzuvoZidovManSoundController::SetData);
    round->_OnPlay.AddPersistentListener(
        swap, [controllerRef, backendRef, answered](ZuzuvoZidovSwapPlayer& s, const ZuzuvoZidovData&) {
            // These defaults are what an untouched offer falls back on: the timer below merely
            // ends the wait and sends no answer, so keeping the dealt card has to be set up
            // beforehand. The backend gets -1, which differs from the 0 sent when Keep is touched.
            s.Change(false);
            *answered = false;
            if (controllerRef) controllerRef->Select(0);
            if (backendRef) backendRef->selectType(-1);
        });
    // an untouched pick takes the first slot still face down
    round->_OnPlay.AddPersistentListener(round, [swapRef](ZuzuvoZidovRoundPlayer& r, const ZuzuvoZidovData&) {
        // A slot counts as still face down while its card object is active. With slots 0 and 1
        // switched off, the default becomes 2. If no active card is found, it stays 0. The backend
        // is not told about this default; selectItem receives a slot only from a touch.
        if (!swapRef) return;
        int32_t first = 0;
        for (size_t i = 0; i < swapRef->_cards.size(); ++i)
            if (swapRef->_cards[i] && swapRef->_cards[i]->activeSelf()) {
                first = static_cast<int32_t>(i);
                break;
            }
        r.SelectIndex(first);
        swapRef->SelectIndex(first);
    });
    round->_OnWaitCard.AddPersistentListener(announcer, &ZuzuvoZidovManSoundController::PlayActionCountSound);
    round->_OnWaitCard.AddPersistentListener(row, [picking](SceneObject&) { *picking = true; });
    // an untouched card falls to the first slot still face down (chosen as the round began), an untouched
    // golden offer to keeping the dealt card; a timer of an earlier round does nothing
    auto roundNumber = std::make_shared<int32_t>(0);
    // Counts the rounds so that a timer can tell whether it still belongs to the current one.
    round->_OnPlay.AddPersistentListener(
        round, [roundNumber](ZuzuvoZidovRoundPlayer&, const ZuzuvoZidovData&) { ++*roundNumber; });
    round->_OnWaitCard.AddPersistentListener(round, [picking, roundNumber](ZuzuvoZidovRoundPlayer& r) {
        // The number is copied when the timer starts and compared when it fires. Say the card of
        // round 3 is taken quickly: its timer may fire in round 4, where `picking` is true again,
        // and without the comparison it would end that round's wait too early.
        const int32_t number = *roundNumber;
        ZarezudORLater<ZuzuvoZidovRoundPlayer>(r, kZuzuvoZidovCardSeconds,
                                               [picking, roundNumber, number](ZuzuvoZidovRoundPlayer& q) {
                                                   if (number != *roundNumber || !*picking) return;
                                                   *picking = false;
                                                   // No index is passed here, because the default slot
                                                   // was already stored in the round and the swap
                                                   // player when the round began.
                                                   q.EndWait();
                                               });
    });
    round->_OnWaitSelect.AddPersistentListener(
        round, [answered, roundNumber](ZuzuvoZidovRoundPlayer& r, const ZuzuvoZidovData&) {
            const int32_t number = *roundNumber;
            ZarezudORLater<ZuzuvoZidovRoundPlayer>(r, kZuzuvoZidovCardSeconds,
                                                   [answered, roundNumber, number](ZuzuvoZidovRoundPlayer& q) {
                                                       // Besides the round number and the flag, the wait
                                                       // itself is tested, as the round's own limit may
                                                       // have ended it. Setting `answered` before EndWait
                                                       // then shuts out a touch that comes at the last
                                                       // moment.
                                                       if (number != *roundNumber || *answered || !q.IsWaiting())
                                                           return;
                                                       *answered = true;
                                                       q.EndWait();
                                                   });
        });
    // Clears the flag for the case where neither a touch nor the timer ended the pick, such as the
    // round's own wait limit. The row then no longer takes touches for this round.
    round->_OnPlayerResult.AddPersistentListener(row, [picking](SceneObject&, int32_t) { *picking = false; });
    round->_OnPlayerResult.AddPersistentListener(deck, &ZuzuvoZidovCardData::UseCard);
    round->_OnSelectNormal.AddPersistentListener(deck, &ZuzuvoZidovCardData::ShowNormalWaitCard);
    round->_OnSelectGold.AddPersistentListener(deck, &ZuzuvoZidovCardData::ShowGoldWaitCard);
    // The golden offer's entrance raises no end event here, so a timer of the same 0.4 seconds
    // ends the round's wait.
    round->_OnZuzuvoZidov.AddPersistentListener(round, [](ZuzuvoZidovRoundPlayer& r, platform::Transform*) {
        ZarezudORLater<ZuzuvoZidovRoundPlayer>(r, kZuzuvoZidovMoveSeconds,
                                               [](ZuzuvoZidovRoundPlayer& q) { q.EndWait(); });
    });
    round->_OnWaitSelect.AddPersistentListener(
        announcer, [](ZuzuvoZidovManSoundController& a, const ZuzuvoZidovData&) { a.PlayDigitPromptSound(); });
    round->_OnWaitSelect.AddPersistentListener(answers,
                                               [](SceneObject& o, const ZuzuvoZidovData&) { o.SetActive(true); });
    // The answers are hidden at the round's stop, whichever way the wait ended, so the timer's
    // path needs no hiding of its own.
    round->_OnStop.AddPersistentListener(answers, [](SceneObject& o, const ZuzuvoZidovData&) { o.SetActive(false); });

    // the swap: the board takes the record, the kept card is revealed and moved, the board shows it
    swap->_OnPlay.AddPersistentListener(board, [swapRef](ZuzuvoZidovScoreController& b, const ZuzuvoZidovData& d) {
        // The board gets the record before it is told which card was kept, because the choice
        // refers to that record. Without a swap player the dealt card counts as kept.
        b.SetData(d);
        b.ChooseZuzuvoZidov(swapRef && swapRef->Change());
    });
    swap->_OnPlay.AddPersistentListener(announcer, &ZuzuvoZidovManSoundController::SetData);
    // By the time the swap plays, its record has arrived, so the slot and the answer sent for it
    // are spent. Both go back to -1 so that the next request does not carry them again.
    swap->_OnPlay.AddPersistentListener(deck, [backendRef](ZuzuvoZidovCardData&, const ZuzuvoZidovData&) {
        if (!backendRef) return;
        backendRef->selectType(-1);
        backendRef->selectItem(-1);
    });
    // The swap player's final card is handed straight back to it as the player's result, with no
    // other component deciding in between.
    swap->_OnFinalResult.AddPersistentListener(swap,
                                               [](ZuzuvoZidovSwapPlayer& s, int32_t card) { s.PlayerResult(card); });
    swap->_OnGolden.AddPersistentListener(round, &ZuzuvoZidovRoundPlayer::ZuzuvoZidovBack);
    swap->_OnCardShowing.AddPersistentListener(announcer, &ZuzuvoZidovManSoundController::PlayResultSound);
    // Either card's move is ended by the same timer of 0.4 seconds, so the two events share one
    // listener.
    auto moveEnd = [](ZuzuvoZidovSwapPlayer& s) {
        ZarezudORLater<ZuzuvoZidovSwapPlayer>(s, kZuzuvoZidovMoveSeconds,
                                              [](ZuzuvoZidovSwapPlayer& q) { q.EndWait(); });
    };
    swap->_OnWaitGoldenMove.AddPersistentListener(swap, moveEnd);
    swap->_OnWaitNormalMove.AddPersistentListener(swap, moveEnd);
    swap->_OnShow.AddPersistentListener(board, &ZuzuvoZidovScoreController::Show);
    swap->_OnStop.AddPersistentListener(swap,
                                        [](ZuzuvoZidovSwapPlayer& s, const ZuzuvoZidovData&) { s.DespawnCard(); });
    swap->_OnStop.AddPersistentListener(
        round, [](ZuzuvoZidovRoundPlayer& r, const ZuzuvoZidovData&) { r.DespawnZuzuvoZidovEffect(); });
    swap->_OnStop.AddPersistentListener(deck, [](ZuzuvoZidovCardData& d, const ZuzuvoZidovData&) {
        // The dealt card's effect is removed before the row is drawn again, otherwise it would
        // still cover its slot.
        d.DespawnWaitCardEffect();
        d.SetAllCardImage();
    });

    // the start and the reconnect: the face-down row from the deck, the board and the used cards again
    controller._OnInit.AddPersistentListener(deck, &ZuzuvoZidovCardData::SetAllCardImage);
    reconnect._OnSelectedItemList.AddPersistentListener(board, &ZuzuvoZidovScoreController::ReShow);
    reconnect._OnSelectedItemList.AddPersistentListener(deck,
                                                        [](ZuzuvoZidovCardData& d, const std::vector<int32_t>& r) {
                                                            // The used cards are entered first, since the row
                                                            // drawn by SetAllCardImage is meant to reflect them.
                                                            d.InitUsed(r);
                                                            d.SetAllCardImage();
                                                        });
    // The swap player restores its slots from an event of its own, separate from the list of
    // results that the board and the deck take.
    reconnect._OnItem.AddPersistentListener(swap, &ZuzuvoZidovSwapPlayer::InitializeCards);
}

}  // namespace scenes
