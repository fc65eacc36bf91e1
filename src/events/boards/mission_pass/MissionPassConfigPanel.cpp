/*
 * Turns the proxy's pass data into scene events. A fresh build walks the reward list and gives
 * each row it obtains its bar bounds, then its data; from these and the player's experience, read
 * live from the proxy, the row works out its bar and reward states. The buy effect walks a list of
 * steps, raising a step's start event and then waiting for a length of time or a named end
 * message. Builds, bars and effects run as coroutines, guarded by flags that are raised before the
 * start and lowered when the routine finishes.
 */
#include "events/boards/mission_pass/MissionPassConfigPanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "events/boards/mission_pass/MissionPassProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/IntCounter.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/Message.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

const MissionPassPlayerMissionPassStruct* MissionPassConfigPlayer() {
    return MissionPassProxy::IsExist() ? &MissionPassProxy::Instance()->missionPassInfoStruct().playerMissionPass
                                       : nullptr;
}

// Without a proxy the experience counts as 0, so bars and states can still be worked out.
int64_t MissionPassConfigExp() {
    const auto* player = MissionPassConfigPlayer();
    return player ? player->passExp : 0;
}

// Saturates instead of wrapping, since the integer events are fed from 64-bit figures: 3000000000
// goes out as 2147483647, not as a negative number.
int32_t MissionPassConfigInt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---- a level row ----

float MissionPassConfigItem::BarRatio(int64_t value, int64_t minValue, int64_t maxValue) {
    // Equal bounds leave no span to divide by: with both at 100, a value of 100 gives a full bar
    // and 50 an empty one.
    if (maxValue == minValue) return value >= maxValue ? 1.0f : 0.0f;
    // the spans in whole units, checked; when one passes 64 bits, the halves of the thresholds (a bar has
    // no use for the last unit)
    std::optional<int64_t> way = AnswerValue::Difference(value, minValue);
    std::optional<int64_t> span = AnswerValue::Difference(maxValue, minValue);
    // Both figures are redone even if just one overflowed, so that numerator and denominator keep
    // the same scale. Halved ends of the 64-bit range lie at most 2^63 - 1 apart, which fits
    // again.
    if (!way || !span) {
        way = AnswerValue::Difference(value / 2, minValue / 2);
        span = AnswerValue::Difference(maxValue / 2, minValue / 2);
    }
    const std::optional<double> ratio =
        way && span ? AnswerValue::Quotient(static_cast<double>(*way), static_cast<double>(*span)) : std::nullopt;
    if (!ratio) return value >= maxValue ? 1.0f : 0.0f;
    // a ratio of two 64-bit numbers is finite and inside a float's range
    return AnswerValue::Float(*ratio).value_or(0.0f);
}

// Raises the first entry with this status and stops. A status missing from the table raises
// nothing, so the row keeps the look it had.
void MissionPassConfigItem::RaiseState(std::vector<RewardStatusStruct>& table, int32_t status) {
    for (RewardStatusStruct& entry : table)
        if (entry.status == status) {
            entry._LayoutEvent.Invoke();
            return;
        }
}

// Reads the stored level data, so SetData must have stored it first. The server's status is used
// on a paid pass alone; otherwise the bar ratio decides, with exactly 1 counting as reached.
int32_t MissionPassConfigItem::PaidState(float ratio) const {
    const auto* player = MissionPassConfigPlayer();
    if (player && player->isPaid) return _MissionPassRewardListStruct.paidRewardStatus;
    return ratio >= 1.0f ? kPaidReachedState : kPaidBelowState;
}

