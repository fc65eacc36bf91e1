#include "scenes/LobbyGuideScene.h"

#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "lobby/EvaluationPanel.h"
#include "lobby/GuideFingerProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {

namespace {

platform::Text* LobbyGuideLabel(platform::SceneObject& parent, const char* name, const char* caption,
                                platform::Vector2 size, platform::Vector2 at) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* text = object->AddComponent<platform::Text>();
    text->setText(caption);
    text->setFontSize(14);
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

// The lobby is ready once its start has run; only a signed-in player has a guide to follow.
class LobbyGuideStarter : public platform::Component {
  public:
    platform::Ref<GuideFingerProxy> _guide;
    platform::Ref<LobbyMiddleLayout> _list;

  protected:
    void Start() override {
        if (!_guide || !PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) return;
        if (_list) _guide->_GameEntrance = _list->GameEntranceRoot;
        _guide->Initial();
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
        LobbyGuideLabel(canvas, kGuideFreeMoneyPrompt, "Collect your free coins!", {240, 24}, {400.0f, 205.0f});
    guide._OnFreeMoneyPanel.AddPersistentListener(LobbyGuidePrompt(*money->sceneObject()),
                                                  &GuideFingerTrigger::AnimatorEnable);
    // put under the first game tile by the guide
    platform::Text* arrow = LobbyGuideLabel(canvas, kGuideGameArrow, "Play here!", {120, 22}, {0, 0});
    guide._GameArrow = platform::Ref<platform::SceneObject>(arrow->sceneObject());

    auto* starter = guide.sceneObject()->AddComponent<LobbyGuideStarter>();
    starter->_guide = platform::Ref<GuideFingerProxy>(&guide);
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
