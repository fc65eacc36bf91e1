#include "titles/keno/KenoScene.h"

#include <memory>
#include <string>

#include "foundation/core/Debug.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/score/HighScoreEffect.h"
#include "slot/present/score/ScorePlayer.h"
#include "titles/TitleAmounts.h"
#include "titles/keno/KenoShowExtra.h"

namespace keno {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
constexpr int kKenoSceneColumns = 8;
constexpr float kKenoScenePitch = 52.0f;
constexpr int kKenoSceneWhiteSlots = 20;
constexpr int kKenoSceneYellowSlots = 10;
constexpr int kKenoSceneRows = 11;

platform::SceneObject* KenoSceneRect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                     platform::Vector2 at) {
    platform::SceneObject* o = parent.CreateChild(name);
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Text* KenoSceneText(platform::SceneObject& parent, const std::string& name, const std::string& value) {
    platform::SceneObject* o = KenoSceneRect(parent, name, {48, 30}, {0, 0});
    auto* text = o->AddComponent<platform::Text>();
    text->setText(value);
    return text;
}

// A drawn ball's number, centred on a light plate of its own: the ball's look is a picture whose colour
// no text colour reads on in every case.
void KenoSceneBallNumber(platform::SceneObject& ball) {
    platform::SceneObject* plate = KenoSceneRect(ball, "NumberPlate", {24, 20}, {0, 0});
    auto* look = plate->AddComponent<platform::Image>();
    look->setColor(platform::Color::FromBytes(240, 238, 230));
    look->setRaycastTarget(false);
    platform::Text* number = KenoSceneText(ball, "Number", "");
    platform::RectTransform::Of(number->sceneObject())->setSizeDelta({28, 28});
    number->setFontSize(13);
    number->setAlignment(platform::TextAnchor::MiddleCenter);
    number->setColor(platform::Color::FromBytes(30, 30, 40));
    number->setRaycastTarget(false);
}

// a mark under a ball or a row, shown by one of its looks
platform::SceneObject* KenoSceneMark(platform::SceneObject& parent, const std::string& name) {
    platform::SceneObject* mark = KenoSceneRect(parent, name, {48, 48}, {0, 0});
    // a look of its own colour (a picture's name would stand over the ball's number)
    platform::Color look = platform::Color::FromBytes(90, 140, 200);  // picked, and a row that hit
    if (name == "NormalHit" || name == "ExtraHit") look = platform::Color::FromBytes(250, 190, 60);
    // a picked ball the draw missed: greyed, light enough for its dark number
    if (name == "NormalNoHit" || name == "ExtraNoHit") look = platform::Color::FromBytes(165, 165, 172);
    if (name == "WhiteHint" || name == "YellowHint") look = platform::Color::FromBytes(240, 230, 150);
    if (name == "Hit") look = platform::Color::FromBytes(60, 110, 70);
    auto* image = mark->AddComponent<platform::Image>();
    image->setColor(look);
    image->setRaycastTarget(false);
    mark->SetActive(false);
    return mark;
}

platform::Button* KenoSceneButton(platform::SceneObject& canvas, const std::string& name, const std::string& caption,
                                  platform::Vector2 at) {
    platform::SceneObject* o = KenoSceneRect(canvas, name, {120, 50}, at);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    // shut during a draw, greyed but opaque: its dark caption reads on it (half see-through, it took the
    // dark screen's colour)
    platform::ColorBlock colors = button->colors();
    colors.disabledColor = platform::Color::FromBytes(165, 165, 172);
    button->setColors(colors);
    scenes::BuildButtonLabel(*o, caption);
    return button;
}

// One ball: its number, the looks "Choose" / "UnChoose" and the four hit looks, and the two draw hints.
void KenoSceneBall(platform::SceneObject& board, KenoShowExtraNumberBallStatusGroup& group, int32_t number) {
    const int i = number - 1;
    platform::SceneObject* o = KenoSceneRect(board, "Ball" + std::to_string(number), {48, 48},
                                             {(static_cast<float>(i % kKenoSceneColumns) - 3.5f) * kKenoScenePitch,
                                              (2.0f - static_cast<float>(i / kKenoSceneColumns)) * kKenoScenePitch});
    // a light ball with its number large in the middle (a picture's name would stand over the number)
    o->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(236, 232, 220));
    auto* ball = o->AddComponent<KenoShowExtraNumberBallStatus>();
    ball->_OrderIndex = number;
    platform::Text* numberText = KenoSceneText(*o, "Number", std::to_string(number));
    numberText->setFontSize(22);
    numberText->setAlignment(platform::TextAnchor::MiddleCenter);
    numberText->setColor(platform::Color::FromBytes(30, 30, 40));
    numberText->setRaycastTarget(false);
    platform::SceneObject* chosen = KenoSceneMark(*o, "Choose");
    platform::SceneObject* white = KenoSceneMark(*o, "WhiteHint");
    platform::SceneObject* yellow = KenoSceneMark(*o, "YellowHint");
    std::vector<platform::SceneObject*> marks{chosen};
    for (const char* key : {"NormalHit", "NormalNoHit", "ExtraHit", "ExtraNoHit"})
        marks.push_back(KenoSceneMark(*o, key));
    // the number over its ball's marks: a picked or hit ball keeps showing which it is
    numberText->transform()->SetAsLastSibling();
    platform::Ref<platform::SceneObject> chosenRef = chosen;
    ball->_OnResetEvent.AddPersistentListener(o, [marks](platform::SceneObject&) {
        for (auto* m : marks) m->SetActive(false);
    });
    auto look = [ball](const std::string& key, platform::SceneObject* mark) {
        auto status = std::make_shared<KenoShowExtraNumberBallStatus::NumberStatus>();
        status->Key = key;
        if (mark)
            status->_LayoutEvent.AddPersistentListener(mark,
                                                       [](platform::SceneObject& m, int32_t) { m.SetActive(true); });
        ball->_NumberStatuss.push_back(status);
    };
    look("Choose", chosen);
    look("UnChoose", nullptr);
    for (size_t k = 1; k < marks.size(); ++k) look(marks[k]->name(), marks[k]);
    ball->_WhiteBallHintEvent.AddPersistentListener(white, [](platform::SceneObject& m) { m.SetActive(true); });
    ball->_YellowBallHintEvent.AddPersistentListener(yellow, [](platform::SceneObject& m) { m.SetActive(true); });
    ball->_OnChooseThisEvent.AddPersistentListener(&group, &KenoShowExtraNumberBallStatusGroup::ChooseNumber);
    ball->_OnUnChooseThisEvent.AddPersistentListener(&group, &KenoShowExtraNumberBallStatusGroup::UnChooseNumber);
    // a tap picks the ball, or drops it when it is picked
    auto* button = o->AddComponent<platform::Button>();
    platform::Ref<KenoShowExtraNumberBallStatus> ref = ball;
    platform::Ref<KenoShowExtraNumberBallStatusGroup> groupRef = &group;
    button->onClick().AddListener([ref, groupRef] {
        if (!ref || !groupRef) return;
        const auto& picks = groupRef->NumberStatusGroup();
        if (std::find(picks.begin(), picks.end(), ref->OrderIndex()) != picks.end())
            ref->UnChooseThis();
        else
            ref->ChooseThis();
    });
}

