// CannonTitleControl and CannonTitleObject: the title above a seat's cannon while a won bonus plays. The
// control takes the title template from the pool at the seat's title root and keeps it; the title counts
// the bonus's normal win up in equal steps (each step one call of its animation) and shows the critical
// score the bonus reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fish/draw/DrawResultProxy.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

class CannonTitleObject : public platform::Component {
  public:
    // The animation calls "ScorePlay" for each step of the count and "Remove" at the end of its fade-out.
    CannonTitleObject() {
        RegisterMessage("ScorePlay", [this] { ScorePlay(); });
        RegisterMessage("Remove", [this] { Remove(); });
    }

    int32_t _playCount = 20;
    platform::Ref<platform::Animator> _titleAnimator;
    // [0] the score shown, [1] the next score, [2] the critical score to set, [3] the critical score to play.
    std::array<DoubleEvent, 4> _OnScorePlay;
    DrawResultResponse _drawResultResponse;
    std::vector<double> _listPlayScore;
    int32_t _curScoreState = 0;

    void Init(const DrawResultResponse& drawResponse);
    void PlayAnimator();
    // `_playCount` equal steps from the first step up to `total`.
    void SetRandPlayNormalScore(double total);
    void NormalPlay(double score);
    void ScorePlay();
    void NormalScorePlay(double score);
    void CriticalScoreSet(double score) { _OnScorePlay[2].Invoke(score); }
    void CriticalScorePlay(double score) { _OnScorePlay[3].Invoke(score); }
    void FinishTitlePlay();
    // Hands the title back to its pool.
    void Remove();
};

class CannonTitleControl : public platform::Component {
  public:
    std::string _titlePrefabName;
    platform::Ref<CannonTitleObject> _newCannonTitle;

    void CreateTitlePlay(platform::Transform* root, const DrawResultResponse& drawResponse);
    void UpdateScore(double current, double total);
    void RemoveNewCannonTitle();
    void FinishTitlePlay();
};
