#include "platform/services/ServiceStandIn.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/testing/EngineFixture.h"

namespace platform::services {
namespace {

// A service with one asynchronous operation, as the real stand-ins have them.
class PingService {
  public:
    virtual ~PingService() = default;
    virtual void Ping(std::string token, std::function<void(const StandInReply&)> done) = 0;
};

// Joins the service's interface with the scripting base, so one object can be handed out as
// PingService and also be found by its service name.
class PingStandIn : public PingService, public ServiceStandIn {
  public:
    PingStandIn() : ServiceStandIn("Ping") {}
    static PingStandIn& Current() {
        // The static_cast is valid because these tests install no PingService other than a
        // PingStandIn; with another class in its place it would be undefined.
        return static_cast<PingStandIn&>(Services::Get<PingService>([] { return std::make_unique<PingStandIn>(); }));
    }
    void Ping(std::string token, std::function<void(const StandInReply&)> done) override {
        // The member name "accessToken" matters: it contains "token", which makes the redaction
        // apply.
        Record("Ping", {{"accessToken", token}, {"what", "ping"}});
        Deliver(NextReply("Ping", StandInReply::Answer("pong")), std::move(done));
    }
    using ServiceStandIn::NextReply;
};

struct PingResult {
    int calls = 0;
    StandInReply last;
};

// The callback keeps a reference to r, so the result must outlive every delivery still waiting.
// The count shows a reply that comes twice, which `last` alone would hide.
std::function<void(const StandInReply&)> Into(PingResult& r) {
    return [&r](const StandInReply& reply) {
        ++r.calls;
        r.last = reply;
    };
}

class ServiceStandInTest : public platform::testing::EngineFixture {};

TEST_F(ServiceStandInTest, RepliesComeFromTheQueueThenTheDefaultThenTheFallback) {
    auto& s = PingStandIn::Current();
    s.Script("Ping", StandInReply::Fail("first"));
    s.Script("Ping", StandInReply::Cancel());
    EXPECT_EQ(s.NextReply("Ping").error, "first");
    EXPECT_TRUE(s.NextReply("Ping").cancelled());
    EXPECT_EQ(s.NextReply("Ping", StandInReply::Answer(7)).value, 7);  // nothing scripted: the fallback
    s.SetDefault("Ping", StandInReply::Answer("always"));
    // Queued after the default was set and still taken first: the order of choice does not depend
    // on the order of scripting.
    s.Script("Ping", StandInReply::Answer("once"));
    EXPECT_EQ(s.NextReply("Ping").value, "once");
    EXPECT_EQ(s.NextReply("Ping").value, "always");
    EXPECT_EQ(s.NextReply("Ping").value, "always");
    EXPECT_EQ(s.NextReply("Other", StandInReply::Fail("x")).error, "x");
    s.ClearScript();
    // With the plans gone, the reply is the parameter's own default, an Answer with a null value.
    EXPECT_TRUE(s.NextReply("Ping").answered());
}

TEST_F(ServiceStandInTest, RepliesArriveInTheFrameLoopAfterTheirDelayAndNeverOnesNever) {
    auto& s = PingStandIn::Current();
    PingResult now, late, never;
    s.Script("Ping", StandInReply::Answer("soon"));
    s.Script("Ping", StandInReply::Fail("slow").Late(2.0));
    s.Script("Ping", StandInReply::Never());
    s.Ping("t", Into(now));
    s.Ping("t", Into(late));
    s.Ping("t", Into(never));
    EXPECT_EQ(now.calls, 0);  // never inside the call
    Step();
    EXPECT_EQ(now.calls, 1);
    EXPECT_EQ(now.last.value, "soon");
    // 1.9 s is short of the 2 s delay; the next 0.2 s carry the total past it.
    AdvanceRealtime(1.9);
    EXPECT_EQ(late.calls, 0);
    AdvanceRealtime(0.2);
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(late.last.error, "slow");
    AdvanceRealtime(100);
    EXPECT_EQ(never.calls, 0);
    // Also shows that the first reply was not delivered again during the long wait.
    EXPECT_EQ(now.calls, 1);
}

TEST_F(ServiceStandInTest, CallsAreRecordedWithTheirSecretsRedacted) {
    auto& s = PingStandIn::Current();
    // An empty callback makes Deliver return at once, but the call has been recorded by then.
    s.Ping("abc123", {});
    // One frame between the two calls is what makes their recorded frame numbers differ by exactly
    // one below.
    Step();
    s.Ping("def456", {});
    ASSERT_EQ(s.CountOf("Ping"), 2);
    EXPECT_EQ(s.CallsOf("Ping")[1].args["what"], "ping");
    EXPECT_EQ(s.LastArgs("Ping")["accessToken"], "(redacted)");
    EXPECT_EQ(s.CallsOf("Ping")[1].frame, s.CallsOf("Ping")[0].frame + 1);
    EXPECT_EQ(s.Printout().find("abc123"), std::string::npos);
    EXPECT_NE(s.Printout().find("Ping.Ping"), std::string::npos);
    EXPECT_TRUE(s.LastArgs("Pong").is_null());
    s.ClearCalls();
    EXPECT_TRUE(s.calls().empty());
}

// Needs no engine, hence a plain TEST. The data covers upper case ("Password"), nesting in a list
// and in an object, a null secret that stays null, and a member whose value is "token" but whose
// name is harmless.
TEST(ServiceRedaction, SecretMembersAreRedactedAtAnyDepth) {
    Json v = Json::parse(R"({"deviceToken": "a", "Password": "b", "authorizationCode": "c", "user": "u",
        "list": [{"idToken": "d", "n": 1}], "inner": {"clientSecret": "e", "purchaseToken": null,
        "signature": "f", "name": "token"}})");
    RedactSecrets(v);
    // The expected text is parsed and dumped as well, so spacing and line breaks in the literal do
    // not count.
    EXPECT_EQ(v.dump(), Json::parse(R"js({"deviceToken": "(redacted)", "Password": "(redacted)",
        "authorizationCode": "(redacted)", "user": "u", "list": [{"idToken": "(redacted)", "n": 1}],
        "inner": {"clientSecret": "(redacted)", "purchaseToken": null, "signature": "(redacted)",
        "name": "token"}})js")
                            .dump());
}