// The row's bar bounds must be set before this call, because the ratio and, on an unpaid pass, the
// paid state are computed from them here.
void MissionPassConfigItem::SetData(const MissionPassRewardListStruct& data) {
    _OnInitialEvent.Invoke();
    _MissionPassRewardListStruct = data;
    _thresholdEvent.Invoke(MissionPassConfigInt(data.threshold));
    const int64_t exp = MissionPassConfigExp();
    // The ratio is not cut to 0..1: an experience of 350 on a row from 0 to 100 sends 3.5 to the
    // listeners.
    const float ratio = BarRatio(exp, minBarValue, maxBarValue);
    _barRatioEvent.Invoke(ratio);
    // The next PlayExpBar starts counting from this figure.
    LastPassExp = exp;
    // A level may lack either reward; then neither the reward event nor its status event is raised
    // for that side.
    if (data.freeReward.is_object()) {
        _freeRewardEvent.Invoke(std::make_shared<CollectRewardData>(data.freeReward));
        RaiseState(_freeRewardStatusEvent, data.freeRewardStatus);
    }
    if (data.paidReward.is_object()) {
        _paidRewardEvent.Invoke(std::make_shared<CollectRewardData>(data.paidReward));
        RaiseState(_paidRewardStatusEvent, PaidState(ratio));
    }
}

void MissionPassConfigItem::ClickListType(int32_t listType) {
    _GetMissionPassRewardEvent.Invoke(listType, _MissionPassRewardListStruct.threshold);
}

void MissionPassConfigItem::PutBar(int64_t value) {
    _barRatioEvent.Invoke(BarRatio(value, minBarValue, maxBarValue));
}

// A call made while the bar still moves is dropped, not queued.
void MissionPassConfigItem::PlayExpBar(int64_t destination, int64_t addAverage, float duration) {
    if (_barRunning) return;
    // Raised before the start because the routine can run to its end inside StartCoroutine, as
    // with a step of 0, and lowers the flag itself; raising it afterwards would leave the bar
    // marked as running.
    _barRunning = true;
    _barRoutine = StartCoroutine(BarRoutine(destination, addAverage, duration));
    if (!_barRoutine) _barRunning = false;
}

platform::Routine MissionPassConfigItem::BarRoutine(int64_t destination, int64_t addAverage, float duration) {
    const int64_t start = LastPassExp;
    // a way that does not fit 64 bits has no steps: the bar goes to its end at once
    const std::optional<int64_t> way = AnswerValue::Difference(destination, start);
    // Whole steps only: from 100 to 300 by 7 makes 28 steps, the last showing 296. A step of 0 has
    // no quotient and counts as no steps, and a destination behind the start with a positive step
    // skips the loop too.
    const int64_t steps = way ? AnswerValue::Quotient(*way, addAverage).value_or(0) : 0;
    int64_t shown = start;
    for (int64_t i = 0; i < steps; ++i) {
        shown += addAverage;
        PutBar(shown);
        co_await platform::WaitForSeconds{duration};
    }
    // Covers the remainder that the whole steps leave, here from 296 to 300. LastPassExp is left
    // alone, so the same call made again would start from the same place.
    PutBar(destination);
    _barRunning = false;
}

void MissionPassConfigItem::PlaySpecExpBar(int64_t addAverage, float duration) {
    // BarRoutine takes its start from LastPassExp, so this has to come before PlayExpBar; the bar
    // then grows from the row's lower bound to the player's present experience.
    LastPassExp = minBarValue;
    PlayExpBar(MissionPassConfigExp(), addAverage, duration);
}

// Shows the free reward as ready whatever status the row has stored, and the paid one as ready on
// a paid pass. Only events are raised: the stored level data stays as SetData left it.
void MissionPassConfigItem::PlayUnlockRewardCollect() {
    RaiseState(_freeRewardStatusEvent, 1);
    const auto* player = MissionPassConfigPlayer();
    const float ratio = BarRatio(MissionPassConfigExp(), minBarValue, maxBarValue);
    RaiseState(_paidRewardStatusEvent,
               player && player->isPaid ? 1 : (ratio >= 1.0f ? kPaidReachedState : kPaidBelowState));
}

void MissionPassConfigItem::PlayBigMissionPassBuyExpEffect() {
    if (_BigMissionPassBuyExpEffect) _BigMissionPassBuyExpEffect->SetActive(true);
}

