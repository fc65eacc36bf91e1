// The scene "LuckyWheel": the diamond-paid prize wheel reached from the lobby.
//
//   WheelCanvas/BalanceText, DiamondText       the player's credit and diamonds
//   WheelCanvas/Tier{0,1,2}                    the tier buttons (each tier's bet in diamonds)
//   WheelCanvas/SpinButton                     pays the tier's bet and spins; the rings roll to the stops
//   WheelCanvas/Wheel/Outer/Cell{i}, Inner/... the rings' cells
//   WheelCanvas/Wheel/NextFace/Outer/...      the face the wheel turns to on a tier change (the new tier)
//   WheelCanvas/RewardDisplay/PrizeText        the prize of the last spin
//   WheelCanvas/RankBoard/Row{0..4}            the latest big prizes
//   WheelCanvas/RankBoard/Slide                while the player's own new big prize slides in at the top
//   WheelCanvas/BackButton                     back to the lobby
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ShortCuter.h"
#include "events/rewards/minigames/LuckyWheelManager.h"
#include "events/rewards/minigames/LuckyWheelRequests.h"
#include "events/rewards/minigames/RankBoard.h"
#include "events/rewards/minigames/WagerManager.h"
#include "events/rewards/minigames/WheelRollController.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "services/pictures/PhotoSticker.h"
#include "slot/core/GameEntryProxy.h"

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;

constexpr int kLuckyWheelOuterCells = 16;
constexpr int kLuckyWheelInnerCells = 8;
constexpr float kLuckyWheelOuterRadius = 205.0f, kLuckyWheelInnerRadius = 115.0f;
constexpr int kLuckyWheelTiers = 3;
constexpr const char* kLuckyWheelLobbyAddress = "lobby";  // the lobby's scene address

SceneObject* LuckyWheelNode(SceneObject& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Text* LuckyWheelText(SceneObject& parent, const std::string& name, platform::Vector2 at,
                               platform::Vector2 size = {260, 40}) {
    auto* text = LuckyWheelNode(parent, name, at, size)->AddComponent<platform::Text>();
    text->setColor(platform::Color::white());
    text->setFontSize(24);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(10);
    text->setResizeTextMaxSize(24);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

platform::Button* LuckyWheelButton(SceneObject& parent, const std::string& name, platform::Vector2 at,
                                   const std::string& caption, platform::Vector2 size = {160, 64}) {
    SceneObject* o = LuckyWheelNode(parent, name, at, size);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, caption);
    return button;
}

std::string LuckyWheelAmount(double value) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", value);
}

// Raises _OnTick each time a cell boundary of the ring passes the pointer at the top (the ring's pegs
// passing the pointer).
class LuckyWheelPointerTicks : public platform::Component {
  public:
    int32_t _cells = 1;
    Event<> _OnTick;

  protected:
    void Update() override {
        const float size = 360.0f / static_cast<float>(_cells > 0 ? _cells : 1);
        const int64_t cell = static_cast<int64_t>(std::floor(transform()->localEulerAngles().z / size));
        if (cell != _cell && _seen) _OnTick.Invoke();
        _cell = cell;
        _seen = true;
    }

  private:
    int64_t _cell = 0;
    bool _seen = false;
};

// The core wheel's animation: "Spin" plays the turn, at whose end the core's result shows.
constexpr float kLuckyWheelCoreSeconds = 1.5f;
constexpr int kLuckyWheelCoreCells = 4;

std::shared_ptr<platform::AnimatorController> LuckyWheelCoreAnimator() {
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(platform::Format(platform::CultureInfo::InvariantCulture(), R"({{
        "name": "CoreWheel",
        "parameters": [{{"name": "Spin", "type": "Trigger"}}, {{"name": "WheelTicketCost", "type": "Int"}},
                       {{"name": "CoreWinInt", "type": "Int"}}],
        "layers": [{{"defaultState": "Idle", "states": [
            {{"name": "Idle", "length": 1, "loop": true, "transitions": [{{"to": "Spin", "conditions": [{{"parameter": "Spin"}}]}}]}},
            {{"name": "Spin", "length": {0}, "events": [{{"time": {0}, "function": "FinishCoreWheelPlay"}}],
             "transitions": [{{"to": "Idle", "hasExitTime": true, "exitTime": 1}}]}}]}}]
    }})",
                                                                    kLuckyWheelCoreSeconds));
    return controller;
}

