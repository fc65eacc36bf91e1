/*
 * Carries an all-same window from the reels to the big reel and back, and sends other windows on
 * through events. AllSameRow stops the reels, puts the big reel in place and hides the symbols;
 * AllSameStartSpin later rolls it, plays the win and shows the symbols again. The two share
 * _AllSameEffect, so AllSameRow has to come first. AllSameEntry passes the winning rank on through
 * _allSameRank, which picks the symbol effect and its sound.
 */
#include "titles/pick_wheel/DidurArovid/DidurArovidRows.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidBigReel.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace DidurArovid {

namespace {
bool RowsOnlySpaces(const std::string& s) {
    // An empty string counts as only spaces too, since all_of holds on an empty range. Taking
    // unsigned char keeps bytes above 127 from reaching isspace as negative values, which would be
    // undefined.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void DidurArovidRowPlayer::Play(Response response) {
    if (response && KeeperAnyCellHolds(response->Scheme, schemeType)) {
        OnStop.Invoke(response);
    } else if (response && KeeperAnyCellHolds(response->Scheme, schemeAllSameType)) {
        // AllSameStartSpin dereferences the response, so it is started only behind the null test
        // here; a null response goes to OnPass.
        StartCoroutine(AllSameStartSpin(response));
    } else {
        OnPass.Invoke(response);
    }
}

void DidurArovidRowPlayer::SlotModulePlay(Response response) {
    const auto want = static_cast<int32_t>(schemeAllSameType);
    bool every = response && !response->Scheme.empty();
    if (response)
        for (auto s : response->Scheme) every = every && (static_cast<int32_t>(s) & want) == want;
    // Every cell must hold schemeAllSameType here, whereas Play needs just one. The flag is
    // written both ways, so the false of an all-same window does not carry over to the next one.
    if (kindOfKindPayResult) kindOfKindPayResult->PlayWinEffect = !every;
    if (every)
        OnAllSame.Invoke(response);
    else
        OnPayReslut.Invoke(response);
}

void DidurArovidRowPlayer::NormalRow(Response response) {
    std::vector<int32_t> cells;
    if (response)
        for (size_t i = 0; i < response->Scheme.size(); ++i)
            if (SlotModule::HasScheme(response->Scheme[i], schemeType)) cells.push_back(static_cast<int32_t>(i));
    StopReel(cells);
}

void DidurArovidRowPlayer::StopReel(const std::vector<int32_t>& cells) {
    for (int32_t i : cells) {
        if (SlotsMachine::IsExist())
            if (SlotModule_Reel* reel = Rivad::RivadReelOfOrder(*SlotsMachine::Instance(), i)) reel->StopSpin();
        _StopReelSpin.Invoke(i);
    }
}

void DidurArovidRowPlayer::AllSameRow() {
    if (SlotsMachine::IsExist()) {
        const auto* m = SlotsMachine::Instance();
        std::vector<int32_t> every;
        // a machine whose cells do not fit has none to stop
        const std::optional<uint32_t> cells =
            AnswerValue::Product(m->SlotModule_ReelCount(), m->SlotModule_ReelSymbolCount());
        const int32_t n = cells ? AnswerValue::Fit<int32_t>(*cells).value_or(0) : 0;
        // Cells are numbered across all reels: 5 reels of 3 symbols give 0 to 14. If the product
        // does not fit, n is 0 and no reel is stopped, but the big reel below is still fetched.
        for (int32_t i = 0; i < n; ++i) every.push_back(i);
        StopReel(every);
    }
    Effect* effect = EffectPool::IsExist()
                         ? EffectPool::Instance()->GetEffect(_allSameEffectName, _allSameRoot.get(), _allSameRoot.get())
                         : nullptr;
    // Stored even when null: AllSameStartSpin takes a null as a missing big reel and ends with
    // OnStop instead of rolling.
    _AllSameEffect = effect;
    if (!effect) {
        Debug::LogError("DidurArovidRowPlayer: no big reel \"" + _allSameEffectName + "\"; the window stays");
        return;
    }
    // The slots and the strip are filled before Play, so the column does not start with the
    // pictures of an earlier use.
    if (auto* big = effect->sceneObject()->GetComponent<DidurArovidBigReelSlotMachine>()) big->InitReel();
    effect->setDelaySecend(_effectDelayTime);
    effect->Play();
    StartCoroutine(AllSymbolEnable(true));
}

platform::Routine DidurArovidRowPlayer::AllSymbolEnable(bool check) {
    if (check) {
        // Hiding waits until the machine no longer spins, then for _delayTime, so the symbols are
        // not taken away mid-spin. Showing them again skips both waits.
        co_await platform::WaitUntil{
            KeeperBounded([] { return !SlotsMachine::IsExist() || !SlotsMachine::Instance()->SlotModule_IsSpin(); },
                          _MaxWaitSeconds, "the reels' stop")};
        co_await platform::WaitForSeconds{_delayTime};
    }
    SymbolEnable(check);
}

void DidurArovidRowPlayer::SymbolEnable(bool check) {
    for (auto& o : SlotsMachines)
        if (o) o->SetActive(!check);
}

bool DidurArovidRowPlayer::EffectIsLive() const {
    if (!_allSameRoot) return false;
    return !_allSameRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>().empty();
}

void DidurArovidRowPlayer::StopAllSameEffect() {
    if (!EffectIsLive()) return;
    OnAllSameMask.Invoke(false);
    _AllSameEffect = nullptr;
    // Takes down every Effect below the root, a win effect included, not just the big reel.
    for (Effect* e : _allSameRoot->sceneObject()->GetComponentsInChildren<Effect>()) {
        e->ReceiveMessage("OnDespawn");
        e->Despawn();
    }
}

void DidurArovidRowPlayer::StopBigReelAudio() {
    // Works only while the big reel is still held: once it reports its stop, _AllSameEffect is
    // null and this does nothing.
    if (!_AllSameEffect) return;
    if (auto* big = _AllSameEffect->sceneObject()->GetComponent<DidurArovidBigReelSlotMachine>())
        if (big->audioSource) big->audioSource->Stop();
}

const DidurArovidRowData* DidurArovidRowPlayer::AllSameEntry(const SlotModule::SlotModule_SlotsResponse& response) {
    const auto& window = response.WindowSymbolAndAttachementRanks;
    for (const auto& entry : _allSameWinFs) {
        const bool every = !window.empty() && std::all_of(window.begin(), window.end(),
                                                          [&entry](const auto& c) { return c.Rank == entry.rank; });
        if (every) {
            _allSameRank = entry.rank;
            return &entry;
        }
        // Fallback while no entry matches: the rank comes from KindID less one, so a KindID of 4
        // passes 3 to the conversion. A match on a later entry overwrites it.
        _allSameRank = ReelTool::TransFormToSymbolRank(response.KindOfKindResult.KindID - 1);
    }
    return nullptr;
}

platform::Routine DidurArovidRowPlayer::AllSameStartSpin(Response response) {
    auto* big = _AllSameEffect ? _AllSameEffect->sceneObject()->GetComponent<DidurArovidBigReelSlotMachine>() : nullptr;
    if (!big) {
        Debug::LogError("DidurArovidRowPlayer: an all-same window without its big reel; no roll");
        SymbolEnable(false);
        OnStop.Invoke(response);
        co_return;
    }
    big->StartSpin();
    co_await platform::WaitForSeconds{_RollSecond};
    OnAllSameMask.Invoke(true);
    // Clearing _AllSameEffect is the signal the wait below looks for. The listener goes on before
    // StopSpin so that the report cannot come too early to be heard.
    big->_OnSpinStop.AddListener(this, [this] { _AllSameEffect = nullptr; });
    big->StopSpin();
    co_await platform::WaitUntil{KeeperBounded([this] { return !_AllSameEffect; }, _MaxWaitSeconds, "the big reel")};

    if (const DidurArovidRowData* entry = AllSameEntry(*response)) {
        Effect* win = EffectPool::IsExist() ? EffectPool::Instance()->GetEffect(entry->winFEffectName,
                                                                                _allSameRoot.get(), _allSameRoot.get())
                                            : nullptr;
        if (win) {
            // The listener and the coroutine share ownership of this mark, so it is still valid if
            // the effect stops after the wait has timed out and the coroutine has ended.
            auto stopped = std::make_shared<bool>(false);
            win->OnStop().AddListener(this, [stopped] { *stopped = true; });
            win->Play();
            co_await platform::WaitUntil{KeeperBounded([stopped] { return *stopped; }, _MaxWaitSeconds, "the win")};
        }
    }
    StopAllSameEffect();

    const SlotModule::SlotModule_SymbolIdentity* identity =
        SlotsMachine::IsExist() ? SlotsMachine::Instance()->FindIdentity(_allSameRank) : nullptr;
    SlotModule::AudioClipRef sound;
    for (const auto& pair : _Audios)
        if (pair.SymbolRank == _allSameRank) {
            sound = pair.AudioClip;
            break;
        }
    // One effect at a time: each round waits for its own effect to stop or time out. A null
    // identity plays none, and a missing effect ends the rounds.
    for (int32_t n = 0; n < allSamePlayEffectTime && identity; ++n) {
        const std::string& name =
            RowsOnlySpaces(identity->SkipEffectName()) ? identity->WinEffectName() : identity->SkipEffectName();
        Effect* e = EffectPool::IsExist()
                        ? EffectPool::Instance()->GetEffect(name, _allSameRoot.get(), _allSameRoot.get())
                        : nullptr;
        if (!e) break;
        auto stopped = std::make_shared<bool>(false);
        e->OnStop().AddListener(this, [stopped] { *stopped = true; });
        e->setDelaySecend(_effectDelayTime);
        e->Play();
        _OnAllSameAudio.Invoke(sound);
        co_await platform::WaitUntil{KeeperBounded([stopped] { return *stopped; }, _MaxWaitSeconds, "a symbol effect")};
    }
    StartCoroutine(AllSymbolEnable(false));
    OnStop.Invoke(response);
}

}  // namespace DidurArovid