void MissionPassConfigItem::SetOriginBarTextLayout() {
    if (!_BarText || !_OriginBarTextLayout) return;
    _BarText->SetParent(_OriginBarTextLayout.get(), false);
    // Set after the change of parent, because a local position is measured from the parent.
    _BarText->setLocalPosition({0, 0, 0});
}

void MissionPassConfigItem::SetNewBarTextLayout() {
    if (_BarText && _NewBarTextLayout) _BarText->SetParent(_NewBarTextLayout.get(), true);
}

// ---- the track ----

int32_t MissionPassConfigPanel::CanCollectCount(const std::vector<MissionPassRewardListStruct>& levels) {
    // Free and paid sides count separately, so a level with both ready adds 2: statuses (1,0),
    // (1,1) and (2,0) give 3.
    int32_t count = 0;
    for (const MissionPassRewardListStruct& level : levels) {
        if (level.freeRewardStatus == 1) ++count;
        if (level.paidRewardStatus == 1) ++count;
    }
    return count;
}

// The list follows the child order of the layout, and other methods use its index as a zero-based
// level. Children without the row component are skipped, so an index here need not equal the
// child's index.
std::vector<MissionPassConfigItem*> MissionPassConfigPanel::Rows() const {
    std::vector<MissionPassConfigItem*> rows;
    if (!RewardItemLayout) return rows;
    for (int i = 0; i < RewardItemLayout->childCount(); ++i)
        if (auto* row = RewardItemLayout->GetChild(i)->sceneObject()->GetComponent<MissionPassConfigItem>())
            rows.push_back(row);
    return rows;
}

void MissionPassConfigPanel::ShowMissionPassConfigPanel(bool needDespawn) {
    if (_building) {
        // a build cut short leaves rows of a half season: the next build makes them anew
        StopCoroutine(_buildRoutine);
        _building = false;
        BackupPassId.clear();
    }
    // Raised before the start, since without a proxy the routine ends at once and lowers it.
    _building = true;
    _buildRoutine = StartCoroutine(BuildRoutine(needDespawn));
    if (!_buildRoutine) _building = false;
}

platform::Routine MissionPassConfigPanel::BuildRoutine(bool needDespawn) {
    if (!MissionPassProxy::IsExist()) {
        _building = false;
        co_return;
    }
    MissionPassProxy* proxy = MissionPassProxy::Instance();
    // A copy, because the build spreads over many frames and the proxy's model may be replaced
    // meanwhile; all rows of one build then come from the same list.
    const MissionPassConfigStruct config = proxy->missionPassInfoStruct().config;
    _OnInitialEvent.Invoke();
    _titleEvent.Invoke(config.title);
    _descriptionEvent.Invoke(config.description);
    // The order matters: -1 means no time limit and would otherwise fall under the test for values
    // below 1, which stands for time run out.
    if (config.endTime == -1) {
        _OnNoLimitTimeEvent.Invoke();
    } else if (config.endTime < 1) {
        _OnNoRemainingEvent.Invoke(config.endTime);
    } else {
        _OnRemainingEvent.Invoke(config.endTime);
    }
    _bannerEvent.Invoke(config.banner);
    _bannerDetailEvent.Invoke(config.bannerDetail);
    const int32_t count = CanCollectCount(config.rewardList);
    if (count < 1) {
        _CanCollectAllBtnEvent.Invoke(false);
    } else {
        _CanCollectAllBtnEvent.Invoke(true);
        _CanCollectCountEvent.Invoke(count);
    }
    const size_t levels = config.rewardList.size();
    // Existing rows are refilled when the caller asks for no respawn or when the pass id is that
    // of the last spawning build.
    if (!needDespawn || BackupPassId == config.passId) {
        _OnNotSpawnEvent.Invoke();
        const std::vector<MissionPassConfigItem*> rows = Rows();
        for (size_t i = 0; i < levels; ++i) {
            // The last of several levels belongs to the big item if one is set: three levels use
            // rows 0 and 1 and then the big item. A single level stays on an ordinary row.
            MissionPassConfigItem* row = (i + 1 == levels && levels > 1 && _BigMissionPassConfigItem)
                                             ? _BigMissionPassConfigItem.get()
                                             : (i < rows.size() ? rows[i] : nullptr);
            // Bounds are not touched here: a reused row keeps those it got when it was spawned.
            if (row) row->SetData(config.rewardList[i]);
            co_await platform::EndOfFrame{};
        }
    } else {
        // Noted before any row exists, which is why ShowMissionPassConfigPanel clears it when it
        // stops a build: half a track would otherwise pass for a complete one.
        BackupPassId = config.passId;
        _OnStartSpawnEvent.Invoke();
        // A row's lower bound is the threshold before it: thresholds 100, 300 and 600 give the
        // bars 0..100, 100..300 and 300..600.
        int64_t start = 0;
        for (size_t i = 0; i < levels; ++i) {
            const MissionPassRewardListStruct& level = config.rewardList[i];
            MissionPassConfigItem* row = nullptr;
            if (i + 1 == levels && levels > 1) {
                row = _BigMissionPassConfigItem.get();
            } else if (_PrefabObjectPool && RewardItemLayout) {
                const std::string& sample = i == 0 ? _FirstMissionPassConfigItem : RewardItem;
                platform::SceneObject* made = _PrefabObjectPool->GetGameObject(
                    sample, platform::Vector3{}, platform::Quaternion{}, RewardItemLayout.get());
                if (made) {
                    made->SetActive(true);
                    row = made->GetComponent<MissionPassConfigItem>();
                }
            }
            if (row) {
                // The bounds go in before SetData, which already computes the bar from them.
                row->minBarValue = start;
                row->maxBarValue = level.threshold;
                row->SetData(level);
            }
            // Moves on even if no row could be made, so the following bar still begins at the
            // right threshold.
            start = level.threshold;
            co_await platform::EndOfFrame{};
        }
        _OnStopSpawnEvent.Invoke();
    }
    _building = false;
}

