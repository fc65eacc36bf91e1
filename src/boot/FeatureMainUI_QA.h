// The help page of the settings menu: fixed questions from an editor-made table; the chosen one unfolds its
// answer in a bordered box directly under it. At most one question is unfolded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class SettingQAParameter;
class FeatureMainUI_QA_Sample;

namespace platform {
class ContentSizeFitter;
class Image;
class ScrollRect;
class SceneObject;
class Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace platform

// Rows report clicks to this page, and it alone decides where the answer box goes and which row
// must fold.
class FeatureMainUI_QA : public platform::Component {
  public:
    std::shared_ptr<SettingQAParameter> _SettingQAParameter;
    platform::Ref<platform::ScrollRect> _ScrollRect;
    platform::Ref<platform::VerticalLayoutGroup> _VerticalLayoutGroup;
    // Parent of the rows; it is moved as a whole to bring the chosen question into place.
    platform::Ref<platform::SceneObject> QALayout;
    platform::Ref<platform::SceneObject> QASample;  // the question template
    Event<> _OpenPanel;
    Event<> _ClosePanel;
    // Null while no question is unfolded.
    platform::Ref<FeatureMainUI_QA_Sample> _NowFocusSample;
    // The one answer box, shared by all questions and hidden when none is open.
    platform::Ref<platform::SceneObject> Border;
    platform::Ref<platform::ContentSizeFitter> _ContentSizeFitter;
    platform::Ref<platform::Text> MainContent;
    // Set after the rows have been spawned, so opening the page again does not add them twice.
    bool _IsGetDone = false;
    platform::Vector3 originPosition;

    void OpenPanel();
    void ClosePanel() { _ClosePanel.Invoke(); }
    void SpawnObject();
    void SetContentAndPos(const std::string& content, int32_t index, FeatureMainUI_QA_Sample* sample);
    void CloseFocus();

  protected:
    void Start() override;

  private:
    platform::Routine ElasticAfterFrame();
};

// One question row. It holds its own answer text and frame state, and needs the page only to show
// or hide the box.
class FeatureMainUI_QA_Sample : public platform::Component {
  public:
    platform::Ref<platform::Text> _QATitle;
    platform::Ref<platform::Image> _BorderImage;
    std::shared_ptr<platform::Sprite> FocusSprite;
    std::shared_ptr<platform::Sprite> UnFocusSprite;
    platform::Ref<FeatureMainUI_QA> _FeatureMainUI_QA;
    // Zero-based position in the question table; the page uses it for both the list shift and the
    // box's place.
    int32_t QAIndex = 0;
    // Ready to show: line breaks are expanded and an empty line's room is added above and below.
    std::string QAContent;
    bool isFocus = false;

    void SetData(const std::string& title, const std::string& content, int32_t index);
    void ClickThis();
    void SetFocus(bool isfocus);
    // Changes this row only; the page's box and its _NowFocusSample stay as they are.
    void CloseThis() { SetFocus(false); }
};
