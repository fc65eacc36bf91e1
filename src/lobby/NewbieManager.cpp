/*
 * Leads a new player through the tutorial: it decides which step is due, opens a mask with a hole
 * over the target and reports progress to the server. The player's stage number drives it; step
 * codes such as "3-3-1" are derived from the stage and from being in the lobby or not. A
 * NewbieMaskControl asks the manager whether its step is due, then lends its hole and text bubble
 * to the manager's roots. A tap on the hole goes back through the control, which closes the mask
 * first and raises its own event after. NewbieMoveControl separately works out how far a list must
 * scroll.
 */
#include "lobby/NewbieManager.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/GameEventProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"

using platform::Json;

namespace {

// Steps outside the numbered stages: each is finished by one of three flags of the player, not by
// the stage.
constexpr const char* kNewbieTriggerCodes[] = {"5-1-1", "5-1-2", "5-2-1", "5-2-2", "5-2-3", "5-3-1"};

// A missing key, or one that holds no object, gives the whole fallback. Otherwise each coordinate
// falls back alone: {"x": 5} with the fallback (0, 2) gives (5, 2).
platform::Vector2 NewbieVector(const Json& row, const char* key, platform::Vector2 fallback) {
    auto found = row.find(key);
    if (found == row.end() || !found->is_object()) return fallback;
    // a coordinate that is no number a float holds keeps the fallback's
    return {AnswerValue::Read<float>(*found, "x").value_or(fallback.x),
            AnswerValue::Read<float>(*found, "y").value_or(fallback.y)};
}

NewbieAreaData NewbieAreaOf(const Json& row) {
    NewbieAreaData area;
    AnswerValue::Keep(row, "Index", area.Index);
    AnswerValue::Keep(row, "defaultRect", area.defaultRect);
    area.LeftBottom = NewbieVector(row, "LeftBottom", area.LeftBottom);
    area.RightTop = NewbieVector(row, "RightTop", area.RightTop);
    AnswerValue::Keep(row, "ColliderAllScreen", area.ColliderAllScreen);
    AnswerValue::Keep(row, "CircleMask", area.CircleMask);
    AnswerValue::Keep(row, "TextLanguageKey", area.TextLanguageKey);
    AnswerValue::Keep(row, "TextAniKey", area.TextAniKey);
    area.PosModify = NewbieVector(row, "PosModify", area.PosModify);
    area.BGRect = NewbieVector(row, "BGRect", area.BGRect);
    area.TextRectPos = NewbieVector(row, "TextRectPos", area.TextRectPos);
    area.TextRectSize = NewbieVector(row, "TextRectSize", area.TextRectSize);
    return area;
}

// A GameProxy, when there is one, decides alone; the scene's name is asked only without it. With
// no active scene either, the answer is false.
bool NewbieInLobby() {
    if (GameProxy::IsExist()) return GameProxy::Instance()->GameId() == "Lobby";
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    return scene && scene->name() == "Lobby";
}

// Moves a part of a mask under one of the manager's roots where it stands on the screen now: a hole
// stretched over its target keeps the target's rectangle, not the root's.
void NewbieMoveKeepingPlace(platform::SceneObject& part, platform::SceneObject& root) {
    // Measured before the parent changes, because a stretched rectangle takes its size from its
    // parent.
    const std::array<platform::Vector3, 4> corners = platform::EnsureRectTransform(part)->GetWorldCorners();
    part.transform()->SetParent(root.transform(), true);
    platform::RectTransform* parent = platform::EnsureRectTransform(root);
    // Corner 0 is the bottom left and corner 2 the top right, which is enough for a rectangle that
    // is not turned against the root.
    const platform::Vector3 low = parent->InverseTransformPoint(corners[0]);
    const platform::Vector3 high = parent->InverseTransformPoint(corners[2]);
    const platform::Rect place = platform::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    platform::RectTransform* rect = platform::EnsureRectTransform(part);
    // With both anchors in one point the size delta is the size itself, and the anchored position
    // counts from the parent's centre. A place from (10, 40) to (30, 60) in a parent centred on
    // (50, 50) gets the size (20, 20) and the position (-30, 0).
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setPivot({0.5f, 0.5f});
    rect->setSizeDelta({place.width, place.height});
    rect->setAnchoredPosition(place.center() - parent->rect().center());
}

// Without a player the default NewbieInfo stands in, so callers need no check of their own.
PlayerProxy::NewbieInfo NewbieInfoOfPlayer() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetNewbieInfo() : PlayerProxy::NewbieInfo{};
}

}  // namespace