// The wheel's animation parameters, which the spin's result sets (the rings' lucky cells, the rank
// board's update, the reward's and the target frame's kinds).
std::shared_ptr<platform::AnimatorController> LuckyWheelAnimator() {
    static const std::shared_ptr<platform::AnimatorController> controller =
        platform::AnimatorController::FromJsonText(R"({
        "name": "LuckyWheel",
        "parameters": [{"name": "OuterLucky", "type": "Int"}, {"name": "InnerLucky", "type": "Int"},
                       {"name": "RankUpdate", "type": "Int"}, {"name": "Reward", "type": "Int"},
                       {"name": "TargetFrame", "type": "Int"}, {"name": "Roll", "type": "Trigger"},
                       {"name": "Responces", "type": "Trigger"}],
        "layers": [{"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]
    })");
    return controller;
}

// Turns its object about z while the core wheel's "Spin" plays: two whole turns, easing out onto the
// server's core stop under the pointer.
class LuckyWheelCoreTurn : public platform::Component {
  public:
    void Play(int32_t stop) {
        _from = _angle;
        const float cell = 360.0f / static_cast<float>(kLuckyWheelCoreCells);
        const float target = -cell * static_cast<float>(stop < 0 ? 0 : stop);
        float turn = std::fmod(target - _from, 360.0f);
        if (turn <= 0) turn += 360.0f;
        _turn = turn + 720.0f;
        _t = 0;
        _running = true;
    }

  protected:
    void Update() override {
        if (!_running) return;
        _t = std::min(kLuckyWheelCoreSeconds, _t + platform::Time::deltaTime());
        const float k = _t / kLuckyWheelCoreSeconds;
        _angle = _from + _turn * (1.0f - (1.0f - k) * (1.0f - k));
        transform()->setLocalEulerAngles({0, 0, _angle});
        if (_t >= kLuckyWheelCoreSeconds) _running = false;
    }

  private:
    float _angle = 0, _from = 0, _turn = 0, _t = 0;
    bool _running = false;
};

// The frame round the won cell once the wheels have stopped: it blinks over the cell under the pointer,
// gold for a prize of chips or gold (kind 1), violet for a real-world prize (kind 2), until the next spin.
class LuckyWheelWinFrame : public platform::Component {
  public:
    Ref<SceneObject> lit;  // the frame's bars
    std::vector<Ref<platform::Image>> bars;

    void Play(platform::Vector2 at, platform::Vector2 size, int32_t kind) {
        platform::RectTransform* rect = platform::EnsureRectTransform(*sceneObject());
        rect->setAnchoredPosition(at);
        rect->setSizeDelta(size);
        const platform::Color colour =
            kind == 2 ? platform::Color::FromBytes(190, 110, 255) : platform::Color::FromBytes(255, 210, 60);
        for (const auto& bar : bars)
            if (bar) bar->setColor(colour);
        PlaceBars(size);
        sceneObject()->SetActive(true);
        // under the rings' cells: its sides stand in the gaps round the won cell and pass under its
        // neighbours' values instead of over them; over the wheel's own plate
        if (platform::Transform* parent = transform()->parent())
            if (platform::Transform* rings = parent->Find("Outer"))
                transform()->SetSiblingIndex(std::max(
                    0, rings->GetSiblingIndex() - (transform()->GetSiblingIndex() < rings->GetSiblingIndex() ? 1 : 0)));
        _t = 0;
    }

  protected:
    void Update() override {
        _t += platform::Time::deltaTime();
        if (lit) lit->SetActive(std::fmod(_t, 0.5f) < 0.3f);
    }

  private:
    void PlaceBars(platform::Vector2 size) {
        constexpr float kBar = 4.0f;
        const platform::Vector2 places[4][2] = {{{0, size.y / 2}, {size.x, kBar}},
                                                {{0, -size.y / 2}, {size.x, kBar}},
                                                {{-size.x / 2, 0}, {kBar, size.y}},
                                                {{size.x / 2, 0}, {kBar, size.y}}};
        for (size_t i = 0; i < bars.size() && i < 4; ++i) {
            if (!bars[i]) continue;
            platform::RectTransform* rect = platform::EnsureRectTransform(*bars[i]->sceneObject());
            rect->setAnchoredPosition(places[i][0]);
            rect->setSizeDelta(places[i][1]);
        }
    }
    float _t = 0;
};

// The wheel's turn when the tier changes: half a turn about its upright axis over the change's first
// steps (the old tier's face turns away, the new one's comes round), then it shines until the change ends.
// The next face (`next`, opaque over the wheel's own rings) shows from the turn's middle; when the change
// ends it goes and the own face, by then given the new tier's cells, shows again. The own rings stay
// active under it, so that a spin's roll started meanwhile runs on.
class LuckyWheelTierTurn : public platform::Component {
  public:
    float _seconds = 0.4f;
    Ref<SceneObject> shine;
    Ref<SceneObject> next;

    void Play() {
        _from = _angle;
        _t = 0;
        _running = true;
        if (shine) shine->SetActive(false);
    }
    void EndShine() {
        if (shine) shine->SetActive(false);
        ShowNext(false);
    }

  protected:
    void Update() override {
        if (!_running) return;
        _t = std::min(_seconds, _t + platform::Time::deltaTime());
        _angle = _from + 180.0f * (_seconds > 0 ? _t / _seconds : 1.0f);
        transform()->setLocalEulerAngles({0, _angle, 0});
        if (_angle - _from >= 90.0f) ShowNext(true);
        if (_t < _seconds) return;
        _running = false;
        _angle = std::fmod(_angle, 360.0f);
        if (shine) shine->SetActive(true);
    }

  private:
    void ShowNext(bool shown) {
        if (next) next->SetActive(shown);
    }
    float _angle = 0, _from = 0, _t = 0;
    bool _running = false;
};

// The rank board's slide of the player's own new big prize: the rows as the board showed them (its
// snapshot rows, over the board) move one row down while the new record comes in at the top; then the
// board's own rows take the new order and the snapshot leaves.
class LuckyWheelRankSlide : public platform::Component {
  public:
    float _seconds = 0.6f;
    float _rowStep = 80.0f;
    Ref<RankBoardManager> board;
    Ref<SceneObject> slide;                // the snapshot's plate, over the board's rows
    Ref<platform::RectTransform> content;  // the new record above row 0 and the snapshot rows

    void Play() {
        if (!board || !board->RankUpdate() || !slide || !content) return;
        board->UpDateRank();
        content->setAnchoredPosition({0, 0});
        slide->SetActive(true);
        slide->transform()->SetAsLastSibling();
        _t = 0;
        _running = true;
    }

  protected:
    void Update() override {
        if (!_running) return;
        _t = std::min(_seconds, _t + platform::Time::deltaTime());
        const float share = _seconds > 0 ? _t / _seconds : 1.0f;
        if (content) content->setAnchoredPosition({0, -_rowStep * share});
        if (_t < _seconds) return;
        _running = false;
        if (board) board->SetNewRankBoard();
        if (slide) slide->SetActive(false);
    }

  private:
    float _t = 0;
    bool _running = false;
};

void LuckyWheelTemplates() {
    SceneObject* pool = SceneObject::Create("GameObjectPool");
    pool->AddComponent<GameObjectPool>();
    for (const char* name : {LuckyWheelManager::_NormalAwardPrefabName, LuckyWheelManager::_SpecialAwardPrefabName,
                             LuckyWheelManager::_InnerNormalAwardPrefabName}) {
        AddPoolTemplate(pool->transform(), name, [](SceneObject& o) {
            platform::EnsureRectTransform(o)->setSizeDelta({60, 40});
            auto* item = o.AddComponent<LuckyWheelPrizeItem>();
            auto* value = LuckyWheelText(o, "Value", {0, 0}, {60, 40});
            for (StringEvent* e : {&item->_OnNormalValue, &item->_OnBigValue, &item->_OnSuperBiglValue})
                e->AddPersistentListener(value, [](platform::Text& t, const std::string& v) {
                    t.setText(panel_widgets::GroupedIfWhole(v));
                });
        });
    }
}

// Lays `count` cells on a circle of `radius` under `parent`, cell 0 at the top, going counter-clockwise:
// a roll to cell i turns the ring clockwise by i cells' angle, which brings cell i up under the pointer.
std::vector<Ref<platform::Transform>> LuckyWheelRing(SceneObject& parent, int count, float radius) {
    std::vector<Ref<platform::Transform>> cells;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        SceneObject* cell = LuckyWheelNode(parent, platform::Format("Cell{0}", i),
                                           {-radius * std::sin(a), radius * std::cos(a)}, {60, 40});
        cells.emplace_back(cell->transform());
    }
    return cells;
}

