/*
 * Passes the skip type between the panel's events and the AutoSpiner controller, which holds the
 * value, and fills the layout with pooled choice buttons. Each button keeps the count given by
 * SetAutoCount, and Click uses it to choose between the limited and the unlimited start event.
 */
#include "slot/present/hud/AutoSpinerPanel.h"

#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/present/AutoSpiner.h"

int32_t AutoSpinerPanel::SkipType() const {
    return AutoSpiner::IsExist() ? AutoSpiner::Instance()->SkipType() : 0;
}

void AutoSpinerPanel::SkipType(int32_t value) {
    if (value == 1) {
        SkipTypeFast.Invoke();
    } else if (value == 0) {
        SkipTypeNormal.Invoke();
    }
    if (AutoSpiner::IsExist()) AutoSpiner::Instance()->SkipType(value);
}

void AutoSpinerPanel::SwitchSkipType() {
    // Any value but 0 goes back to 0, so 7 becomes 0 and not 1.
    SkipType(SkipType() == 0 ? 1 : 0);
}

void AutoSpinerPanel::OnInitial() {
    // Writing the stored value back raises the matching event, which brings listeners in line with
    // it.
    SkipType(SkipType());
}

void AutoSpinerPanel::OpenSettingPanel() {
    _OpenAutoSpinerPanel.Invoke();
    InitialObject();
}

void AutoSpinerPanel::InitialObject() {
    // Leaving here keeps isInitial false, so a later opening tries again.
    if (isInitial || AutoSample.empty() || !Layout) return;
    // The test runs before the decrement, so an unsigned index reaches 0 without wrapping: three
    // counts give 2, 1, 0.
    for (size_t i = AutoCountParameter.size(); i-- > 0;) {
        platform::SceneObject* object = nullptr;
        if (_Pool) {
            object = _Pool->GetGameObject(AutoSample, Layout.get(), Layout.get());
        } else if (GameObjectPool::IsExist()) {
            object = GameObjectPool::Instance()->GetGameObject(AutoSample, Layout.get(), Layout.get());
        }
        if (!object) continue;
        object->SetActive(true);
        if (auto* button = object->GetComponent<AutoSampleBtn>()) button->SetAutoCount(AutoCountParameter[i]);
    }
    isInitial = true;
}

void AutoSampleBtn::SetAutoCount(int32_t count) {
    _AutoCount = count;
    if (count == -1) {
        _MaxCount.Invoke(-1);
    } else {
        _IntCount.Invoke(count);
    }
}

void AutoSampleBtn::Click() {
    if (_AutoCount == -1) {
        _StartUnLimitAutoSpin.Invoke(-1);
    } else {
        _StartLimitAutoSpin.Invoke(_AutoCount);
    }
}
