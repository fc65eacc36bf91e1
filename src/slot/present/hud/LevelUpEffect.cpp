#include "slot/present/hud/LevelUpEffect.h"

#include "foundation/core/AnswerValue.h"
#include "platform/core/SceneObject.h"

void LevelUpEffect::Play(int32_t level, const platform::Json& reward) {
    OnLevel.Invoke(level);
    const double gold = AnswerValue::Read<double>(reward, "gold").value_or(0);
    const double chip = AnswerValue::Read<double>(reward, "chip").value_or(0);
    const double diamond = AnswerValue::Read<double>(reward, "diamond").value_or(0);
    OnShowDimond.Invoke(diamond > 0);
    OnDimond.Invoke(diamond);
    OnGold.Invoke(gold);
    OnChip.Invoke(chip);
    sceneObject()->SetActive(true);
}
