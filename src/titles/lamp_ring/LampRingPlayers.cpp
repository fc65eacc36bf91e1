/*
 * Chooses and times the sounds and effects that follow a spin result: whole-window wins, line
 * wins, feature wins and the inner win. AllHandle and DodirAdad_AllHandle route a response by its
 * kind to a normal or a whole-window event, and the latter also runs a sound coroutine beside an
 * effect coroutine. They share KindOfKindPayResultPlayer, whose effect delay is saved, changed
 * during the sequence and put back at its end. The coroutines that wait for pooled effects count
 * stop events, give up at a time limit and then remove their listeners.
 */
#include "titles/lamp_ring/LampRingPlayers.h"

#include <algorithm>
#include <utility>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

// Marks an entry of InnerPos that holds no position; PlayInnerEffect skips it without logging.
constexpr int32_t kLampRingPlayersNoPos = 255;
constexpr size_t kLampRingPlayersLineClips = 4;
constexpr size_t kLampRingPlayersFeatureClips = 4;

// The pointer is borrowed from the proxy's response and is null when there is no proxy or no
// response, so callers test it and use it at once.
const SlotModule_SlotsResponse* LampRingPlayersResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response().get() : nullptr;
}

int32_t LampRingPlayersKind() {
    const SlotModule_SlotsResponse* response = LampRingPlayersResponse();
    return response ? response->KindOfKindResult.KindID : 0;
}

// Wider than the kinds handled by name: kind 13, for example, counts as a whole window but is
// neither one symbol (1 to 12) nor 14 or 15. It is routed to _Allword without a sound of its own.
bool LampRingPlayersWholeWindow(int32_t kind) {
    return kind >= 1 && kind <= 254;
}
bool LampRingPlayersOneSymbol(int32_t kind) {
    return kind >= 1 && kind <= 12;
}
constexpr int32_t kLampRingPlayersCharacters = 14;
constexpr int32_t kLampRingPlayersWeapons = 15;
constexpr float kLampRingPlayersEffectStart = 0.016f;

// The given symbols, or the slot machine's window when none are given.
std::vector<SlotModule_Symbol*> LampRingPlayersWindow(const std::vector<platform::Ref<SlotModule_Symbol>>& given) {
    if (given.empty())
        return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                       : std::vector<SlotModule_Symbol*>{};
    std::vector<SlotModule_Symbol*> out;
    out.reserve(given.size());
    for (const auto& s : given) out.push_back(s.get());
    return out;
}

}  // namespace

// ---- all-kind routing ----

void AllHandle::CheckAll(Response response) {
    // A null response also goes to _Normal, so those listeners must accept null.
    if (response && LampRingPlayersWholeWindow(response->KindOfKindResult.KindID))
        _Allword.Invoke(response);
    else
        _Normal.Invoke(response);
}

void AllHandle::AllNormal() {
    // The kind comes from the game proxy's current response, since this method receives none. With
    // no response it is 0 and nothing happens.
    if (!LampRingPlayersOneSymbol(LampRingPlayersKind())) return;
    if (KindOfKindPayResultPlayer) KindOfKindPayResultPlayer->PlayEffectTime = 5;
    _OnAllNormal.Invoke();
}

void AllHandle::AllMix() {
    const int32_t kind = LampRingPlayersKind();
    if (LampRingPlayersOneSymbol(kind)) {
        // The play count is set before the event so that listeners find it already in place.
        // One-symbol kinds get 6 here against 5 in AllNormal.
        if (KindOfKindPayResultPlayer) KindOfKindPayResultPlayer->PlayEffectTime = 6;
        _OnAllNormal.Invoke();
    } else if (kind == kLampRingPlayersCharacters || kind == kLampRingPlayersWeapons) {
        if (KindOfKindPayResultPlayer) KindOfKindPayResultPlayer->PlayEffectTime = 4;
        (kind == kLampRingPlayersCharacters ? _OnAllCharacter : _OnAllＷeapon).Invoke();
    }
}

void DodirAdad_AllHandle::Start() {
    // A player assigned beforehand is kept; the lookup only fills an empty reference.
    if (!_WinPlayer) _WinPlayer = GetComponent<WinPlayer>();
}

void DodirAdad_AllHandle::SetEffectDelay(float seconds) {
    if (KindOfKindPayResultPlayer) KindOfKindPayResultPlayer->_effectDelayTime = seconds;
}