// Faulty data shortens the list instead of failing: a row that is no object or has no StepIndex is
// left out, and data that is no object gives an empty parameter.
NewbieStepParameter NewbieStepParameter::FromJson(const Json& data) {
    NewbieStepParameter parameter;
    if (!data.is_object()) return parameter;
    for (const Json& row : JsonValueCheck::GetArray<Json>(data, "NewbieStep").value_or(std::vector<Json>{})) {
        if (!row.is_object()) continue;
        ::NewbieStep step;
        AnswerValue::Keep(row, "StepIndex", step.StepIndex);
        if (step.StepIndex.empty()) continue;
        AnswerValue::Keep(row, "NewbieDicription", step.NewbieDicription);
        // A skipped area moves the later ones up, and NewbieMaskControl::Open() picks an area by
        // its place in this list, not by its Index.
        for (const Json& area : JsonValueCheck::GetArray<Json>(row, "NewbieAreaDataList").value_or(std::vector<Json>{}))
            if (area.is_object()) step.NewbieAreaDataList.push_back(NewbieAreaOf(area));
        parameter.NewbieStep.push_back(std::move(step));
    }
    return parameter;
}

// ---- steps ----

std::string NewbieManager::CurrentStepOf(int32_t stage, bool inLobby) {
    // The same stage can mean different steps by place: stage 5 is "3-3-1" in the lobby and
    // "3-3-2" elsewhere. Every stage below 3 counts as the first one, and an empty code means that
    // no step is due, as for stage 7 outside the lobby or for stage 100.
    if (stage < 3) return inLobby ? "2-1" : "2-3";
    switch (stage) {
        case 3:
            return "3-1-1";
        case 4:
            return "3-2-1";
        case 5:
            return inLobby ? "3-3-1" : "3-3-2";
        case 6:
            return inLobby ? "4-1" : "3-3-3";
        case 7:
            return inLobby ? "4-1" : "";
        default:
            return "";
    }
}

std::string NewbieManager::CheckCurrentStep() const {
    const std::string code = CurrentStepOf(NewbieInfoOfPlayer().rookieCurrentStep, NewbieInLobby());
    Debug::Log("[LOG] NewbieManager CheckCurrentStep: " + code);
    return code;
}

bool NewbieManager::IsTriggerCode(const std::string& code) {
    return std::find(std::begin(kNewbieTriggerCodes), std::end(kNewbieTriggerCodes), code) !=
           std::end(kNewbieTriggerCodes);
}

// A trigger code looks only at its flag, so the three "5-2" codes finish together. For other codes
// stage 100 means that all is done; before that a step is finished once the player's stage has
// passed the step's. At stage 5 a step of stage 4 is finished and one of stage 5 is not.
bool NewbieManager::CheckNewbieStepFinish(const std::string& type) const {
    const PlayerProxy::NewbieInfo info = NewbieInfoOfPlayer();
    if (type == "5-1-1" || type == "5-1-2") return info.rookieTriggerJp;
    if (type == "5-2-1" || type == "5-2-2" || type == "5-2-3") return info.rookieTriggerPoke;
    if (type == "5-3-1") return info.rookieTriggerHt;
    return info.rookieCurrentStep == 100 || PlayerProxy::NewbieCurrentStatus(type) < info.rookieCurrentStep;
}

