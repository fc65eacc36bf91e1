/*
 * Shows wins on the board and lets the score fly. The frames and the fire spots work from plain
 * indexes, and the combo count held by the controller picks the band that decides how often and
 * how fast a spot burns. The pay-line relay passes cell lists on to its listeners, while the
 * corner table turns a cell into four points of a finer grid.
 */
#include "titles/elimination/RevizUre/RevizUreDisplay.h"

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace {

constexpr int32_t kRevizUreDisplayColumns = 5;
constexpr int32_t kRevizUreDisplayCells = 25;
constexpr int32_t kRevizUreDisplayCorners = kRevizUreDisplayColumns + 1;

}  // namespace

// ---- frames and fire ----

void RevizUreUIController::Awake() {
    // Inactive images are included, as CloseAllLine() switches frames off. The order found here is
    // the cell index used by PayLine(), and with no image below it the list set in the scene
    // stays.
    auto images = GetComponentsInChildren<platform::Image>(true);
    if (images.empty()) return;
    _Line.clear();
    for (auto* image : images) _Line.emplace_back(image);
}

void RevizUreUIController::Play(int32_t index) {
    PlayWithDraw(index, platform::Random::Range(0, _Max));
}

void RevizUreUIController::PlayWithDraw(int32_t index, int32_t draw) {
    int32_t interval = 0;
    float speed = 0;
    for (auto& band : _UIInfos) {
        // min is inclusive and max exclusive, so bands 0-5 and 5-10 do not both match a combo of
        // 5.
        if (_Combo >= band.min && (_Combo < band.max || band.max == -1)) {
            interval = band._interval;
            speed = band._speed;
            band._invoke.Invoke();
        }
    }
    // With _interval 30 and _Max 100 the draws 0 to 29 fire, 30 in 100. When no band matched,
    // interval is still 0 and no draw from Play() fires.
    if (draw >= interval || index < 0) return;
    if (static_cast<size_t>(index) < _OnFire.size()) _OnFire[index].Invoke();
    if (static_cast<size_t>(index) < _OnFireAni.size() && _OnFireAni[index])
        _OnFireAni[index]->SetFloat("Boost", speed);
}

void RevizUreUIController::PayLine(const std::vector<int32_t>& cells) {
    for (int32_t c : cells)
        if (c >= 0 && static_cast<size_t>(c) < _Line.size() && _Line[c]) _Line[c]->sceneObject()->SetActive(true);
}

void RevizUreUIController::CloseAllLine() {
    for (const auto& frame : _Line)
        if (frame) frame->sceneObject()->SetActive(false);
}

// ---- the corner points ----

void RevizUrePayLineParameter::SetSymbolPoint() {
    _SymbolToPoint.clear();
    for (int32_t i = 0; i < kRevizUreDisplayCells; ++i) {
        // Each full row of cells adds one extra corner. Cell 7 lies in row 1, so t is 8 and its
        // corners, going round, are 8, 9, 15 and 14.
        const int32_t t = i + i / kRevizUreDisplayColumns;
        _SymbolToPoint.push_back({i, {t, t + 1, t + kRevizUreDisplayCorners + 1, t + kRevizUreDisplayCorners}, {}, {}});
    }
}

// ---- the pay-line relay ----

void RevizUrePayLinePlayer::StopPayLine() {
    if (_LineRenderer) _LineRenderer->sceneObject()->SetActive(false);
}

void RevizUrePayLinePlayer::Test1() {
    PayLine({1, 2, 6, 8, 11, 12, 13, 18, 19, 23, 24});
}
void RevizUrePayLinePlayer::Test2() {
    PayLine({2, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18, 22});
}
void RevizUrePayLinePlayer::Test3() {
    PayLine({0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 19, 20, 24});
}
void RevizUrePayLinePlayer::Test4() {
    PayLine({0, 2, 5, 6, 7, 8, 11, 13, 15, 16, 17, 20});
}
void RevizUrePayLinePlayer::Test5() {
    // All cells but 7, 11, 12, 13 and 17: a ring round a plus-shaped hole.
    PayLine({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24});
}

// ---- the flying score ----

void RevizUreScorePlayer::Play(double amount) {
    if (!_isPlay || !EffectPool::IsExist()) return;
    EffectPool* pool = EffectPool::Instance();
    Effect* effect = pool->GetEffect(_EffectName, _Transform.get(), _Transform.get());
    // The cast also covers a null effect and one that cannot show an amount.
    if (auto* dynamic = dynamic_cast<DynamicEffect*>(effect)) dynamic->Play(amount);
}

void RevizUreScorePlayer::StopEffect() {
    // Play() does nothing from here on until IsPlay(true) is called.
    _isPlay = false;
    if (!_Transform || _Transform->sceneObject()->GetComponentsInChildren<AnimationEffect>(false).empty()) return;
    _Transform->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    _Transform->sceneObject()->BroadcastMessage("Despawn", {}, false);
}