void DodirAdad_AllHandle::SetKindOfKind(Response response) {
    if (!KindOfKindPayResultPlayer) return;
    // The delay is saved before the branches below can set it to 0, because SoundSequence restores
    // this value at its end. The kind is read from the game proxy, not from the argument.
    _effectDelayTimeData = KindOfKindPayResultPlayer->_effectDelayTime;
    const int32_t kind = LampRingPlayersKind();
    if (LampRingPlayersOneSymbol(kind)) {
        KindOfKindPayResultPlayer->PlayEffectTime = 2;
        KindOfKindPayResultPlayer->KindOfKindClip = _OnAllNormal;
    } else if (kind == kLampRingPlayersCharacters || kind == kLampRingPlayersWeapons) {
        KindOfKindPayResultPlayer->PlayEffectTime = 1;
        KindOfKindPayResultPlayer->_effectDelayTime = 0;
        KindOfKindPayResultPlayer->KindOfKindClip =
            kind == kLampRingPlayersCharacters ? _OnAllCharacter : _OnAllＷeapon;
    }
    (void)response;
}

std::vector<SlotModule_Symbol*> DodirAdad_AllHandle::WindowSymbols() const {
    return LampRingPlayersWindow(_WindowSymbols);
}

void DodirAdad_AllHandle::CheckAll(Response response) {
    if (!response || !LampRingPlayersWholeWindow(response->KindOfKindResult.KindID)) {
        _Normal.Invoke(response);
        return;
    }
    // a sequence still running from the last spin gives the presentation its delay back first
    if (routine_.isRunning()) {
        // The order matters: SetKindOfKind saves the current delay, and a stopped sequence may
        // have left it at 0. Without the restore, that 0 would be saved as the regular delay.
        StopCoroutine(routine_);
        SetEffectDelay(_effectDelayTimeData);
    }
    SetKindOfKind(response);
    // SoundSequence reads PlayEffectTime when it begins, so SetKindOfKind has to run first.
    routine_ = StartCoroutine(SoundSequence(response));
    const int32_t kind = response->KindOfKindResult.KindID;
    // With lines to show, WinEffects raises _Allword itself once the effects have ended; otherwise
    // the event goes out at once. Exactly one of the two paths raises it.
    if ((kind == kLampRingPlayersCharacters || kind == kLampRingPlayersWeapons) && !response->LinePayResults.empty())
        StartCoroutine(WinEffects(response));
    else
        _Allword.Invoke(response);
}

Effect* DodirAdad_AllHandle::PlayEffect(SlotModule_Symbol* symbol) {
    if (!symbol || !EffectPool::IsExist()) return nullptr;
    platform::Transform* at = symbol->sceneObject()->transform();
    // Without an _EffectRoot the effect becomes a child of the symbol it is shown at.
    platform::Transform* parent = _EffectRoot ? _EffectRoot.get() : at;
    return EffectPool::Instance()->GetEffect(symbol->WinEffectName(), at, parent);
}

// Plays one win effect for every distinct winning symbol, waits for them to stop and then raises
// _Allword. effectCount_ holds the number still running: it goes up for each effect obtained and
// down in the stop listeners.
platform::Routine DodirAdad_AllHandle::WinEffects(Response response) {
    const std::vector<SlotModule_Symbol*> window = WindowSymbols();
    std::vector<SlotModule_Symbol*> symbols;
    std::vector<int32_t> positions;
    for (const auto& line : response->LinePayResults)
        for (int32_t p : line.Position) {
            if (p < 0 || static_cast<size_t>(p) >= window.size() || !window[static_cast<size_t>(p)]) continue;
            SlotModule_Symbol* s = window[static_cast<size_t>(p)];
            // Lines can cross, and a shared symbol should get a single effect: lines over 0, 1, 2
            // and 0, 4, 8 give positions 0, 1, 2, 4, 8. Positions outside the window or without a
            // symbol were dropped above.
            if (std::find(symbols.begin(), symbols.end(), s) != symbols.end() ||
                std::find(positions.begin(), positions.end(), p) != positions.end())
                continue;
            symbols.push_back(s);
            positions.push_back(p);
        }
    platform::Ref<DodirAdad_AllHandle> self = this;
    std::vector<std::pair<platform::Ref<Effect>, int>> listeners;
    effectCount_ = 0;
    for (size_t i = 0; i < symbols.size(); ++i) {
        symbols[i]->Black(false);
        Effect* effect = PlayEffect(symbols[i]);
        if (!effect) continue;  // the pool has logged the name
        // Counting and listening come before Play, so an effect that stops immediately is still
        // taken off the count.
        ++effectCount_;
        // The listener holds a Ref and tests it, because the pooled effect may report its stop
        // after this component is gone.
        listeners.emplace_back(effect, effect->OnStop().AddListener([self] {
            if (self && self->effectCount_ > 0) --self->effectCount_;
        }));
        effect->setDelaySecend(kLampRingPlayersEffectStart);
        effect->Play();
        effect->setZorder(positions[i]);
    }
    // The time limit ends the wait if an effect does not report its stop, so _Allword is still
    // raised. If no effect was started, the count is 0 and the condition holds at the first test.
    const double deadline = platform::Time::time() + _EffectWaitLimit;
    co_await platform::WaitUntil{[this, deadline] { return effectCount_ == 0 || platform::Time::time() >= deadline; }};
    effectCount_ = 0;
    // the pooled effects play for others later
    for (auto& [effect, id] : listeners)
        if (effect) effect->OnStop().RemoveListener(id);
    _Allword.Invoke(response);
}

