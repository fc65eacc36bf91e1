#include "scenes/LobbyGuideScene.h"

#include <functional>
#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "lobby/EvaluationPanel.h"
#include "lobby/GuideFingerProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LanguageScenes.h"

namespace scenes {

namespace {

// A prompt's caption: the text of its key in the player's language (see CaptionOr).
platform::Text* LobbyGuideLabel(platform::SceneObject& parent, const char* name, const std::string& caption,
                                platform::Vector2 size, platform::Vector2 at) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* text = object->AddComponent<platform::Text>();
    text->setText(caption);
    text->setFontSize(14);
    // a longer language's words shrink to the prompt's line
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(9);
    text->setResizeTextMaxSize(14);
    text->setColor(platform::Color::FromBytes(255, 230, 90));
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);  // a prompt points; it takes no taps
    object->SetActive(false);
    return text;
}

// A prompt shown and hidden by the guide's values (0 shows it, 1 or 2 hide it).
GuideFingerTrigger* LobbyGuidePrompt(platform::SceneObject& object) {
    auto* trigger = object.AddComponent<GuideFingerTrigger>();
    trigger->_OpenAnimator.AddPersistentListener(&object, [](platform::SceneObject& o) { o.SetActive(true); });
    trigger->_CloseAnimator.AddPersistentListener(&object, [](platform::SceneObject& o) { o.SetActive(false); });
    return trigger;
}

// A lobby object by its path under the lobby's canvas, hidden ones included; null without one.
platform::SceneObject* LobbyGuideObject(platform::SceneObject& canvas, const char* path) {
    platform::Transform* found = canvas.transform()->Find(path);
    return found ? found->sceneObject() : nullptr;
}

// The prompts that point at an entrance stand in a strip of their own under the big entries, one line
// each (beside their entrances they lay over the next row's buttons).
constexpr float kLobbyGuideStripX = -410.0f;
constexpr float kLobbyGuideStripTop = 36.0f;
constexpr float kLobbyGuideStripPitch = 24.0f;

// The lobby is ready once its start has run; only a signed-in player has a guide to follow. The
// entrances the prompts point at are the lobby's by then.
class LobbyGuideStarter : public platform::Component {
  public:
    platform::Ref<GuideFingerProxy> _guide;
    platform::Ref<LobbyMiddleLayout> _list;
    platform::Ref<platform::SceneObject> _canvas;

  protected:
    void Start() override {
        if (!_guide || !PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) return;
        if (_list) _guide->_GameEntrance = _list->GameEntranceRoot;
        if (_canvas) Place(*_canvas);
        _guide->Initial();
        // the Zovavu Vozu prompt during its hours, and the free-spin box's prompt
        _guide->CheckMaryTimePanel();
        _guide->CheckFreeSpinPanel();
    }

  private:
    void Place(platform::SceneObject& canvas) {
        GuideFingerProxy& guide = *_guide;
        guide._MaryTimeEntrance = platform::Ref<platform::SceneObject>(LobbyGuideObject(canvas, kGuideMaryEntrance));
        guide._EventEntrance = platform::Ref<platform::SceneObject>(LobbyGuideObject(canvas, kGuideEventEntrance));
        guide._EventLayOut = platform::Ref<platform::SceneObject>(LobbyGuideObject(canvas, kGuideEventLayout));
        guide._EventPlace = platform::Ref<platform::SceneObject>(LobbyGuideObject(canvas, kGuideEventPlace));
        // the entrances' taps move their prompts on
        auto onTap = [&canvas](const char* path, std::function<void()> step) {
            platform::SceneObject* object = LobbyGuideObject(canvas, path);
            if (auto* button = object ? object->GetComponent<platform::Button>() : nullptr)
                button->onClick().AddListener(std::move(step));
        };
        platform::Ref<GuideFingerProxy> ref = _guide;
        onTap(kGuideLuckyEntrance, [ref] {
            if (!ref) return;
            ref->CheckLuckyFinish();
            if (ref->IsLuckyTimeFinish() == 1) ref->_OnLuckyTimePanel.Invoke(1);
        });
        onTap(kGuideMaryEntrance, [ref] {
            if (ref) ref->CheckMaryFinish();
        });
        onTap(kGuideFreeSpinEntrance, [ref] {
            if (!ref) return;
            if (ref->IsFreeSpinProcess() == 0) {
                if (auto* drop = ref->GetComponent<GuideFingerDropDown>()) drop->OnPointerDown();
            } else if (ref->IsFreeSpinProcess() == 1) {
                ref->IsFreeSpinProcess(2);  // the box's pages are open
            }
        });
        // heart time: its first look with diamonds shows the first-diamond prompt, the next tap ends it
        onTap(kGuideHeartEntrance, [ref] {
            if (!ref) return;
            if (ref->_isHeartAniFinish)
                ref->IsHeartAniFinish(false);
            else
                ref->GetDiamond();
        });
        onTap(kGuideEventEntrance, [ref] {
            if (ref && ref->IsEventInfoProcess() == 0) ref->IsEventInfoProcess(1);
        });
    }
};