// Rows() hands back a list of its own, so changes to the layout's children do not disturb the
// loop. The bar text goes back under its original parent before the row is despawned, so a row
// used again does not start with it moved away.
void MissionPassConfigPanel::DespawnObject() {
    for (MissionPassConfigItem* row : Rows()) {
        row->SetOriginBarTextLayout();
        PrefabPool::Despawn(row->sceneObject());
    }
}

void MissionPassConfigPanel::ResizeConfigLayout(bool isOpen) {
    // Closing flattens the height to 0 and does not deactivate the object.
    if (configLayout) configLayout->setLocalScale(isOpen ? platform::Vector3{1, 1, 1} : platform::Vector3{1, 0, 1});
}

void MissionPassConfigPanel::SetLastBarTextLayout() {
    const std::vector<MissionPassConfigItem*> rows = Rows();
    if (rows.empty() || !LastSampleBarText) return;
    platform::Vector3 at = LastSampleBarText->localPosition();
    // Only x changes: a last row at 500 with the default offset of 81 puts the text at 581, while
    // its height stays.
    at.x = rows.back()->transform()->localPosition().x + LastBarOffsetVector2.x;
    LastSampleBarText->setLocalPosition(at);
}

void MissionPassConfigPanel::SetNewBarTextLayout() {
    for (MissionPassConfigItem* row : Rows()) row->SetNewBarTextLayout();
}

void MissionPassConfigPanel::MoveConfigPanelToLevel() {
    MoveConfigPanelToLevel(MissionPassProxy::IsExist() ? MissionPassProxy::Instance()->CurrentMissionPassLevel : 0);
}

