#include "titles/pick_wheel/ZarezudORScenes.h"

#include <functional>
#include <string>

#include "content/MultiLanguageFetcher.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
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
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/WheelGame.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/pick_wheel/PickWheelScenes.h"
#include "titles/pick_wheel/ZarezudOR/LuckyNumberReconnect.h"
#include "titles/pick_wheel/ZarezudOR/OuterWheelRollByPic.h"
#include "titles/pick_wheel/ZarezudOR/WheelRewardPlayer.h"
#include "titles/pick_wheel/ZarezudOR/WheelSpinPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_ChoiceSymbolPlayer.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_SelectBonus.h"

namespace scenes {

namespace {

using platform::SceneObject;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using BonusRecord = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

constexpr float kZarezudORStartSeconds = 0.3f;    // the pick's start presentation
constexpr float kZarezudORRollSeconds = 1.0f;     // the lucky number's roll
constexpr float kZarezudORShowSeconds = 1.0f;     // a reward show, a panel change
constexpr float kZarezudORBackSeconds = 1.0f;     // the wheel bonus's total stays this long
constexpr int32_t kZarezudORWheelPositions = 12;  // results 0 to 9, the wild (10) on two positions
constexpr int32_t kZarezudORPlates = 2;
constexpr float kZarezudORPickSeconds = 8;  // an untouched pick or plate is made for the player after this

SceneObject* ZarezudORRect(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    return SampleFeatureRect(parent, name, size, at);
}

platform::Text* ZarezudORText(SceneObject& parent, const std::string& name, platform::Vector2 at) {
    return SampleFeatureText(parent, name, {200, 60}, at);
}

// Calls `what` on `host` after `seconds` of game time (the scene's end reports of a presentation).
platform::Routine ZarezudORAfter(float seconds, std::function<void()> what) {
    co_await platform::WaitForSeconds{seconds};
    what();
}
template <class T>
void ZarezudORLater(T& host, float seconds, std::function<void(T&)> what) {
    platform::Ref<T> ref = &host;
    host.StartCoroutine(ZarezudORAfter(seconds, [ref, what] {
        if (ref) what(*ref);
    }));
}

// A pooled effect that stays until it is despawned; `touchable` ones carry a button.
void ZarezudOREffectTemplate(platform::Transform* pool, const std::string& name,
                             std::shared_ptr<platform::AnimatorController> controller, bool touchable) {
    AddPoolTemplate(pool, name, [name, controller, touchable](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({140, 140});
        root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create(name, 140, 140));
        auto* animator = root.AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        root.AddComponent<AnimationEffect>();
        if (touchable) {
            SceneObject* button = root.CreateChild("Button");
            platform::EnsureRectTransform(*button)->setSizeDelta({140, 140});
            button->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZarezudORChoice", 140, 140));
            button->AddComponent<platform::Button>();
        }
    });
}

const SlotModule::SlotModule_FeatureGameResult* ZarezudORFeature(const SlotModule::SlotModule_SlotsResponse& r) {
    const int32_t at = r.FeatureGameResultIndex;
    if (at < 0 || static_cast<size_t>(at) >= r.FeatureGameResult.size()) return nullptr;
    return &r.FeatureGameResult[static_cast<size_t>(at)];
}

Response ZarezudORMainResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

}  // namespace