DodirAdad_AllHandle::Clip DodirAdad_AllHandle::RankClip(SlotModule_SymbolRank rank) const {
    if (!_WinPlayer) return nullptr;
    // The first entry with the rank wins; a rank without an entry gives null, which the sound
    // sequence treats as silence.
    for (const auto& pair : _WinPlayer->_SortDescends._SymbolAudios)
        if (pair.SymbolRank == rank) return pair.AudioClip;
    return nullptr;
}

DodirAdad_AllHandle::Clip DodirAdad_AllHandle::TopLineClip(const SlotModule_SlotsResponse& response) const {
    // Lines with fewer positions than the smallest prize count are passed over. Among the rest the
    // highest numeric rank wins, and the earlier line wins a tie. Without a _WinPlayer the minimum
    // is 0, but RankClip then returns null anyway.
    const int64_t least = _WinPlayer ? _WinPlayer->_SortDescends._theSmallestPrizeCount : 0;
    const SlotModule_LinePayResult* top = nullptr;
    for (const auto& line : response.LinePayResults)
        if (static_cast<int64_t>(line.Position.size()) >= least &&
            (!top || static_cast<int32_t>(line.Rank) > static_cast<int32_t>(top->Rank)))
            top = &line;
    return top ? RankClip(top->Rank) : nullptr;
}

DodirAdad_AllHandle::Clip DodirAdad_AllHandle::WindowRankClip(const std::vector<SlotModule_Symbol*>& window) const {
    const SlotModule_Symbol* best = nullptr;
    for (const SlotModule_Symbol* s : window)
        if (s && (!best || static_cast<int32_t>(s->Rank()) > static_cast<int32_t>(best->Rank()))) best = s;
    return best ? RankClip(best->Rank()) : nullptr;
}

