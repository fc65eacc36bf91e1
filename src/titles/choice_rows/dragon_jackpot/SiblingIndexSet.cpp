/*
 * Orders the win effects of one layer by sibling index, so that drawing follows their grid cells.
 * Normally EffectSiblingIndexSet just tags the effects present; while the machine is skipping,
 * Reorder uses those tags to put earlier effects before the new ones. ResetTags wipes the tags a
 * second later.
 */
#include "titles/choice_rows/dragon_jackpot/SiblingIndexSet.h"

#include <cmath>

#include "foundation/effects/AnimationEffect.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotsMachine.h"

namespace {

// The layout puts effects on the grid; a hair of float error still counts as the place.
int32_t SiblingIndexSetPlace(const float* places, size_t count, float v) {
    // With rows at 140, 0 and -140, a height of -139.8 gives index 2; 70 matches none and gives
    // -1.
    for (size_t i = 0; i < count; ++i)
        if (std::fabs(places[i] - v) < 0.5f) return static_cast<int32_t>(i);
    return -1;
}

bool SiblingIndexSetIsEffect(platform::SceneObject* child) {
    return child && child->GetComponent<AnimationEffect>() != nullptr;
}

}  // namespace

void SiblingIndexSet::EffectSiblingIndexSet() {
    if (!_EffectLayer) return;
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip()) {
        Reorder();
    } else {
        platform::Transform* layer = _EffectLayer->transform();
        for (int i = 0; i < layer->childCount(); ++i) {
            platform::SceneObject* child = layer->GetChild(i)->sceneObject();
            ++other;
            if (!SiblingIndexSetIsEffect(child)) continue;
            child->setTag(kHitAfter);
            EffectTempC.emplace_back(child);
        }
        other = 0;
    }
    StartCoroutine(ResetTags());
}

void SiblingIndexSet::Reorder() {
    platform::Transform* layer = _EffectLayer->transform();
    // a snapshot: moving a child changes the order being walked
    std::vector<platform::Ref<platform::SceneObject>> children;
    for (int i = 0; i < layer->childCount(); ++i) children.emplace_back(layer->GetChild(i)->sceneObject());
    for (const auto& child : children) {
        if (!SiblingIndexSetIsEffect(child.get())) continue;
        EffectTempC.push_back(child);
        if (child->CompareTag(kHitAfter)) {
            child->transform()->SetSiblingIndex(10);
            // Counted so that the new effects below are placed behind these.
            ++Hitcount;
        } else {
            child->setTag(kHitEffect);
        }
    }
    for (int i = 0; i < layer->childCount(); ++i) {
        platform::SceneObject* child = layer->GetChild(i)->sceneObject();
        if (child->CompareTag(kHitEffect)) EffectTemp.emplace_back(child);
    }
    for (const auto& object : EffectTemp) {
        if (!object) continue;
        const platform::Vector3 at = object->transform()->localPosition();
        int32_t row = SiblingIndexSetPlace(_CellRowY.data(), _CellRowY.size(), at.y);
        if (row < 0) row = 0;  // any other height counts as the top row
        const int32_t column = SiblingIndexSetPlace(_CellColumnX.data(), _CellColumnX.size(), at.x);
        if (column < 0) continue;
        // Row 1, column 2 is slot 5 × 1 + 2 = 7. If two effects share a cell, the later one takes
        // the slot.
        Effect[static_cast<size_t>(5 * row + column)] = object;
    }
    for (size_t slot = 0; slot < Effect.size(); ++slot) {
        // Slot 7 with a Hitcount of 2 asks for index 7 + 2 + 10 = 19, so lower rows are drawn over
        // higher ones.
        if (Effect[slot]) Effect[slot]->transform()->SetSiblingIndex(static_cast<int>(slot) + Hitcount + 10);
        Effect[slot] = nullptr;
    }
    Hitcount = 0;
    EffectTemp.clear();
}

platform::Routine SiblingIndexSet::ResetTags() {
    co_await platform::WaitForSeconds{1.0f};
    // The layer may have been destroyed during the wait.
    if (!_EffectLayer) co_return;
    platform::Transform* layer = _EffectLayer->transform();
    for (int i = 0; i < layer->childCount(); ++i) layer->GetChild(i)->sceneObject()->setTag(kUntagged);
    EffectTempC.clear();
}
