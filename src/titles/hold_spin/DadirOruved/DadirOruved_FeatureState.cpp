/*
 * Decides which wild feature a spin shows, plays its steps and then picks how the window's symbols
 * change. SpDataInit reads the type from the response's entry, and SpecialPlayerCheck turns it
 * into two sets of flags in the shared data. The ShouldPlay flags drive FeatureRoutine and are
 * lowered to end a step; the HavePlay flags remain for DadirOruved_CheckChangeWindowSymbol to
 * read. SpDataInit therefore has to run before SpecialPlayerCheck, and that before the window
 * check. The waits on the scene are bounded, so a missing signal is logged and the flow goes on.
 */
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/audio/AudioSource.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "titles/hold_spin/HoldSpinShared.h"

// ---- DadirOruved_SpecialPlayerData ----

DadirOruved_SpecialPlayerData::DadirOruved_SpecialPlayerData() : rnd(std::random_device{}()) {}

// Picks the response on first use and keeps it, even if the slot type changes afterwards, until
// ClearData drops it. The main type, or a missing engine proxy, takes the spin's response; any
// other type takes the free-game one. A null result is not kept in effect: the next call looks
// again.
const DadirOruved_SpecialPlayerData::Response& DadirOruved_SpecialPlayerData::CurrentResponse() {
    if (!_CurrentResponse && GameProxy::IsExist()) {
        const bool main = !RandEngineProxy::IsExist() ||
                          RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
        _CurrentResponse = main ? GameProxy::Instance()->SlotModule_Response()
                                : GameProxy::Instance()->SlotModule_FreeGameResponse();
    }
    return _CurrentResponse;
}

void DadirOruved_SpecialPlayerData::SpDataInit() {
    // Set to 0 first, so that each early return below leaves no feature chosen instead of the last
    // spin's.
    Show_Type(0);
    const Response& r = CurrentResponse();
    // The index selects the entry for this spin, so it is checked at both ends before use.
    if (!r || r->DllIndex < 0 || static_cast<size_t>(r->DllIndex) >= r->SCRIPT_DATA_ST.size()) return;
    const auto& sp = r->SCRIPT_DATA_ST[static_cast<size_t>(r->DllIndex)].sp;
    auto found = sp.find("show_type");
    if (found == sp.end()) return;
    const std::optional<int32_t> type = AnswerValue::Of<int32_t>(found->second);
    if (!type) {
        Debug::LogError("DadirOruved: the entry's \"show_type\" does not read; no feature shows");
        return;
    }
    Show_Type(*type);
}

void DadirOruved_SpecialPlayerData::ClearData() {
    // Lowering these flags also lets a step that is waiting for its wild reels or symbols finish.
    // The HavePlay flags are not touched here. Dropping the response makes the next
    // CurrentResponse choose again.
    ShouldPlayWildReel(false);
    ShouldPlayWildSymbol(false);
    ShouldPlayRankChange(false);
    PlayWildReelIsContinuous(false);
    _CurrentResponse.reset();
}

// Zero without a machine. FlaggedReels then finds no reel, and the cell conversions are given a
// window without cells.
int32_t DadirOruved_SpecialPlayerData::Rows() const {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowRowCount()) : 0;
}

int32_t DadirOruved_SpecialPlayerData::Columns() const {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_WindowColumnCount())
                                   : 0;
}

// A cell outside the window (or of a machine without one) is given back as it is.
int32_t DadirOruved_SpecialPlayerData::SymbolOrderHorizontalToVertical(int32_t index) const {
    const int32_t reelMajor = SlotModule::hold_spin::RowMajorToReelMajor(index, Rows(), Columns());
    return reelMajor < 0 ? index : reelMajor;
}

int32_t DadirOruved_SpecialPlayerData::SymbolOrderVerticalToHorizontal(int32_t index) const {
    const int32_t rowMajor = SlotModule::hold_spin::ReelMajorToRowMajor(index, Rows(), Columns());
    return rowMajor < 0 ? index : rowMajor;
}

int32_t DadirOruved_SpecialPlayerData::RandInt(int32_t max) {
    // Returns 0 to max - 1, so 3 gives 0, 1 or 2. A max of 0 or less would give the distribution
    // an upper bound below its lower one, which is not allowed.
    if (max <= 1) return 0;
    return std::uniform_int_distribution<int32_t>(0, max - 1)(rnd);
}