void MissionPassConfigPanel::MoveConfigPanelToLevel(int32_t level) {
    const std::vector<MissionPassConfigItem*> rows = Rows();
    if (rows.empty() || !_contentScrollRect) return;
    const int32_t last = static_cast<int32_t>(rows.size()) - 1;
    // The level is a row index here; with ten rows, 12 becomes 9 and -3 becomes 0.
    level = std::clamp(level, 0, last);
    platform::Vector2 at = _contentScrollRect->anchoredPosition();
    // Tested before the last row, so a track of three rows or fewer stays at the start.
    if (level <= 2) {
        at.x = 0;
    } else if (level == last) {
        at.x = -70000;  // the scroll view stops it at the end of the list
    } else {
        const platform::RectTransform* row =
            platform::RectTransform::Of(rows[static_cast<size_t>(level)]->sceneObject());
        // Moves the content left by the row's place less the offset: a row at 550 with an offset
        // of 400 gives -150.
        at.x = ScrollOffsetVector2.x - (row ? row->anchoredPosition().x : 0.0f);
    }
    _contentScrollRect->setAnchoredPosition(at);
}

// Takes a zero-based level. An index past the ordinary rows leads to the big item, which may be
// unset, so callers check for null.
MissionPassConfigItem* MissionPassConfigPanel::RowOfLevel(int32_t level) const {
    const std::vector<MissionPassConfigItem*> rows = Rows();
    if (level < 0) return nullptr;
    if (static_cast<size_t>(level) < rows.size()) return rows[static_cast<size_t>(level)];
    return _BigMissionPassConfigItem.get();
}

void MissionPassConfigPanel::ShowAddExpBar() {
    if (_addingExp) return;
    _addingExp = true;
    _addExpRoutine = StartCoroutine(AddExpRoutine());
    if (!_addExpRoutine) _addingExp = false;
}

platform::Routine MissionPassConfigPanel::AddExpRoutine() {
    const int32_t current = MissionPassProxy::IsExist() ? MissionPassProxy::Instance()->CurrentMissionPassLevel : 0;
    const std::vector<MissionPassConfigItem*> rows = Rows();
    const int32_t step = addExpCounterDuration ? addExpCounterDuration->AddAverage() : 1;
    const float seconds = addExpCounterDuration ? addExpCounterDuration->Duration() : 0.0f;
    if (!rows.empty()) {
        // With a current level of 3, row 2 fills up first and row 3 then grows from its lower
        // bound. Level 0 is clamped to row 0.
        const size_t previous = static_cast<size_t>(std::clamp(current - 1, 0, static_cast<int32_t>(rows.size()) - 1));
        platform::Ref<MissionPassConfigItem> row(rows[previous]);
        row->PlayFullExpBar(step, seconds);
        const double until = platform::Time::time() + MissionPassBuyExpPlayer::kStepTimeoutSeconds;
        // The second bar must not start before the first is full. The wait also ends if the row is
        // destroyed or the time limit passes, so a stuck bar cannot hold up the rest.
        co_await platform::WaitUntil{
            [row, until] { return !row || !row->IsBarRunning() || platform::Time::time() > until; }};
        MissionPassConfigItem* next = previous + 1 < rows.size() ? rows[previous + 1] : _BigMissionPassConfigItem.get();
        if (next) next->PlaySpecExpBar(step, seconds);
    }
    _addingExp = false;
}

void MissionPassConfigPanel::ShowUnlockRewardCollect() {
    if (!MissionPassProxy::IsExist()) return;
    MissionPassProxy* proxy = MissionPassProxy::Instance();
    const int32_t current = proxy->CurrentMissionPassLevel;
    if (current == 0) return;
    // The current level counts from 1 here: of five levels, 2 leads to row index 1, and 5 or more
    // to the big item. At 0 there is no level to show.
    const bool all = current >= static_cast<int32_t>(proxy->rewardList().size());
    MissionPassConfigItem* row = all ? _BigMissionPassConfigItem.get() : RowOfLevel(current - 1);
    if (row) row->PlayUnlockRewardCollect();
}

