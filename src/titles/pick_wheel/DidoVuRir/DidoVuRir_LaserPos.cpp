/*
 * Runs the light and laser steps as coroutines that report through events, and picks an extra
 * sound for some wins. Play on either step passes at once through _OnPass when there is nothing to
 * show, or starts a coroutine that ends with _OnStop; waits for an answer or an effect have a time
 * limit. The laser step turns the dataset's catch position into a row and a column, plays the two
 * lasers, then the marker. The spawned effects stay in member references, which the marker and
 * despawn methods work on later.
 */
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_LaserPos.h"

#include <optional>

#include "foundation/assets/IndexInvokeController.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_MonoSingletonDataset.h"

// ---- DidoVuRir_SetLightStatePlayer ----

void DidoVuRir_SetLightStatePlayer::Play(Response response) {
    if (!HasEffect) {
        _OnPass.Invoke(response);
        return;
    }
    // Cleared before Run fires _OnPlay: an answer left from an earlier play cannot end the new
    // wait, while one given inside _OnPlay still counts.
    _EffectStop = false;
    StartCoroutine(Run(std::move(response)));
}

platform::Routine DidoVuRir_SetLightStatePlayer::Run(Response response) {
    _OnPlay.Invoke(response);
    co_await SlotBoundedWait([this] { return _EffectStop; }, _LongestWaitForSec);
    co_await platform::WaitForSeconds{SetLightWaitForSec};
    _OnStop.Invoke(response);
}

// ---- DidoVuRir_LaserPos ----

void DidoVuRir_LaserPos::Play(Response response) {
    const int32_t pos =
        DidoVuRir_MonoSingletonDataset::IsExist() ? DidoVuRir_MonoSingletonDataset::Instance()->CatchPos() : -1;
    const std::optional<int32_t> columns =
        SlotsMachine::IsExist() ? AnswerValue::Fit<int32_t>(SlotsMachine::Instance()->SlotModule_WindowColumnCount())
                                : std::nullopt;
    const std::optional<int32_t> rows =
        SlotsMachine::IsExist() ? AnswerValue::Fit<int32_t>(SlotsMachine::Instance()->SlotModule_WindowRowCount())
                                : std::nullopt;
    const std::optional<int32_t> cells = columns && rows ? AnswerValue::Product(*columns, *rows) : std::nullopt;
    // no catch, or a catch outside the window (or a window whose cells do not fit), passes the step
    const bool inWindow = pos >= 1 && cells && *columns > 0 && pos <= *cells;
    // The catch position counts cells from 1, row by row; p counts from 0. With 5 columns and 3
    // rows, position 8 gives p = 7, row 7 / 5 = 1 and column 7 - 1 * 5 = 2, while position 16 lies
    // past the 15 cells and passes the step.
    const int32_t p = inWindow ? pos - 1 : 0;
    const std::optional<int32_t> row = inWindow ? AnswerValue::Quotient(p, *columns) : std::nullopt;
    const std::optional<int32_t> rowStart = row ? AnswerValue::Product(*row, *columns) : std::nullopt;
    const std::optional<int32_t> column = rowStart ? AnswerValue::Difference(p, *rowStart) : std::nullopt;
    // An empty optional carries through each step above, so a filled column also guarantees that
    // row and columns are filled for the call below.
    if (!column) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Laser(std::move(response), *row, *column, p));
}

Effect* DidoVuRir_LaserPos::SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot) {
    // A null result means the step goes on without this effect; Laser checks for it before each
    // use.
    if (EffectName.empty() || !EffectRoot || !EffectPool::IsExist()) return nullptr;
    return EffectPool::Instance()->GetEffect(EffectName, EffectRoot, EffectRoot);
}

