/*
 * Plays the effects of a collect or a miss and fills one object row from an answer. Play starts
 * the spawned effect and then a single PlayRoutine, which waits on one of two flags: End sets the
 * collect flag, the spawned effect's stop listener sets the miss flag. Once its flag is set, the
 * routine reports to the group view, if there is one. Rows pass their values on through events.
 */
#include "hall/TeamInfoItems.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "hall/TeamInfoProxy.h"
#include "platform/core/SceneObject.h"

// ---- the collect effect ----

void TeamInfoGetCollectEffect::Play(bool isGet, Effect* effect, int32_t seatIndex) {
    _OnIntialEvent.Invoke();
    if (effect) {
        effect->sceneObject()->SetActive(true);
        effect->Play();
    }
    // While an earlier play is still marked as running, no second routine starts: the new call
    // only repeats, and the flags the first routine waits on stay untouched.
    if (_isPlayEffect) {
        _RepeatEvent.Invoke();
        ShowSeat(seatIndex);
        return;
    }
    _isGetEffectStop = false;
    _isMissedEffectStop = false;
    if (effect) {
        // The listener may fire after this component is gone, so it holds a Ref and tests it
        // instead of capturing this.
        platform::Ref<TeamInfoGetCollectEffect> self(this);
        effect->OnStop().AddListener([self] {
            if (self) self->_isMissedEffectStop = true;
        });
    } else {
        _isMissedEffectStop = true;  // nothing to wait for
    }
    _isPlayEffect = true;
    if (isGet) {
        _StartEvent.Invoke();
        ShowSeat(seatIndex);
    }
    StartCoroutine(PlayRoutine(isGet));
}

platform::Routine TeamInfoGetCollectEffect::PlayRoutine(bool isGet) {
    if (isGet) {
        co_await platform::WaitUntil{[this] { return _isGetEffectStop; }};
        _StopEvent.Invoke();
    } else {
        co_await platform::WaitUntil{[this] { return _isMissedEffectStop; }};
        _PassEvent.Invoke();
    }
    if (TeamInfoSlotGameGroupUI::IsExist()) TeamInfoSlotGameGroupUI::Instance()->StopPlayGetTeamInfoObject();
}

void TeamInfoGetCollectEffect::End() {
    _isPlayEffect = false;
    _isGetEffectStop = true;
}

void TeamInfoGetCollectEffect::ShowSeat(int32_t seatIndex) {
    // seat positions past the editor list show nothing rather than read past it
    if (seatIndex < 0 || static_cast<size_t>(seatIndex) >= EffectObject.size()) return;
    if (const auto& seat = EffectObject[static_cast<size_t>(seatIndex)]) seat->SetActive(true);
}

// ---- object rows ----

std::string TeamInfoCollectItem::CountText(int64_t count) {
    return count > 99 ? std::string("99+") : std::to_string(count);
}

void TeamInfoCollectItem::objNo(const std::string& value) {
    _objNo = value;
    _objNoEvent.Invoke(value);
    if (!TeamInfoBundlePool::IsExist() || !TeamInfoProxy::IsExist()) return;
    const ReelAttachData* object =
        TeamInfoBundlePool::Instance()->GetReelAttachDataObj(TeamInfoProxy::Instance()->TeamType(), value);
    if (object && object->Sprite) _objNoSpriteEvent.Invoke(object->Sprite);
}

void TeamInfoCollectItem::objCount(int64_t value) {
    _objCount = value;
    _objCountEvent.Invoke(CountText(value));
}

void TeamInfoCollectItem::SetData(const platform::Json& result, const std::string& mySelfObjectNumber) {
    if (!result.is_object()) return;
    objNo(AnswerValue::Read<std::string>(result, "objNo").value_or(""));
    // A missing count becomes -1 and is shown as "-1", so it can be told from a real 0.
    objCount(AnswerValue::Read<int64_t>(result, "objCount").value_or(-1));
    _objMyself.Invoke(_objNo == mySelfObjectNumber);
}