TEST_F(ServiceStandInTest, EachEngineHasItsOwnStandIns) {
    PingStandIn::Current().Ping("t", {});
    EXPECT_EQ(Services::FindStandIn("Ping"), &PingStandIn::Current());
    {
        Engine inner;  // the current engine while it lives
        EXPECT_EQ(Services::FindStandIn("Ping"), nullptr);
        EXPECT_EQ(PingStandIn::Current().CountOf("Ping"), 0);
    }
    EXPECT_EQ(PingStandIn::Current().CountOf("Ping"), 1);
}

TEST_F(ServiceStandInTest, InstallReplacesTheImplementation) {
    auto& first = PingStandIn::Current();
    first.Ping("t", {});
    // `first` is not touched after this, as the object it refers to has been replaced. The single
    // entry in StandIns() shows that the old one has left the registry.
    Services::Install<PingService>(std::make_unique<PingStandIn>());
    EXPECT_EQ(PingStandIn::Current().CountOf("Ping"), 0);
    EXPECT_EQ(Services::StandIns().size(), 1u);
}

TEST_F(ServiceStandInTest, AScriptDocumentScriptsStandInsMadeBeforeAndAfterIt) {
    // Made before the document is loaded, while LaterStandIn below is made after it. The two take
    // their replies by different ways: one when the document is applied, the other when it
    // registers.
    auto& ping = PingStandIn::Current();
    std::string error;
    ASSERT_TRUE(Services::LoadScriptText(R"({
        "Ping": {"Ping": [{"fail": "down"}, {"answer": {"n": 2}, "delay": 1.5}], "Other": {"cancel": true}},
        "Later": {"Go": {"never": true}}
    })",
                                         error))
        << error;
    EXPECT_EQ(ping.NextReply("Ping").error, "down");
    StandInReply second = ping.NextReply("Ping");
    EXPECT_EQ(second.value["n"], 2);
    EXPECT_DOUBLE_EQ(second.delay, 1.5);
    EXPECT_TRUE(ping.NextReply("Other").cancelled());
    // Asked twice, because a queued reply would be used up by the first call.
    EXPECT_TRUE(ping.NextReply("Other").cancelled());  // a lone object is the default

    struct LaterStandIn : ServiceStandIn {
        LaterStandIn() : ServiceStandIn("Later") {}
        using ServiceStandIn::NextReply;
    };
    // Built directly, not through Services::Get: registering in the base constructor is enough to
    // receive the section "Later".
    LaterStandIn later;
    EXPECT_EQ(later.NextReply("Go").kind, StandInReply::Kind::Never);
}

TEST_F(ServiceStandInTest, AMalformedScriptDocumentIsRefusedWhole) {
    struct Case {
        const char* name;
        const char* text;
    };
    // In the last two cases a valid part comes before the bad one. They fail if replies are
    // applied while the document is still being read.
    const Case cases[] = {
        {"not JSON", "{"},
        {"not an object", "[1]"},
        {"section not an object", R"({"Ping": 3})"},
        {"two kinds", R"({"Ping": {"Ping": {"answer": 1, "fail": "x"}}})"},
        {"no kind", R"({"Ping": {"Ping": {"delay": 1}}})"},
        {"fail not text", R"({"Ping": {"Ping": {"fail": 1}}})"},
        {"cancel false", R"({"Ping": {"Ping": {"cancel": false}}})"},
        {"negative delay", R"({"Ping": {"Ping": {"answer": 1, "delay": -1}}})"},
        {"delay over a day", R"({"Ping": {"Ping": {"answer": 1, "delay": 1e9}}})"},
        {"bad queued entry", R"({"Ping": {"Ping": [{"answer": 1}, 5]}})"},
        {"good first, bad second", R"({"Ping": {"Ping": [{"answer": 1}]}, "Pong": {"X": 1}})"},
    };
    auto& ping = PingStandIn::Current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(Services::LoadScriptText(c.text, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ping.NextReply("Ping", StandInReply::Answer("fallback")).value, "fallback");
    }
}

TEST_F(ServiceStandInTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    std::thread::id ranOn;
    auto queue = Services::MainThread();
    std::thread worker([queue, &ranOn] { queue->Post([&ranOn] { ranOn = std::this_thread::get_id(); }); });
    // After the join the task has certainly been posted, so the empty id checked next proves that
    // it waits for a frame and not that the thread was slow.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id{});
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ServiceStandInTest, AFailingCallbackIsLoggedAndTheFrameLoopGoesOn) {
    int after = 0;
    // Scheduled ahead of the counting task, so that the throw comes first and a loop that stopped
    // at it would leave `after` at 0.
    Services::After(0, [] { throw std::runtime_error("boom"); });
    Services::After(0, [&after] { ++after; });
    Step();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(LoggedError("boom"));
}

}  // namespace
}  // namespace platform::services