// True only when the step belongs to the player's present stage; NewbieMaskControl::Init() opens
// its mask on that answer. This is more than a query: it can move the stage from 1 to 2 and it
// raises the open events.
bool NewbieManager::CheckNewbieTutorial(const std::string& type) {
    if (CheckNewbieStepFinish(type)) return false;
    Debug::Log("[LOG] NewbieTutorial Type:" + type);
    // A trigger code ends here with false even while unfinished, since it has no stage to compare.
    // ForceInit() opens a mask without this check.
    if (IsTriggerCode(type)) return false;
    int32_t stage = NewbieInfoOfPlayer().rookieCurrentStep;
    // Stage 1 becomes 2 before the comparison. The local copy has to be raised as well, because it
    // was read before the player changed.
    if (stage == 1 && PlayerProxy::IsExist()) {
        PlayerProxy::Instance()->RookieStep(2);
        stage = 2;
    }
    const int32_t codeStage = PlayerProxy::NewbieCurrentStatus(type);
    if (stage != codeStage) {
        Debug::Log("<color=red>[LOG]</color> rookieCurrentStep:" + std::to_string(stage) +
                   ", NewbieCurrentStatus:" + std::to_string(codeStage));
        return false;
    }
    auto open = std::find_if(_NewbieEventOpenList.begin(), _NewbieEventOpenList.end(),
                             [&](const NewbieEvent& e) { return e.Step == type; });
    if (open != _NewbieEventOpenList.end()) open->_OnEvent.Invoke();
    // Raised only when the step parameter knows the step; a step without an entry still returns
    // true and has had its open event.
    if (GetNewbieStepByType(type)) _OnMaskOpen.Invoke();
    return true;
}

// Goes on only for stages up to 2 and for 5 and 6. The event is chosen by _stepCurrent, so that
// has to be set before the call.
void NewbieManager::CheckNewbieStepInit() {
    const int32_t stage = NewbieInfoOfPlayer().rookieCurrentStep;
    if (stage > 2 && stage != 5 && stage != 6) return;
    if (stage <= 2) Debug::Log("[LOG] NewbieStepInit stage:" + std::to_string(stage) + ", step:" + _stepCurrent);
    auto init = std::find_if(_NewbieEventInitList.begin(), _NewbieEventInitList.end(),
                             [&](const NewbieEvent& e) { return e.Step == _stepCurrent; });
    if (init != _NewbieEventInitList.end()) init->_OnEvent.Invoke();
}

void NewbieManager::ClickContinueNewbie(const std::string& step) {
    auto next = std::find_if(_NewbieEventList.begin(), _NewbieEventList.end(),
                             [&](const NewbieEvent& e) { return e.Step == step; });
    if (next == _NewbieEventList.end()) {
        Debug::LogError("[LOG_ERROR] Newbie error, no such step in parameter.");
        return;
    }
    // Set only for a known step, and before the event, so that a listener that calls
    // CheckNewbieStepInit() finds the new step.
    _stepCurrent = step;
    next->_OnEvent.Invoke();
}

// Inactive parts are searched too. Despawn() only switches a part off and leaves it under the
// root; NewbieMaskControl::Open() takes it back from there.
void NewbieManager::ResetElement() {
    for (const auto& root : {_mainRoot, _mainTextRoot}) {
        if (!root) continue;
        for (NewbieMaskElement* hole : root->GetComponentsInChildren<NewbieMaskElement>(true)) hole->Despawn();
        for (NewbieMaskTextElement* text : root->GetComponentsInChildren<NewbieMaskTextElement>(true)) text->Despawn();
    }
}

// The holes and bubbles are put away in either case; the flag only decides whether _OnMaskClose is
// raised as well.
void NewbieManager::CloseMask(bool isCloseMask) {
    ResetElement();
    if (isCloseMask) _OnMaskClose.Invoke();
}

