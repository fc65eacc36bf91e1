// The rookie tutorial: a dark mask covers the screen except one highlighted area, a text bubble explains
// it, and tapping the area goes on. The server keeps the player's stage (1 to 7, 100 when finished) and
// three flags of the one-off trigger tutorials; each step has a code ("2-1", "3-3-2", "4-1", ...).
//
//   NewbieManager        the current step code, the step table, the scene's step events, the progress
//                        report ("/api/rookie/update") and its reward prompts
//   NewbieMaskControl    on an object to highlight: opens its step's mask when the step is due
//   NewbieMaskElement    the mask's hole (its tap goes on), NewbieMaskTextElement the text bubble
//   NewbieMoveControl    scrolls the lobby's game list so that the highlighted entry is on screen
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "platform/ui/Rect.h"

class RpcRequester;
namespace platform {
class Animator;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace platform

// One highlighted area of a step.
struct NewbieAreaData {
    std::string Index;
    bool defaultRect = true;  // the hole reaches 15 units beyond the target on every side
    platform::Vector2 LeftBottom{-15, -15};
    platform::Vector2 RightTop{-15, -15};  // applied negated
    bool ColliderAllScreen = false;        // the tap area covers twice the mask root
    bool CircleMask = false;
    std::string TextLanguageKey;  // the bubble's text key; empty: no bubble
    int32_t TextAniKey = 0;
    std::shared_ptr<platform::Sprite> BG;
    platform::Vector2 PosModify{0, 0};
    platform::Vector2 BGRect{0, 0};        // width, height
    platform::Vector2 TextRectPos{0, 0};   // the text's position
    platform::Vector2 TextRectSize{0, 0};  // and size
};

struct NewbieStep {
    std::string StepIndex;  // the step code
    std::string NewbieDicription;
    std::vector<NewbieAreaData> NewbieAreaDataList;
};

struct NewbieData {
    std::string NewbieType;
    std::string NewbieKey;
    std::vector<NewbieStep> NewbieStep;
};

// The step table (editor data).
struct NewbieStepParameter {
    std::vector<NewbieData> _newbieDataList;
    std::vector<::NewbieStep> NewbieStep;  // the table the tutorial reads

    // {"NewbieStep": [{"StepIndex", "NewbieDicription", "NewbieAreaDataList": [{area fields}]}]}; a
    // step without a code is left out.
    static NewbieStepParameter FromJson(const platform::Json& data);
};

// A reward prompt of the tutorial.
class NewbiePrompt : public platform::Component {
  public:
    platform::Ref<platform::Animator> _promptAnimator;
    DoubleEvent _OnValue;

    void SetValue(double value) { _OnValue.Invoke(value); }
};

class NewbieManager : public MonoSingleton<NewbieManager> {
  public:
    static constexpr const char* kUpdatePath = "/api/rookie/update";

    struct NewbieEvent {
        std::string Step;
        Event<> _OnEvent;
    };

    // ---- scene data ----
    std::string _stepCurrent;
    std::string _StepType;  // a step code typed in for testing
    platform::Ref<NewbiePrompt> _TicketPrompt, _GoldPrompt;
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> _mainRoot;      // the mask root
    platform::Ref<platform::SceneObject> _mainTextRoot;  // the text root
    std::shared_ptr<const NewbieStepParameter> _stepParameter;
    std::vector<NewbieEvent> _NewbieEventInitList, _NewbieEventOpenList, _NewbieEventList;
    std::vector<platform::Ref<platform::SceneObject>> _MaskGameObjectList;
    Event<> _OnFinishNewbie, _OnMaskOpen, _OnMaskClose;
    StringEvent _OnGAEvent;  // an analytics event name

    // ---- steps ----
    // The step code of the player's stage at the current place.
    std::string CheckCurrentStep() const;
    static std::string CurrentStepOf(int32_t stage, bool inLobby);
    void ProfileStepInit() { _stepCurrent = CheckCurrentStep(); }
    void CheckNewbieStepInit();
    bool CheckNewbieStepFinish(const std::string& type) const;
    // Opens the step when it is due: its open event and the mask.
    bool CheckNewbieTutorial(const std::string& type);
    void NewbieTutorial(const std::string& type) { CheckNewbieTutorial(type); }
    void ClickContinueNewbie(const std::string& step);
    void CloseMask() { CloseMask(true); }
    void CloseMask(bool isCloseMask);
    void ResetElement();
    const ::NewbieStep* GetNewbieStepByType(const std::string& type) const;
    void DoLuckyWheelCheck();
    void StartTestStep();
#ifdef GLIX_TESTER_TOOLS
    // The lucky wheel's ticket reward prompt; its close goes on to the wheel's spin step.
    void TestLuckyWheelStep();
#endif
    static bool IsTriggerCode(const std::string& code);