std::vector<int32_t> DadirOruved_SpecialPlayerData::EntryScheme(const SlotModule::SlotModule_SlotsResponse& response) {
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    // A missing entry or scheme becomes an empty list, which the reel checks read as no flagged
    // cell.
    return entry && entry->scheme ? *entry->scheme : std::vector<int32_t>{};
}

// A reel counts only if all its cells carry the flag. With 3 columns, 2 rows, flag 1 and the
// scheme {1, 1, 1, 0, 1, 1}, reel 1 fails on cell 3 and the result is {0, 2}.
std::vector<int32_t> DadirOruved_SpecialPlayerData::FlaggedReels(const std::vector<int32_t>& scheme,
                                                                 SlotModule::Scheme flag, int32_t columns,
                                                                 int32_t rows) {
    std::vector<int32_t> reels;
    const int32_t mask = static_cast<int32_t>(flag);
    // Without rows no cell would be tested and every reel would pass, so the loop does not run
    // then.
    for (int32_t c = 0; c < columns && rows > 0; ++c) {
        bool all = true;
        for (int32_t r = 0; r < rows && all; ++r) {
            const size_t cell = static_cast<size_t>(c * rows + r);
            // Cells are stored reel by reel. One past the end of a short scheme counts as not
            // flagged.
            all = cell < scheme.size() && (scheme[cell] & mask) > 0;
        }
        if (all) reels.push_back(c);
    }
    return reels;
}

// True when the flagged reels number at least the given count and form one unbroken block. With 3
// rows, reels {1, 2, 3} cover cells 3 to 11, all flagged, so they pass. Reels {0, 1, 2, 4} fail:
// four reels from reel 0 would take in reel 3, which is not flagged.
bool DadirOruved_SpecialPlayerData::ReelsAdjacent(const std::vector<int32_t>& scheme, SlotModule::Scheme flag,
                                                  int32_t columns, int32_t rows, size_t least) {
    const auto reels = FlaggedReels(scheme, flag, columns, rows);
    // The empty test stands on its own because a least of 0 would otherwise let front() run on an
    // empty list.
    if (reels.empty() || reels.size() < least) return false;
    // the cells from the first flagged reel's top over as many reels as are flagged (rows > 0 here)
    const std::optional<size_t> from =
        AnswerValue::Product<size_t>(static_cast<size_t>(reels.front()), static_cast<size_t>(rows));
    const std::optional<size_t> count = AnswerValue::Product<size_t>(static_cast<size_t>(rows), reels.size());
    const std::optional<size_t> end = from && count ? AnswerValue::Sum(*from, *count) : std::nullopt;
    if (!end || *end > scheme.size()) return false;
    const int32_t mask = static_cast<int32_t>(flag);
    return std::all_of(scheme.begin() + static_cast<std::ptrdiff_t>(*from),
                       scheme.begin() + static_cast<std::ptrdiff_t>(*end),
                       [mask](int32_t f) { return (f & mask) > 0; });
}

// ---- DadirOruved_SpecialPlayerCheck ----

void DadirOruved_SpecialPlayerCheck::CheckGiveWildReelContinuous(const SlotModule::SlotModule_SlotsResponse& response) {
    if (!DadirOruved_SpecialPlayerData::IsExist()) return;
    auto* data = DadirOruved_SpecialPlayerData::Instance();
    // The flag is only ever raised here, for three or more reels side by side; ClearData lowers
    // it.
    if (DadirOruved_SpecialPlayerData::ReelsAdjacent(DadirOruved_SpecialPlayerData::EntryScheme(response),
                                                     data->SchemeType_WildReel, data->Columns(), data->Rows(), 3))
        data->PlayWildReelIsContinuous(true);
}

