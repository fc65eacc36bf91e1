/*
 * Lights one animator per hinted column in the row whose rank matches, and picks the trigger from
 * how many columns are already lit. Each row keeps its animators, a parallel list of lit flags and
 * a count of the flags set. Prepare fills the first two, LightTriggerSetting alone raises the
 * count, and ClearData returns it to zero for the next round.
 */
#include "titles/choice_rows/ruziz/RuZiz_HintLightPlayer.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

void RuZiz_HintSpecialEffectLightPlayer::Prepare(LightRootData& row) {
    // Lights assigned beforehand are kept; otherwise inactive children are collected too.
    if (row._LightList.empty() && row._RootGameObject)
        for (auto* a : row._RootGameObject->GetComponentsInChildren<platform::Animator>(true))
            row._LightList.emplace_back(a);
    row._LightingBoolList.assign(row._LightList.size(), false);
}

void RuZiz_HintSpecialEffectLightPlayer::Awake() {
    Prepare(_TopLightRoot);
    Prepare(_BottomLightRoot);
}

void RuZiz_HintSpecialEffectLightPlayer::Play(SlotModule::SlotModule_SymbolRank Rank, int32_t ColumnIndex) {
    LightRootData* row = nullptr;
    // When both rows have the same rank, the top one takes the hint.
    if (_TopLightRoot._EffectRank == Rank)
        row = &_TopLightRoot;
    else if (_BottomLightRoot._EffectRank == Rank)
        row = &_BottomLightRoot;
    if (!row || ColumnIndex < 0 || static_cast<size_t>(ColumnIndex) >= row->_LightList.size()) return;
    const auto c = static_cast<size_t>(ColumnIndex);
    if (row->_LightingBoolList.size() != row->_LightList.size())
        row->_LightingBoolList.resize(row->_LightList.size(), false);
    const bool lit = row->_LightingBoolList[c];
    // Hints on columns 0, 1 and 3 take the count to 1, 2 and 3: two "Start", then the switch.
    // Column 0 again at count 2 is already lit, so it repeats "Start" and does not switch the row.
    if (row->_LightingCount < 2 || (row->_LightingCount == 2 && lit)) {
        LightTriggerSetting(*row, ColumnIndex, "Start");
    } else if (row->_LightingCount == 2) {
        // Runs before the new column is flagged, so that column gets its "Into" once, from the
        // call below.
        for (size_t i = 0; i < row->_LightList.size(); ++i)
            if (row->_LightingBoolList[i] && row->_LightList[i]) row->_LightList[i]->SetTrigger("Into");
        LightTriggerSetting(*row, ColumnIndex, "Into");
    } else {
        LightTriggerSetting(*row, ColumnIndex, "Into");
    }
    StartCoroutine(AfterLight());
}

platform::Routine RuZiz_HintSpecialEffectLightPlayer::AfterLight() {
    co_await platform::NextFrame{};
}

void RuZiz_HintSpecialEffectLightPlayer::LightTriggerSetting(LightRootData& rootData, int32_t ColumnIndex,
                                                             const char* trigger) {
    if (ColumnIndex < 0 || static_cast<size_t>(ColumnIndex) >= rootData._LightList.size()) return;
    const auto c = static_cast<size_t>(ColumnIndex);
    if (rootData._LightList[c]) rootData._LightList[c]->SetTrigger(trigger);
    if (rootData._LightingBoolList.size() <= c) rootData._LightingBoolList.resize(c + 1, false);
    // Only an unlit column raises the count, so it stands for distinct columns, not hints.
    if (!rootData._LightingBoolList[c]) {
        rootData._LightingBoolList[c] = true;
        ++rootData._LightingCount;
    }
}

void RuZiz_HintSpecialEffectLightPlayer::ClearData() {
    for (LightRootData* row : {&_TopLightRoot, &_BottomLightRoot}) {
        // A row with nothing lit gets no "Stay"; in a lit row every light gets it.
        if (row->_LightingCount < 1) continue;
        row->_LightingBoolList.assign(row->_LightList.size(), false);
        for (auto& light : row->_LightList)
            if (light) light->SetTrigger("Stay");
        row->_LightingCount = 0;
    }
}
