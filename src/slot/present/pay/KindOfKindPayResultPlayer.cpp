/*
 * The player runs a win as one coroutine, Show, which awaits the effect cycles, then names the
 * card and waits for its end. Two flags steer it from outside: _IsSkipKindOfKind stops further
 * cycles, while _IsEffectStop releases the wait for the card, so a skip alone does not end the
 * card. The switcher looks the kind id up in its tables and raises one branch event or _OnPass.
 * Both classes change the shared response in place, so line prizes have to be folded in before
 * Play books the prize into CurrentScore.
 */
#include "slot/present/pay/KindOfKindPayResultPlayer.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/KindOfKindEffect.h"
#include "slot/present/pay/PayCells.h"
#include "slot/present/win/BigSymbolWinPlayer.h"

namespace SlotModule {

namespace {

// After the card's sound, the card still leaves through its exit before its end is reported.
constexpr float kKindOfKindCardGrace = 2.0f;

// True when the two values share a bit: flags of 10 (2 + 8) contain BaseAudio (8) but not LineType
// (4). None is 0 and never matches here, so Cycles compares for it directly.
bool KindOfKindHas(KindOfKindPayResultPlayer::KindOfKindType flags, KindOfKindPayResultPlayer::KindOfKindType f) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(f)) != 0;
}

std::string KindOfKindTrimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // A blank string has no first character to keep, and substr from npos would throw.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// ---- KindOfKindPayResultPlayer ----

void KindOfKindPayResultPlayer::Play(Response response) {
    if (!response) return;
    if (!IsKindOfKindId(response->KindOfKindResult.KindID)) {
        _OnPass.Invoke(response);
        return;
    }
    // a prize that does not fit the round's win is no result to show
    if (!PayAddWin(response->CurrentScore, response->KindOfKindResult.Prize)) {
        _OnPass.Invoke(response);
        return;
    }
    // The prize is already in CurrentScore here, so listeners of _OnStart see the raised score.
    StartCoroutine(Show(std::move(response)));
}

platform::Routine KindOfKindPayResultPlayer::Show(Response response) {
    _IsSkipKindOfKind = false;
    // Without a card the flag starts out true and the wait below ends at once. With one it is
    // lowered before any event goes out, so a StopEffect called from a listener still counts.
    _IsEffectStop = !HasKindOfKindEffect;
    _OnStart.Invoke(response);
    if (PlayWinEffect) co_await Cycles(response);
    _OnPlayerPrize.Invoke(response->KindOfKindResult.Prize);
    const float sound = PlayKindOfKindEffect(response);
    // A card sound of 3 seconds gives the card at most 5 seconds to report its end.
    co_await SlotBoundedWait([this] { return _IsEffectStop; }, sound + kKindOfKindCardGrace);
    if (!_IsEffectStop) Debug::LogWarning("KindOfKindPayResultPlayer: the card's end did not come; the show goes on");
    _OnStop.Invoke(response);
}