// Sends the sounds of a whole-window win step by step and manages the effect delay meanwhile. The
// play count is read once at the start, so later changes to it do not alter a running sequence.
// Kinds other than 1 to 12, 14 and 15 skip both loops and only restore the delay.
platform::Routine DodirAdad_AllHandle::SoundSequence(Response response) {
    const int32_t kind = response->KindOfKindResult.KindID;
    const int32_t times = KindOfKindPayResultPlayer ? KindOfKindPayResultPlayer->PlayEffectTime : 0;
    const bool lines = !response->LinePayResults.empty();
    // _DescendType is a set of bits; rank sounds play only when the Rank bit is among them.
    const bool rankFlag = _WinPlayer && (static_cast<int32_t>(_WinPlayer->_SortDescends._DescendType) &
                                         static_cast<int32_t>(WinPlayer::DescendType::Rank)) != 0;
    Clip clip;
    auto send = [this](const Clip& c) {
        if (c) _OnAudio.Invoke(c);
    };
    // the clip is looked up anew in every step; a window without symbols repeats the last step's
    auto lookUp = [&](bool byLine) {
        const std::vector<SlotModule_Symbol*> window = WindowSymbols();
        if (window.empty()) return;
        // If the window has symbols but no clip matches, clip becomes null and this step sends no
        // rank sound; the earlier clip is not kept.
        clip = byLine ? TopLineClip(*response) : WindowRankClip(window);
    };
    if (LampRingPlayersOneSymbol(kind)) {
        for (int32_t i = 0; i < times; ++i) {
            // The special clip opens the last step, ahead of the bet sound.
            if (i + 1 == times) send(_SpecialAllNormal);
            send(_BetAudio);
            if (rankFlag && lines) {
                lookUp(true);
                send(clip);
            }
            co_await platform::WaitForSeconds{1.0f};
            // The delay drops to 0 one second into the step before the last. With 2 plays that is
            // during step 0, so the final play starts without a delay.
            if (times == i + 2) SetEffectDelay(0);
            // The second already waited is subtracted: a _DelayTimeAudio of 3 waits 1 and then 2.
            // Values below 1 still take a full second, because the remainder is held at 0.
            co_await platform::WaitForSeconds{std::max(0.0f, _DelayTimeAudio - 1.0f)};
        }
    } else if (kind == kLampRingPlayersCharacters || kind == kLampRingPlayersWeapons) {
        // Winning lines add one step: with the single play set by SetKindOfKind there are 2 steps
        // with lines and 1 without.
        const int32_t steps = times + (lines ? 1 : 0);
        for (int32_t i = 0; i < steps; ++i) {
            send(_BetAudio);
            if (rankFlag) {
                // With lines the clip follows the best line, otherwise the highest-ranked symbol
                // in the window.
                lookUp(lines);
                send(clip);
            }
            if (times == i + 2) SetEffectDelay(0);
            co_await platform::WaitForSeconds{_DelayTimeAudio};
        }
    }
    // Gives back the delay saved by SetKindOfKind, whichever branch ran.
    SetEffectDelay(_effectDelayTimeData);
    routine_ = {};
}

// ---- line sounds ----

void RandomLineAudios::RandomLineAudiosPlay() {
    // The previous clip is stopped before the checks, so a call without a result or lines still
    // silences it.
    if (AudioSource) AudioSource->Stop();
    const SlotModule_SlotsResponse* response = LampRingPlayersResponse();
    // the result keeps no difference between an absent and an empty line list: either has no lines
    if (!response || response->LinePayResults.empty()) return;
    // LineCount holds the lines already sounded, so with 3 lines the call that finds it at 2 is
    // the last one. That call draws from clips 0 to 2 and leaves out clip 3. Widening to 64 bits
    // keeps the addition from overflowing.
    const bool last = static_cast<int64_t>(response->LinePayResults.size()) == static_cast<int64_t>(LineCount) + 1;
    const int32_t r = random_.Range(0, last ? 3 : 4);
    if (AudioSource && LineAudioClip.size() >= kLampRingPlayersLineClips && LineAudioClip[static_cast<size_t>(r)])
        AudioSource->PlayOneShot(LineAudioClip[static_cast<size_t>(r)]);
    // The line counts even when no clip could be played, so the count keeps pace with the calls.
    // This method does not reset it.
    ++LineCount;
}

// ---- feature sounds ----

void WaterPlayEffectAudio::PlayAudio(int32_t) {
    const SlotModule_SlotsResponse* response = LampRingPlayersResponse();
    if (!response || response->FeatureGameResult.empty() || !Audio) return;
    if (AudioClip.size() < kLampRingPlayersFeatureClips) return;
    const size_t n = response->FeatureGameResult.front().Position.size();
    // The number of positions in the first feature result picks the clip: 3, 4 and 5 use clips 1,
    // 2 and 3. Clip 0 is played as well for any number, which is why it is handled separately
    // below.
    if (n >= 3 && n <= 5 && AudioClip[n - 2]) Audio->PlayOneShot(AudioClip[n - 2]);
    if (AudioClip[0]) Audio->PlayOneShot(AudioClip[0]);
}

// ---- DodirAdad's inner win ----

void DodirAdad_JpPayResult::Start() {
    // Without these parameters PlayInnerEffect finds no identity for a rank and logs an error
    // instead of playing an effect.
    if (RandEngineProxy::IsExist())
        _slotsMachineParameter = RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter;
}

void DodirAdad_JpPayResult::Play(const std::shared_ptr<SlotModule_BonusResponse>& response) {
    StartCoroutine(PayResult(response));
}

void DodirAdad_JpPayResult::PlayAudio(int32_t round) {
    // Passes beyond the end of the clip list are simply silent, so the list may be shorter than
    // _PlayEffectTime.
    if (round < 0 || static_cast<size_t>(round) >= _SpecialJpAudio.size() || !_SpecialAudioSource) return;
    if (const auto& clip = _SpecialJpAudio[static_cast<size_t>(round)]) _SpecialAudioSource->PlayOneShot(clip);
}

