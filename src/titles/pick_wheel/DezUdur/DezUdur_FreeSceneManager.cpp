/*
 * Moves the free game from house to house as the server's "multi_index" rises, and restores the
 * right house after a reconnect. _round, counted from 1, is the shared state:
 * ServerLastRollToDezUdurFG sets it and shows it at once through Initial, while Play compares it
 * with the new answer and starts either SameHouse or NewHouse. Those coroutines advance on flags
 * that report finished animations, each wait being bounded, and end with OnStop. ClosePanel later
 * resets the strip and raises OnEffectStop.
 */
#include "titles/pick_wheel/DezUdur/DezUdur_FreeSceneManager.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "titles/TitleAmounts.h"
#include "titles/pick_wheel/DezUdur/DezUdur_MiniFG.h"

namespace {

template <class T>
T* DezUdurFreeAt(const std::vector<platform::Ref<T>>& list, int32_t i) {
    // Callers may pass an index that does not exist: house 1 gives -1 for sisters and borders,
    // which comes back as null and is then skipped.
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

void DezUdurFreeTrigger(platform::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void DezUdur_FreeSceneManager::Start() {
    if (!_reelSymbolsAni || !symbols.empty()) return;
    // An Image on the strip object itself is left out, because Play pairs symbols[k] with the
    // window's symbol k.
    for (auto* image : _reelSymbolsAni->sceneObject()->GetComponentsInChildren<platform::Image>(true))
        if (image->sceneObject() != _reelSymbolsAni->sceneObject()) symbols.push_back(image);
}

int32_t DezUdur_FreeSceneManager::HouseCount() const {
    // At least 1 even with no house animators, so that ClampHouse has a valid range.
    return std::max<int32_t>(1, static_cast<int32_t>(_houseAni.size()));
}

int32_t DezUdur_FreeSceneManager::ClampHouse(int64_t house) const {
    // Takes 64 bits so that a large index is compared before it is narrowed. With 4 houses, house
    // 6 is logged and becomes 4, while house -2 becomes 1 without a log.
    if (house > HouseCount()) {
        Debug::LogError("DezUdur free game: house " + std::to_string(house) + " is past the last house " +
                        std::to_string(HouseCount()));
        return HouseCount();
    }
    return TitleCount(std::max<int64_t>(1, house));
}

void DezUdur_FreeSceneManager::ServerLastRollToDezUdurFG(const platform::Json& lastrRollData) {
    auto reel = lastrRollData.is_object() ? lastrRollData.find("reel") : lastrRollData.end();
    if (!lastrRollData.is_object() || reel == lastrRollData.end() || reel->is_null()) {
        Debug::LogError("<color = red>[DezUdur]</color> LastRollData reel = null");
        return;
    }
    auto script = reel->is_object() ? reel->find("script") : reel->end();
    // A reel without a script array changes nothing and is not logged, unlike a missing reel.
    if (!reel->is_object() || script == reel->end() || !script->is_array()) return;
    for (const auto& entry : *script) {
        if (!entry.is_object() || !entry.contains("sp")) continue;
        auto index = DezUdurNumber(entry["sp"], "multi_index", "DezUdur free game");
        // The index counts from 0 and houses from 1, so index 2 restores house 3; an unreadable
        // index means house 1. Each entry with "sp" overwrites the one before, so the last one
        // stands.
        _round = index ? ClampHouse(*index + 1) : 1;
        Initial();
    }
}

void DezUdur_FreeSceneManager::Initial() {
    // Must come before the animators are set: with the Dll backend the game starts in house 1,
    // whatever the last roll said.
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()->GetBackendType() == BackendType::Dll) _round = 1;
    if (_sceneAnimator) _sceneAnimator->SetInteger("House", _round);
    if (_multiplierAnimator) _multiplierAnimator->SetInteger("Next", _round);
    if (_round >= 2) CloseBorder();
}

void DezUdur_FreeSceneManager::PlayHouseClip(int32_t house) {
    if (house >= 1 && static_cast<size_t>(house) <= _AudioClip.size()) _Audio.Invoke(_AudioClip[house - 1]);
}

void DezUdur_FreeSceneManager::Play(Response response) {
    if (!response) return;
    auto index = DezUdurNumber(response->sp, "multi_index", "DezUdur free game");
    // Without an index no animation starts and OnStop is not raised.
    if (!index) return;
    const int32_t next = ClampHouse(*index + 1);
    const int32_t old = _round;
    _issWolfBlowFin = false;
    // Clamping can lead here too: in house 4 of 4, index 4 asks for house 5, gets 4 and plays the
    // failed blow.
    if (next == old) {
        _isNoBlowFin = false;
        PlayHouseClip(old);
        DezUdurFreeTrigger(_wolfAni.get(), "Select");
        DezUdurFreeTrigger(_wolfAni.get(), "Fail");
        DezUdurFreeTrigger(DezUdurFreeAt(_houseAni, old - 1), "Blow");
        StartCoroutine(SameHouse(std::move(response)));
        return;
    }
    // Lowered before the triggers below, so that reports from an earlier move cannot end
    // NewHouse's waits early.
    _isBuildBlowFin = _isScaryFin = _isMoveFin = false;
    OnEffectStart.Invoke(response);
    // the mirror strip takes the pictures of the window's symbols, reel by reel
    if (SlotsMachine::IsExist()) {
        auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
        // Stops at the shorter list, and a missing picture or symbol leaves that place as it was.
        // The copy has to precede "Move", or the strip would set off with old pictures.
        for (size_t k = 0; k < symbols.size() && k < window.size(); ++k)
            if (symbols[k] && window[k] && window[k]->RankImage())
                symbols[k]->setSprite(window[k]->RankImage()->sprite());
    }
    PlayHouseClip(old);
    DezUdurFreeTrigger(_reelSymbolsAni.get(), "Move");
    DezUdurFreeTrigger(_wolfAni.get(), "Select");
    DezUdurFreeTrigger(DezUdurFreeAt(_houseAni, old - 1), "Blow");
    // Changed only after the old house has had its clip and "Blow"; from here on the single steps
    // that read _round address the new house.
    _round = next;
    StartCoroutine(NewHouse(std::move(response), next));
}

platform::Routine DezUdur_FreeSceneManager::SameHouse(Response response) {
    co_await SlotBoundedWait([this] { return _isBuildBlowFin; }, _MaxWaitSeconds);
    co_await SlotBoundedWait([this] { return _isNoBlowFin; }, _MaxWaitSeconds);
    OnStop.Invoke(response);
}

platform::Routine DezUdur_FreeSceneManager::NewHouse(Response response, int32_t house) {
    co_await SlotBoundedWait([this] { return _isBuildBlowFin; }, _MaxWaitSeconds);
    DezUdurFreeTrigger(_wolfAni.get(), "Run");
    co_await SlotBoundedWait([this] { return _issWolfBlowFin; }, _MaxWaitSeconds);
    if (house >= 2) {
        // The first house has no sister entry, so house 2 uses index 0 and house 3 index 1.
        DezUdurFreeTrigger(DezUdurFreeAt(_hideSisterAni, house - 2), "Move");
        DezUdurFreeTrigger(DezUdurFreeAt(_waveSisterAni, house - 2), "Wave");
    }
    co_await SlotBoundedWait([this] { return _isScaryFin; }, _MaxWaitSeconds);
    // The same two integers that Initial sets directly; here they wait for the scare to end, and
    // the scene change then leads to the last wait.
    if (_multiplierAnimator) _multiplierAnimator->SetInteger("Next", house);
    if (_sceneAnimator) _sceneAnimator->SetInteger("House", house);
    co_await SlotBoundedWait([this] { return _isMoveFin; }, _MaxWaitSeconds);
    OnStop.Invoke(response);
}

void DezUdur_FreeSceneManager::ClosePanel() {
    auto response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_FreeGameResponse() : nullptr;
    // A second call during the delay is ignored, so OnEffectStop is raised once per closing.
    if (!response || response->FeatureGameResult.empty() || closing_.isRunning()) return;
    closing_ = StartCoroutine(Closing(std::move(response)));
}

platform::Routine DezUdur_FreeSceneManager::Closing(Response response) {
    co_await platform::WaitForSeconds{_borderCloseDelayTime};
    DezUdurFreeTrigger(_reelSymbolsAni.get(), "Reset");
    // _round is read after the delay, so the border belongs to the house current at that moment.
    if (_round >= 2) CloseBorder();
    OnEffectStop.Invoke(response);
}

// This step and the next two replay single cues for the current house; in house 3 they use house
// index 2 and sister index 1.
void DezUdur_FreeSceneManager::HouseAniBlow() {
    DezUdurFreeTrigger(DezUdurFreeAt(_houseAni, _round - 1), "Blow");
}
void DezUdur_FreeSceneManager::HideSisterMove() {
    DezUdurFreeTrigger(DezUdurFreeAt(_hideSisterAni, _round - 2), "Move");
}
void DezUdur_FreeSceneManager::WaveSisterWave() {
    DezUdurFreeTrigger(DezUdurFreeAt(_waveSisterAni, _round - 2), "Wave");
}
void DezUdur_FreeSceneManager::CloseBorder() {
    // Borders start at house 2 like the sisters, so house 2 hides entry 0; a house without a
    // border changes nothing.
    if (platform::SceneObject* border = DezUdurFreeAt(_border, _round - 2)) border->SetActive(false);
}