platform::Routine KindOfKindPayResultPlayer::Cycles(Response response) {
    const int32_t kind = response->KindOfKindResult.KindID;
    const int32_t columns = SchemeSteps::Columns();
    // A window of 5 columns and 3 rows gives cells 0 to 14; a product that cannot be formed gives
    // 0 cells and so no effects.
    const int32_t cellCount = AnswerValue::Product(columns, SchemeSteps::Rows()).value_or(0);
    // the sounds of the win, chosen once
    Clip kindSound, lineSound, baseSound;
    // The first pair with this kind id wins; later duplicates are ignored.
    if (KindOfKindHas(_KindOfKindType, KindOfKindType::SymbolAudios))
        for (const auto& pair : SymbolAudios)
            if (pair.KindID == kind) {
                kindSound = pair.AudioClip;
                break;
            }
    if (KindOfKindHas(_KindOfKindType, KindOfKindType::LineType)) {
        // The longest winning line picks the sound: lines of 3 and 5 symbols look for WinCount 5.
        // With no lines the value stays 0, which only a pair with WinCount 0 matches.
        size_t longest = 0;
        if (const SCRIPT_DATA_ST* entry = response->GetCurSCRIPT_DATA_ST(); entry && entry->prize.linePrize)
            for (const auto& line : *entry->prize.linePrize)
                if (line.linerank) longest = std::max(longest, line.linerank->size());
        for (const auto& pair : _LineTypeAudios)
            if (pair.WinCount == static_cast<int32_t>(longest)) {
                lineSound = pair.AudioClip;
                break;
            }
    }
    if (KindOfKindHas(_KindOfKindType, KindOfKindType::BaseAudio)) baseSound = _BaseTypeAudio;
    bool soundsAllowed = true;
    bool lineAllowed = true;
    const bool winCount = SlotsMachine::IsExist() && SlotsMachine::Instance()->SlotModule_SlotMachineParameter() &&
                          SlotsMachine::Instance()->SlotModule_SlotMachineParameter()->IsWinCountTrigger();
    // The key is one below the kind id: kind 3 looks up "2".
    const SlotModule_SymbolRank typeNum = SchemeSteps::RankOfKey(std::to_string(kind - 1));

    // A skip is read only here, between cycles; the one under way still runs to its end.
    for (int32_t cycle = 0; cycle < PlayEffectTime && !_IsSkipKindOfKind; ++cycle) {
        _WinEffectOnStart.Invoke(response);
        // The list is built anew each cycle because the big-symbol player may put its own list in
        // its place.
        auto cells = std::make_shared<std::vector<int32_t>>();
        for (int32_t c = 0; c < cellCount; ++c) cells->push_back(c);
        BigSymbolWinPlayer* big = hasBigSymbolState ? _BigSymbolStruct.BigSymbolWinPlayer.get() : nullptr;
        if (big) {
            big->Play(response, cells);
            if (big->OutputSymbolsList()) cells = big->OutputSymbolsList();
        }
        auto* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
        if (_isSymbolImageEnable && machine)
            for (int32_t c : *cells) machine->SlotModule_SymbolTransparent(c, true);
        // When cycles wait for their effects, only the first one resets the counter. Otherwise
        // each cycle starts its count afresh, as effects of the one before may still be running.
        if (cycle == 0 || !WaitWinEffect) counter_.Reset();
        const auto window = SchemeSteps::WindowSymbols();
        for (int32_t c : *cells) {
            SlotModule_Symbol* symbol = SchemeSteps::SymbolAt(window, c);
            if (!symbol) continue;
            if (!_specialEffectAndTimes.empty()) {
                auto row =
                    std::find_if(_specialEffectAndTimes.begin(), _specialEffectAndTimes.end(),
                                 [symbol](const SpecialEffectAndTimes& s) { return s.SymbolRank == symbol->Rank(); });
                // A rank with a row plays only in the cycles listed: PlayIndex 0 and 2 skips cycle
                // 1, and an empty list never plays. Ranks without a row play in every cycle.
                if (row != _specialEffectAndTimes.end()) {
                    if (std::find(row->PlayIndex.begin(), row->PlayIndex.end(), cycle) == row->PlayIndex.end())
                        continue;
                    counter_.Lower();
                }
            }
            // Trimming serves only to tell whether a name is there; a blank one falls back to the
            // win effect, while a real one is passed on untrimmed.
            const std::string allKind = KindOfKindTrimmed(symbol->AllKindEffectName());
            const std::string& name = !allKind.empty() ? symbol->AllKindEffectName() : symbol->WinEffectName();
            Effect* e = SchemeSteps::SpawnAt(name, symbol, _EffectRoot.get());
            if (!e) continue;
            counter_.Count(*e, this);
            SchemeSteps::SetEffectInt(e, "WinCount", winCount ? columns : 0);
            // Only wild cells are told which symbol the win is made of.
            if (_WildAnimaNeedChange && symbol->Rank() == SlotModule_SymbolRank::WildAll)
                SchemeSteps::SetEffectInt(e, "TypeNum", static_cast<int32_t>(typeNum));
            SchemeSteps::PlayEffect(e, _effectDelayTime, 0);
        }
        if (soundsAllowed) {
            if (kindSound) _OnAudio.Invoke(kindSound);
            if (lineAllowed && lineSound) {
                _OnAudio.Invoke(lineSound);
                // Stops the line sound from the second cycle on, while the other sounds may go on.
                if (_lineTypeAudioPlayOnce) lineAllowed = false;
            }
            if (baseSound) _OnAudio.Invoke(baseSound);
            if (_KindOfKindType == KindOfKindType::None && _SymbolsKindOfKindAudio)
                _OnAudio.Invoke(_SymbolsKindOfKindAudio);
        }
        // Checked after the sounds, so the first cycle is heard in either mode. OneTime wins if
        // both bits are set.
        if ((static_cast<int32_t>(_EffectTimeType) & static_cast<int32_t>(EffectTimeType::OneTime)) != 0) {
            soundsAllowed = false;
        } else if ((static_cast<int32_t>(_EffectTimeType) & static_cast<int32_t>(EffectTimeType::ManyTime)) != 0) {
            soundsAllowed = true;
        }
        // This and the big symbols' wait below are the only places where a cycle suspends.
        if (WaitWinEffect) co_await counter_.Wait("KindOfKindPayResultPlayer");
        // The reference is tested on each check, so a player that has gone away ends the wait too.
        if (big)
            co_await SchemeBoundedWait(
                [big = platform::Ref<BigSymbolWinPlayer>(big)] { return !big || !big->isInState(); },
                "KindOfKindPayResultPlayer", "the big symbols' end");
        // Uses the same cell list as the call that set the flag, so each cell changed is changed
        // back.
        if (_isSymbolImageEnable && machine)
            for (int32_t c : *cells) machine->SlotModule_SymbolTransparent(c, false);
    }
}