// a row of result slots, hidden until a ball lands in one
std::vector<platform::Ref<platform::SceneObject>> KenoSceneSlots(platform::SceneObject& canvas, const std::string& name,
                                                                 int count, float y) {
    platform::SceneObject* row = KenoSceneRect(canvas, name, {30.0f * static_cast<float>(count), 30}, {60, y});
    std::vector<platform::Ref<platform::SceneObject>> slots;
    for (int i = 0; i < count; ++i) {
        platform::SceneObject* slot = KenoSceneRect(*row, "Ball" + std::to_string(i), {28, 28},
                                                    {(static_cast<float>(i) - count / 2.0f) * 30.0f, 0});
        slot->AddComponent<platform::Image>()->setSprite(
            platform::Sprite::Create("KenoShowExtra_" + name + "Ball", 28, 28));
        KenoSceneBallNumber(*slot);
        slot->SetActive(false);
        slots.push_back(slot);
    }
    return slots;
}

// The landing of a rolled ball: a short flight, then the player labels and lands it.
class KenoSceneBallFlight : public platform::Component {
  public:
    platform::Ref<KenoShowExtraBallRollPlayer> player;
    float seconds = 0.3f;

  protected:
    void Start() override { StartCoroutine(Fly()); }

  private:
    platform::Routine Fly() {
        co_await platform::WaitForSeconds{seconds};
        if (!player) co_return;
        player->StartBallRollB();
        player->StartBallRollBAnimator(sceneObject());
        co_await platform::WaitForSeconds{seconds};
        if (player) player->StopBallRollBAnimator(sceneObject());
        platform::Object::Destroy(sceneObject());
    }
};