// Null without a parameter or for an unknown step; of two entries with the same StepIndex the
// first wins. The pointer leads into _stepParameter, so it must not be kept beyond a change of
// that list.
const NewbieStep* NewbieManager::GetNewbieStepByType(const std::string& type) const {
    if (!_stepParameter) return nullptr;
    for (const ::NewbieStep& step : _stepParameter->NewbieStep)
        if (step.StepIndex == type) return &step;
    return nullptr;
}

void NewbieManager::DoLuckyWheelCheck() {
    if (PlayerProxy::NewbieCurrentStep(NewbieInfoOfPlayer().rookieCurrentStep) != "3-3-2") return;
    ClickContinueNewbie("3-3-2");
    // Has to follow ClickContinueNewbie(), which sets _stepCurrent to "3-3-2" itself. The init
    // event looked up next is then the one of "3-3-3".
    _stepCurrent = "3-3-3";
    CheckNewbieStepInit();
}

void NewbieManager::StartTestStep() {
    if (_StepType.empty()) {
        Debug::Log("[LOG] _StepType is empty. Input Type EX.(1-1-1-)");
        return;
    }
    CheckNewbieTutorial(_StepType);
}

#ifdef GLIX_TESTER_TOOLS
void NewbieManager::TestLuckyWheelStep() {
    if (!WindowManager::IsExist()) return;
    // The callback looks the manager up when it runs instead of holding on to this one.
    WindowManager::Instance()->Prompt("Congratulations\nYou Got" + platform::Format(" {0:N0} Ticket", 100), [] {
        if (!NewbieManager::IsExist()) return;
        NewbieManager::Instance()->ClickContinueNewbie("3-3-2");
        NewbieManager::Instance()->CheckNewbieTutorial("3-3-3");
    });
}
#endif

// ---- the progress report ----

std::string NewbieManager::AnalyticsEventOf(int32_t stage) {
    // An empty name means no report. NewbieStatusBack() passes 0 when the answer holds no stage,
    // which ends in the default case.
    switch (stage) {
        case 4:
            return "dailybonus_spin";
        case 5:
            return "treasuremap_collect";
        case 6:
            return "luckywheel_get_ticket";
        case 7:
            return "luckywheel_spin";
        default:
            return "";
    }
}

// The step number is sent only with the type "rookieCurrentStep"; for another type the body holds
// just the type and the pass mark. The player changes only when the answer arrives, in
// NewbieStatusBack().
void NewbieManager::UpdateNewbieStatus(const std::string& type, int32_t step) {
    Json body{{"type", type}};
    if (type == "rookieCurrentStep") body["step"] = step;
    body["pass"] = "y";
    if (!_RpcRequester) return;
    platform::Ref<NewbieManager> self(this);
    _RpcRequester->Request(
        kUpdatePath, body,
        [self](const Json& answer) {
            if (self) self->NewbieStatusBack(answer);
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
        });
}

