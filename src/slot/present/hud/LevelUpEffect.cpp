/*
 * Announces a level and its reward through events, then shows the panel, so the listeners have run
 * before it appears.
 */
#include "slot/present/hud/LevelUpEffect.h"

#include "foundation/core/AnswerValue.h"
#include "platform/core/SceneObject.h"

void LevelUpEffect::Play(int32_t level, const platform::Json& reward) {
    _OnLevel.Invoke(level);
    const int64_t gold = AnswerValue::Read<int64_t>(reward, "gold").value_or(-1);
    const int64_t chip = AnswerValue::Read<int64_t>(reward, "chip").value_or(-1);
    const int64_t diamond = AnswerValue::Read<int64_t>(reward, "diamond").value_or(-1);
    // Both 0 and the -1 of a missing entry count as no diamonds.
    _OnShowDimond.Invoke(diamond > 0);
    _OnDimond.Invoke(diamond);
    _OnGold.Invoke(gold);
    _OnChip.Invoke(chip);
    sceneObject()->SetActive(true);
}

void LevelUpEffect::OK() {
    sceneObject()->SetActive(false);
}
