/*
 * Fills and decorates the leaderboard's rows, and drives the animators of the rank badge and the
 * score flash. A row is given an index, pulls its record from LeaderBoardManager, writes its texts
 * and raises its picture and flag events, then compares the index with the manager's current rank
 * to decide on the highlight. Rows are reused for other indexes, so each fill starts by hiding the
 * highlight. The amount and time formatters take raw answer text and cope with text that is no
 * number.
 */
#include "social/rankings/LeaderBoardItems.h"

#include <cmath>

#include "foundation/assets/TextWidth.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/SystemProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "social/rankings/LeaderBoardManager.h"

namespace {

// The integer value of a number given as text; 0 when it is none.
int64_t LeaderBoardItemsWhole(const std::string& text) {
    // stod reads a leading number and throws when there is none: "12.9" gives 12 after the floor,
    // while "" lands in the catch and gives 0.
    try {
        // a value beyond 64 bits is none, never cast
        return AnswerValue::Whole(std::floor(std::stod(text))).value_or(0);
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string LeaderBoardChipText(const std::string& chip) {
    // "1234567" becomes "1,234,567k"; the amount is not divided, the "k" is just appended.
    return platform::Format("{0:N0}k", LeaderBoardItemsWhole(chip));
}

// ---- the shared row ----

void LeaderBoardItemBase::SetHighLight() {
    // A highlight that is already assigned is switched on again, so a row takes at most one from
    // the pool while it keeps that reference.
    if (_highLight) {
        _highLight->SetActive(true);
        return;
    }
    if (!GameObjectPool::IsExist() || _highLightName.empty()) return;
    platform::SceneObject* spawned = GameObjectPool::Instance()->GetGameObject(
        _highLightName, platform::Vector3{0, 0, 0}, platform::Quaternion::identity(), transform());
    if (!spawned) return;
    // Puts the highlight at its anchor within the row, whatever offset the pooled object had.
    if (platform::RectTransform* rect = spawned->GetComponent<platform::RectTransform>())
        rect->setAnchoredPosition({0, 0});
    _highLight = spawned;
    spawned->SetActive(true);
}

void LeaderBoardItemBase::DespawnHighLight() {
    // Hides the highlight but keeps the reference; it is not handed back to the pool, and
    // SetHighLight relies on that.
    if (_highLight) _highLight->SetActive(false);
}

void LeaderBoardItemBase::HighlightWhenOwn(int32_t index) {
    if (!LeaderBoardManager::IsExist()) return;
    // the rank counts from 1; a rank held at INT32_MAX is no row's (and no overflow)
    const int32_t rank = LeaderBoardManager::Instance()->CurrentRank();
    // Rank 3 highlights the row at index 2. Rank 0 means no place and matches no row.
    if (rank > 0 && index == rank - 1) SetHighLight();
}

void LeaderBoardItemBase::ShowTexts(const std::string& rank, const std::string& name, const std::string& amount) {
    if (_rankText) _rankText->setText(rank);
    if (_nameText) _nameText->Initialize(name);
    if (_chipText) _chipText->setText(LeaderBoardChipText(amount));
}

// ---- chip rows ----

void LeaderBoardRegalItem::GetDate(int32_t index) {
    // Runs before the manager check, so a row recycled from the player's place loses its highlight
    // even when there is no board to read.
    DespawnHighLight();
    if (!LeaderBoardManager::IsExist()) return;
    SetItem(LeaderBoardManager::Instance()->GetRegalDate(index));
    HighlightWhenOwn(index);
}

void LeaderBoardRegalItem::SetItem(const LeaderBoardRegalItemDate& record) {
    _leaderBoardRegalItemDate = record;
    ShowTexts(record.Rank, record.PlayerName, record.Chip);
    _gettingPicture.Invoke(record.PicUrl);
    _gettingCountrySprite.Invoke(record.CountrySprite);
    sceneObject()->SetActive(true);
}

// ---- jackpot rows ----

void LeaderBoardJackpotItem::GetDate(int32_t index) {
    DespawnHighLight();
    if (!LeaderBoardManager::IsExist()) return;
    SetItem(LeaderBoardManager::Instance()->GetJackpotDate(index));
    HighlightWhenOwn(index);
}

void LeaderBoardJackpotItem::SetItem(const LeaderBoardJackpotItemDate& record) {
    _jackpotItemDate = record;
    ShowTexts(record.Rank, record.Name, record.Win);
    if (_timeText) {
        // Without the proxy the language falls back to "en", which also selects the month-first
        // date.
        const std::string language = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : "en";
        _timeText->setText(TimeText(record.Time, language));
    }
    _gettingPicture.Invoke(record.PicUrl);
    _gettingCountrySprite.Invoke(record.CountrySprite);
    sceneObject()->SetActive(true);
}

std::string LeaderBoardJackpotItem::TimeText(const std::optional<std::string>& milliseconds,
                                             const std::string& languageCode) {
    const int64_t ms = milliseconds ? LeaderBoardItemsWhole(*milliseconds) : 0;
    // a stamp beyond the calendar's years (2^53) shows no date instead of ending the list's build; a day
    // inside each end leaves room for the local zone
    constexpr int64_t kDay = 86'400'000, kFirst = -62'135'596'800'000 + kDay, kLast = 253'402'300'799'999 - kDay;
    if (ms < kFirst || ms > kLast) return {};
    const platform::DateTime local = platform::DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime();
    // With a local zone of UTC, 1700000000000 gives "11/14/23" for "en" and "23/11/14" for any
    // other code.
    return platform::Format(languageCode == "en" ? "{0:MM/dd/yy}" : "{0:yy/MM/dd}", local);
}

// ---- rank badge and score flash ----

void LeaderBoardRankController::Awake() {
    Animator();
}

platform::Animator* LeaderBoardRankController::Animator() {
    // Looked up on demand as well as in Awake, so a rank set before Awake still reaches the
    // animator.
    if (!_animtor) _animtor = GetComponent<platform::Animator>();
    return _animtor.get();
}

void LeaderBoardRankController::SetGlobalRank(int32_t rank) {
    // The rank event below is raised even when the object has no animator.
    if (platform::Animator* animator = Animator()) animator->SetInteger("Global", rank);
    _gettingGlobalRank.Invoke(rank);
}

void LeaderBoardRankController::SetLocalRank(int32_t rank) {
    if (platform::Animator* animator = Animator()) animator->SetInteger("Local", rank);
    _gettingLocalRank.Invoke(rank);
}

void PlayerScoreEffect::Play(int32_t kind) {
    // Recorded before the animator check, because Stop decides by this value.
    EffectType = kind;
    if (!_FlashScoreAnimator) return;
    // The kind is set before the trigger, so the transition that "Show" starts already sees the
    // new value.
    _FlashScoreAnimator->SetInteger("Kind", kind);
    _FlashScoreAnimator->SetTrigger("Show");
}

void PlayerScoreEffect::Stop() {
    // Kind 1 is the one kind that gets an "Exit" trigger; for other kinds Stop does nothing.
    if (EffectType == 1 && _FlashScoreAnimator) _FlashScoreAnimator->SetTrigger("Exit");
}