// The stage and the flags are stored before the finish and analytics events go out, so their
// listeners already find the new state. Without a player the prompts and those two events still
// work.
void NewbieManager::NewbieStatusBack(const Json& answer) {
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    const std::optional<int32_t> stage = AnswerValue::Read<int32_t>(answer, "rookieCurrentStep");
    if (stage && player) player->RookieStep(*stage);
    // The flags come as numbers: 1 sets the flag, another number clears it.
    AnswerValue::Take<int32_t>(answer, "rookieTriggerJp", [player](int32_t v) {
        if (player) player->RookieJP(v == 1);
    });
    AnswerValue::Take<int32_t>(answer, "rookieTriggerPoke", [player](int32_t v) {
        if (player) player->RookiePoke(v == 1);
    });
    AnswerValue::Take<int32_t>(answer, "rookieTriggerHt", [player](int32_t v) {
        if (player) player->RookieHT(v == 1);
    });
    // Rewards are 64-bit: gold as a double, diamonds beyond 32 bits too.
    const double gold = AnswerValue::Read<double>(answer, "gold").value_or(0);
    const int64_t diamond = AnswerValue::Read<int64_t>(answer, "diamond").value_or(0);
    // The top-level amounts feed only the prompts, and only when above zero. What the player is
    // given comes from "assetInfo" below.
    if (diamond > 0 && _TicketPrompt) {
        _TicketPrompt->SetValue(static_cast<double>(diamond));
        _TicketPrompt->sceneObject()->SetActive(true);
    }
    if (gold > 0 && _GoldPrompt) {
        _GoldPrompt->SetValue(gold);
        _GoldPrompt->sceneObject()->SetActive(true);
    }
    if (auto assets = answer.find("assetInfo"); assets != answer.end() && assets->is_object() && player) {
        AnswerValue::Take<double>(*assets, "gold", [player](double v) { player->Gold(v); });
        AnswerValue::Take<double>(*assets, "diamond", [player](double v) { player->Ticket(v); });
        AnswerValue::Take<double>(*assets, "chip", [player](double v) { player->Chip(v); });
    }
    if (stage && *stage == 100) _OnFinishNewbie.Invoke();
    const std::string event = AnalyticsEventOf(stage.value_or(0));
    if (!event.empty()) _OnGAEvent.Invoke(event);
    const PlayerProxy::NewbieInfo info = NewbieInfoOfPlayer();
    Debug::Log("[LOG] <color=green>Update NewbieStatus</color>. rookieStatusType = " +
               (stage ? PlayerProxy::NewbieCurrentStep(*stage) : std::string()) + ", rookieStatus = " +
               std::to_string(stage.value_or(0)) + ", rookieTriggerJp = " + std::to_string(info.rookieTriggerJp) +
               ", rookieTriggerPoke = " + std::to_string(info.rookieTriggerPoke) +
               ", rookieTriggerHt = " + std::to_string(info.rookieTriggerHt) + ", gold = " + std::to_string(gold) +
               ", ticket = " + std::to_string(diamond) + ".");
}

// ---- the mask ----

void NewbieMaskControl::Start() {
    // A trigger code skips the comparison, because CheckCurrentStep() never returns one. Any other
    // step has to equal the step due now, which depends on the scene as well as on the stage.
    if (!_IsStartImmediate) return;
    if (!NewbieManager::IsTriggerCode(_step) && NewbieManager::IsExist()) {
        const std::string check = NewbieManager::Instance()->CheckCurrentStep();
        if (_step != check) {
            Debug::Log("[LOG] \\t\\t not currentStep:" + _step + " != checkStep:<color=white>" + check + "</color>");
            return;
        }
    }
    Debug::Log("[LOG] continue step: <color=white>" + _step + "</color>");
    Init();
}

// CheckNewbieTutorial() raises the manager's events before the mask itself is built. They are
// raised even if Open() then finds no area to show.
void NewbieMaskControl::Init() {
    Debug::Log("[LOG] NewbieMaskControl Init: " + _step);
    if (!NewbieManager::IsExist() || !NewbieManager::Instance()->CheckNewbieTutorial(_step)) return;
    Open();
}

// Opens the mask without asking whether the step is due and without the manager's open events.
void NewbieMaskControl::ForceInit() {
    Open();
}

