#include "platform/rx/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/rx/Subject.h"
#include "platform/testing/EngineFixture.h"

namespace platform {
namespace {

// What a subscriber heard.
template <class T>
struct Heard {
    std::vector<T> values;
    bool completed = false;
    bool failed = false;
    bool timedOut = false;
    std::string error;

    Subscription Listen(const Observable<T>& stream) {
        return stream.Subscribe([this](const T& v) { values.push_back(v); },
                                [this](std::exception_ptr e) {
                                    failed = true;
                                    timedOut = IsTimeout(e);
                                    error = ErrorMessage(e);
                                },
                                [this] { completed = true; });
    }
};

class StreamsTest : public testing::EngineFixture {};

// A routine stream that waits `delay` seconds of game time, then ends the way `finish` says; it pushes
// nothing once its token is set and records that it saw the token.
enum class Finish { ValueThenComplete, Fail, ValueOnly, Never };

Observable<int> Attempt(double delay, Finish finish, bool* sawCancel) {
    return Observables::FromRoutine<int>([=](Observer<int> out, CancellationToken token) -> Routine {
        double until = Time::time() + delay;
        WaitUntil due{[&] { return Time::time() >= until || token.IsCancellationRequested(); }};
        co_await due;
        if (finish == Finish::Fail) {
            out.OnError(MakeError("refused"));
        } else if (finish != Finish::Never) {
            out.OnNext(7);
            if (finish == Finish::ValueThenComplete) out.OnCompleted();
        }
        WaitUntil cancelled{[&] { return token.IsCancellationRequested(); }};
        co_await cancelled;
        *sawCancel = true;
        out.OnNext(99);  // after the cancellation: must not arrive
    });
}

TEST_F(StreamsTest, RoutineStreamEndsByValueErrorOrTimeLimitAndTheLimitIsToldApart) {
    struct Case {
        const char* name;
        double delay;
        Finish finish;
        std::vector<int> values;
        bool completed, failed, timedOut;
        std::string error;
    };
    const Case cases[] = {
        {"value then completion in time", 1.0, Finish::ValueThenComplete, {7}, true, false, false, ""},
        {"failure in time", 1.0, Finish::Fail, {}, false, true, false, "refused"},
        {"nothing in time", 30.0, Finish::Never, {}, false, true, true, "The operation has timed out."},
        // The limit is on the whole stream: a value alone does not end it.
        {"value without completion", 1.0, Finish::ValueOnly, {7}, false, true, true, "The operation has timed out."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool sawCancel = false;
        Heard<int> heard;
        Subscription s = heard.Listen(Attempt(c.delay, c.finish, &sawCancel).Timeout(20.0));
        Advance(19.9);
        EXPECT_FALSE(heard.timedOut);
        Advance(0.2);
        Step(2);
        EXPECT_EQ(heard.values, c.values);
        EXPECT_EQ(heard.completed, c.completed);
        EXPECT_EQ(heard.failed, c.failed);
        EXPECT_EQ(heard.timedOut, c.timedOut);
        EXPECT_EQ(heard.error, c.error);
        // Whatever the end, the routine saw its token and ended by itself.
        EXPECT_TRUE(sawCancel);
        EXPECT_TRUE(s.isDisposed());
    }
}

TEST_F(StreamsTest, TimeLimitCountsGameOrRealTime) {
    struct Case {
        const char* name;
        TimeBase base;
        bool timedOut;
    };
    const Case cases[] = {{"game time stands still at time scale 0", TimeBase::Game, false},
                          {"real time goes on", TimeBase::Real, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::setTimeScale(0.0f);
        Subject<int> never;
        Heard<int> heard;
        Subscription s = heard.Listen(never.AsObservable().Timeout(5.0, c.base));
        AdvanceRealtime(6.0);
        EXPECT_EQ(heard.timedOut, c.timedOut);
        s.Dispose();
        Time::setTimeScale(1.0f);
    }
}

TEST_F(StreamsTest, SubjectDeliversToCurrentSubscribersAndDisposeDropsThemSilently) {
    Subject<std::string> subject;
    Heard<std::string> a, b;
    Subscription sa = a.Listen(subject.AsObservable());
    subject.OnNext("one");
    Subscription sb = b.Listen(subject.AsObservable());
    subject.OnNext("two");
    sa.Dispose();
    subject.OnNext("three");
    EXPECT_EQ(a.values, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(b.values, (std::vector<std::string>{"two", "three"}));

    subject.Dispose();
    subject.OnNext("four");
    subject.OnCompleted();
    EXPECT_EQ(b.values.size(), 2u);
    EXPECT_FALSE(b.completed);  // dropped, not completed
    EXPECT_FALSE(b.failed);
    EXPECT_FALSE(subject.HasObservers());

    Heard<std::string> late;
    late.Listen(subject.AsObservable());
    subject.OnNext("five");
    EXPECT_TRUE(late.values.empty());
    EXPECT_FALSE(late.completed);
}

TEST_F(StreamsTest, SubjectCompletionReachesEveryoneAndLaterSubscribersAtOnce) {
    Subject<int> subject;
    Heard<int> first, second, late;
    // The first subscriber leaves inside its own handler; the second still gets the value.
    Subscription s1;
    s1 = subject.Subscribe([&](const int& v) {
        first.values.push_back(v);
        s1.Dispose();
    });
    second.Listen(subject.AsObservable());
    subject.OnNext(1);
    subject.OnNext(2);
    subject.OnCompleted();
    subject.OnNext(3);
    late.Listen(subject.AsObservable());
    EXPECT_EQ(first.values, std::vector<int>{1});
    EXPECT_EQ(second.values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(second.completed);
    EXPECT_TRUE(late.completed);
    EXPECT_TRUE(late.values.empty());
}

TEST_F(StreamsTest, SubscriptionTiedToAComponentEndsWithIt) {
    Scene* scene = LoadScene([](Scene& s) {
        s.CreateObject("Owner");
        s.CreateObject("Other");
    });
    ASSERT_NE(scene, nullptr);
    Component* owner = Find("Owner")->transform();
    Subject<int> subject;
    Heard<int> heard;
    Subscription s = heard.Listen(subject.AsObservable());
    s.AddTo(owner);
    Heard<int64_t> ticks;
    Subscription t = ticks.Listen(Observables::Interval(1.0));
    t.AddTo(Find("Owner"));

    subject.OnNext(1);
    Advance(2.0);
    EXPECT_EQ(ticks.values, (std::vector<int64_t>{0, 1}));

    Object::Destroy(Find("Owner"));
    Step();             // destroyed at the end of this frame
    subject.OnNext(2);  // before any sweep: the dead owner already stops it
    EXPECT_EQ(heard.values, std::vector<int>{1});
    EXPECT_TRUE(s.isDisposed());
    Advance(3.0);
    EXPECT_EQ(ticks.values.size(), 2u);
    EXPECT_TRUE(t.isDisposed());
    EXPECT_FALSE(heard.completed);
}

TEST_F(StreamsTest, FrameStreamSampledEveryTenSecondsFollowsTheObjectAndTheClock) {
    LoadScene([](Scene& s) { s.CreateObject("Trigger"); });
    SceneObject* trigger = Find("Trigger");
    int pings = 0;
    bool ended = false;
    Subscription s = Observables::EveryUpdate(trigger).Sample(10.0).Subscribe([&](const Unit&) { ++pings; }, {},
                                                                              [&] { ended = true; });
    Advance(35.0);
    EXPECT_EQ(pings, 3);

    // An inactive object gives no frames: the tick at 40 s passes on the last frame before it was
    // switched off (at 35 s), the one at 50 s finds nothing.
    trigger->SetActive(false);
    Advance(20.0);
    EXPECT_EQ(pings, 4);
    trigger->SetActive(true);

    // Game time: the next tick is 5 s of game time away (at 60 s), which takes 10 s of real time at a
    // time scale of 0.5.
    Time::setTimeScale(0.5f);
    AdvanceRealtime(8.0);
    EXPECT_EQ(pings, 4);
    AdvanceRealtime(4.0);
    EXPECT_EQ(pings, 5);
    Time::setTimeScale(1.0f);

    // The end of the frames completes the stream, passing on the frames since the last tick first.
    Object::Destroy(trigger);
    Advance(1.0);
    EXPECT_EQ(pings, 6);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(s.isDisposed());
}

}  // namespace
}  // namespace platform
