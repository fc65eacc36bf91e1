/*
 * Drives the wild features from the response's scheme flags, with coroutines paced by waits and
 * events. The first player walks the flagged cells in order, spawning an effect and enabling a
 * picture for each; the second speeds up the reels and stops the listed ones in turn; the third
 * moves an effect and a picture to the middle flagged reel. They share the feature state, which
 * gates the first and third and holds the cell pictures, and the machine's reels, found by
 * _OrderIndex or by the symbol they hold. Lists filled during a spin stay filled until
 * ClearListEffects or ClearData runs.
 */
#include "titles/hold_spin/DadirOruved/DadirOruved_WildPlayers.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"

namespace {

constexpr int32_t kDadirOruvedWildRows = 3;  // the drop's column rule counts three rows per reel

DadirOruved_SpecialPlayerData* DadirOruvedWildData() {
    return DadirOruved_SpecialPlayerData::IsExist() ? DadirOruved_SpecialPlayerData::Instance() : nullptr;
}

// Matches the reel's own _OrderIndex, not its position in SlotModule_Reels; null when no reel has
// that order.
SlotModule_Reel* DadirOruvedReelOfOrder(int32_t order) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
        if (reel && reel->_OrderIndex == order) return reel.get();
    return nullptr;
}

// The reel whose views hold window symbol `symbol`.
SlotModule_Reel* DadirOruvedReelHolding(const SlotModule_Symbol* symbol) {
    // Finds the reel by symbol identity, which gives the drop the real _OrderIndex to report
    // instead of one computed from the cell number.
    if (!symbol || !SlotsMachine::IsExist()) return nullptr;
    for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels) {
        if (!reel) continue;
        const auto window = reel->GetWindowSymbols();
        if (std::find(window.begin(), window.end(), symbol) != window.end()) return reel.get();
    }
    return nullptr;
}

}  // namespace

// ---- DadirOruved_GiveWildSymbolPlayer ----

void DadirOruved_GiveWildSymbolPlayer::Play(Response response) {
    auto* data = DadirOruvedWildData();
    // The feature state must already ask for the wild symbols; otherwise the response is handed on
    // through _OnPass within this call.
    if (!response || !data || !data->ShouldPlayWildSymbol()) {
        _OnPass.Invoke(response);
        return;
    }
    // A second call during a drop is ignored without an event.
    if (_routine.isRunning()) return;
    _routine = StartCoroutine(DropRoutine(std::move(response)));
}