void NewbieMaskControl::Open() {
    // The hole and the bubble leave this control for the manager's roots when the mask opens; they are
    // remembered, so that the mask opens again after it closed, and a mask open already is not opened twice.
    for (auto [name, held] : {std::pair{"Unmask", &_unmask}, std::pair{"UnmaskText", &_unmaskText}})
        if (!*held)
            if (platform::Transform* child = transform()->Find(name))
                *held = platform::Ref<platform::SceneObject>(child->sceneObject());
    // Despawn() switches the hole off, so an active hole means that this mask is still open.
    if (_unmask && _unmask->activeSelf()) return;
    platform::SceneObject* unmask = _unmask.get();
    platform::SceneObject* unmaskText = _unmaskText.get();
    // the hole takes its place from this control's object
    for (platform::SceneObject* part : {unmask, unmaskText})
        if (part && part->transform()->parent() != transform()) part->transform()->SetParent(transform(), false);
    NewbieManager* manager = NewbieManager::IsExist() ? NewbieManager::Instance() : nullptr;
    const NewbieStep* step = manager ? manager->GetNewbieStepByType(_step) : nullptr;
    // A step without an area of this number opens no mask.
    if (!step || _itemDataIndex < 0 || static_cast<size_t>(_itemDataIndex) >= step->NewbieAreaDataList.size()) return;
    const NewbieAreaData& area = step->NewbieAreaDataList[static_cast<size_t>(_itemDataIndex)];
    if (unmask) {
        // The order matters: Init() stretches the hole over its parent, which must still be this
        // control. Under the root first, the hole would cover the root instead of the target. The
        // manager is not null here, since a step was found through it.
        if (auto* element = unmask->GetComponent<NewbieMaskElement>()) element->Init(_step, area, this);
        unmask->SetActive(true);
        if (manager->_mainRoot) NewbieMoveKeepingPlace(*unmask, *manager->_mainRoot);
    }
    // An area without a text key opens the hole alone and leaves the bubble as it is.
    if (unmaskText && !area.TextLanguageKey.empty()) {
        unmaskText->SetActive(true);
        if (auto* bubble = unmaskText->GetComponent<NewbieMaskTextElement>()) bubble->Init(area);
        if (manager->_mainTextRoot) NewbieMoveKeepingPlace(*unmaskText, *manager->_mainTextRoot);
    }
    _OnInitEvent.Invoke();
}

void NewbieMaskControl::OnClickContinue() {
    // Closes first, so that a listener of _OnClick can open the next mask without having it put
    // away by this call.
    if (NewbieManager::IsExist()) NewbieManager::Instance()->CloseMask(_IsCloseBGImmediate);
    _OnClick.Invoke();
}

void NewbieMaskElement::Init(const std::string& key, const NewbieAreaData& areaData, NewbieMaskControl* maskControl) {
    _control = platform::Ref<NewbieMaskControl>(maskControl);
    _stepKey = key;
    platform::RectTransform* rect = platform::EnsureRectTransform(*sceneObject());
    rect->setAnchoredPosition({0, 0});
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    if (areaData.defaultRect) {
        rect->setOffsetMin({-15, -15});
        rect->setOffsetMax({15, 15});
    } else {
        // The area gives insets from the parent's edges, and the upper offset counts outwards,
        // hence the minus. RightTop (20, 10) puts the right edge 20 units inside the parent's and
        // the top edge 10 below it.
        rect->setOffsetMin(areaData.LeftBottom);
        rect->setOffsetMax({-areaData.RightTop.x, -areaData.RightTop.y});
    }
    // The tap area covers the whole screen (twice the mask root) when the area says so.
    if (areaData.ColliderAllScreen && NewbieManager::IsExist() && NewbieManager::Instance()->_mainRoot) {
        const platform::Rect root = platform::EnsureRectTransform(*NewbieManager::Instance()->_mainRoot)->rect();
        // Twice the root's size leaves room for a hole that is off centre. With a root 800 wide at
        // the same scale, a hole centred on its right edge is 1600 wide and still reaches the left
        // edge.
        rect->setAnchorMin({0.5f, 0.5f});
        rect->setAnchorMax({0.5f, 0.5f});
        rect->setSizeDelta({root.width * 2, root.height * 2});
    }
    if (auto* image = sceneObject()->GetComponent<platform::Image>())
        image->setSprite(areaData.CircleMask ? _sprite : nullptr);
}