void DadirOruved_SpecialPlayerCheck::SpecialPlayerCheck(Response response) {
    if (!response || !DadirOruved_SpecialPlayerData::IsExist()) return;
    auto* data = DadirOruved_SpecialPlayerData::Instance();
    // Type 3 is types 1 and 2 together. Type 4 raises no wild flag, and FeatureRoutine looks at
    // nothing else, so by itself it leads to _OnPass and takes effect in the window check. Other
    // types raise no flag.
    switch (data->Show_Type()) {
        case 1:
            data->ShouldPlayWildSymbol(true);
            data->HavePlayWildSymbol(true);
            break;
        case 2:
            CheckGiveWildReelContinuous(*response);
            data->ShouldPlayWildReel(true);
            data->HavePlayWildReel(true);
            break;
        case 3:
            CheckGiveWildReelContinuous(*response);
            data->ShouldPlayWildSymbol(true);
            data->ShouldPlayWildReel(true);
            data->HavePlayWildSymbol(true);
            data->HavePlayWildReel(true);
            break;
        case 4:
            data->ShouldPlayRankChange(true);
            data->HavePlayRankChange(true);
            break;
        default:
            break;
    }
    Play(std::move(response));
}

void DadirOruved_SpecialPlayerCheck::Play(Response response) {
    if (!response) return;
    StartCoroutine(FeatureRoutine(std::move(response)));
}

// The condition is a plain function pointer, so the lambdas passed in cannot capture: they get the
// component as an argument and look up the shared data at each test. The text must outlive the
// wait, which the callers' string literals do.
platform::Routine DadirOruved_SpecialPlayerCheck::WaitFor(bool (*done)(DadirOruved_SpecialPlayerCheck&),
                                                          const char* what) {
    bool held = false;
    co_await SlotBoundedWait([this, done] { return done(*this); }, kDadirOruvedWaitLimit, &held);
    if (!held) Debug::LogError(std::string("DadirOruved_SpecialPlayerCheck: ") + what + " did not come in time");
}

namespace {

DadirOruved_SpecialPlayerData* DadirOruvedCheckData() {
    return DadirOruved_SpecialPlayerData::IsExist() ? DadirOruved_SpecialPlayerData::Instance() : nullptr;
}

}  // namespace

platform::Routine DadirOruved_SpecialPlayerCheck::FeatureRoutine(Response response) {
    auto* data = DadirOruvedCheckData();
    const bool reel = data && data->ShouldPlayWildReel();
    const bool symbol = data && data->ShouldPlayWildSymbol();
    if (!reel && !symbol) {
        _OnPass.Invoke(response);
        co_return;
    }
    if (reel && symbol) {
        // With both features due, a coin toss picks the first. The second is not started here: the
        // first step's after-check sees its flag still up and runs it, so starting it here as well
        // would play it twice.
        if (data->RandInt(2) == 1)
            co_await WildSymbolStep(response);
        else
            co_await WildReelStep(response);
    } else if (reel) {
        co_await WildReelStep(response);
    } else {
        co_await WildSymbolStep(response);
    }
    _OnStop.Invoke(response);
}

platform::Routine DadirOruved_SpecialPlayerCheck::WildReelStep(Response response) {
    // The dance gets its lead time before the reels are announced. The step then lasts until
    // ShouldPlayWildReel is lowered from outside; if the shared data is gone, the wait ends too.
    _OnPlayWildReelDance.Invoke();
    co_await platform::WaitForSeconds{_AfterAnimalDanceWaitForSec};
    _OnPlayWildReel.Invoke(response);
    co_await WaitFor(
        [](DadirOruved_SpecialPlayerCheck&) {
            auto* d = DadirOruvedCheckData();
            return !d || !d->ShouldPlayWildReel();
        },
        "the wild reels' end");
    co_await AfterReelCheck(response);
}

platform::Routine DadirOruved_SpecialPlayerCheck::WildSymbolStep(Response response) {
    // Runs like WildReelStep, with the symbol flag as its end signal.
    _OnPlayWildSymbolDance.Invoke();
    co_await platform::WaitForSeconds{_AfterAnimalDanceWaitForSec};
    _OnPlayWildSymbol.Invoke(response);
    co_await WaitFor(
        [](DadirOruved_SpecialPlayerCheck&) {
            auto* d = DadirOruvedCheckData();
            return !d || !d->ShouldPlayWildSymbol();
        },
        "the wild symbols' end");
    co_await AfterSymbolCheck(response);
}

