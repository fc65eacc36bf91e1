/*
 * Runs a bonus round in which hidden beans are dealt over the reels, opened by press or by
 * timeout, and paid as one sum. Play looks at the spin's scatter count and entry index, then
 * passes the response on, glows the scoring symbols first, or goes straight to the beans. The
 * round is a coroutine that deals the beans, gives them values, unlocks them, waits until they are
 * open, adds up the win and lets the effects end. Beans and player work both ways: a press on a
 * bean reaches the player's singleton, which broadcasts back to the beans under its two roots. The
 * waits on the effects and on the player's presses are bounded, so a stuck effect or an idle
 * player can't hold up the spin chain.
 */
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BeansGame.h"

#include <algorithm>
#include <numeric>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/core/ReelTool.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"

namespace SlotModule {

namespace {

// A missing key and a null value both give nullopt, so callers can tell "not sent" from a sent 0.
std::optional<int32_t> DaduvoBeansInt(const SlotSpDictionary& sp, const char* key) {
    auto it = sp.find(key);
    if (it == sp.end() || it->second.is_null()) return std::nullopt;
    return DimensionalArrayTool::ToInt32(it->second);
}

// Looks from the current feature result onward, so results already played don't count. A negative
// index is clamped to 0 and then covers the whole list; an empty list gives false.
bool DaduvoBeansPlaysWon(const SlotModule_SlotsResponse& r) {
    for (size_t i = static_cast<size_t>(std::max(0, r.FeatureGameResultIndex)); i < r.FeatureGameResult.size(); ++i)
        if (r.FeatureGameResult[i].PlayTimes > 0) return true;
    return false;
}

// An effect's stop counts it down once; the count is shared with the routine that waits on it.
void DaduvoBeansCountDown(Effect* effect, const std::shared_ptr<int32_t>& count) {
    // Raised before the caller plays the effect, so an effect that stops at once still brings the
    // count back to where it was.
    ++*count;
    effect->_OnStop.AddListener([count] { --*count; });
}

}  // namespace

// ---- the bean ----

void DaduvoRerozIdar_SpecialBeansItem::Awake() {
    if (!animator) animator = GetComponent<platform::Animator>();
}

// Beans sit on pooled effects, so one that is used again has to start closed and locked, whatever
// state its last round left.
void DaduvoRerozIdar_SpecialBeansItem::OnEnable() {
    isCanOpen = false;
    isOpen = false;
}

// Unlocks a closed bean for presses. A bean that is already open stays locked, so a repeated
// broadcast does no harm.
void DaduvoRerozIdar_SpecialBeansItem::CanOpenTrigger() {
    if (!isOpen) isCanOpen = true;
}

// Opens the bean at most once; later calls return at the first line, so its value is reported a
// single time per round. The flags are set before the value goes to the player, so AllOpen already
// counts this bean when the player handles it. Without a player the bean still opens, but nothing
// is reported.
void DaduvoRerozIdar_SpecialBeansItem::OpenGold() {
    if (isOpen) return;
    auto* player = DaduvoRerozIdar_SpecialGamePlayer::IsExist() ? DaduvoRerozIdar_SpecialGamePlayer::Instance() : nullptr;
    if (player) player->OpenGoldChangeParent(*sceneObject());
    if (animator) animator->SetTrigger("Click");
    isCanOpen = false;
    isOpen = true;
    if (player) player->OpenGold(_Value);
}

void DaduvoRerozIdar_SpecialBeansItem::EndGoldEffect() {
    if (animator) animator->SetTrigger("End");
}

// A press on an open bean is remembered so that its release is swallowed. A press on an unlocked
// closed bean is told to all beans, since the gesture may end over another one.
void DaduvoRerozIdar_SpecialBeansItem::OnPointerDown(platform::PointerEventData&) {
    if (isOpen) {
        _isOpenedClick = true;
    } else if (isCanOpen && DaduvoRerozIdar_SpecialGamePlayer::IsExist()) {
        DaduvoRerozIdar_SpecialGamePlayer::Instance()->RootBroadCast("PlayerPointerDown");
    }
}

void DaduvoRerozIdar_SpecialBeansItem::OnPointerUp(platform::PointerEventData&) {
    if (_isOpenedClick) {
        _isOpenedClick = false;
    } else if (isCanOpen) {
        // Opens before the broadcast, so the release reaches this bean when it is already open and
        // under its new parent.
        OpenGold();
        if (DaduvoRerozIdar_SpecialGamePlayer::IsExist())
            DaduvoRerozIdar_SpecialGamePlayer::Instance()->RootBroadCast("PlayerPointerUp");
    }
}

void DaduvoRerozIdar_SpecialBeansItem::OnPointerExit(platform::PointerEventData&) {
    if (!_isOpenedClick && _isClick && isCanOpen) OpenGold();
}

void DaduvoRerozIdar_SpecialBeansItem::OnDrop(platform::PointerEventData&) {
    if (_isOpenedClick) {
        _isOpenedClick = false;
    } else if (_isClick) {
        OpenGold();
        if (DaduvoRerozIdar_SpecialGamePlayer::IsExist())
            DaduvoRerozIdar_SpecialGamePlayer::Instance()->RootBroadCast("PlayerPointerUp");
    }
}

// ---- the game ----

std::vector<double> DaduvoRerozIdar_SpecialGamePlayer::BeanValues(const std::vector<int32_t>& sequence, size_t beans,
                                                                  int32_t ratio) {
    // One value per bean, in deal order. With a sequence of 500, 250, a ratio of 100 and three
    // beans, the result is 5, 2.5, 0; surplus sequence values are dropped. A ratio of 0 divides by
    // 1 instead.
    std::vector<double> values(beans, 0.0);
    const double divisor = ratio != 0 ? static_cast<double>(ratio) : 1.0;
    for (size_t k = 0; k < beans && k < sequence.size(); ++k) values[k] = static_cast<double>(sequence[k]) / divisor;
    return values;
}

// Sums the whole sequence, including values past the number of beans, in 64 bits so that large
// 32-bit entries can't overflow. For 500, 250, 100 at ratio 100 it gives 8.5, while BeanValues for
// two beans adds up to 7.5.
double DaduvoRerozIdar_SpecialGamePlayer::BeansTotal(const std::vector<int32_t>& sequence, int32_t ratio) {
    const int64_t sum = std::accumulate(sequence.begin(), sequence.end(), int64_t{0});
    return static_cast<double>(sum) / (ratio != 0 ? static_cast<double>(ratio) : 1.0);
}

// Cells are numbered down each reel, but the list is built row by row across the reels, which sets
// the deal order. With 3 cells per reel and 5 reels, the top row is tried as 0, 3, 6, 9, 12, then
// the next as 1, 4, 7, 10, 13. The type is tested as a bit mask, so a cell with further flags
// still matches, and cells past the end of the scheme are skipped.
std::vector<int32_t> DaduvoRerozIdar_SpecialGamePlayer::BeanCells(const std::vector<Scheme>& scheme, Scheme type,
                                                                  int32_t cellsPerReel, int32_t reels) {
    std::vector<int32_t> cells;
    for (int32_t row = 0; row < cellsPerReel; ++row)
        for (int32_t reel = 0; reel < reels; ++reel) {
            const int32_t cell = row + reel * cellsPerReel;
            if (static_cast<size_t>(cell) < scheme.size() &&
                (static_cast<int32_t>(scheme[static_cast<size_t>(cell)]) & static_cast<int32_t>(type)) != 0)
                cells.push_back(cell);
        }
    return cells;
}

void DaduvoRerozIdar_SpecialGamePlayer::Play(const Response& response) {
    if (!response) return;
    // A missing count reads as 0, so with a positive threshold such a spin is passed on untouched.
    const int32_t beans = DaduvoBeansInt(response->sp, "scatter_count").value_or(0);
    if (beans < _beansCount) {
        _OnPass.Invoke(response);
        return;
    }
    // Entry 0 shows the glow first and plays the beans after it only if a feature result still
    // holds plays. Entry 1 is the beans entry itself. Both read their bean data from index 1.
    if (response->DllIndex == 0) {
        StartCoroutine(_ScorePlay(response, DaduvoBeansPlaysWon(*response)));
    } else if (response->DllIndex == 1) {
        StartCoroutine(_Play(response, 1));
    } else {
        _OnPass.Invoke(response);
    }
}

// The count is held by shared pointer, so an effect that stops after the timeout still writes to
// valid memory. A timeout is logged and the caller carries on.
platform::Routine DaduvoRerozIdar_SpecialGamePlayer::WaitCount(std::shared_ptr<int32_t> count, const char* what) {
    bool held = false;
    co_await SlotBoundedWait([count] { return *count <= 0; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError(std::string("DaduvoRerozIdar_SpecialGamePlayer: ") + what + " did not end in time");
}

// The response is taken by value, which keeps it alive across the waits while the window is read
// by reference.
platform::Routine DaduvoRerozIdar_SpecialGamePlayer::_ScorePlay(Response response, bool hasPlayTimes) {
    const auto scheme = response->GetCurScheme();
    const auto& window = response->WindowSymbolAndAttachementRanks;
    std::vector<int32_t> positions;
    for (size_t cell = 0; cell < scheme.size() && cell < window.size(); ++cell)
        if ((static_cast<int32_t>(scheme[cell]) & static_cast<int32_t>(Scheme::Score)) != 0 &&
            window[cell].Rank == _Rank)
            positions.push_back(static_cast<int32_t>(cell));
    _OnEffectStart.Invoke();
    auto symbols = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                           : std::vector<SlotModule_Symbol*>{};
    for (int32_t pass = 0; pass < _EffectTimes; ++pass) {
        _OnEffectTimesAudio.Invoke();
        // Each pass has its own count, so a late stop from a pass that timed out can't lower the
        // count of the next one.
        auto count = std::make_shared<int32_t>(0);
        for (int32_t cell : positions) {
            if (static_cast<size_t>(cell) >= symbols.size() || !symbols[static_cast<size_t>(cell)] ||
                !EffectPool::IsExist())
                continue;
            SlotModule_Symbol* symbol = symbols[static_cast<size_t>(cell)];
            Effect* effect =
                EffectPool::Instance()->GetEffect(symbol->WinEffectName(), symbol->transform(), _EffectRoot.get());
            if (!effect) continue;
            if (_ChangeScaleWithSymbol && _EffectScaleManager)
                effect->transform()->setLocalScale(_EffectScaleManager->GetScaleSize(cell));
            DaduvoBeansCountDown(effect, count);
            EffectPool::Instance()->PlayEffect(effect, _WinEffectDelayTime, cell);
        }
        co_await WaitCount(count, "the glow");
    }
    if (hasPlayTimes) {
        co_await _Play(response, 1);
    } else {
        _OnScoreStop.Invoke(response);
    }
}

platform::Routine DaduvoRerozIdar_SpecialGamePlayer::_Play(Response response, int32_t index) {
    currentGameTotalWin = 0;
    _SpecialGameInfo = {};
    // An index past the end leaves no entry: the info stays at its defaults, no cell matches, and
    // the round runs through with a total of 0.
    const SCRIPT_DATA_ST* entry =
        static_cast<size_t>(index) < response->SCRIPT_DATA_ST.size() ? &response->SCRIPT_DATA_ST[static_cast<size_t>(index)] : nullptr;
    if (entry) {
        const auto& sp = entry->sp;
        if (auto v = DaduvoBeansInt(sp, "beans_count")) _SpecialGameInfo.beans_Count = *v;
        if (auto v = DaduvoBeansInt(sp, "beans_real_win")) _SpecialGameInfo.beans_Real_Win = *v;
        if (auto v = DaduvoBeansInt(sp, "beans_win")) _SpecialGameInfo.beans_Win = *v;
        auto it = sp.find("beans_sequence");
        if (it != sp.end() && it->second.is_array())
            for (const auto& item : it->second)
                if (auto v = DimensionalArrayTool::ToInt32(item)) _SpecialGameInfo.beans_Sequence.push_back(*v);
    }
    _SpecialBeansItems.clear();
    _OnStart.Invoke(response);

    auto* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const int32_t n = machine ? static_cast<int32_t>(machine->SlotModule_ReelSymbolCount()) : 0;
    const int32_t reels = machine ? static_cast<int32_t>(machine->SlotModule_Reels.size()) : 0;
    std::vector<Scheme> scheme;
    if (entry && entry->scheme)
        for (int32_t v : *entry->scheme) scheme.push_back(static_cast<Scheme>(v));
    const auto cells = BeanCells(scheme, SchemeType, n, reels);
    const auto symbols = machine ? machine->SlotModule_GetWindowSymbols() : std::vector<SlotModule_Symbol*>{};
    auto count = std::make_shared<int32_t>(0);
    for (int32_t cell : cells) {
        if (static_cast<size_t>(cell) >= symbols.size() || !symbols[static_cast<size_t>(cell)] || !EffectPool::IsExist())
            continue;
        Effect* effect = EffectPool::Instance()->GetEffect(_EffectName, symbols[static_cast<size_t>(cell)]->transform(),
                                                           _EffectRoot.get());
        auto* bean = effect ? effect->GetComponent<DaduvoRerozIdar_SpecialBeansItem>() : nullptr;
        if (!bean) {
            Debug::LogError("DaduvoRerozIdar_SpecialGamePlayer: the bean effect \"" + _EffectName + "\" has no bean");
            continue;
        }
        _SpecialBeansItems.emplace_back(bean);
        // Each new bean goes first among its siblings, so their order ends up the reverse of the
        // deal order.
        effect->transform()->SetAsFirstSibling();
        DaduvoBeansCountDown(effect, count);
        effect->Play();
        if (_EffectDelayTime > 0) co_await platform::WaitForSeconds{_EffectDelayTime};
    }
    const auto& sequence = _SpecialGameInfo.beans_Sequence;
    if (sequence.size() < _SpecialBeansItems.size())
        Debug::LogError("DaduvoRerozIdar_SpecialGamePlayer: \"beans_sequence\" holds " + std::to_string(sequence.size()) +
                        " values for " + std::to_string(_SpecialBeansItems.size()) + " beans; the others hold 0");
    // Values go by position among the beans actually dealt, not by cell: if a cell yields no bean,
    // the next bean takes its value.
    const auto values = BeanValues(sequence, _SpecialBeansItems.size(), _ToRealWinRatio);
    for (size_t k = 0; k < _SpecialBeansItems.size(); ++k) {
        if (!_SpecialBeansItems[k]) continue;
        _SpecialBeansItems[k]->Index(static_cast<int32_t>(k));
        _SpecialBeansItems[k]->Value(values[k]);
    }
    _OnGameStart.Invoke();
    if (_StartDelayTime > 0) co_await platform::WaitForSeconds{_StartDelayTime};
    _OnGameClickStart.Invoke();
    // Unlocking comes after the values are written, since a bean reports its value the moment it
    // opens.
    RootBroadCast("CanOpenTrigger");
    bool held = false;
    co_await SlotBoundedWait([this] { return AllOpen(); }, _MaxWaitSeconds, &held);
    if (!held) {
        Debug::LogError("DaduvoRerozIdar_SpecialGamePlayer: the beans were not opened in time; the rest opens now");
        AllOpenGold();
    }
    // the total counts the beans that were shown: values past the beans were never on screen
    double total = 0;
    for (double v : values) total += v;
    currentGameTotalWin = total;
    // The win is added to the score of the response that GameProxy currently holds, before the
    // result event, so listeners can read the updated score.
    if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response())
        GameProxy::Instance()->SlotModule_Response()->CurrentScore += total;
    _OnAllScorePayResult.Invoke(total);
    _OnGameClickStop.Invoke();
    if (_StopDelayTime > 0) co_await platform::WaitForSeconds{_StopDelayTime};
    _OnGameStop.Invoke();
    // The beans end in reverse deal order, with the same pause between them as in the deal.
    for (auto it = _SpecialBeansItems.rbegin(); it != _SpecialBeansItems.rend(); ++it) {
        if (*it) (*it)->EndGoldEffect();
        if (_EffectDelayTime > 0) co_await platform::WaitForSeconds{_EffectDelayTime};
    }
    // Waited on only after the end triggers, because the count covers the beans' effects since
    // they were dealt.
    co_await WaitCount(count, "the beans' effects");
    _OnGameEfectStop.Invoke();
    _OnStop.Invoke(response);
}

// True for an empty list, so a round without beans doesn't wait. An entry that reads as null
// counts as open and can't block the round.
bool DaduvoRerozIdar_SpecialGamePlayer::AllOpen() const {
    return std::all_of(_SpecialBeansItems.begin(), _SpecialBeansItems.end(),
                       [](const auto& b) { return !b || b->IsOpen(); });
}

void DaduvoRerozIdar_SpecialGamePlayer::RandOpenGold() {
    if (AllOpen()) return;
    std::vector<size_t> closed;
    for (size_t k = 0; k < _SpecialBeansItems.size(); ++k)
        if (_SpecialBeansItems[k] && !_SpecialBeansItems[k]->IsOpen()) closed.push_back(k);
    // The check above guarantees at least one closed bean, so the range is never empty.
    const auto pick = closed[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(closed.size())))];
    _SpecialBeansItems[pick]->OpenGold();
    _OnGameClickStart.Invoke();
}