void MissionPassConfigPanel::ShowBuyExpTextEffect() {
    if (!MissionPassProxy::IsExist()) return;
    MissionPassProxy* proxy = MissionPassProxy::Instance();
    const int32_t current = proxy->CurrentMissionPassLevel;
    if (current == 0) return;
    if (current >= static_cast<int32_t>(proxy->rewardList().size())) {
        if (_BigMissionPassConfigItem) _BigMissionPassConfigItem->PlayBigMissionPassBuyExpEffect();
        return;
    }
    MissionPassConfigItem* row = RowOfLevel(current - 1);
    if (!row || !_BuyExpEffectObject || !row->_BuyExpEffectTrasform) return;
    // One effect object serves all ordinary rows. It is moved under the row and centred before it
    // is activated, so it does not show at its former place.
    _BuyExpEffectObject->transform()->SetParent(row->_BuyExpEffectTrasform.get(), false);
    _BuyExpEffectObject->transform()->setLocalPosition({0, 0, 0});
    _BuyExpEffectObject->SetActive(true);
}

// ---- the buy-experience effect ----

const char* MissionPassBuyExpPlayer::StateName(eEffectState state) {
    // These strings are also the keys that SetEffectEnd compares with, so renaming one breaks
    // every sender of that message.
    switch (state) {
        case eEffectState::MoveCamera:
            return "MoveCamera";
        case eEffectState::AddExpAndExpBar:
            return "AddExpAndExpBar";
        case eEffectState::UnlockRewardCollect:
            return "UnlockRewardCollect";
        case eEffectState::ShowBuyExpTextEffect:
            return "ShowBuyExpTextEffect";
        case eEffectState::None:
            break;
    }
    return "None";
}

MissionPassBuyExpPlayer::MissionPassBuyExpPlayer() {
    RegisterMessage("SetEffectEnd", [this](const platform::MessageArg& arg) {
        // An argument that is not a string is ignored.
        if (const auto* key = std::get_if<std::string>(&arg)) SetEffectEnd(*key);
    });
}

void MissionPassBuyExpPlayer::ShowBuyExpEffect() {
    // Ends left from an earlier run would let waiting steps pass without waiting.
    for (EffectStateEvent& step : _StateEvents) step.isEffectEnd = false;
    if (_playing) return;
    _playing = true;
    _stepRoutine = StartCoroutine(StepRoutine());
    if (!_stepRoutine) _playing = false;
}

// Marks the first step of that name; an unknown name changes nothing. The mark lasts until the
// next ShowBuyExpEffect, so an end that arrives before its step has started lets the step pass at
// once.
void MissionPassBuyExpPlayer::SetEffectEnd(const std::string& key) {
    for (EffectStateEvent& step : _StateEvents)
        if (key == StateName(step.key)) {
            step.isEffectEnd = true;
            return;
        }
}

void MissionPassBuyExpPlayer::ShowAddExp() {
    _passExpEvent.Invoke(MissionPassConfigInt(MissionPassConfigExp()));
}

platform::Routine MissionPassBuyExpPlayer::StepRoutine() {
    _OnBeginEvent.Invoke();
    for (size_t i = 0; i < _StateEvents.size(); ++i) {
        _StateEvents[i].effectStartEvent.Invoke();
        // A positive length alone decides and the step's end message is not consulted. Zero or
        // less, including the default of -1, means waiting for the message.
        if (_StateEvents[i].effectDuration > 0) {
            co_await platform::WaitForSeconds{_StateEvents[i].effectDuration};
            continue;
        }
        const double until = platform::Time::time() + kStepTimeoutSeconds;
        platform::Ref<MissionPassBuyExpPlayer> self(this);
        // Looks the step up by index at every check, because the player may be destroyed or its
        // public list changed during the wait.
        co_await platform::WaitUntil{[self, i, until] {
            return !self || i >= self->_StateEvents.size() || self->_StateEvents[i].isEffectEnd ||
                   platform::Time::time() > until;
        }};
        // Reached without an end mark when the time limit ran out; after the log entry the loop
        // goes on to the next step.
        if (self && i < _StateEvents.size() && !_StateEvents[i].isEffectEnd)
            Debug::LogError(std::string("mission pass: the buy-experience step ") + StateName(_StateEvents[i].key) +
                            " did not end in time");
    }
    _OnEndEvent.Invoke();
    _playing = false;
}
