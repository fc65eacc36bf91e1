// Small components of the choose-your-free-game titles' choice screens and free-game effects, called by
// animation events of effect templates and by scene events:
//
//   DEDIDAZUDoubleCounter   a number counting up or down over time (DoubleCounter's counting)
//   DEDIDAZUObjectMove      moves its object in a straight line from a start to an end over _spendTime,
//                           the progress counted from the object's enabling
//   ChoiceObjectMoveFlag    starts a mover and shows its object (StartMove), hides it (StopMove)
//   MultiLanguageInfo       a picture pair by the device's language, or by a drop-down's entry
//   ChoiceButtonEffectEnd   the end of the chosen button's effect: the choice's fade, or the free game at once
//
// VazoZezoZezovi carries the same components under its own names (VazoZezoZezovi_SmallParts.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/DoubleCounter.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace SlotModule {
class HighScoreEffectPlayer;
}

class DEDIDAZUDoubleCounter : public DoubleCounter {
  public:
    platform::Ref<SlotModule::HighScoreEffectPlayer> HighScoreEffectPlayer;  // scene reference only
    void PlaySound(double destination) { Play(destination); }
};

class DEDIDAZUObjectMove : public platform::Component {
  public:
    bool _immediatelyStart = true;
    platform::Ref<platform::SceneObject> _startPosObj, _endPosObj;
    platform::Vector3 _startPos{}, _endPos{};
    float _spendTime = 1.0f;
    float startTime = 0;
    bool _startMove = false;

    void StartMove() { _startMove = true; }
    void SetStartEnd(platform::SceneObject* startObj, platform::SceneObject* endObj);
    void SetStartEnd(float startPos_x, float startPos_y, float startPos_z, float endPos_x, float endPos_y,
                     float endPos_z);

  protected:
    void OnEnable() override;
    void Update() override;
};

template <class Move>
class ChoiceObjectMoveFlag : public platform::Component {
  public:
    platform::Ref<Move> DEDIDAZUObjectMove;
    platform::Ref<platform::SceneObject> Object;

    void StartMove() {
        if (Object) Object->SetActive(true);
        if (DEDIDAZUObjectMove) DEDIDAZUObjectMove->StartMove();
    }
    void StopMove() {
        if (Object) Object->SetActive(false);
    }

    ChoiceObjectMoveFlag() {
        RegisterMessage("StartMove", [this] { StartMove(); });
        RegisterMessage("StopMove", [this] { StopMove(); });
    }
};

class ObjectMoveFlag : public ChoiceObjectMoveFlag<DEDIDAZUObjectMove> {};

class MultiLanguageInfo : public platform::Component {
  public:
    struct MultiSpriteClass {
        std::string LanguageName;
        std::shared_ptr<platform::Sprite> MultiSprite1, MultiSprite2;
    };
    std::vector<platform::Ref<platform::Image>> Infotext;  // the two pictures
    std::vector<MultiSpriteClass> MultiSprite;
    std::string _LanguageCode;

    const std::string& LanguageCode() const { return _LanguageCode; }
    void LanguageCode(std::string v) { _LanguageCode = std::move(v); }
    // Record i (0 to 3) of a language drop-down; any other i changes nothing.
    void DropSelect(int32_t i);

  protected:
    void Start() override;

  private:
    void Show(const MultiSpriteClass& record);
};

template <class Finish>
class ChoiceButtonEffectEnd : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> Fade;  // carries the Finish that opens the free game
    platform::Ref<Finish> SelectFinish;         // scene reference only
    int32_t _ChooseNumber = 0;
    bool _PlayBasicChangeScene = true;

    ChoiceButtonEffectEnd() {
        RegisterMessage("FuEffectEnd", [this] { FuEffectEnd(); });
    }
    void FuEffectEnd() {
        if (!Fade) return;
        if (!_PlayBasicChangeScene) {
            if (auto* finish = Fade->GetComponent<Finish>()) finish->SelectFreeGame();
            return;
        }
        Fade->SetActive(true);
        if (auto* animator = Fade->GetComponent<platform::Animator>()) animator->setEnabled(true);
    }
};