void DaduvoRerozIdar_SpecialGamePlayer::AllOpenGold() {
    if (AllOpen()) return;
    _OnGameAllClickStop.Invoke();
    for (auto& bean : _SpecialBeansItems)
        if (bean && !bean->IsOpen()) bean->OpenGold();
}

void DaduvoRerozIdar_SpecialGamePlayer::CheckClickStop() {
    if (!AllOpen()) _OnGameClickStart.Invoke();
}

void DaduvoRerozIdar_SpecialGamePlayer::RootBroadCast(const std::string& key) {
    // Both roots are visited because opened beans move from the effect root to the gold root. A
    // root is skipped unless it has an animation effect on an object below it; one on the root
    // itself doesn't count. Keys other than the three listed do nothing.
    for (platform::Transform* root : {_EffectRoot.get(), _GoldEffectRoot.get()}) {
        if (!root) continue;
        bool live = false;
        for (auto* effect : root->sceneObject()->GetComponentsInChildren<AnimationEffect>(false))
            if (effect && effect->sceneObject() != root->sceneObject()) live = true;
        if (!live) continue;
        for (auto* bean : root->sceneObject()->GetComponentsInChildren<DaduvoRerozIdar_SpecialBeansItem>(false)) {
            if (key == "CanOpenTrigger") bean->CanOpenTrigger();
            else if (key == "PlayerPointerDown") bean->PlayerPointerDown();
            else if (key == "PlayerPointerUp") bean->PlayerPointerUp();
        }
    }
}

void DaduvoRerozIdar_SpecialGamePlayer::OpenGoldChangeParent(platform::SceneObject& bean) {
    if (_GoldEffectRoot) bean.transform()->SetParent(_GoldEffectRoot.get());
}

}  // namespace SlotModule
