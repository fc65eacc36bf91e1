/*
 * Decides which reels of a result are full, shows their overlays and runs the effects on them. Two
 * states live on each overlay and outlast a single Play: whether it is active, and whether its
 * full-win effect is still due. Play sets both, PlayFullWinAnimation and FairyHitPosX read both,
 * and ClearReelFullData resets only the second. FairyHitPosX therefore has to run while that flag
 * is still set, or the frames are typed as if no reel were full.
 */
#include "slot/flow/features/ReelFullPlayer.h"

#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/effects/PlayEffectObject.h"
#include "slot/present/pay/LinePayResultsPlayer.h"

namespace SlotModule {

// ---- ReelFull ----

void ReelFull::Awake() {
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
}

// Reads the object's own active flag, so an overlay stays shown from one result to the next until
// End hides it.
bool ReelFull::Shown() const {
    return sceneObject()->activeSelf();
}

void ReelFull::Show() {
    sceneObject()->SetActive(true);
}

void ReelFull::StartSpin() {
    if (_Animator) _Animator->SetTrigger("StartSpin");
}

void ReelFull::End() {
    sceneObject()->SetActive(false);
    transform()->setLocalPosition({0, 0, 0});
}

// ---- ReelFullPlayer ----

void ReelFullPlayer::Start() {
    // A player set beforehand is kept; otherwise the first one found in root order is taken. With
    // none, FairyHitPosX has no frames to start.
    if (!_LinePay)
        for (auto* root : sceneObject()->scene()->GetRootGameObjects())
            if (auto found = root->GetComponentsInChildren<LinePayResultsPlayer>(true); !found.empty()) {
                _LinePay = found.front();
                break;
            }
}

void ReelFullPlayer::Play(Response response) {
    if (!response) return;
    _OnStart.Invoke();
    const size_t n = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelSymbolCount() : 0;
    const auto& scheme = response->Scheme;
    bool any = false;
    for (size_t i = 0; i < _ReelFulls.size(); ++i) {
        ReelFull* overlay = _ReelFulls[i].get();
        if (!overlay) continue;
        // Cells are reel-major: with n = 3, reel 1 owns cells 3 to 5 and needs at least 6 entries.
        // A shorter scheme, or no machine (n = 0), leaves the reel not full.
        bool full = n > 0 && (i + 1) * n <= scheme.size();
        for (size_t k = 0; full && k < n; ++k)
            full = (static_cast<int32_t>(scheme[i * n + k]) & static_cast<int32_t>(_Scheme)) > 0;
        if (full) {
            overlay->Show();
            overlay->IsShowFullWin(true);
        }
        // Overlays left shown by an earlier result count too, so Play can take the hit path when
        // no reel is full this time.
        any = any || overlay->Shown();
    }
    if (!any) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(HitRoutine(std::move(response)));
}

platform::Routine ReelFullPlayer::HitRoutine(Response response) {
    counter_.Reset();
    for (size_t i = 0; i < _ReelFulls.size(); ++i) {
        if (!_ReelFulls[i] || !_ReelFulls[i]->Shown()) continue;
        const platform::Transform* at = i < _ReelPos.size() ? _ReelPos[i].get() : nullptr;
        if (Effect* e = SchemeSteps::SpawnAt(FullSymbolHitEffectName, at, _EffectRoot.get())) {
            // Counted before it starts, so the wait below already knows of the effect when it
            // ends.
            counter_.Count(*e, this);
            SchemeSteps::PlayEffect(e, 0, 0);
        }
    }
    _OnAudio.Invoke();
    co_await counter_.Wait("ReelFullPlayer");
    _OnStop.Invoke(response);
}

void ReelFullPlayer::SpinReelFull() {
    for (const auto& overlay : _ReelFulls)
        if (overlay && overlay->Shown()) overlay->StartSpin();
}

void ReelFullPlayer::PlayFullWinAnimation(Response) {
    for (const auto& overlay : _ReelFulls) {
        if (!overlay || !overlay->Shown() || !overlay->IsShowFullWin()) continue;
        Effect* e = SchemeSteps::SpawnAt(FullSymbolWinEffectName, overlay->transform(), _EffectRoot.get());
        if (!e) continue;
        // The listener runs after this loop, so it holds its own reference and checks it in case
        // the overlay is gone. Until then the flag stays set.
        platform::Ref<ReelFull> owner = overlay;
        e->OnStop().AddListener(this, [owner] {
            if (owner) owner->IsShowFullWin(false);
        });
        SchemeSteps::PlayEffect(e, 0, 0);
    }
}

void ReelFullPlayer::ClearReelFullData() {
    // Overlays stay visible; only the pending full-win effect is dropped.
    for (const auto& overlay : _ReelFulls)
        if (overlay) overlay->IsShowFullWin(false);
}

void ReelFullPlayer::FairyHitPosX() {
    for (const auto& pos : _ReelPos)
        if (pos) pos->SetSiblingIndex(0);
    std::vector<SymbolHitScript*> frames;
    if (_LinePay) {
        frames = _LinePay->GetComponentsInChildren<SymbolHitScript>(false);
        if (_LinePay->_EffectRoot)
            for (auto* f : _LinePay->_EffectRoot->sceneObject()->GetComponentsInChildren<SymbolHitScript>(false))
                frames.push_back(f);
    }
    // each frame is typed by all overlays together and started once
    for (auto* frame : frames) {
        bool onFull = false;
        for (size_t i = 0; i < _ReelFulls.size() && i < _ReelPos.size(); ++i) {
            const ReelFull* overlay = _ReelFulls[i].get();
            const platform::Transform* pos = _ReelPos[i].get();
            if (!overlay || !pos || !overlay->Shown() || !overlay->IsShowFullWin()) continue;
            // The match is exact, so frames and reel positions must share the same local x values.
            if (pos->localPosition().x != frame->transform()->localPosition().x) continue;
            onFull = true;
            _ReelPos[i]->SetSiblingIndex(55);
        }
        frame->HitType(onFull);
        frame->StartPlay();
    }
}

}  // namespace SlotModule