platform::Routine DadirOruved_SpecialPlayerCheck::AfterReelCheck(Response response) {
    // The next feature brings a dance of its own, so the current one has to finish first.
    co_await WaitFor(
        [](DadirOruved_SpecialPlayerCheck&) {
            auto* d = DadirOruvedCheckData();
            return !d || !d->IsAnimalDancing();
        },
        "the dance's end");
    auto* data = DadirOruvedCheckData();
    // If the symbols went first, their flag is already down and this is skipped. Either way the
    // listen below comes after both features; a spin with wild symbols alone has no listen.
    if (data && data->ShouldPlayWildSymbol()) co_await WildSymbolStep(response);
    // Raised before the event, so that a listener which ends the listen at once is not overwritten
    // and the wait sees it.
    IsReelListenRolling = true;
    _CheckPlayWildSymbolEnd.Invoke(response);
    co_await WaitFor([](DadirOruved_SpecialPlayerCheck& c) { return !c.IsReelListenRolling; }, "the listen's end");
}

platform::Routine DadirOruved_SpecialPlayerCheck::AfterSymbolCheck(Response response) {
    co_await WaitFor(
        [](DadirOruved_SpecialPlayerCheck&) {
            auto* d = DadirOruvedCheckData();
            return !d || !d->IsAnimalDancing();
        },
        "the dance's end");
    auto* data = DadirOruvedCheckData();
    // Runs the reels when the toss put the symbols first. WildReelStep then does the listen
    // through its own after-check.
    if (data && data->ShouldPlayWildReel()) co_await WildReelStep(response);
}

// ---- DadirOruved_CheckChangeWindowSymbol ----

void DadirOruved_CheckChangeWindowSymbol::Play(Response response) {
    // Exactly one event fires per call. The test for both features has to come before the single
    // ones, which would otherwise catch that case. An entry index below 1, a missing response or
    // missing shared data passes the window on unchanged.
    auto* data = DadirOruvedCheckData();
    if (!response || response->DllIndex < 1 || !data)
        _OnPass.Invoke(response);
    else if (data->HavePlayWildReel() && data->HavePlayWildSymbol())
        _GiveWildSymbolAndReelChangeSymbol.Invoke(response);
    else if (data->HavePlayWildReel())
        _GiveWildReelChangeWindowSymbol.Invoke(response);
    else if (data->HavePlayWildSymbol())
        _GiveWildSymbolChangeWindowSymbol.Invoke(response);
    else if (data->HavePlayRankChange())
        _SymbolRankChangeStop.Invoke(response);
    else
        _OnPass.Invoke(response);
}

// ---- DadirOruved_RandAudio ----

void DadirOruved_RandAudio::PlayCycleCustomizedAudio(const std::string& key) {
    auto entry = std::find_if(_CustomizedCycleAudio.begin(), _CustomizedCycleAudio.end(),
                              [&key](const CustomizedArrayAudio& a) { return a.Key == key; });
    // An unknown key or an empty set plays nothing and leaves the shared index where it was.
    if (entry == _CustomizedCycleAudio.end() || entry->AudioClip.empty()) return;
    // a set shorter than the shared index plays from its start again
    if (_AudioClipPlayIndex < 0 || static_cast<size_t>(_AudioClipPlayIndex) >= entry->AudioClip.size())
        _AudioClipPlayIndex = 0;
    // All sets share one index. After a longer set leaves it at 2, a set of two clips starts again
    // at its first clip and leaves the index at 1. The index moves on even when the set has no
    // audio source.
    if (entry->AudioSource) entry->AudioSource->PlayOneShot(entry->AudioClip[static_cast<size_t>(_AudioClipPlayIndex)]);
    ++_AudioClipPlayIndex;
    // Wrapped at once, so after the last clip of three the index goes from 3 back to 0.
    if (static_cast<size_t>(_AudioClipPlayIndex) >= entry->AudioClip.size()) _AudioClipPlayIndex = 0;
}

void DadirOruved_RandAudio::StopCycleCustomizedAudio(const std::string& key) {
    auto entry = std::find_if(_CustomizedCycleAudio.begin(), _CustomizedCycleAudio.end(),
                              [&key](const CustomizedArrayAudio& a) { return a.Key == key; });
    // The index is kept, so the next play continues with the following clip and does not repeat
    // the stopped one.
    if (entry != _CustomizedCycleAudio.end() && entry->AudioSource) entry->AudioSource->Stop();
}