void AddZarezudORPick(SlotTitleScene& title) {
    SceneObject* root = ZarezudORRect(*title.canvas, "ZarezudORChoice", {1280, 720}, {0, 0});
    auto* choice = root->AddComponent<ZarezudOR_ChoiceSymbolPlayer>();
    choice->_choiceItemName = "ZarezudORChoiceItem";
    choice->_choiceTypeAndEffectNames = {{1, "ZarezudORFreeGame"}, {2, "ZarezudORBonusGame"}, {255, "ZarezudORPrize"}};
    choice->_effectRoot = ZarezudORRect(*root, "Items", {10, 10}, {0, 0})->transform();
    choice->_waitEndTime = 1.0f;
    choice->_waitLimit = kZarezudORPickSeconds;
    auto* select = root->AddComponent<ZarezudOR_SelectBonus>();
    select->_waitEndTime = 1.0f;
    select->_waitLimit = kZarezudORPickSeconds;
    select->_idAndMultiLanguageKeys = {{kZarezudORWheelGameNo, "ZarezudOR_Bonus_Wheel"}, {3, "ZarezudOR_Bonus_Card"}};
    auto* prizeCheck = root->AddComponent<ZarezudOR_FeatureSpPrizeCheck>();
    platform::Text* prizeText = ZarezudORText(*root, "Prize", {0, 250});

    // the hidden plates of the bonus choice, shown while it waits
    SceneObject* plates = ZarezudORRect(*root, "Plates", {600, 200}, {0, 0});
    for (int32_t i = 0; i < kZarezudORPlates; ++i) {
        SceneObject* plate = ZarezudORRect(*plates, "Plate" + std::to_string(i), {220, 160}, {-130.0f + 260.0f * i, 0});
        plate->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZarezudORPlate", 220, 160));
        auto* button = plate->AddComponent<platform::Button>();
        platform::Ref<ZarezudOR_SelectBonus> selectRef = select;
        button->onClick().AddListener([selectRef, i] {
            if (selectRef && selectRef->SelectIndex() < 0) selectRef->SelectIndex(i);
        });
        platform::Text* name = ZarezudORText(*plate, "Name", {0, 0});
        auto* fetcher = plate->AddComponent<MultiLanguageFetcher>();
        fetcher->_OnFetch.AddPersistentListener(name, &platform::Text::setText);
        select->_multiLanguageFetchers.push_back(fetcher);
    }
    plates->SetActive(false);
    if (title.effectPool) {
        platform::Transform* pool = title.effectPool->transform();
        ZarezudOREffectTemplate(pool, choice->_choiceItemName, title.assets.hitEffect, true);
        for (const auto& row : choice->_choiceTypeAndEffectNames)
            ZarezudOREffectTemplate(pool, row.EffectName, title.assets.hitEffect, false);
    }

    // a spin with a feature to reveal holds the chain's end for the pick
    title.chainEnd->OnResponse.AddPersistentListener(choice, [](ZarezudOR_ChoiceSymbolPlayer& c, const Response& r) {
        const auto* feature = r ? ZarezudORFeature(*r) : nullptr;
        if (feature && feature->FeatureID >= 1) c.Play(r);
    });
    choice->_OnStart.AddPersistentListener(choice, [](ZarezudOR_ChoiceSymbolPlayer& c, const Response&) {
        ZarezudORLater<ZarezudOR_ChoiceSymbolPlayer>(c, kZarezudORStartSeconds,
                                                     [](ZarezudOR_ChoiceSymbolPlayer& p) { p.EndSelect(); });
    });
    choice->_OnPrize.AddPersistentListener(
        prizeText, [](platform::Text& t, double prize) { t.setText(std::to_string(static_cast<int64_t>(prize))); });
    choice->_OnWaitSelectBonus.AddPersistentListener(select, &ZarezudOR_SelectBonus::Play);
    select->_OnStart.AddPersistentListener(plates, [](SceneObject& p, const Response&) { p.SetActive(true); });
    select->_OnStop.AddPersistentListener(choice,
                                          [](ZarezudOR_ChoiceSymbolPlayer& c, const Response&) { c.EndSelect(); });
    platform::Ref<SceneObject> platesRef = plates;
    platform::Ref<ZarezudOR_FeatureSpPrizeCheck> checkRef = prizeCheck;
    // the pick's end: an instant prize is booked, a bonus goes on in its scene
    choice->_OnStop.AddPersistentListener(
        choice, [platesRef, checkRef](ZarezudOR_ChoiceSymbolPlayer&, const Response& r) {
            if (platesRef) platesRef->SetActive(false);
            const auto* feature = r ? ZarezudORFeature(*r) : nullptr;
            if (!feature) return;
            if (feature->FeatureID == ZarezudOR_ChoiceSymbolPlayer::kInstantPrizeFeature) {
                if (checkRef) checkRef->Check(r);
                r->FeatureGameResultIndex += 1;
                return;
            }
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
    platform::Ref<SlotModule::WheelPayTableProducer> producer;
    platform::Ref<ServerSlotsMachineBackend> backend;
    platform::Ref<LuckyNumberReconnect> reconnect;
    platform::Ref<platform::Text> total;
    BonusRecord record = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    bool finished = false;

    void NextRound() {
        auto* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
        if (finished) return;
        if (!game || game->BonusGameCurrentCount() < 1 || !producer || !backend) {
            Finish();
            return;
        }
        record->CleanData();
        producer->_getRawData = false;
        producer->Play(record);
        backend->GetSpinAPI();
    }
    void Finish() {
        if (finished) return;
        finished = true;
        auto main = ZarezudORMainResponse();
        if (main) {
            main->CurrentScore += record->CurrentScore;
            if (const auto* f = ZarezudORFeature(*main); f && f->FeatureID >= 2) main->FeatureGameResultIndex += 1;
        }
        if (total) total->setText(std::to_string(static_cast<int64_t>(record->CurrentScore)));
        StartCoroutine(
            ZarezudORAfter(kZarezudORBackSeconds, [] { platform::SceneManager::LoadScene(kZarezudORScene); }));
    }

  protected:
    void Start() override {
        auto main = ZarezudORMainResponse();
        int32_t plays = 0;
        if (main) {
            record->Bet = main->Bet;
            record->_ResponseType = main->_ResponseType;
            if (const auto* f = ZarezudORFeature(*main)) plays = f->PlayTimes;
        }
        if (GameProxy::IsExist()) {
            auto* game = GameProxy::Instance();
            game->BonusGameTotalCount(plays);
            if (game->BonusGameCurrentCount() == 0) game->BonusGameCurrentCount(plays);
        }
        const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(id); lastRoll && reconnect) reconnect->InitState(*lastRoll);
        NextRound();
    }
};

void BuildZarezudORWheelGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kZarezudORWheelScene;
    setup.bundleName = kZarezudORScene;
    setup.slotType = SlotModule::SlotType::BonusGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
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

    // the number slot: three places, each with its lit copy
    SceneObject* slot = ZarezudORRect(*root, "NumberSlot", {480, 160}, {0, 120});
    std::vector<platform::Ref<platform::Text>> numbers;
    for (int32_t i = 0; i < 3; ++i) {
        SceneObject* place = ZarezudORRect(*slot, "Number" + std::to_string(i), {140, 140}, {-150.0f + 150.0f * i, 0});
        place->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZarezudORNumber", 140, 140));
        numbers.push_back(ZarezudORText(*place, "Value", {0, 0}));
        SceneObject* lit = ZarezudORRect(*slot, "Light" + std::to_string(i), {140, 140}, {-150.0f + 150.0f * i, 0});
        lit->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZarezudORNumberLight", 140, 140));
        lit->SetActive(false);
        reward->_normalInnerNumbers.push_back(place);
        reward->_lightInnerNumbers.push_back(lit);
    }
    reward->_effectRoot = ZarezudORRect(*slot, "Flashes", {10, 10}, {0, 0})->transform();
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
    for (int32_t p = 0; p < kZarezudORWheelPositions; ++p) {
        wheel->_lightSprites.push_back(platform::Sprite::Create("ZarezudORWheelLight" + std::to_string(p), 360, 360));
        wheel->_darkSprites.push_back(platform::Sprite::Create("ZarezudORWheelDark" + std::to_string(p), 360, 360));
    }
    for (int32_t r = 0; r <= WheelRewardPlayer::kWildResult; ++r) {
        std::vector<int32_t> at = {r};
        if (r == WheelRewardPlayer::kWildResult) at.push_back(kZarezudORWheelPositions - 1);
        wheel->_indexesAndWheelRewardSprites.push_back(
            {at, platform::Sprite::Create("ZarezudORWheelReward" + std::to_string(r), 160, 160)});
    }
    reward->_lightWheelObject = wheel->_lightWheelImage->sceneObject();
    reward->_darkWheelObject = wheel->_darkWheelImage->sceneObject();
    platform::Text* result = ZarezudORText(*wheelObject, "Result", {0, 0});

    // each round: its text → its record → the inner roll (once) → the outer turn
    title.engine->_OnBonusGameRawData.AddPersistentListener(producer,
                                                            &SlotModule::WheelPayTableProducer::GenerateRawData);
    title.backend->_APIError.AddPersistentListener(producer, &SlotModule::WheelPayTableProducer::RawDataFailed);
    producer->_OnBonusResponse.AddPersistentListener(inner, &InnerSpinPlayer::Play);
    producer->_OnFail.AddPersistentListener(flow, [](ZarezudORWheelFlow& f, const BonusRecord&) { f.Finish(); });
    inner->_OnResult.AddPersistentListener(inner, [numbers](InnerSpinPlayer& p, const std::vector<int32_t>& n) {
        ZarezudORLater<InnerSpinPlayer>(p, kZarezudORRollSeconds, [numbers, n](InnerSpinPlayer& q) {
            for (size_t i = 0; i < numbers.size() && i < n.size(); ++i)
                if (numbers[i]) numbers[i]->setText(std::to_string(n[i]));
            q.EndWait();
        });
    });
    inner->_OnStart.AddPersistentListener(reward, &WheelRewardPlayer::SetResponse);
    inner->_OnThreeSame.AddPersistentListener(inner, [](InnerSpinPlayer& p) {
        if (auto* r = p.sceneObject()->GetComponent<WheelRewardPlayer>()) r->ShowInnerSame();
        ZarezudORLater<InnerSpinPlayer>(p, kZarezudORShowSeconds, [](InnerSpinPlayer& q) { q.EndWait(); });
    });
    inner->_OnChangePanel.AddPersistentListener(inner, [](InnerSpinPlayer& p) {
        ZarezudORLater<InnerSpinPlayer>(p, kZarezudORShowSeconds, [](InnerSpinPlayer& q) {
            if (auto* r = q.sceneObject()->GetComponent<WheelRewardPlayer>()) r->DespawnEffects();
            q.EndWait();
        });
    });
    // the lucky number's step is a round of its own: its win is booked there, the wheel turns on the next
    inner->_OnStop.AddPersistentListener(flow, [](ZarezudORWheelFlow& f, const BonusRecord&) { f.NextRound(); });
    inner->_OnPass.AddPersistentListener(outer, &OuterSpinPlayer::Play);
    outer->_OnStart.AddPersistentListener(reward, &WheelRewardPlayer::SetResponse);
    outer->_OnResult.AddPersistentListener(wheel, &OuterWheelRollByPic::Play);
    wheel->_OnStop.AddPersistentListener(outer, [](OuterSpinPlayer& o) { o.EndWait(); });
    wheel->_OnStop.AddPersistentListener(result, [](platform::Text& t) {
        if (auto* w =
                t.sceneObject()->parent() ? t.sceneObject()->parent()->GetComponent<OuterWheelRollByPic>() : nullptr)
            t.setText(std::to_string(w->_result));
    });
    outer->_OnPrize.AddPersistentListener(outer, [](OuterSpinPlayer& o, double) {
        if (auto* r = o.sceneObject()->GetComponent<WheelRewardPlayer>()) r->ShowOuterSame();
        ZarezudORLater<OuterSpinPlayer>(o, kZarezudORShowSeconds, [](OuterSpinPlayer& q) { q.EndWait(); });
    });
    outer->_OnStop.AddPersistentListener(flow, [](ZarezudORWheelFlow& f, const BonusRecord&) {
        if (auto* r = f.sceneObject()->GetComponent<WheelRewardPlayer>()) r->DespawnEffects();
        f.NextRound();
    });
    // the reconnect: the lucky number shown again and not rolled twice
    reconnect->_OnInnerPaid.AddPersistentListener(inner, &InnerSpinPlayer::SetPaid);
    reconnect->_OnReconnect.AddPersistentListener(inner, [numbers](InnerSpinPlayer&, const std::vector<int32_t>& n) {
        for (size_t i = 0; i < numbers.size() && i < n.size(); ++i)
            if (numbers[i]) numbers[i]->setText(std::to_string(n[i]));
    });
}

}  // namespace

void RegisterZarezudORWheelScene() {
    platform::SceneRegistry::Register(kZarezudORWheelScene, BuildZarezudORWheelGame);
}

}  // namespace scenes