    // ---- the progress report ----
    void UpdateNewbieStatus(const std::string& type, int32_t step);
    void UpdateNewbieStatus(const std::string& type) {
        UpdateNewbieStatus(type, 0);
    }
    void UpdateRookieNormalSteps(int32_t steps) {
        UpdateNewbieStatus("rookieCurrentStep", steps);
    }
    // The answer of a report.
    void NewbieStatusBack(const platform::Json& answer);
    // The analytics event of a stage received, "" for none.
    static std::string AnalyticsEventOf(int32_t stage);
};

// On an object to highlight: its children "Unmask" (the hole) and "UnmaskText" (the bubble) go under the
// manager's roots when its step opens.
class NewbieMaskControl : public platform::Component {
  public:
    std::string _step;
    int32_t _itemDataIndex = 0;
    Event<> _OnInitEvent, _OnClick;
    bool _IsStartImmediate = true;
    bool _IsCloseBGImmediate = true;

    void Init();
    void ForceInit();
    void OnClickContinue();

  protected:
    void Start() override;

  private:
    platform::Ref<platform::SceneObject> _unmask, _unmaskText;

    void Open();
};

// The mask's hole; a tap on it goes on.
class NewbieMaskElement : public platform::Component {
  public:
    std::shared_ptr<platform::Sprite> _sprite;  // the round hole
    std::string _stepKey;
    StringEvent _OnClick;
    Event<> _OnFinishClick;
    platform::Ref<NewbieMaskControl> _control;

    const std::string& StepKey() const { return _stepKey; }
    void Init(const std::string& key, const NewbieAreaData& areaData, NewbieMaskControl* maskControl);
    void Despawn();
    // The tap on the hole.
    void OnMouseDown();
};

// The dark cover of an open mask: four dark panels around the hole under the manager's mask root, so
// that the screen is dark and catches taps everywhere but on the highlighted area. The scene shows it
// from the manager's _OnMaskOpen to its _OnMaskClose; the panels follow the hole each frame.
class NewbieMaskCover : public platform::Component {
  public:
    // below, above, left and right of the hole
    std::array<platform::Ref<platform::RectTransform>, 4> _panels;

    // The four rectangles that cover `screen` but `hole` (clamped into the screen), in the same space.
    static std::array<platform::Rect, 4> Frame(const platform::Rect& screen, const platform::Rect& hole);

  protected:
    void LateUpdate() override;
};

class NewbieMaskTextElement : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::RectTransform> _BGRect, _TextRect;
    Event<std::shared_ptr<platform::Sprite>> _OnSpirte;
    StringEvent _OnText;

    void Init(const NewbieAreaData& areaData);
    void Despawn();
};

// Scrolls the lobby's game list to the highlighted entry of a step.
class NewbieMoveControl : public platform::Component {
  public:
    int32_t middleInitCount = 0;
    int32_t _spacing = 250;
    std::string _gameId;
    platform::Ref<platform::SceneObject> _middleLayout;  // the list row of feature entrances
    IntEvent _Action;                                    // the scroll offset
    std::vector<platform::Ref<platform::Transform>> _layoutInit, _layoutcheck;
    std::vector<std::string> onlineGames;

    void MoveCalculation(const std::string& type);
    void CheckObject();
    static bool CheckSizeDelta(const platform::Transform& transform);
    void TestReSet() {
        CheckObject();
        MoveCalculation("2-1");
    }
    // The offset of a step: the online list and the shown entries' names decide it.
    static int32_t OffsetOf(const std::string& type, const std::vector<std::string>& games, const std::string& gameId,
                            const std::vector<std::string>& shownNames, int32_t initCount, int32_t spacing);

  protected:
    void Start() override;
};
