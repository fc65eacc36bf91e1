// The premium membership: the reminder step chosen by the time left, and the badges the service switches
// with each evaluation.
#include "store/PremiumStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"
#include "store/PremiumProxy.h"

namespace {

// Builds a scene with a player, the premium service with two reminder steps and one hidden badge,
// under a clock held at a fixed second so that the seconds left come out exact. The listeners
// write what they receive into steps and badges, and the tests compare those lists in order.
class PremiumStatusTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        platform::WallClock::SetUnixTimeMilliseconds(int64_t{1767225600} * 1000);
        LoadScene([this](platform::Scene&) {
            platform::SceneObject::Create("PlayerProxy")->AddComponent<PlayerProxy>();
            premium = platform::SceneObject::Create("PremiumProxy")->AddComponent<PremiumProxy>();
            // The longer step goes in first because the service keeps the last step that still
            // covers the time left; in the reverse order 3000 seconds would end on 86400 and not
            // on 3600.
            for (int64_t seconds : {86400, 3600}) {
                premium->_expiredTimeEvents.emplace_back();
                premium->_expiredTimeEvents.back().ExpiredTime = seconds;
                premium->_expiredTimeEvents.back().OnLayout.AddListener(
                    [this, seconds] { steps.push_back(std::to_string(seconds)); });
            }
            premium->_defaultExpiredTimeEvents.AddListener([this] { steps.push_back("default"); });
            platform::SceneObject* badge = platform::SceneObject::Create("Badge");
            auto* status = badge->AddComponent<PremiumStatus>();
            status->_OnPremiumOn.AddListener([this] { badges.push_back("on"); });
            status->_OnPremiumOff.AddListener([this] { badges.push_back("off"); });
            status->_OnPremiumSecond.AddListener([this](int32_t s) { badges.push_back(std::to_string(s)); });
            badge->SetActive(false);  // a hidden badge is told too
        });
        Step();
    }
    void TearDown() override {
        // The clock is set through static calls and not through the fixture, so a fixed time left
        // in place would carry over into later tests.
        platform::WallClock::UseSystemClock();
        EngineFixture::TearDown();
    }
    // Writing the expiry triggers an evaluation within this call, so the lists are emptied first
    // and afterwards hold that evaluation alone. A `left` of 0 writes an expiry of 0, which lies
    // far before the fixed clock and not at its current second.
    void Expire(int64_t left) {
        steps.clear();
        badges.clear();
        PlayerProxy::Instance()->PremiumExpire(left == 0 ? 0 : UTC::GetUtcTimeStamp() + left);
    }
    PremiumProxy* premium = nullptr;
    std::vector<std::string> steps, badges;
};

TEST_F(PremiumStatusTest, TheReminderIsTheShortestStepTheTimeLeftFitsAndTheBadgesFollow) {
    struct Case {
        int64_t left;
        std::string step;
        std::vector<std::string> badges;
        bool premium;
    };
    // 5000 is covered by the 86400 step alone; 3000 and 1 are covered by both, and the later,
    // shorter one wins; 90000 is beyond both and raises the default. In the last case the time
    // left is far below zero, so both steps cover it and 3600 is raised along with the switch off.
    for (const Case& c : {Case{5000, "86400", {"on", "5000"}, true}, Case{3000, "3600", {"on", "3000"}, true},
                          Case{90000, "default", {"on", "90000"}, true}, Case{1, "3600", {"on", "1"}, true},
                          Case{0, "3600", {"off"}, false}}) {
        SCOPED_TRACE(c.left);
        Expire(c.left);
        EXPECT_EQ(steps, std::vector<std::string>{c.step});
        EXPECT_EQ(badges, c.badges);
        EXPECT_EQ(PlayerProxy::Instance()->Premium(), c.premium);
    }
}