KenoShowExtraBallRollPlayer* KenoSceneRoller(platform::SceneObject& canvas, const std::string& name, bool white,
                                             std::vector<platform::Ref<platform::SceneObject>> slots) {
    platform::SceneObject* o = KenoSceneRect(canvas, name, {60, 60}, {-420, white ? 160.0f : 110.0f});
    auto* player = o->AddComponent<KenoShowExtraBallRollPlayer>();
    player->isRunWhiteBall = white;
    player->BallGameObjects = std::move(slots);
    player->BallRollA_Root = KenoSceneRect(*o, "RollA", {60, 60}, {0, 0})->transform();
    player->BallRollB_Root = KenoSceneRect(*o, "RollB", {60, 60}, {0, 0})->transform();
    platform::Ref<KenoShowExtraBallRollPlayer> ref = player;
    player->BallRollA_Sample = [ref, white](platform::Transform& root) {
        platform::SceneObject* ball = KenoSceneRect(*root.sceneObject(), "RollingBall", {28, 28}, {0, 0});
        ball->AddComponent<platform::Image>()->setSprite(
            platform::Sprite::Create(white ? "KenoShowExtra_WhiteBall" : "KenoShowExtra_YellowBall", 28, 28));
        KenoSceneBallNumber(*ball);
        ball->AddComponent<KenoSceneBallFlight>()->player = ref;
        return ball;
    };
    player->BallRollB_Sample = [](platform::Transform& root) {
        return KenoSceneRect(*root.sceneObject(), "LandingBall", {28, 28}, {0, 0});
    };
    return player;
}

// While a big win counts in the effects' root, a plate hides the whole board under it: the win's panel is
// wider than the board but not as tall, and balls half covered above and below it could be neither read
// nor aimed at.
class KenoSceneBigWinCover : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> cover;

  protected:
    void LateUpdate() override {
        if (!cover) return;
        bool counting = false;
        const platform::SceneObject& root = *sceneObject();
        for (int i = 0; i < root.childCount() && !counting; ++i) {
            const platform::SceneObject* child = root.child(i);
            counting = child->activeSelf() && child->GetComponent<SlotModule::HighScoreEffect>() != nullptr;
        }
        if (cover->activeSelf() != counting) cover->SetActive(counting);
    }
};

void KenoSceneCoverUnderBigWin(platform::SceneObject& effects, const platform::SceneObject& board) {
    const auto* boardRect = platform::RectTransform::Of(&board);
    if (!boardRect) return;
    // the board's balls with a margin round them
    const platform::Vector2 size = boardRect->sizeDelta();
    platform::SceneObject* cover =
        KenoSceneRect(effects, "BigWinCover", {size.x + 20.0f, size.y + 24.0f}, boardRect->anchoredPosition());
    auto* look = cover->AddComponent<platform::Image>();
    look->setColor(platform::Color::FromBytes(20, 22, 34));
    look->setRaycastTarget(false);
    cover->transform()->SetAsFirstSibling();
    cover->SetActive(false);
    effects.AddComponent<KenoSceneBigWinCover>()->cover = cover;
}

std::shared_ptr<const SlotModule::KenoShowExtraPayTableParameter> KenoScenePayTable(
    const scenes::SlotTitleScene& title) {
    auto table = std::make_shared<SlotModule::KenoShowExtraPayTableParameter>();
    if (title.bundle)
        if (auto json = scenes::ReadTitleParameter(*title.bundle, "KenoShowExtraPayTableParameter"))
            *table = SlotModule::KenoShowExtraPayTableParameter::FromJson(*json);
    return table;
}