platform::Routine DadirOruved_GiveWildSymbolPlayer::DropRoutine(Response response) {
    _OnStart.Invoke(response);
    auto* data = DadirOruvedWildData();
    // Held as a local of the coroutine, because the lambda below refers to it across the waits.
    const std::vector<int32_t> scheme = DadirOruved_SpecialPlayerData::EntryScheme(*response);
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    const int32_t mask = data ? static_cast<int32_t>(data->SchemeType_WildSymbol) : 0;
    auto wild = [&scheme, mask](int32_t cell) {
        // The range test also covers neighbours: asking for i + 2 or i - 2 outside the scheme
        // answers false instead of reading past it.
        return cell >= 0 && static_cast<size_t>(cell) < scheme.size() && (scheme[static_cast<size_t>(cell)] & mask) > 0;
    };
    for (int32_t i = 0; i < static_cast<int32_t>(scheme.size()); ++i) {
        if (!wild(i)) continue;
        // Fetched again for each cell, since the feature state may have gone away during the
        // waits.
        data = DadirOruvedWildData();
        platform::Transform* anchor = data && static_cast<size_t>(i) < data->ListSymbolRectTransform.size()
                                          ? data->ListSymbolRectTransform[static_cast<size_t>(i)].get()
                                          : nullptr;
        Effect* effect = nullptr;
        if (!_EffectRoot)
            Debug::LogError("EffectRoot is empty");
        else
            effect = SlotModule::SchemeSteps::SpawnAt(_EffectNames, anchor, _EffectRoot.get());
        // Raised for each wild cell, even when no effect could be spawned.
        _OnEffectStartBefore.Invoke(response);
        if (effect) {
            // Kept so that ClearListEffects can despawn it later; the drop itself removes nothing.
            listeffects.emplace_back(effect);
            SlotModule::SchemeSteps::PlayEffect(effect, 0, i);
        }
        co_await platform::WaitForSeconds{_WaitForSecOpenBackGround};
        SlotModule_Symbol* symbol = static_cast<size_t>(i) < window.size() ? window[static_cast<size_t>(i)] : nullptr;
        // Cells run down one reel after another, three to a reel. With 3, 4 and 5 wild, cell 3 (3
        // % 3 = 0) sees both cells below it and announces the reel; a lone wild at cell 7 (7 % 3 =
        // 1) passes neither this test nor the next.
        if (i % kDadirOruvedWildRows == 0 && wild(i + 1) && wild(i + 2)) {
            if (SlotModule_Reel* reel = DadirOruvedReelHolding(symbol)) _OnEffectStartAfter.Invoke(reel->_OrderIndex);
        }
        // The bottom cell closes the column: at cell 5, 5 % 3 = 2 and cells 4 and 3 are wild, so
        // the reel is stopped once its last wild has dropped.
        if (i % kDadirOruvedWildRows == 2 && wild(i - 1) && wild(i - 2)) {
            if (SlotModule_Reel* reel = DadirOruvedReelHolding(symbol)) {
                if (reel->_Animator) reel->_Animator->SetTrigger("StopSpin");
                _OnEffectStartAfterStopReel.Invoke(reel->_OrderIndex);
            }
        }
        data = DadirOruvedWildData();
        // The picture appears after the opening wait, so the effect has already begun by then.
        if (data && static_cast<size_t>(i) < data->ListSymbolImage.size() && data->ListSymbolImage[static_cast<size_t>(i)])
            data->ListSymbolImage[static_cast<size_t>(i)]->setEnabled(true);
        // A wild cell takes both waits, 0.2 + 0.2 = 0.4 s with the default values, so four wild
        // cells take about 1.6 s.
        co_await platform::WaitForSeconds{_EffectDuration};
    }
    // Released before _OnStop, so a listener may start the next drop from inside the event.
    _routine = {};
    _OnStop.Invoke(response);
}

void DadirOruved_GiveWildSymbolPlayer::CloseImage(int32_t ReelIndex) {
    auto* data = DadirOruvedWildData();
    // Closes pictures only after a spin that had wild symbols according to the feature state.
    if (!data || !data->HavePlayWildSymbol() || !SlotsMachine::IsExist()) return;
    const int32_t count = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
    // the reel's cells, from its first one; a reel whose cells do not fit has none to close
    const std::optional<int32_t> first = AnswerValue::Product(ReelIndex, count);
    if (!first) return;
    for (int32_t k = 0; k < count; ++k) {
        // Reel 2 with three symbols closes cells 6, 7 and 8. A negative reel index gives negative
        // cells, such as -3, -2 and -1 for reel -1, and the range test below skips them.
        const std::optional<int32_t> at = AnswerValue::Sum(*first, k);
        if (!at) return;
        if (*at >= 0 && static_cast<size_t>(*at) < data->ListSymbolImage.size() &&
            data->ListSymbolImage[static_cast<size_t>(*at)])
            data->ListSymbolImage[static_cast<size_t>(*at)]->setEnabled(false);
    }
}

// Besides despawning the dropped effects this turns off every cell picture in the list, whichever
// cells were wild, so the next spin starts with none shown.
void DadirOruved_GiveWildSymbolPlayer::ClearListEffects() {
    for (const auto& e : listeffects)
        if (e) e->Despawn();
    listeffects.clear();
    if (auto* data = DadirOruvedWildData())
        for (const auto& image : data->ListSymbolImage)
            if (image) image->setEnabled(false);
}