// The count-down on its own raises the seconds left and the reminder step, and switches nothing.
TEST_F(PremiumStatusTest, TheCountDownRaisesTheTimeLeftAndTheStepWithoutASwitch) {
    std::vector<int32_t> seconds;
    premium->_OnPremiumCD.AddListener([&](int32_t s) { seconds.push_back(s); });
    Expire(3000);
    // Expire has already run a full evaluation, so its events are dropped before the count-down is
    // tried alone.
    seconds.clear();
    steps.clear();
    badges.clear();
    // The clock moves on by 1000 seconds without a write of the expiry, so nothing is evaluated
    // until the count-down starts: 3000 - 1000 leaves 2000.
    platform::WallClock::SetUnixTimeMilliseconds((int64_t{1767225600} + 1000) * 1000);
    premium->StartCountDownTimer();
    EXPECT_EQ(seconds, std::vector<int32_t>{2000});
    EXPECT_EQ(steps, std::vector<std::string>{"3600"});
    EXPECT_TRUE(badges.empty());
    // past the expiry: no count-down, the last step
    platform::WallClock::SetUnixTimeMilliseconds((int64_t{1767225600} + 4000) * 1000);
    seconds.clear();
    steps.clear();
    premium->StartCountDownTimer();
    EXPECT_TRUE(seconds.empty());
    EXPECT_EQ(steps, std::vector<std::string>{"3600"});
    // The expiry passed 1000 seconds ago, yet the flag stays set, as the count-down does not touch
    // it.
    EXPECT_TRUE(PlayerProxy::Instance()->Premium());
}

TEST_F(PremiumStatusTest, TheOnDemandChecksReadTheFlagAndTheTimeLeft) {
    auto* object = platform::SceneObject::Create("Checks");
    auto* check = object->AddComponent<PremiumCheck>();
    auto* expire = object->AddComponent<PremiumExpireCheck>();
    std::vector<std::string> seen;
    check->_OnIsPremium.AddListener([&] { seen.push_back("premium"); });
    check->_OnNotPremium.AddListener([&] { seen.push_back("not"); });
    expire->_OnPremiumExpireTime.AddListener([&](int32_t s) { seen.push_back(std::to_string(s)); });
    expire->_OnNotPremium.AddListener([&] { seen.push_back("expired"); });
    Expire(600);
    check->PremiumStatusCheck();
    expire->CheckPremiumExpire();
    Expire(0);
    check->PremiumStatusCheck();
    expire->CheckPremiumExpire();
    EXPECT_EQ(seen, (std::vector<std::string>{"premium", "600", "not", "expired"}));
}

TEST_F(PremiumStatusTest, TheDaysLeftOfAnExpiryAHostileAnswerSendsCountInSixtyFourBits) {
    // an expiry far past 32 bits of seconds (a hostile answer's) reaches the texts at the count-down's
    // largest value, whose part day must not overflow
    std::vector<int64_t> days;
    auto* expire = platform::SceneObject::Create("Expire")->AddComponent<PremiumExpireCheck>();
    expire->_OnPremiumExpireTime.AddListener([&](int32_t s) { days.push_back(PremiumStatus::DaysLeft(s)); });
    // 86400 seconds are still one day and 86401 begin a second one. The two large values are
    // clamped to 2147483647 seconds, where (2147483647 + 86399) / 86400 gives 24856.
    const struct {
        int64_t left;
        int64_t days;
    } cases[] = {{1, 1}, {86400, 1}, {86401, 2}, {int64_t{1} << 40, 24856}, {int64_t{1} << 55, 24856}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        days.clear();
        Expire(c.left);
        expire->CheckPremiumExpire();
        EXPECT_EQ(days, std::vector<int64_t>{c.days});
    }
    // 2147472000 is exactly 24855 * 86400, so one second more begins day 24856.
    for (const auto& [seconds, whole] : std::vector<std::pair<int32_t, int64_t>>{
             {0, 0}, {2147483647, 24856}, {2147472000, 24855}, {2147472001, 24856}})
        EXPECT_EQ(PremiumStatus::DaysLeft(seconds), whole) << seconds;
}

}  // namespace