platform::Routine DidoVuRir_LaserPos::Laser(Response response, int32_t row, int32_t column, int32_t cell) {
    _OnStart.Invoke(response);
    // Forgets the effects of an earlier play without despawning them; from here on the despawn
    // methods reach only what this play spawns.
    ClearData();
    auto rootOf = [](const std::vector<platform::Ref<platform::Transform>>& roots, int32_t i) -> platform::Transform* {
        return i >= 0 && static_cast<size_t>(i) < roots.size() ? roots[static_cast<size_t>(i)].get() : nullptr;
    };
    // Effects still running, shared by pointer because a stop listener may run after this routine
    // has ended. A missing effect is not counted, so it holds up no wait.
    auto count = std::make_shared<int32_t>(0);
    auto counted = [count](Effect* e) {
        if (!e) return;
        *count += 1;
        e->OnStop().AddListener(e, [count] { *count -= 1; });
    };
    Effect* horizontal = SpownEffect(HorizontalLaserEffectName, rootOf(_HorizontalLaserEffectRoot, row));
    Effect* vertical = SpownEffect(VerticalLaserEffectName, rootOf(_VerticalLaserEffectRoot, column));
    HorizontalLaserEffect = horizontal;
    VerticalLaserEffect = vertical;
    // Listen before Play, so that an effect stopping during its own Play is still counted down.
    counted(horizontal);
    counted(vertical);
    if (horizontal) horizontal->Play();
    if (vertical) vertical->Play();
    _OnLaserStart.Invoke();
    co_await SlotBoundedWait([count] { return *count <= 0; }, _LongestWaitForSec);

    Effect* rec = SpownEffect(RecEffectName, rootOf(_RecEffectRoot, cell));
    RecEffect = rec;
    if (rec) {
        RecIndexInvoke = rec->GetComponent<IndexInvokeController>();
        if (RecIndexInvoke) RecIndexInvoke->Play(int32_t{0});
        counted(rec);
        rec->Play();
    }
    _OnRecStart.Invoke();
    // The count is the same one the lasers used: a laser that outlasted the first wait also holds
    // up this one, within its limit.
    co_await SlotBoundedWait([count] { return *count <= 0; }, _LongestWaitForSec);
    _OnStop.Invoke(response);
}

// Sets the marker by the catch flag: index 1 for a flag of 1 or more, otherwise index 0, the one
// Laser starts it with. _OnRecCatch fires on a catch even when there is no marker to switch.
void DidoVuRir_LaserPos::SetRecIndexInvoke() {
    const int32_t flag =
        DidoVuRir_MonoSingletonDataset::IsExist() ? DidoVuRir_MonoSingletonDataset::Instance()->CatchFlag() : -1;
    if (flag < 1) {
        if (RecIndexInvoke) RecIndexInvoke->Play(int32_t{0});
        return;
    }
    if (RecIndexInvoke) RecIndexInvoke->Play(int32_t{1});
    _OnRecCatch.Invoke();
}

// Clearing the references after the despawn makes a second call do nothing.
void DidoVuRir_LaserPos::DespownLaserEffect() {
    if (HorizontalLaserEffect) HorizontalLaserEffect->Despawn();
    if (VerticalLaserEffect) VerticalLaserEffect->Despawn();
    HorizontalLaserEffect = nullptr;
    VerticalLaserEffect = nullptr;
}

void DidoVuRir_LaserPos::DespownRecEffect() {
    if (RecEffect) RecEffect->Despawn();
    RecEffect = nullptr;
}

void DidoVuRir_LaserPos::ClearData() {
    HorizontalLaserEffect = nullptr;
    VerticalLaserEffect = nullptr;
    RecEffect = nullptr;
    RecIndexInvoke = nullptr;
}

// ---- DidoVuRir_ExtraWinAudioPlayer ----

void DidoVuRir_ExtraWinAudioPlayer::CheckExtraAudioRank(const std::shared_ptr<platform::AudioClip>& rankAudio) {
    bool known = false;
    // Clips are compared by pointer, so the caller must pass the very clip object listed in
    // _SymbolAudios; a null clip matches no entry.
    for (const auto& e : _SymbolAudios) known = known || (rankAudio && e.AudioClip == rankAudio);
    if (!known || !GameProxy::IsExist()) return;
    PlayExtraAudio(DidoVuRir_MonoSingletonDataset::InMainGame() ? GameProxy::Instance()->SlotModule_Response()
                                                                : GameProxy::Instance()->SlotModule_FreeGameResponse());
}

void DidoVuRir_ExtraWinAudioPlayer::PlayExtraAudio(
    const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    if (!response) return;
    int64_t top = 0;
    for (const auto& line : response->LinePayResults) top = std::max<int64_t>(top, static_cast<int64_t>(line.Rank));
    bool listed = false;
    for (const auto& e : _SymbolAudios) listed = listed || static_cast<int64_t>(e.SymbolRank) == top;
    if (!listed) return;
    const double ratio = response->Bet > 0 ? response->CurrentScore / response->Bet : 0.0;
    std::shared_ptr<platform::AudioClip> clip;
    // The last gate reached wins, which relies on the rising order: with gates 1, 5 and 10, a
    // ratio of 7 takes the clip of gate 5. Below the first gate the clip stays null and is still
    // sent.
    for (const auto& gate : _WinBetAudios) {
        if (ratio < gate.BetGate) break;
        clip = gate.AudioClip;
    }
    _OnAudio.Invoke(clip);
}