// Lets go of the control, so that a tap arriving afterwards calls nothing there; the next Init()
// sets it again.
void NewbieMaskElement::Despawn() {
    _control = platform::Ref<NewbieMaskControl>();
    sceneObject()->SetActive(false);
}

void NewbieMaskElement::OnMouseDown() {
    Debug::Log("[LOG] Newbie OnMouseDown.");
    _OnClick.Invoke(_stepKey);
    // Read after the event on purpose or not, the order counts: a listener of _OnClick that closes
    // the mask clears _control, and OnClickContinue() is then not called.
    if (NewbieMaskControl* control = _control.get()) {
        Debug::Log("[LOG] Newbie OnClickContinue.");
        control->OnClickContinue();
    }
}

// Returns the dark bars in the order bottom, top, left, right. The first two span the full width
// and the others fill only the height between them, so no two overlap. For a screen from -50 to 50
// both ways and a hole from -10 to 10 across and -20 to 20 up, the left bar runs from (-50, -20)
// to (-10, 20).
std::array<platform::Rect, 4> NewbieMaskCover::Frame(const platform::Rect& screen, const platform::Rect& hole) {
    const float left = std::clamp(hole.xMin(), screen.xMin(), screen.xMax());
    // Clamped from left and not from the screen's edge, so a hole wholly off the screen gives a
    // width of zero, never a negative one.
    const float right = std::clamp(hole.xMax(), left, screen.xMax());
    const float bottom = std::clamp(hole.yMin(), screen.yMin(), screen.yMax());
    const float top = std::clamp(hole.yMax(), bottom, screen.yMax());
    return {platform::Rect::MinMaxRect(screen.xMin(), screen.yMin(), screen.xMax(), bottom),
            platform::Rect::MinMaxRect(screen.xMin(), top, screen.xMax(), screen.yMax()),
            platform::Rect::MinMaxRect(screen.xMin(), bottom, left, top),
            platform::Rect::MinMaxRect(right, bottom, screen.xMax(), top)};
}

void NewbieMaskCover::LateUpdate() {
    platform::RectTransform* own = platform::EnsureRectTransform(*sceneObject());
    const platform::Rect screen = own->rect();
    // No hole open yet: the whole screen is dark.
    platform::Rect hole(screen.center().x, screen.center().y, 0, 0);
    if (NewbieManager::IsExist() && NewbieManager::Instance()->_mainRoot) {
        // Only active holes are searched, as closed ones stay under the root switched off, and the
        // first one found is used.
        for (NewbieMaskElement* element :
             NewbieManager::Instance()->_mainRoot->GetComponentsInChildren<NewbieMaskElement>(false)) {
            const std::array<platform::Vector3, 4> corners =
                platform::EnsureRectTransform(*element->sceneObject())->GetWorldCorners();
            // Brought into this object's own space, the one in which screen is given, so that
            // Frame() compares like with like.
            const platform::Vector3 low = own->InverseTransformPoint(corners[0]);
            const platform::Vector3 high = own->InverseTransformPoint(corners[2]);
            hole = platform::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
            break;
        }
    }
    const std::array<platform::Rect, 4> frame = Frame(screen, hole);
    for (size_t i = 0; i < _panels.size(); ++i) {
        platform::RectTransform* panel = _panels[i].get();
        if (!panel) continue;
        panel->setAnchorMin({0.5f, 0.5f});
        panel->setAnchorMax({0.5f, 0.5f});
        panel->setPivot({0.5f, 0.5f});
        // Centre anchors make the position an offset from the parent's centre, so the screen's own
        // centre is taken off.
        panel->setAnchoredPosition(frame[i].center() - screen.center());
        panel->setSizeDelta({frame[i].width, frame[i].height});
    }
}