void BuildKenoShowExtra(platform::Scene& scene) {
    auto last = std::make_shared<Response>();
    KenoShowExtraBallRollPlayer* white = nullptr;
    platform::SceneObject* players = platform::SceneObject::Create("KenoShowExtraPlayers");
    auto* proxy = players->AddComponent<KenoShowExtraProxy>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kKenoShowExtra);
    setup.bundleName = std::string(kKenoShowExtra);
    // the draw rolls out between the reels' stop and the pay
    auto rollerRef = std::make_shared<platform::Ref<KenoShowExtraBallRollPlayer>>();
    auto producerRef = std::make_shared<platform::Ref<PayTableProducer>>();
    setup.joinSpinToPay = [last, rollerRef, producerRef, proxy](SpinPlayer& spin, PayTableProducer& producer) {
        *producerRef = &producer;
        auto roll = [last, rollerRef, proxy](const Response& r) {
            *last = r;
            if (*rollerRef && proxy) (*rollerRef)->Play(proxy->SpinData());
        };
        spin._OnStop.AddPersistentListener(&spin, [roll](SpinPlayer&, const Response& r) { roll(r); });
        spin._OnPass.AddPersistentListener(&spin, [roll](SpinPlayer&, const Response& r) { roll(r); });
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.backend || !title.machine) return;
    platform::SceneObject& canvas = *title.canvas;

    // the board
    // The draw takes the reels' place: the machine keeps its spins but shows nothing, the board stands in
    // the middle of the screen between the ball rows above it and the spin button below.
    if (platform::SceneObject* reels = title.machine->sceneObject()) {
        auto* hidden = reels->AddComponent<platform::CanvasGroup>();
        hidden->setAlpha(0.0f);
        hidden->setBlocksRaycasts(false);
        hidden->setInteractable(false);
    }
    platform::SceneObject* boardObject =
        KenoSceneRect(canvas, "KenoBoard", {kKenoScenePitch * 8, kKenoScenePitch * 5}, {0, -10});
    auto* board = boardObject->AddComponent<KenoShowExtraNumberBallStatusGroup>();
    for (int32_t n = 1; n <= kKenoShowExtraBalls; ++n) KenoSceneBall(*boardObject, *board, n);
    board->CollectBalls();

    // the pay table, right of the board: a row's hit count at its left, its pay at its right
    platform::SceneObject* payObject = KenoSceneRect(canvas, "KenoPayTable", {160, 30.0f * kKenoSceneRows}, {300, -30});
    auto* panel = payObject->AddComponent<KenoShowExtraPayTableStatusGroup>();
    panel->_KenoShowExtraPayTableParameter = KenoScenePayTable(title);
    for (int i = 0; i < kKenoSceneRows; ++i) {
        platform::SceneObject* rowObject = KenoSceneRect(*payObject, "Row" + std::to_string(i), {160, 28},
                                                         {0, (kKenoSceneRows / 2.0f - static_cast<float>(i)) * 30.0f});
        auto* row = rowObject->AddComponent<KenoShowExtraPayTableStatus>();
        platform::SceneObject* lit = KenoSceneMark(*rowObject, "Hit");
        platform::EnsureRectTransform(*lit)->setSizeDelta({160, 28});
        platform::Text* hits = KenoSceneText(*rowObject, "Hits", "");
        platform::EnsureRectTransform(*hits->sceneObject())->setAnchoredPosition({-50, 0});
        platform::Text* pays = KenoSceneText(*rowObject, "Pays", "");
        platform::EnsureRectTransform(*pays->sceneObject())->setSizeDelta({96, 30});
        platform::EnsureRectTransform(*pays->sceneObject())->setAnchoredPosition({30, 0});
        pays->setAlignment(platform::TextAnchor::MiddleRight);
        for (platform::Text* t : {hits, pays}) {
            t->setFontSize(16);
            t->setColor(platform::Color::FromBytes(230, 230, 240));
        }
        row->_OnSetNumberEvent.AddPersistentListener(
            hits, [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); });
        row->_OnSetScoreEvent.AddPersistentListener(pays, [](platform::Text& t, double s) { ShowTitleAmount(t, s); });
        row->_OnOpenHitObjectEvent.AddPersistentListener(lit, [](platform::SceneObject& m) { m.SetActive(true); });
        row->_OnCloseHitObjectEvent.AddPersistentListener(lit, [](platform::SceneObject& m) { m.SetActive(false); });
        row->_OnOpenObjectEvent.AddPersistentListener(hits->sceneObject(),
                                                      [](platform::SceneObject& m) { m.SetActive(true); });
        row->_OnCloseObjectEvent.AddPersistentListener(hits->sceneObject(),
                                                       [](platform::SceneObject& m) { m.SetActive(false); });
        panel->_KenoShowExtraPayTableStatuss.push_back(row);
    }
    for (IntEvent* e : {&board->_OnChooseNumberEvent, &board->_OnUnChooseNumberEvent, &board->_ResetSelectNumberEvent,
                        &board->_OnClearAllNumberEvent, &board->_OnAutoPickNumberEvent})
        e->AddPersistentListener(panel, &KenoShowExtraPayTableStatusGroup::SetTotalBallCount);
    panel->RefreshPayTableValue();

    // the picks and the forced draws into the spin request; the answer's draw out of it
    proxy->_CallSpinDataEvent.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const platform::Json& d) { b.CustomInputData(d); });
    proxy->_SetHackerSpinDataEvent.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const std::string& t) { b.CustomHackerInputData(t); });
    title.backend->_OnRawData.AddPersistentListener(proxy, &KenoShowExtraProxy::GetSpinData);
    title.machine->_SlotModule_OnSpin.AddPersistentListener(proxy, &KenoShowExtraProxy::AddSlotResponeScore);

    // the ball rows and their two roll players: white first, then the extra balls, then the pay
    auto whiteSlots = KenoSceneSlots(canvas, "WhiteBallRow", kKenoSceneWhiteSlots, 200);
    auto yellowSlots = KenoSceneSlots(canvas, "YellowBallRow", kKenoSceneYellowSlots, 165);
    white = KenoSceneRoller(canvas, "WhiteBallRoll", true, whiteSlots);
    KenoShowExtraBallRollPlayer* yellow = KenoSceneRoller(canvas, "YellowBallRoll", false, yellowSlots);
    *rollerRef = white;
    for (auto* p : {white, yellow}) {
        p->_OnStopBallRollBAnimatorEvent.AddPersistentListener(board,
                                                               &KenoShowExtraNumberBallStatusGroup::DoIndexEffectKey);
        p->_OnStartEvent.AddPersistentListener(
            p, [](KenoShowExtraBallRollPlayer& r, const KenoShowExtraSpinData&) { r.DespawnAnimation(); });
    }
    auto toYellow = [](KenoShowExtraBallRollPlayer& y, const KenoShowExtraSpinData& d) { y.Play(d); };
    white->_OnStopEvent.AddPersistentListener(yellow, toYellow);
    white->_OnPassEvent.AddPersistentListener(yellow, toYellow);
    auto done = [last, producerRef](KenoShowExtraPayTableStatusGroup& p, const KenoShowExtraSpinData&) {
        if (KenoShowExtraNumberBallStatusGroup::IsExist())
            KenoShowExtraNumberBallStatusGroup::Instance()->HintBallGroup();
        p.OpenHitObjectGroup();
        if (*producerRef && *last) (*producerRef)->GenerateWindowPrizes(*last);
    };
    yellow->_OnStopEvent.AddPersistentListener(panel, done);
    yellow->_OnPassEvent.AddPersistentListener(panel, done);

    // the mascot beside the board
    platform::SceneObject* mascot = KenoSceneRect(canvas, "KenoMascot", {100, 120}, {470, 230});
    mascot->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("KenoShowExtra_Mouse", 100, 120));
    auto* mouse = mascot->AddComponent<KenoShowExtraMouseAnimation>();
    platform::Text* mood = KenoSceneText(*mascot, "Mood", "idle");
    // under the mascot, where its picture's name does not stand
    platform::EnsureRectTransform(*mood->sceneObject())->setSizeDelta({100, 24});
    platform::EnsureRectTransform(*mood->sceneObject())->setAnchoredPosition({0, -74});
    mood->setAlignment(platform::TextAnchor::MiddleCenter);
    mood->setColor(platform::Color::FromBytes(220, 220, 230));
    auto say = [](const char* what) { return [what](platform::Text& t) { t.setText(what); }; };
    mouse->_OnPlayMouseIdle1Event.AddPersistentListener(mood, say("idle"));
    mouse->_OnPlayMouseIdle2Event.AddPersistentListener(mood, say("look"));
    mouse->_OnPlayMouseRunEvent.AddPersistentListener(mood, say("run"));
    mouse->_OnPlayMouseSmallWinEvent.AddPersistentListener(mood, say("win"));
    white->_OnStartBallRollEvent.AddPersistentListener(
        mouse, [](KenoShowExtraMouseAnimation& m, const KenoShowExtraSpinData&) { m.PlayMouseRun(); });
    yellow->_OnStopEvent.AddPersistentListener(mouse,
                                               [](KenoShowExtraMouseAnimation& m, const KenoShowExtraSpinData& d) {
                                                   if (d.total_win > 0)
                                                       m.PlayMouseSmallWin();
                                                   else
                                                       m.PlayMouseStopRun();
                                               });

    // the buttons: start (the picks go with the machine's spin), auto, clear and random pick
    auto* autoSpiner = players->AddComponent<KenoShowExtraAutoSpiner>();
    platform::Ref<platform::SceneObject> spinButton = title.spinButton;
    platform::Ref<KenoShowExtraProxy> proxyRef = proxy;
    platform::Ref<KenoShowExtraBallRollPlayer> whiteRef = white, yellowRef = yellow;
    auto start = [proxyRef, spinButton, whiteRef, yellowRef] {
        if (!proxyRef || !spinButton || !spinButton->activeSelf()) return;
        if (!proxyRef->CallSpinDataByServer()) return;
        for (auto& r : {whiteRef, yellowRef})
            if (r) r->CloseBallGameObjects();
        if (KenoShowExtraNumberBallStatusGroup::IsExist())
            KenoShowExtraNumberBallStatusGroup::Instance()->ResetSelectNumber();
        if (auto* b = spinButton->GetComponent<platform::Button>()) b->onClick().Invoke();
    };
    platform::Button* startButton = KenoSceneButton(canvas, "KenoStartButton", "Start", {470, 0});
    startButton->onClick().AddListener(start);
    autoSpiner->_OnOpenAutoSpinerEvent.AddListener(autoSpiner, start);
    platform::Ref<KenoShowExtraAutoSpiner> autoRef = autoSpiner;
    // the draws of auto play are the board's: when a draw's show has ended, with its win counted (the
    // machine's spin is over and its counts are those of auto play), the spin button takes its plain state
    // again, so that the machine's own auto spin, which the counts would wake, never spins without the
    // picks; then the next draw follows
    if (title.score && title.spinButton)
        if (auto* switcher = title.spinButton->GetComponent<ButtonSwitcher>()) {
            title.score->AutoNext.MutePersistentListeners();
            title.score->AutoNext.AddListener(switcher, [s = platform::Ref<ButtonSwitcher>(switcher), autoRef] {
                if (s) s->State(ButtonSwitcher::kSpin);
                if (autoRef && autoRef->IsAuto()) autoRef->CallNextSpin();
            });
        }
    KenoSceneButton(canvas, "KenoAutoButton", "Auto", {470, -60})->onClick().AddListener([autoRef] {
        if (!autoRef) return;
        if (autoRef->IsAuto())
            autoRef->CloseAutoSpiner();
        else
            autoRef->OpenAutoSpiner();
    });
    platform::Ref<KenoShowExtraNumberBallStatusGroup> boardRef = board;
    KenoSceneButton(canvas, "KenoClearButton", "Clear", {470, 120})->onClick().AddListener([boardRef] {
        if (boardRef) boardRef->ClearAllNumber();
    });
    KenoSceneButton(canvas, "KenoRandomButton", "Random", {470, 60})->onClick().AddListener([boardRef] {
        if (boardRef) boardRef->AutoPickNumber();
    });
    for (auto [event, name] : {std::pair{&board->_StartButtonEvent, "KenoStartButton"},
                               std::pair{&board->_OpenAutoPlayButtonEvent, "KenoAutoButton"},
                               std::pair{&board->_ClearAllButtonEvent, "KenoClearButton"}})
        if (platform::Transform* b = canvas.transform()->Find(name))
            if (auto* button = b->sceneObject()->GetComponent<platform::Button>())
                event->AddPersistentListener(button, [](platform::Button& bt, bool on) { bt.setInteractable(on); });
    board->CheckButtonState();
    // the win effects (the big win's plate) show over the board and its buttons, built after them
    if (platform::Transform* effects = canvas.transform()->Find("EffectRoot")) {
        effects->SetAsLastSibling();
        KenoSceneCoverUnderBigWin(*effects->sceneObject(), *boardObject);
    }

    // the reconnect: the last draw of the machine entry on screen
    auto* reconnect = players->AddComponent<KenoShowReconnectProxy>();
    reconnect->WhiteBalls = whiteSlots;
    reconnect->YellowBalls = yellowSlots;
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(
            reconnect, [](KenoShowReconnectProxy& r, const platform::Json& lastRoll) {
                if (r.SetReconnectProxy(lastRoll)) r.ShowReconnectProxy();
            });
}

}  // namespace

void RegisterKenoScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kKenoShowExtra), BuildKenoShowExtra);
}

}  // namespace keno