// ---- DadirOruved_ReelListenWildPlayer ----

void DadirOruved_ReelListenWildPlayer::Awake() {
    // A SpinPlayer assigned in the scene takes precedence over the one on the same object.
    if (!_SpinPlayer) _SpinPlayer = sceneObject()->GetComponent<SpinPlayer>();
}

bool DadirOruved_ReelListenWildPlayer::hasWildReel(const SlotModule::SlotModule_SlotsResponse& response) {
    const auto scheme = DadirOruved_SpecialPlayerData::EntryScheme(response);
    if (!SlotsMachine::IsExist()) return false;
    const int32_t rows = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowRowCount());
    const int32_t columns = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowColumnCount());
    const auto wild = DadirOruved_SpecialPlayerData::FlaggedReels(scheme, SchemeType, columns, rows);
    // Appends without clearing, so ClearData has to run between responses or older columns stay in
    // the list. The list is filled even when the answer is false.
    for (int32_t c = 0; c < columns; ++c)
        if (std::find(wild.begin(), wild.end(), c) == wild.end()) ListenList.push_back(c);
    // The lower bound of 1 also keeps a negative _wildReelCount from turning into a huge size_t.
    return DadirOruved_SpecialPlayerData::ReelsAdjacent(scheme, SchemeType, columns, rows,
                                                        static_cast<size_t>(std::max(1, _wildReelCount)));
}

void DadirOruved_ReelListenWildPlayer::Play(Response response) {
    // Without a response, or while a listen is running, nothing happens and no event is raised.
    if (!response || _routine.isRunning()) return;
    _routine = StartCoroutine(ListenRoutine(std::move(response)));
}

platform::Routine DadirOruved_ReelListenWildPlayer::ListenRoutine(Response response) {
    if (hasWildReel(*response) && SlotsMachine::IsExist()) {
        SlotsMachine* machine = SlotsMachine::Instance();
        const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 1.0f;
        // Only reels still at the initial speed are multiplied, so a reel already boosted is not
        // boosted twice: from 1.0 to 2.0 with the defaults, and a reel found at 2.0 is left alone.
        for (const auto& reel : machine->SlotModule_Reels)
            if (reel && SpinPlayer::ReelBoost(reel.get()) == initial) SpinPlayer::SetReelBoost(reel.get(), initial * _reelMulti);
        for (const auto& info : machine->_SlotsMachineOutFrameInfo)
            if (info.SlotsMachineOutFrame) info.SlotsMachineOutFrame->AllReelListenUp(_reelMulti);
        co_await StopSequence(response);
    }
    // Reached with or without the suspense, so _OnStop ends each listen that was started.
    _routine = {};
    _OnStop.Invoke(response);
}