void NewbieMaskTextElement::Init(const NewbieAreaData& areaData) {
    // Each part is optional and skipped alone when absent; the two events at the end are raised in
    // any case.
    if (_animator) _animator->SetInteger("NewbiePrompt", areaData.TextAniKey);
    if (_BGRect) {
        _BGRect->setAnchoredPosition(areaData.PosModify);
        _BGRect->setSizeDelta(areaData.BGRect);
    }
    if (_TextRect) {
        _TextRect->setAnchoredPosition(areaData.TextRectPos);
        _TextRect->setSizeDelta(areaData.TextRectSize);
    }
    _OnSpirte.Invoke(areaData.BG);
    _OnText.Invoke(MultilanguageManager::GetMultiLanguageData(areaData.TextLanguageKey));
}

void NewbieMaskTextElement::Despawn() {
    sceneObject()->SetActive(false);
}

// ---- the list's scrolling ----

void NewbieMoveControl::Start() {
    // The children are gathered once, here. CheckObject() later filters this list, so a child
    // added afterwards is not counted.
    _layoutInit.clear();
    if (_middleLayout)
        for (int i = 0; i < _middleLayout->transform()->childCount(); ++i)
            _layoutInit.push_back(platform::Ref<platform::Transform>(_middleLayout->transform()->GetChild(i)));
    CheckObject();
}

// True means that the child is to be left out: it has no rectangle, or its size delta is zero in
// at least one direction.
bool NewbieMoveControl::CheckSizeDelta(const platform::Transform& transform) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(&transform);
    if (!rect) return true;
    return rect->sizeDelta().x == 0 || rect->sizeDelta().y == 0;
}

// Built anew at each call, because children may have been shown, hidden or resized since. The
// order of the layout is kept, and OffsetOf() relies on it for its indexes.
void NewbieMoveControl::CheckObject() {
    _layoutcheck.clear();
    for (const auto& child : _layoutInit)
        if (child && child->sceneObject()->activeSelf() && !CheckSizeDelta(*child)) _layoutcheck.push_back(child);
    middleInitCount = static_cast<int32_t>(_layoutcheck.size());
}

int32_t NewbieMoveControl::OffsetOf(const std::string& type, const std::vector<std::string>& games,
                                    const std::string& gameId, const std::vector<std::string>& shownNames,
                                    int32_t initCount, int32_t spacing) {
    // The games are counted after the shown children of the layout. With a spacing of 200, three
    // shown children and the game at index 2 the offset is -200 * (2 + 3) = -1000. A game not in
    // the list counts as -1, which gives -400, the place of the last shown child.
    if (type == "2-1") {
        auto it = std::find(games.begin(), games.end(), gameId);
        const int32_t index = it == games.end() ? -1 : static_cast<int32_t>(it - games.begin());
        return -spacing * (index + initCount);
    }
    if (type == "4-1" || type == "4-3") {
        auto it = std::find_if(shownNames.begin(), shownNames.end(),
                               [](const std::string& name) { return name.find("BingoQuest") != std::string::npos; });
        const int32_t index = it == shownNames.end() ? -1 : static_cast<int32_t>(it - shownNames.begin());
        // Both steps use the same distance in opposite directions: at index 4 with a spacing of
        // 200, "4-1" gives -800 and "4-3" gives 800.
        return type == "4-1" ? -index * spacing : index * spacing;
    }
    return 0;
}

void NewbieMoveControl::MoveCalculation(const std::string& type) {
    // Comes first, as both the names and middleInitCount used below are taken from its result.
    CheckObject();
    if (type == "2-1")
        onlineGames = GameEventProxy::IsExist() ? GameEventProxy::Instance()->OnlineGame() : std::vector<std::string>{};
    std::vector<std::string> names;
    for (const auto& child : _layoutcheck)
        if (child) names.push_back(child->sceneObject()->name());
    const int32_t offset = OffsetOf(type, onlineGames, _gameId, names, middleInitCount, _spacing);
    Debug::Log("[LOG] NewbieMoveControl --- type : " + type + " , space : " + std::to_string(offset));
    // Raised for every type; one without a rule of its own passes 0.
    _Action.Invoke(offset);
}