// A face of the wheel under `parent`: its outer and inner rings with their cells.
void LuckyWheelFace(SceneObject& parent, SceneObject*& outer, SceneObject*& inner, Ref<platform::Transform>& outerRoot,
                    Ref<platform::Transform>& innerRoot, std::vector<Ref<platform::Transform>>& outerCells,
                    std::vector<Ref<platform::Transform>>& innerCells) {
    outer = LuckyWheelNode(parent, "Outer", {0, 0}, {480, 480});
    inner = LuckyWheelNode(parent, "Inner", {0, 0}, {260, 260});
    outerRoot = outer->transform();
    innerRoot = inner->transform();
    outerCells = LuckyWheelRing(*outer, kLuckyWheelOuterCells, kLuckyWheelOuterRadius);
    // far enough out that no cell's value, wherever the ring stops, reaches the core's frame
    innerCells = LuckyWheelRing(*inner, kLuckyWheelInnerCells, kLuckyWheelInnerRadius);
}

void BuildLuckyWheel(platform::Scene& scene) {
    BuildSceneChangeKit(scene);
    LuckyWheelTemplates();
    SceneObject* canvas = SceneObject::Create("WheelCanvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    auto* init = canvas->AddComponent<LuckyWheelInit>();
    init->_canvas = canvas->GetComponent<platform::Canvas>();
    PlayerProxy* player = ScenePlayer(scene);
    platform::Text* balance = BuildBalanceText(*canvas, player);
    platform::EnsureRectTransform(*balance->sceneObject())->setAnchoredPosition({0.0f, 310.0f});
    platform::Text* diamonds = LuckyWheelText(*canvas, "DiamondText", {400, 310});
    if (player)
        player->_OnTicket.AddPersistentListener(diamonds,
                                                [](platform::Text& t, double v) { t.setText(LuckyWheelAmount(v)); });
    // the balances as they stand when the wheel opens
    struct Balances : platform::Component {
        Ref<platform::Text> credit, diamonds;
        void Start() override {
            if (!PlayerProxy::IsExist()) return;
            const PlayerProxy* p = PlayerProxy::Instance();
            if (credit) credit->setText(LuckyWheelAmount(p->PlayerScoreCredit()));
            if (diamonds) diamonds->setText(LuckyWheelAmount(p->Ticket()));
        }
    };
    auto* shownBalances = canvas->AddComponent<Balances>();
    shownBalances->credit = balance;
    shownBalances->diamonds = diamonds;

    // ---- services ----
    SceneObject* services = SceneObject::Create("LuckyWheelServices");
    BuildRpcRequester(*services);
    auto* rpc = services->GetComponent<RpcRequester>();
    auto* request = services->AddComponent<LuckyWheelRequest>();
    request->_rpcRequester = rpc;
    auto* entry = services->AddComponent<GameEntryProxy>();
    entry->_RpcRequester = rpc;
    auto* spin = services->AddComponent<WheelSpinRequest>();
    spin->_requester = rpc;
    auto* manager = services->AddComponent<LuckyWheelManager>();
    auto* board = services->AddComponent<RankBoardManager>();
    // the board asks on its own requester: a requester sends one request at a time
    SceneObject* boardServices = SceneObject::Create("RankBoardServices");
    BuildRpcRequester(*boardServices);
    auto* boardRequest = boardServices->AddComponent<RankBoardRequest>();
    boardRequest->_requester = boardServices->GetComponent<RpcRequester>();
    boardRequest->_rankBoardManager = board;
    auto* wager = services->AddComponent<WagerManager>();

    // ---- the wheel ----
    SceneObject* wheel = LuckyWheelNode(*canvas, "Wheel", {-200, 20}, {480, 480});
    wheel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 30, 70));
    SceneObject *outer = nullptr, *inner = nullptr;
    LuckyWheelFace(*wheel, outer, inner, manager->_normalOuterRoot, manager->_normalInnerRoot, manager->_wheelItems,
                   manager->_wheelInnerItems);
    // the face the wheel turns to on a tier change: the new tier's cells, shown from the turn's middle
    SceneObject* nextFace = LuckyWheelNode(*wheel, "NextFace", {0, 0}, {480, 480});
    nextFace->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 30, 70));
    SceneObject *nextOuter = nullptr, *nextInner = nullptr;
    LuckyWheelFace(*nextFace, nextOuter, nextInner, manager->_nextNormalOuterRoot, manager->_nextNormalInnerRoot,
                   manager->_wheelNextItems, manager->_wheelNextInnerItems);
    nextFace->SetActive(false);
    auto* outerRoll = outer->AddComponent<WheelRollController>();
    outerRoll->_wheelPanel = outer->transform();
    outerRoll->_time = 2.0f;
    auto* innerRoll = inner->AddComponent<WheelRollController>();
    innerRoll->_wheelPanel = inner->transform();
    innerRoll->_time = 1.5f;
    manager->_wheelRollController = outerRoll;
    manager->_wheelRollInnerController = innerRoll;
    // the pointer ticks once for every cell that passes it; the ticks' clips play in turn
    auto* ticks = outer->AddComponent<AudioPlayInTurn>();
    auto* pointer = outer->AddComponent<LuckyWheelPointerTicks>();
    pointer->_cells = kLuckyWheelOuterCells;
    pointer->_OnTick.AddPersistentListener(ticks, &AudioPlayInTurn::PlayAudioInTurn);
    outerRoll->_OnPlay.AddPersistentListener(ticks, &AudioPlayInTurn::Reset);
    SceneObject* coreObject = LuckyWheelNode(*wheel, "Core", {0, 0}, {100, 100});
    coreObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(90, 50, 120));
    auto* coreAnimator = coreObject->AddComponent<platform::Animator>();
    coreAnimator->setRuntimeAnimatorController(LuckyWheelCoreAnimator());
    auto* core = coreObject->AddComponent<CoreWheelRollController>();
    core->_animator = coreAnimator;
    auto* coreTurn = coreObject->AddComponent<LuckyWheelCoreTurn>();
    // the core's prize: its days of premium, its diamonds or other goods, or its picture
    platform::Text* coreText = LuckyWheelText(*wheel, "CoreText", {0, 0}, {96, 40});
    coreText->setText("");
    core->_OnPremium.AddPersistentListener(
        coreText, [](platform::Text& t, int32_t days) { t.setText(platform::Format("{0} premium days", days)); });
    core->_OnReward.AddPersistentListener(coreText, [](platform::Text& t, const CollectRewardDataRef& r) {
        if (!r) return;
        if (r->Ticket > 0)
            t.setText(platform::Format("+{0} diamonds", LuckyWheelAmount(r->Ticket)));
        else if (r->Gem > 0)
            t.setText(platform::Format("+{0} gems", LuckyWheelAmount(r->Gem)));
        else if (r->ePoint > 0)
            t.setText(platform::Format("+{0} points", LuckyWheelAmount(r->ePoint)));
    });
    core->_OnNoPrimium.AddPersistentListener(coreObject->GetComponent<platform::Image>(), &platform::Image::setSprite);
    {
        Ref<CoreWheelRollController> c = core;
        core->RegisterMessage("FinishCoreWheelPlay", [c] {
            if (c) c->FinishCoreWheelPlay();
        });
    }
    manager->_animator = wheel->AddComponent<platform::Animator>();
    manager->_animator->setRuntimeAnimatorController(LuckyWheelAnimator());
    board->_animator = manager->_animator;
    manager->_wheelPanel = wheel->transform();
    manager->_changeRankBoardDuration = 0.2f;
    manager->_changeWheelPanelDuration = 0.2f;
    manager->_wheelShiningDuration = 0.4f;
    auto* tierTurn = wheel->AddComponent<LuckyWheelTierTurn>();
    tierTurn->_seconds = manager->_changeRankBoardDuration + manager->_changeWheelPanelDuration;
    tierTurn->next = nextFace;
    SceneObject* shine = LuckyWheelNode(*wheel, "Shine", {0, 0}, {500, 500});
    shine->AddComponent<platform::Image>()->setColor(platform::Color(1, 1, 1, 0.15f));
    shine->GetComponent<platform::Image>()->setRaycastTarget(false);
    shine->SetActive(false);
    tierTurn->shine = shine;
    manager->_OnChangeStart.AddPersistentListener(tierTurn, &LuckyWheelTierTurn::Play);
    manager->_OnChangeEnd.AddPersistentListener(tierTurn, &LuckyWheelTierTurn::EndShine);
    // the won cell's frame
    SceneObject* frameObject = LuckyWheelNode(*wheel, "WinFrame", {0, 0}, {64, 44});
    auto* frame = frameObject->AddComponent<LuckyWheelWinFrame>();
    SceneObject* lit = LuckyWheelNode(*frameObject, "Lit", {0, 0}, {64, 44});
    frame->lit = lit;
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        auto* bar = LuckyWheelNode(*lit, side, {0, 0}, {4, 4})->AddComponent<platform::Image>();
        bar->setRaycastTarget(false);
        frame->bars.emplace_back(bar);
    }
    frameObject->SetActive(false);

    // ---- tiers and the spin ----
    for (int i = 0; i < kLuckyWheelTiers; ++i) {
        platform::Button* tier =
            LuckyWheelButton(*canvas, platform::Format("Tier{0}", i), {-480.0f + 140.0f * static_cast<float>(i), -290},
                             platform::Format("Tier {0}", i + 1), {120, 56});
        manager->_BtnBetText.emplace_back(LuckyWheelText(*tier->sceneObject(), "Bet", {0, -40}, {120, 24}));
        wager->_diamondData.push_back({i, 0});
        tier->onClick().AddListener([w = Ref<WagerManager>(wager), i] {
            if (w) w->WagerButtonClick(i);
        });
    }
    manager->_OnBtnChangeWheel.resize(kLuckyWheelTiers);
    platform::Button* spinButton = LuckyWheelButton(*canvas, "SpinButton", {-200, -290}, "Spin", {160, 64});
    spinButton->sceneObject()->SetActive(false);
    platform::Button* back = LuckyWheelButton(*canvas, "BackButton", {-560, 310}, "Lobby", {120, 56});
    back->onClick().AddListener([] {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(kLuckyWheelLobbyAddress);
    });

    // ---- the reward display ----
    SceneObject* reward = LuckyWheelNode(*canvas, "RewardDisplay", {-200, 20}, {360, 160});
    reward->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(120, 60, 20));
    panel_widgets::Backdrop(*reward);  // it opens over the wheel
    platform::Text* prize = LuckyWheelText(*reward, "PrizeText", {0, 30}, {320, 60});
    platform::Button* ok = LuckyWheelButton(*reward, "OkButton", {0, -45}, "OK", {120, 52});
    reward->SetActive(false);

    // ---- the rank board ----
    SceneObject* boardObject = LuckyWheelNode(*canvas, "RankBoard", {380, 20}, {460, 440});
    boardObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 40, 60));
    auto rankRow = [](SceneObject& parent, const std::string& name, float y) {
        SceneObject* row = LuckyWheelNode(parent, name, {0, y}, {440, 70});
        auto* item = row->AddComponent<RankItemManager>();
        SceneObject* picture = LuckyWheelNode(*row, "Avatar", {-185, 0}, {60, 60});
        auto* sticker = picture->AddComponent<PhotoSticker>();
        sticker->_image = picture->AddComponent<platform::Image>();
        item->_avatarPS = sticker;
        item->_name = LuckyWheelText(*row, "Name", {-40, 15}, {200, 30});
        panel_widgets::FitOnOneLine(*item->_name);  // a long name ends in "..." rather than lose its end
        item->_award = LuckyWheelText(*row, "Award", {120, 15}, {180, 30});
        item->_time = LuckyWheelText(*row, "Time", {40, -18}, {300, 26});
        row->SetActive(false);
        return item;
    };
    const float rowStep = 80.0f, firstRowY = 160.0f;
    for (int i = 0; i < RankBoardManager::kRows; ++i)
        board->_normalItems.emplace_back(
            rankRow(*boardObject, platform::Format("Row{0}", i), firstRowY - rowStep * static_cast<float>(i)));
    platform::Text* noRank = LuckyWheelText(*boardObject, "NoRank", {0, 0});
    noRank->setText("No big prize yet");
    board->_noRankinBoardText = noRank->sceneObject();
    // the slide of the player's own new big prize: a plate over the rows, clipped to the board, whose
    // content holds the new record one row above row 0 and the snapshot of the rows
    SceneObject* slide = LuckyWheelNode(*boardObject, "Slide", {0, 0}, {460, 440});
    slide->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 40, 60));
    slide->AddComponent<platform::Mask>();
    SceneObject* slideContent = LuckyWheelNode(*slide, "Content", {0, 0}, {460, 440});
    board->_newItem = rankRow(*slideContent, "NewRecord", firstRowY + rowStep);
    board->_newItem->sceneObject()->SetActive(true);
    for (int i = 0; i < RankBoardManager::kRows; ++i)
        board->_upDateItems.emplace_back(
            rankRow(*slideContent, platform::Format("Row{0}", i), firstRowY - rowStep * static_cast<float>(i)));
    slide->SetActive(false);
    auto* rankSlide = boardObject->AddComponent<LuckyWheelRankSlide>();
    rankSlide->_rowStep = rowStep;
    rankSlide->board = board;
    rankSlide->slide = slide;
    rankSlide->content = platform::EnsureRectTransform(*slideContent);

    // ---- the bindings ----
    Ref<SceneObject> spinRef = spinButton->sceneObject(), rewardRef = reward;
    Ref<LuckyWheelManager> m = manager;
    Ref<WheelSpinRequest> s = spin;
    Ref<WheelRollController> outerRef = outerRoll, innerRef = innerRoll;
    Ref<RankBoardRequest> boardRef = boardRequest;
    init->_OnInit.AddPersistentListener(request, &LuckyWheelRequest::InitializeEntry);
    request->_OnGameEntry.AddPersistentListener(
        entry,
        [](GameEntryProxy& e, const std::string& uri, const std::string& type) { e.GameLuckyWheelEntry(uri, type); });
    request->_OnGameUriSet.AddPersistentListener(spin,
                                                 [](WheelSpinRequest& w, const std::string& v) { w.GameEndPoint(v); });
    // the tables: the tier kept on the device, its cells and its rank board; then the spin button
    entry->_OnGameEntry.AddListener([m, w = Ref<WagerManager>(wager), boardRef, spinRef](const platform::Json& answer) {
        if (!m) return;
        m->SetLuckyWheelAwardList(answer);
        if (w) w->Initialze();
        m->SetPrizeItem();
        if (boardRef) boardRef->SetCurRankBoard();
        if (spinRef) spinRef->SetActive(m->GetCurPrizeList() != nullptr);
    });
    wager->_OnInitialzePrizeIndex.AddListener([m](int32_t tier) {
        if (!m) return;
        m->ChangeWheelType(tier);
        if (!m->GetCurPrizeList()) m->ChangeWheelType(0);
    });
    // a new tier turns the wheel round to its cells; the rank board of the tier comes during the turn
    wager->_setPrizeIndex.AddListener([m, s](int32_t tier) {
        if (!m) return;
        m->ChangeWheelType(tier);
        m->SetNextPrizeItem();
        if (s) s->DiamondLevel(m->CurWheelIndex());
        m->SetNextWheelItem(tier);
    });
    // once turned, the wheel's own face takes the new tier's cells, where the spins roll
    manager->_OnChangeEnd.AddPersistentListener(manager, &LuckyWheelManager::SetPrizeItem);
    manager->_OnChangeRankBoardStart.AddListener([boardRef](int32_t) {
        if (boardRef) boardRef->SetCurRankBoard();
    });
    wager->_notEnoughTicket.AddListener([] {});
    Ref<SceneObject> frameRef = frameObject;
    spinButton->onClick().AddListener([w = Ref<WagerManager>(wager), spinRef, rewardRef, frameRef] {
        if (!w) return;
        if (rewardRef) rewardRef->SetActive(false);
        if (frameRef) frameRef->SetActive(false);
        w->RollButtonClick();
    });
    wager->_OnRoll.AddListener([s, spinRef] {
        if (!s) return;
        if (spinRef) spinRef->SetActive(false);
        s->SpinRequest();
    });
    // a spin that did not happen gives the button back
    spin->_OnSpinFail.AddListener([spinRef] {
        if (spinRef) spinRef->SetActive(true);
    });
    spin->_OnWinIndexArr.AddPersistentListener(manager, &LuckyWheelManager::SetPrizeIndex);
    spin->_winCoreReward.AddPersistentListener(manager, &LuckyWheelManager::SetCoreWheelData);
    // a board prize: the player's own record, which slides in at the top of the board once it shows
    spin->_SetOnBoard.AddPersistentListener(board, &RankBoardManager::SetNewRecordData);
    manager->_OnCoreWheelDataSet.AddPersistentListener(core, &CoreWheelRollController::SetPrizeData);
    // the answer is in: the outer ring rolls, then the inner ring where the spin reached it, then the prize
    spin->_success.AddListener([outerRef, spinRef] {
        if (outerRef) {
            outerRef->Roll();
        } else if (spinRef) {
            spinRef->SetActive(true);
        }
    });
    // the frame's kind comes with the answer; it blinks round the cell where the last wheel stopped
    auto frameKind = std::make_shared<int32_t>(1);
    spin->_winFramePlay.AddListener([frameKind](int32_t kind) { *frameKind = kind; });
    auto framed = [f = Ref<LuckyWheelWinFrame>(frame), frameKind](platform::Vector2 at, platform::Vector2 size) {
        if (f) f->Play(at, size, *frameKind);
    };
    // where a ring's won cell rests on the wheel: a stop leaves the ring up to half a cell off the pointer,
    // and the frame goes round the cell itself rather than across it and a neighbour; the pointer's place
    // when the cell is not known
    auto wonCellAt = [wheelRef = Ref<SceneObject>(wheel)](const std::vector<Ref<platform::Transform>>& cells,
                                                          int32_t index, platform::Vector2 pointer) {
        if (!wheelRef || index < 0 || static_cast<size_t>(index) >= cells.size() || !cells[static_cast<size_t>(index)])
            return pointer;
        const platform::Vector3 at =
            wheelRef->transform()->InverseTransformPoint(cells[static_cast<size_t>(index)]->position());
        return platform::Vector2{at.x, at.y};
    };
    outerRoll->_OnStop.AddListener([m, innerRef, framed, wonCellAt] {
        if (!m) return;
        if (m->IndexArr()[1] != -1 && innerRef) {
            innerRef->Roll();
            return;
        }
        // wide enough for the cell's value turned with its ring (a cell at rest stands up to half a cell
        // off upright), narrow enough to leave its neighbours' values whole
        framed(wonCellAt(m->_wheelItems, m->IndexArr()[0], {0, kLuckyWheelOuterRadius}), {84, 52});
        m->WinPrize();
    });
    innerRoll->_OnStop.AddListener([m, c = Ref<CoreWheelRollController>(core), framed, wonCellAt] {
        if (!m) return;
        if (m->IndexArr()[2] != -1 && c) {
            c->Roll();
            return;
        }
        // wide enough for an inner value, the larger of the two rings' texts
        framed(wonCellAt(m->_wheelInnerItems, m->IndexArr()[1], {0, kLuckyWheelInnerRadius}), {84, 44});
        m->WinPrize();
    });
    // the core turns onto its stop; its prize shows when its animation ends
    core->_OnSpin.AddListener([m, t = Ref<LuckyWheelCoreTurn>(coreTurn)] {
        if (m && t) t->Play(m->IndexArr()[2]);
    });
    auto coreDone = [m, framed] {
        framed({0, 0}, {108, 108});
        if (m) m->WinPrize();
    };
    core->_OnPlayPremium.AddListener(coreDone);
    core->_OnPlayNoPrimium.AddListener(coreDone);
    // the prize shows and the balances take the server's figures
    auto shown = [rewardRef, prizeRef = Ref<platform::Text>(prize), s, spinRef,
                  slideRef = Ref<LuckyWheelRankSlide>(rankSlide)](const std::string& text) {
        if (prizeRef) prizeRef->setText(text);
        if (rewardRef) rewardRef->SetActive(true);
        if (slideRef) slideRef->Play();
        if (s) s->UpdatePlayerProperty();
        if (spinRef) spinRef->SetActive(true);
    };
    manager->_getPrize.AddListener([shown](double v) { shown(LuckyWheelAmount(v) + " chips"); });
    manager->_getPrizeGold.AddListener([shown](double v) { shown(LuckyWheelAmount(v) + " gold"); });
    manager->_getPrizeEntity.AddListener([shown, s](double) { shown("A prize to claim"); });
    spin->_OnChip.AddListener([](double v) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Chip(v);
    });
    spin->_OnGold.AddListener([](double v) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Gold(v);
    });
    // the diamond display drops by the bet at once; the server's balance comes with the prize
    spin->_OnDiamondSpent.AddListener([](double cost) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->AddTicket(-cost);
    });
    spin->_OnDiamond.AddListener([](double v) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Ticket(v);
    });
    ok->onClick().AddListener([rewardRef] {
        if (rewardRef) rewardRef->SetActive(false);
    });
    init->_OnClose.AddListener([] {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(kLuckyWheelLobbyAddress);
    });
}

}  // namespace

void RegisterLuckyWheelScene() {
    platform::SceneRegistry::Register("LuckyWheel", BuildLuckyWheel);
}

}  // namespace scenes
