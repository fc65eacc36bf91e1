/*
 * Fills the help page with one pooled row per question and moves a single answer box under the
 * chosen one. A click goes from the row to the page, which folds the previous question, shifts the
 * list, fills the box and remembers the row. The scroll view's movement type is switched around
 * the shift and restored at the end of the frame.
 */
#include "boot/FeatureMainUI_QA.h"

#include "boot/AccountPanelSupport.h"
#include "boot/GateManager.h"
#include "foundation/assets/SettingQAParameter.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

void FeatureMainUI_QA::Start() {
    // Kept as the fixed base for every shift, so repeated clicks do not add up.
    if (QALayout) originPosition = QALayout->transform()->localPosition();
}

void FeatureMainUI_QA::OpenPanel() {
    _OpenPanel.Invoke();
    if (!_IsGetDone) SpawnObject();
}

void FeatureMainUI_QA::SpawnObject() {
    // Returning here leaves _IsGetDone false, so the next OpenPanel tries again.
    if (!_SettingQAParameter || !QALayout || !QASample || !GameObjectPool::IsExist()) return;
    const auto& rows = _SettingQAParameter->QAData();
    for (size_t i = 0; i < rows.size(); ++i) {
        platform::SceneObject* row =
            GameObjectPool::Instance()->GetGameObject(QASample->name(), QALayout->transform(), QALayout->transform());
        auto* sample = row ? row->GetComponent<FeatureMainUI_QA_Sample>() : nullptr;
        if (!sample) continue;
        sample->_FeatureMainUI_QA = this;
        sample->SetData(rows[i].Title, rows[i].Content, static_cast<int32_t>(i));
        row->SetActive(true);
    }
    _IsGetDone = true;
}

void FeatureMainUI_QA::SetContentAndPos(const std::string& content, int32_t index, FeatureMainUI_QA_Sample* sample) {
    // Must come first: it folds the question still held in _NowFocusSample and sets the movement
    // to Elastic, which the next line overrides.
    CloseFocus();
    if (_ScrollRect) _ScrollRect->setMovementType(platform::ScrollRect::MovementType::Unrestricted);
    if (QALayout && QASample) {
        const float height = platform::EnsureRectTransform(*QASample)->rect().height;
        const float spacing = _VerticalLayoutGroup ? _VerticalLayoutGroup->spacing() : 0.0f;
        platform::Vector3 at = originPosition;
        // Raises the list by the rows above the chosen one: index 3 with height 80 and spacing 10
        // gives 270 units.
        at.y += static_cast<float>(index) * (height + spacing);
        QALayout->transform()->setLocalPosition(at);
    }
    if (Border) {
        Border->SetActive(true);
        if (MainContent) MainContent->setText(content);
        if (_ContentSizeFitter) _ContentSizeFitter->SetLayoutVertical();
        // The box takes the place after its row: for index 2 it becomes sibling 3.
        Border->transform()->SetSiblingIndex(index + 1);
        if (_ContentSizeFitter) _ContentSizeFitter->SetLayoutVertical();
    }
    _NowFocusSample = sample;
    StartCoroutine(ElasticAfterFrame());
}

platform::Routine FeatureMainUI_QA::ElasticAfterFrame() {
    // An elastic view pulls content back within its bounds, so the free movement lasts until this
    // frame has ended.
    co_await platform::EndOfFrame{};
    if (_ScrollRect) _ScrollRect->setMovementType(platform::ScrollRect::MovementType::Elastic);
}

void FeatureMainUI_QA::CloseFocus() {
    if (_ScrollRect) _ScrollRect->setMovementType(platform::ScrollRect::MovementType::Elastic);
    if (!_NowFocusSample) return;
    if (Border) Border->SetActive(false);
    _NowFocusSample->SetFocus(false);
    _NowFocusSample = nullptr;
}

void FeatureMainUI_QA_Sample::SetData(const std::string& title, const std::string& content, int32_t index) {
    if (_QATitle) _QATitle->setText(title);
    QAContent = platform::Format("\n{0}\n", GateManager::ExpandLineBreaks(content));
    QAIndex = index;
}

void FeatureMainUI_QA_Sample::SetFocus(bool isfocus) {
    isFocus = isfocus;
    if (_BorderImage) _BorderImage->setSprite(isFocus ? FocusSprite : UnFocusSprite);
}

void FeatureMainUI_QA_Sample::ClickThis() {
    // The row flips its own state first. When it opens, the page still holds the earlier row, so
    // CloseFocus folds that one and not this.
    SetFocus(!isFocus);
    if (!_FeatureMainUI_QA) return;
    if (isFocus) {
        _FeatureMainUI_QA->SetContentAndPos(QAContent, QAIndex, this);
    } else {
        _FeatureMainUI_QA->CloseFocus();
    }
}
