/*
 * Moves an object along a straight line and swaps a pair of pictures by language. Enabling the
 * mover samples its end points and start time, and each update then interpolates from them.
 * Language start-up and the drop-down both end in Show, which skips any missing picture slot.
 */
#include "titles/choice_rows/dedidazu/ChoiceSmallParts.h"

#include <algorithm>

#include "foundation/state/SystemProxy.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

// ---- DEDIDAZUObjectMove ----

void DEDIDAZUObjectMove::OnEnable() {
    // A set marker object replaces the stored coordinates on each enabling.
    if (_startPosObj) _startPos = _startPosObj->transform()->position();
    if (_endPosObj) _endPos = _endPosObj->transform()->position();
    startTime = static_cast<float>(platform::Time::time());
    transform()->setPosition(_startPos);
    _startMove = _immediatelyStart;
}

void DEDIDAZUObjectMove::Update() {
    if (!_startMove) return;
    const float elapsed = static_cast<float>(platform::Time::time()) - startTime;
    // With _spendTime 2 and 0.5 s elapsed, p is 0.25. A zero or negative duration skips the
    // division and jumps to the end.
    const float p = _spendTime > 0 ? std::clamp(elapsed / _spendTime, 0.0f, 1.0f) : 1.0f;
    transform()->setPosition(_startPos + (_endPos - _startPos) * p);
}

void DEDIDAZUObjectMove::SetStartEnd(platform::SceneObject* startObj, platform::SceneObject* endObj) {
    if (startObj) _startPos = startObj->transform()->position();
    if (endObj) _endPos = endObj->transform()->position();
}

void DEDIDAZUObjectMove::SetStartEnd(float startPos_x, float startPos_y, float startPos_z, float endPos_x,
                                     float endPos_y, float endPos_z) {
    _startPos = {startPos_x, startPos_y, startPos_z};
    _endPos = {endPos_x, endPos_y, endPos_z};
}

// ---- MultiLanguageInfo ----

void MultiLanguageInfo::Show(const MultiSpriteClass& record) {
    if (Infotext.size() > 0 && Infotext[0]) Infotext[0]->setSprite(record.MultiSprite1);
    if (Infotext.size() > 1 && Infotext[1]) Infotext[1]->setSprite(record.MultiSprite2);
}

void MultiLanguageInfo::Start() {
    if (SystemProxy::IsExist()) _LanguageCode = SystemProxy::Instance()->LanguageCode();
    // No match leaves the pictures alone; among duplicate names the last record wins.
    for (const auto& record : MultiSprite)
        if (record.LanguageName == _LanguageCode) Show(record);
}

void MultiLanguageInfo::DropSelect(int32_t i) {
    if (i < 0 || i > 3 || static_cast<size_t>(i) >= MultiSprite.size()) return;
    Show(MultiSprite[static_cast<size_t>(i)]);
}