float KindOfKindPayResultPlayer::PlayKindOfKindEffect(Response response) {
    const int32_t kind = response ? response->KindOfKindResult.KindID : 0;
    if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->_Parameter) {
        for (const auto& row : RandEngineProxy::Instance()->_Parameter->KindOfKindTable())
            if (row.KindID == kind) {
                // The first row of this kind ends the search even when its text is empty.
                if (!row.ShowText.empty()) _KindStringEvent.Invoke(row.ShowText);
                break;
            }
    }
    float sound = _TimeDuration;
    auto mixer = std::find_if(_MixerAudios.begin(), _MixerAudios.end(),
                              [kind](const MixerAudioClipPair& p) { return p.KindID == kind; });
    if (mixer != _MixerAudios.end()) {
        _DurationEvent.Invoke(mixer->TimeDuration);
        _AudioEvent.Invoke(mixer->AudioClip);
        // The clip's length comes first: a pair with TimeDuration 4 and a 6 second clip returns 6,
        // though _DurationEvent was given 4.
        sound = mixer->AudioClip ? mixer->AudioClip->length() : mixer->TimeDuration;
    } else {
        // Sent even when no clip is set; the returned length is then _TimeDuration.
        _AudioEvent.Invoke(KindOfKindClip);
        if (KindOfKindClip) sound = KindOfKindClip->length();
    }
    // Raised last, so that text, duration and sound are out before the card is started.
    _OnKindOfKindEffect.Invoke();
    return sound;
}

void KindOfKindPayResultPlayer::StopAllEffect() {
    if (_IsSkipKindOfKind) return;
    // Set before _OnSkip, so a listener that calls back in returns at once. Show lowers it again
    // for the next win.
    _IsSkipKindOfKind = true;
    _OnSkip.Invoke();
    SchemeSteps::EndAllEffects(_EffectRoot.get());
    if (hasBigSymbolState && _BigSymbolStruct.BigSymbolWinPlayer) _BigSymbolStruct.BigSymbolWinPlayer->StopAllEffect();
}

// ---- AllKindTypeSwitcher ----

const AllKindTypeSwitcher::KindIdAndType* AllKindTypeSwitcher::RowOf(int32_t kindId) const {
    // The first row with the id counts. The pointer leads into the table and holds only while the
    // table is unchanged.
    for (const auto& row : _kindIdAndTypes)
        if (row.KindId == kindId) return &row;
    return nullptr;
}

void AllKindTypeSwitcher::Route(AllKindSort type, const Response& response) {
    // A sort other than these two raises no event at all, not even _OnPass.
    if (type == AllKindSort::MixedKind) {
        _OnMixedOfKind.Invoke(response);
    } else if (type == AllKindSort::NormalAllKind) {
        _OnAllOfKind.Invoke(response);
    }
}

void AllKindTypeSwitcher::CheckAllKindPrizeSetting(Response response) {
    if (!response) return;
    // Only listed kinds go on. CheckAllKindPrize called directly treats an unlisted kind as
    // NormalAllKind instead.
    if (RowOf(response->KindOfKindResult.KindID)) {
        CheckAllKindPrize(std::move(response));
    } else {
        _OnPass.Invoke(response);
    }
}

void AllKindTypeSwitcher::CheckAllKindPrize(Response response) {
    if (!response) return;
    const KindIdAndType* row = RowOf(response->KindOfKindResult.KindID);
    const AllKindSort type = row ? row->AllKindType : AllKindSort::NormalAllKind;
    // A sort without a settings row folds nothing and keeps its lines.
    TypeAndSetting setting{type, false, false};
    for (const auto& s : _typeAndSettings)
        if (s.AllKindType == type) {
            setting = s;
            break;
        }
    if (setting.LinePayAndKindOfKindPay) {
        // lines whose sum does not fit leave the all-kind prize as it is
        double lines = 0;
        bool fits = true;
        // Lines are summed apart first, so a sum that fails midway never reaches the prize. Lines
        // of 20 and 30 raise a prize of 100 to 150.
        for (const auto& line : response->LinePayResults) fits = fits && PayAddWin(lines, line.Prize);
        if (fits) PayAddWin(response->KindOfKindResult.Prize, lines);
        // Emptied only after the sum is taken; whoever reads this response later finds no line
        // results.
        if (setting.PlayLinePayResultState) response->LinePayResults.clear();
    }
    Route(type, response);
}

void AllKindTypeSwitcher::CheckAllKindRoot(Response response) {
    if (!response) return;
    // The same gate as in CheckAllKindPrizeSetting, but this path leaves prizes and lines
    // untouched.
    if (RowOf(response->KindOfKindResult.KindID)) {
        Check(std::move(response));
    } else {
        _OnPass.Invoke(response);
    }
}

void AllKindTypeSwitcher::Check(Response response) {
    if (!response) return;
    const KindIdAndType* row = RowOf(response->KindOfKindResult.KindID);
    Route(row ? row->AllKindType : AllKindSort::NormalAllKind, response);
}

void AllKindTypeSwitcher::SetDefaultIndex() {
    // Overwrites the ids with row positions: three rows become kinds 0, 1 and 2, so a result with
    // KindID 0 then finds the first row.
    for (size_t i = 0; i < _kindIdAndTypes.size(); ++i) _kindIdAndTypes[i].KindId = static_cast<int32_t>(i);
}

}  // namespace SlotModule
