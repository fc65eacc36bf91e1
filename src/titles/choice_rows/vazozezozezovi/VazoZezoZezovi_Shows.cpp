/*
 * Plays small steps around a spin, with each component reporting through events or moving a scene
 * object itself. The wait step reads the response and the machine's last reel, then either pauses
 * or passes at once. The random walk filters its names and raises one of them as a trigger. The
 * flight is a coroutine that works out its end point once and then advances a picture in timed
 * steps. The components hold no state in common, so each can be used alone.
 */
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Shows.h"

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "foundation/core/Debug.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SmallParts.h"

namespace SlotModule {

namespace {

// A newly made unique identifier: a count of the ones made so far and entropy of the system.
std::string VazoRandWalkUniqueId() {
    // The count alone keeps two identifiers of one run apart, even if the device repeats its
    // numbers: the first begins with "1-", the second with "2-".
    static uint64_t made = 0;
    std::random_device device;
    return std::to_string(++made) + "-" + std::to_string(device()) + "-" + std::to_string(device());
}

}  // namespace

void VazoZezoZezovi_WaitSec::Awake() {
    if (!_SpinPlayer) _SpinPlayer = sceneObject()->GetComponent<SpinPlayer>();
}

bool VazoZezoZezovi_WaitSec::Waits(const SlotModule_SlotsResponse& response) const {
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    bool enough = false;
    // Counts are compared singly, not summed: with _SymbolRamkNum 3, {1, 3} goes on to the reel
    // test and {2, 2} does not.
    if (entry && entry->scatter_count)
        for (int32_t n : *entry->scatter_count) enough = enough || static_cast<float>(n) >= _SymbolRamkNum;
    if (!enough || !SlotsMachine::IsExist()) return false;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    if (reels.empty() || !reels.back()) return false;
    // Ranks are compared as bit masks, so a symbol that shares one bit with _SymbolRank is enough.
    for (const auto& front : reels.back()->FrontSymbols())
        if ((static_cast<int32_t>(front.Rank) & static_cast<int32_t>(_SymbolRank)) != 0) return true;
    return false;
}

void VazoZezoZezovi_WaitSec::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // A call leads either to _OnPass now or to _OnStop after the pause, so a listener that carries
    // the flow on has to be on both events. A null response passes.
    const bool skipped = _SpinPlayer && _SpinPlayer->Skip();
    if (!skipped && response && Waits(*response)) {
        StartCoroutine(Pause());
        return;
    }
    _OnPass.Invoke();
}

platform::Routine VazoZezoZezovi_WaitSec::Pause() {
    co_await platform::WaitForSeconds{_WaitForSec};
    _OnStop.Invoke();
}

void VazoZezoZezovi_ListenHintFramePlayer::Play(int32_t reelindex) {
    if (!_ListenFrame) return;
    _ListenFrame->SetActive(true);
    // An index without a position leaves the frame shown where it last stood.
    if (reelindex >= 0 && static_cast<size_t>(reelindex) < _EffectPos.size() && _EffectPos[static_cast<size_t>(reelindex)])
        _ListenFrame->transform()->setLocalPosition(_EffectPos[static_cast<size_t>(reelindex)]->localPosition());
}

void VazoZezoZezovi_ListenHintFramePlayer::Stop() {
    if (_ListenFrame) _ListenFrame->SetActive(false);
}

void VazoZezoZezovi_ReelStartSipnTrunSymbol::BackSymbolInit(int32_t ReelIndex) {
    if (!_SlotMachine || !_SlotmachineOutFrame || ReelIndex < 0) return;
    const auto& reels = _SlotMachine->SlotModule_Reels;
    const auto& outs = _SlotmachineOutFrame->Reels;
    const size_t i = static_cast<size_t>(ReelIndex);
    if (i >= reels.size() || i >= outs.size() || !reels[i] || !outs[i]) return;
    outs[i]->BackSymbols(reels[i]->BackSymbols());
}

void VazoZezoZezovi_RandWalkPlayer::Awake() {
    if (!_Animator) _Animator = sceneObject()->GetComponent<platform::Animator>();
}

std::vector<std::string> VazoZezoZezovi_RandWalkPlayer::Candidates(const std::string& current) const {
    // A single name is returned even when it is the current one, so a lone walk can be triggered
    // again.
    if (AnimatorState.size() <= 1) return AnimatorState;
    std::vector<std::string> out;
    for (const auto& name : AnimatorState)
        if (name != current) out.push_back(name);
    return out;
}

void VazoZezoZezovi_RandWalkPlayer::RandTrigger(const std::string& CurrentState) {
    const auto names = Candidates(CurrentState);
    // Without this return, names.size() - 1 below would wrap around on an empty list. A list of
    // several copies of the current name also ends here.
    if (names.empty()) return;
    // a generator seeded afresh at each call, from a new unique identifier
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::hash<std::string>{}(VazoRandWalkUniqueId())));
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    _SetTrigger.Invoke(names[pick(random)]);
}

platform::Routine VazoZezoZezovi_WildMultiShow::Fly(platform::Ref<platform::RectTransform> Object,
                                                  platform::Ref<platform::RectTransform> Target) {
    if (!Object || !Target) co_return;
    platform::RectTransform* space = platform::RectTransform::Of(sceneObject());
    if (!space && Object->parent()) space = platform::RectTransform::Of(Object->parent()->sceneObject());
    if (!space) co_return;
    // the target's place, through the main camera, in this rectangle
    const platform::Camera* camera = platform::Camera::main();
    const platform::Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(camera, Target->position());
    platform::Vector2 point{};
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, screen, camera, point)) co_return;
    platform::Ref<VazoZezoZezovi_WildMultiShow> self = this;
    const double started = platform::Time::time();
    while (true) {
        // Tested again after each wait, since the component or the picture may be gone when the
        // coroutine resumes.
        if (!self || !Object) co_return;
        const platform::Vector2 at = Object->anchoredPosition();
        const float dx = point.x - at.x, dy = point.y - at.y;
        // Arrival is tested before the time limit, so a flight that has reached its point by then
        // ends without the error. The point is not read again, so later moves of Target are not
        // followed.
        if (std::sqrt(dx * dx + dy * dy) <= 0.01f) co_return;
        if (platform::Time::time() - started >= kFlyWaitLimit) {
            Debug::LogError("VazoZezoZezovi_WildMultiShow: the flight did not arrive; it stops where it is");
            co_return;
        }
        const platform::Vector3 from = Object->localPosition();
        const platform::Vector3 to{point.x, point.y, 0};
        const float ex = to.x - from.x, ey = to.y - from.y, ez = to.z - from.z;
        const float d = std::sqrt(ex * ex + ey * ey + ez * ez);
        // The fraction of the remaining way to cover now: with 500 units left and Speed 50 it is
        // 0.1, a move of (30, 40) toward (300, 400). Within Speed of the point it is 1, which
        // lands exactly on it instead of overshooting.
        const float k = d <= Speed || d <= 0 ? 1.0f : Speed / d;
        Object->setLocalPosition({from.x + ex * k, from.y + ey * k, from.z + ez * k});
        co_await platform::WaitForSeconds{kFlyStepSeconds};
    }
}

}  // namespace SlotModule