// In a title: the rating's first credit is noted and the first-game prompt moves on.
class TitleGuideStarter : public platform::Component {
  public:
    platform::Ref<GuideFingerProxy> _guide;

  protected:
    void Start() override {
        if (!_guide || !PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) return;
        _guide->CheckFiveRattingPanel();
        _guide->CheckPlayerGamePanel();
    }
};

}  // namespace

void BuildLobbyGuideFinger(platform::SceneObject& canvas, GuideFingerProxy& guide) {
    platform::SceneObject* rating = canvas.CreateChild(kEvaluationPanel);
    platform::EnsureRectTransform(*rating);
    auto* panel = rating->AddComponent<EvaluationPanel>();
    guide._OnFiveRattingPanel.AddPersistentListener(panel, &EvaluationPanel::Open);

    // beside the daily bonus's button, which gives the free money
    platform::Text* money =
        LobbyGuideLabel(canvas, kGuideFreeMoneyPrompt, CaptionOr("guideFreeMoney", "Collect your free coins!"),
                        {240, 24}, {400.0f, 205.0f});
    guide._OnFreeMoneyPanel.AddPersistentListener(LobbyGuidePrompt(*money->sceneObject()),
                                                  &GuideFingerTrigger::AnimatorEnable);
    // put under the first game tile by the guide: the arrow's words on a dark plate of their own, since
    // the tile's picture under them is any colour
    platform::SceneObject* arrow = canvas.CreateChild(kGuideGameArrow);
    platform::EnsureRectTransform(*arrow)->setSizeDelta({120, 22});
    auto* plate = arrow->AddComponent<platform::Image>();
    plate->setColor(platform::Color::FromBytes(20, 22, 34));
    plate->setRaycastTarget(false);
    LobbyGuideLabel(*arrow, "Label", CaptionOr("guideGameArrow", "Play here!"), {120, 22}, {0, 0})
        ->sceneObject()
        ->SetActive(true);
    arrow->SetActive(false);
    guide._GameArrow = platform::Ref<platform::SceneObject>(arrow);

    auto* starter = guide.sceneObject()->AddComponent<LobbyGuideStarter>();
    starter->_guide = platform::Ref<GuideFingerProxy>(&guide);
    starter->_canvas = platform::Ref<platform::SceneObject>(&canvas);
    auto prompt = [&canvas](const char* name, const std::string& caption) {
        platform::Text* text = LobbyGuideLabel(canvas, name, caption, {220, 22}, {0, 0});
        return LobbyGuidePrompt(*text->sceneObject());
    };
    // the `line`th line of the prompts' strip (the prompt names its entrance in its words)
    auto place = [](GuideFingerTrigger* trigger, int line) {
        platform::EnsureRectTransform(*trigger->sceneObject())
            ->setAnchoredPosition(
                {kLobbyGuideStripX, kLobbyGuideStripTop - kLobbyGuideStripPitch * static_cast<float>(line)});
    };
    // lucky time: the lucky wheel, whose spins take the diamonds
    GuideFingerTrigger* lucky = prompt(kGuideLuckyTimePrompt, CaptionOr("guideLuckyTime", "Spin the lucky wheel!"));
    guide._OnLuckyTimePanel.AddPersistentListener(lucky, &GuideFingerTrigger::AnimatorEnable);
    place(lucky, 0);
    // Zovavu Vozu's hours: the arrow the guide puts on its entrance, gone after its show
    GuideFingerTrigger* mary = prompt(kGuideMaryArrow, CaptionOr("guideMaryTime", "Zovavu Vozu time!"));
    guide._MaryArrow = platform::Ref<platform::SceneObject>(mary->sceneObject());
    guide._OnMaryTimePanel.AddPersistentListener(mary, &GuideFingerTrigger::AnimatorEnable);
    guide._OnMaryTimeClosePanel.AddPersistentListener(mary, &GuideFingerTrigger::AnimatorEnableFalse);
    // the free-spin box: first its button, then its pages
    guide.sceneObject()->AddComponent<GuideFingerDropDown>();
    GuideFingerTrigger* freeSpin =
        prompt(kGuideFreeSpinPrompt, CaptionOr("guideFreeSpins", "Your free spins are here!"));
    guide._OnFreeSpinStep1Panel.AddPersistentListener(freeSpin, &GuideFingerTrigger::AnimatorEnable);
    guide._OnFreeSpinStep2Panel.AddPersistentListener(freeSpin, [](GuideFingerTrigger& t, int32_t value) {
        if (auto* text = t.GetComponent<platform::Text>())
            text->setText(CaptionOr("guidePickFreeSpins", "Pick a game's free spins"));
        t.AnimatorEnable(value);
    });
    guide._OnFreeSpinStep3Panel.AddPersistentListener(freeSpin,
                                                      [](GuideFingerTrigger& t, int32_t) { t.AnimatorEnableFalse(); });
    place(freeSpin, 1);
    // the event list: its entrance, then its first competition
    GuideFingerTrigger* event = prompt(kGuideEventArrow, CaptionOr("guideEvents", "See the events!"));
    guide._EventArrow = platform::Ref<platform::SceneObject>(event->sceneObject());
    guide._OnEventInfoStep1Panel.AddPersistentListener(event, &GuideFingerTrigger::AnimatorEnable);
    GuideFingerTrigger* eventInfo = prompt(kGuideEventInfoArrow, CaptionOr("guideEventInfo", "Join this competition!"));
    guide._EventInfoArrow = platform::Ref<platform::SceneObject>(eventInfo->sceneObject());
    guide._OnEventInfoStep2Panel.AddPersistentListener(eventInfo, &GuideFingerTrigger::AnimatorEnable);
    guide._OnEventInfoStep2Panel.AddPersistentListener(event,
                                                       [](GuideFingerTrigger& t, int32_t) { t.AnimatorEnableFalse(); });
    // the first diamonds of a heart time: shown a moment, then done
    GuideFingerTrigger* heart = prompt(kGuideHeartTimePrompt, CaptionOr("guideFirstDiamonds", "Your first diamonds!"));
    guide._OnHeartTimeGetPromptPanel.AddPersistentListener(heart, &GuideFingerTrigger::AnimatorEnable);
    place(heart, 2);
    // the binding: what the account still lacks, beside the settings
    GuideFingerTrigger* binding = prompt(kGuideBindingPrompt, "");
    binding->_FBTelAnimator =
        platform::Ref<platform::Animator>(binding->sceneObject()->AddComponent<platform::Animator>());
    guide._OnFBAndTelConnent.AddPersistentListener(binding, [](GuideFingerTrigger& t, int32_t status) {
        if (status < 0 || status > 2) {
            t.AnimatorEnableFalse();
            return;
        }
        const std::string asks[] = {CaptionOr("guideBindBoth", "Verify your phone and connect Facebook"),
                                    CaptionOr("guideBindPhone", "Verify your phone"),
                                    CaptionOr("guideBindFacebook", "Connect Facebook")};
        if (auto* text = t.GetComponent<platform::Text>()) text->setText(asks[status]);
        t.AnimatorFBAndTelConnect(status);
    });
    place(binding, 3);
    std::vector<LobbyMiddleLayout*> lists = canvas.GetComponentsInChildren<LobbyMiddleLayout>(true);
    if (!lists.empty()) starter->_list = platform::Ref<LobbyMiddleLayout>(lists.front());
}

void GuideFreeMoneyCollected() {
    if (!GuideFingerProxy::IsExist()) return;
    GuideFingerProxy* guide = GuideFingerProxy::Instance();
    if (guide->isFreeMoneyPanel() == 1) return;
    guide->isFreeMoneyPanel(1);
    guide->_OnFreeMoneyPanel.Invoke(1);
}

void BuildTitleGuideFinger() {
    platform::SceneObject* object = platform::SceneObject::Create("GuideFingerProxy");
    auto* guide = object->AddComponent<GuideFingerProxy>();
    object->AddComponent<TitleGuideStarter>()->_guide = platform::Ref<GuideFingerProxy>(guide);
}

}  // namespace scenes