platform::Routine DadirOruved_ReelListenWildPlayer::StopSequence(Response response) {
    _BeforeListenReelStop.Invoke(response);
    // Walks a copy, because ClearData or another hasWildReel may change ListenList during the
    // waits.
    for (int32_t order : std::vector<int32_t>(ListenList)) {
        platform::Ref<SlotModule_Reel> reel = DadirOruvedReelOfOrder(order);
        if (!reel) continue;
        if (reel->IsSpin()) {
            bool held = false;
            // Waits for the reel to reach its kept state, to stop spinning or to disappear. When
            // the limit runs out the sequence goes on to the suspense time anyway.
            co_await SlotBoundedWait([reel] { return !reel || reel->IsKeep() || !reel->IsSpin(); },
                                     kDadirOruvedWaitLimit, &held);
        }
        _BeforeWildListenReelStop.Invoke(response);
        // Counted in real time, so a changed time scale does not stretch or shorten the suspense.
        co_await platform::WaitForSecondsRealtime{_ListenDuration};
        // Checked after the wait, since the reel may be gone or already stopping by now. Only a
        // reel in the keep-spin state is told to stop, but the event after it is raised either
        // way.
        if (reel && reel->_Animator && reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin")) {
            _OnReelStop.Invoke(reel->_OrderIndex);
            reel->StopSpin();
        }
        _AfterWildListenReelStop.Invoke(response);
    }
    bool stopped = false;
    // All reels are awaited here, the wild ones included; a machine that no longer exists counts
    // as stopped.
    co_await SlotBoundedWait(
        [] {
            if (!SlotsMachine::IsExist()) return true;
            const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
            return std::none_of(reels.begin(), reels.end(), [](const auto& r) { return r && r->IsSpin(); });
        },
        kDadirOruvedWaitLimit, &stopped);
    if (!stopped) Debug::LogError("DadirOruved_ReelListenWildPlayer: the reels did not stop in time");
    // Remembers the animators that were told to end, as references, so one destroyed meanwhile
    // counts as ended. An animator added later is not waited for.
    std::vector<platform::Ref<platform::Animator>> effects;
    if (_EffectRoot)
        for (auto* a : _EffectRoot->sceneObject()->GetComponentsInChildren<platform::Animator>(false)) {
            a->SetTrigger("End");
            effects.emplace_back(a);
        }
    bool ended = false;
    co_await SlotBoundedWait(
        [&effects] {
            return std::none_of(effects.begin(), effects.end(), [](const auto& a) { return a && a->isActiveAndEnabled(); });
        },
        kDadirOruvedWaitLimit, &ended);
    if (!ended) Debug::LogError("DadirOruved_ReelListenWildPlayer: the suspense effects did not end in time");
    // Raised after a timeout as well, so listeners are not left waiting for an effect that does
    // not end.
    _OnEffectStop.Invoke();
}

// ---- DadirOruved_Wild3ChangeRoot ----

bool DadirOruved_Wild3ChangeRoot::CentreOf(platform::Vector3& at) const {
    if (!GameProxy::IsExist() || !SlotsMachine::IsExist()) return false;
    // Without a RandEngineProxy the main game's response is used.
    const bool main = !RandEngineProxy::IsExist() ||
                      RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    const auto& response =
        main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
    if (!response) return false;
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto reels = DadirOruved_SpecialPlayerData::FlaggedReels(
        DadirOruved_SpecialPlayerData::EntryScheme(*response), _SchemeCheck,
        static_cast<int32_t>(machine->SlotModule_WindowColumnCount()),
        static_cast<int32_t>(machine->SlotModule_WindowRowCount()));
    if (reels.empty()) return false;
    // The list is halved by integer division: reels 1, 2, 3 give index 1 and so reel 2, while 1,
    // 2, 3, 4 give index 2 and so reel 3, right of the true middle.
    SlotModule_Reel* reel = DadirOruvedReelOfOrder(reels[reels.size() / 2]);
    if (!reel) return false;
    platform::Transform* parent = reel->transform()->parent();
    at = parent ? parent->position() : reel->transform()->position();
    return true;
}

void DadirOruved_Wild3ChangeRoot::Play(Effect* WildEffect) {
    auto* data = DadirOruvedWildData();
    // CentreOf takes the middle of the flagged reels without asking whether they adjoin, so this
    // flag is what limits the centring to an adjacent block.
    if (!WildEffect || !data || !data->PlayWildReelIsContinuous()) return;
    StartCoroutine(CentreRoutine(WildEffect));
}

// Takes the effect as a reference, so one that has been destroyed tests as null before it is
// moved.
platform::Routine DadirOruved_Wild3ChangeRoot::CentreRoutine(platform::Ref<Effect> effect) {
    platform::Vector3 at{};
    if (CentreOf(at)) {
        if (effect) effect->transform()->setPosition(at);
        if (_BigReelImage) _BigReelImage->setPosition(at);
    }
    // The placing is finished before this first suspension, so the picture is not shown off centre
    // for a frame. The await is also what makes the function a coroutine.
    co_await platform::NextFrame{};
}