std::vector<SlotModule_Symbol*> DodirAdad_JpPayResult::WindowSymbols() const {
    return LampRingPlayersWindow(_WindowSymbols);
}

// Starts an effect for each usable inner position and returns the last one started, or null if
// there was none. A position indexes both InnerObj, which gives the rank, and the window, which
// gives the place, so it must fit both. A bad entry is logged and skipped without ending the pass.
Effect* DodirAdad_JpPayResult::PlayInnerEffect(const WheelResult& data,
                                               const std::vector<SlotModule_Symbol*>& windowSymbol, int32_t round) {
    Effect* last = nullptr;
    for (int32_t p : data.InnerPos) {
        if (p == kLampRingPlayersNoPos) continue;
        if (p < 0 || static_cast<size_t>(p) >= data.InnerObj.size() || static_cast<size_t>(p) >= windowSymbol.size() ||
            !windowSymbol[static_cast<size_t>(p)]) {
            Debug::LogError("DodirAdad_JpPayResult: inner position " + std::to_string(p) + " names no symbol");
            continue;
        }
        const SlotModule_SymbolRank rank = data.InnerObj[static_cast<size_t>(p)];
        const SlotModule_SymbolIdentity* identity = nullptr;
        if (_slotsMachineParameter)
            for (const auto& id : _slotsMachineParameter->SymbolIdentities())
                if (id.Rank() == rank) {
                    identity = &id;
                    break;
                }
        if (!identity || !EffectPool::IsExist()) {
            Debug::LogError("DodirAdad_JpPayResult: no win effect for rank " +
                            std::to_string(static_cast<int32_t>(rank)));
            continue;
        }
        const platform::Transform* at = windowSymbol[static_cast<size_t>(p)]->sceneObject()->transform();
        platform::Transform* parent = _EffectRoot ? _EffectRoot.get() : sceneObject()->transform();
        Effect* effect = EffectPool::Instance()->GetEffect(identity->WinEffectName(), at, parent);
        if (!effect) continue;  // the pool has logged the name
        // The last pass starts without a delay: with _PlayEffectTime 2, round 0 uses _DelayTime
        // and round 1 uses 0.
        effect->setDelaySecend(round + 1 == _PlayEffectTime ? 0.0f : _DelayTime);
        effect->Play();
        last = effect;
    }
    return last;
}

// Runs the inner win from start to stop event, with one sound and one set of effects per pass. A
// null response is replaced by an empty WheelResult, so the events are still raised and receive
// the null. The window is collected once and reused for all passes.
platform::Routine DodirAdad_JpPayResult::PayResult(std::shared_ptr<SlotModule_BonusResponse> response) {
    _OnStart.Invoke(response);
    const WheelResult data = response ? response->WheelResultData : WheelResult{};
    const std::vector<SlotModule_Symbol*> window = WindowSymbols();
    for (int32_t r = 0; r < _PlayEffectTime; ++r) {
        _OnEffectStart.Invoke(response);
        PlayAudio(r);
        // the pass waits for its last effect only; one that starts none has nothing to wait for
        Effect* last = PlayInnerEffect(data, window, r);
        if (!last) continue;
        ++effectCount;
        platform::Ref<DodirAdad_JpPayResult> self = this;
        // The Ref lets the cleanup after the wait notice that the effect has gone in the meantime.
        platform::Ref<Effect> waited = last;
        const int listener = last->OnStop().AddListener([self] {
            if (self && self->effectCount > 0) --self->effectCount;
        });
        const double deadline = platform::Time::time() + _EffectWaitLimit;
        co_await platform::WaitUntil{
            [this, deadline] { return effectCount == 0 || platform::Time::time() >= deadline; }};
        // After a timeout the count may still be 1; clearing it lets the next pass wait for its
        // own effect alone.
        effectCount = 0;
        // the pooled effect plays for others later
        if (waited) waited->OnStop().RemoveListener(listener);
    }
    if (_specailEffect) {
        // The amount is announced after the last pass, and _OnStop then follows _SpecialDelayTime
        // later. Without _specailEffect, _OnStop follows directly.
        _OnEffectStop.Invoke(static_cast<double>(data.InnerWin));
        co_await platform::WaitForSeconds{_SpecialDelayTime};
    }
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
