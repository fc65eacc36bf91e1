/*
 * Checks the order in which an event reaches its listeners, and how removal, muting, copying and
 * destroyed targets change who is reached. Label is the usual target: its SetText stores the text
 * and appends "name:text" to the fixture's shared list, so one vector shows both who was called
 * and in what order. The static assertions fail the build if events with equal payloads become one
 * type.
 */
#include "foundation/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Component;
using platform::Object;
using platform::Scene;
using platform::SceneObject;

// Classes with the same payload stay distinct, so that scene data binds to each by its own name.
static_assert(!std::is_same_v<DictionaryEvent, RequestEvent>);
static_assert(!std::is_same_v<StringStringEvent, StringDataEvent>);
static_assert(!std::is_same_v<StringIntEvent, PushDataEvent>);
static_assert(!std::is_same_v<StringDoubleEvent, SlotDisconnectSetEvent>);

// A label as a scene would bind it: a component with a text, set through an operation or a message.
class Label : public Component {
  public:
    // With a null list a label still keeps its text but records no call.
    explicit Label(std::vector<std::string>* calls = nullptr) : calls_(calls) {
        // An argument that is not text gives a null pointer here, so the message leaves the label
        // unchanged.
        RegisterMessage("SetTextMessage", [this](const platform::MessageArg& a) {
            if (auto* s = std::get_if<std::string>(&a)) SetText(*s);
        });
        RegisterMessage("Clear", [this] { SetText("<cleared>"); });
    }
    void SetText(const std::string& t) {
        text = t;
        if (calls_) calls_->push_back(name() + ":" + t);
    }
    void SetCount(int n) { SetText("count " + std::to_string(n)); }
    std::string text;

  private:
    // Not owned: it points at the fixture's vector, or is null.
    std::vector<std::string>* calls_;
};

class EventTest : public platform::testing::EngineFixture {
  protected:
    Label* MakeLabel(const std::string& name) { return SceneObject::Create(name)->AddComponent<Label>(&calls); }
    std::vector<std::string> calls;
};

TEST_F(EventTest, PersistentListenersRunInOrderBeforeRuntimeOnes) {
    StringEvent e;
    Label* a = MakeLabel("A");
    Label* b = MakeLabel("B");
    // Added first yet expected last: the kind of listener decides the order before the order of
    // adding does.
    e.AddListener([&](const std::string& t) { calls.push_back("runtime:" + t); });
    e.AddPersistentListener(a, &Label::SetText);
    e.AddPersistentListener(b, &Label::SetText);

    e.Invoke("x");

    EXPECT_EQ(calls, (std::vector<std::string>{"A:x", "B:x", "runtime:x"}));
}

TEST_F(EventTest, RemovingAllListenersKeepsThoseOfTheSceneData) {
    StringEvent e;
    Label* label = MakeLabel("Label");
    e.AddPersistentListener(label, &Label::SetText);
    int runtime = 0;
    e.AddListener([&](const std::string&) { ++runtime; });

    e.RemoveAllListeners();
    e.Invoke("still bound");

    EXPECT_EQ(label->text, "still bound");
    EXPECT_EQ(runtime, 0);
    EXPECT_EQ(e.GetPersistentEventCount(), 1);
}

TEST_F(EventTest, MutedSceneListenersMissRaisesUntilUnmutedAndRuntimeOnesHearAll) {
    StringEvent e;
    Label* label = MakeLabel("Label");
    e.AddPersistentListener(label, &Label::SetText);
    int runtime = 0;
    e.AddListener([&](const std::string&) { ++runtime; });

    e.MutePersistentListeners();
    e.Invoke("quiet");
    // Copying clones the run-time listener too, and its lambda still refers to the same counter.
    // The raises "quiet", "copied" and "heard" therefore bring it to 3, while the label hears only
    // "heard".
    StringEvent copy = e;  // a copy keeps the switch
    copy.Invoke("copied");
    e.UnmutePersistentListeners();
    e.Invoke("heard");

    EXPECT_EQ(calls, (std::vector<std::string>{"Label:heard"}));
    EXPECT_EQ(runtime, 3);
    EXPECT_TRUE(copy.PersistentListenersMuted());
}

TEST_F(EventTest, ListenersOfDestroyedTargetsAreSkippedButStillCounted) {
    StringEvent e;
    Label* gone = MakeLabel("Gone");
    Label* owner = MakeLabel("Owner");
    e.AddPersistentListener(gone, &Label::SetText);
    e.AddListener(owner, &Label::SetText);
    // One target goes with its whole scene object, the other as a component alone. The run-time
    // listener is skipped as well, because adding it with a Label target also records that object
    // for the liveness check.
    Object::Destroy(gone->sceneObject());
    Object::Destroy(owner);
    Step();

    e.Invoke("nobody hears this");

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(e.GetPersistentEventCount(), 1);
    EXPECT_EQ(e.GetPersistentTarget(0), nullptr);
}

TEST_F(EventTest, EachBindingFormReachesItsTarget) {
    IntEvent e;
    Label* method = MakeLabel("Method");
    Label* fixed = MakeLabel("Fixed");
    Label* setter = MakeLabel("Setter");
    Label* byName = MakeLabel("ByName");
    Label* byNameFixed = MakeLabel("ByNameFixed");
    e.AddPersistentListener(method, &Label::SetCount);
    e.AddPersistentListener(fixed, &Label::SetText, std::string("fixed"));
    // This callable accepts the target and the payload, so the event passes both. It sets the text
    // directly and thus adds nothing to the shared list.
    e.AddPersistentListener(setter, [](Label& l, int n) { l.text = "set " + std::to_string(n); });
    e.AddPersistentListener(byName, "Clear");  // an operation without argument takes none
    e.AddPersistentListener(byNameFixed, "SetTextMessage", platform::MessageArg(std::string("by name")));

    e.Invoke(7);

    EXPECT_EQ(method->text, "count 7");
    EXPECT_EQ(fixed->text, "fixed");
    EXPECT_EQ(setter->text, "set 7");
    EXPECT_EQ(byName->text, "<cleared>");
    EXPECT_EQ(byNameFixed->text, "by name");
    // Indexes count from zero in binding order, so 4 is the fifth binding.
    EXPECT_EQ(e.GetPersistentMethodName(4), "SetTextMessage");
}

TEST_F(EventTest, MessageByNameCarriesThePayload) {
    StringEvent e;
    Label* label = MakeLabel("Label");
    e.AddPersistentListener(label, std::string("SetTextMessage"));
    e.Invoke("payload");
    EXPECT_EQ(label->text, "payload");
}

TEST_F(EventTest, ListenersMayChangeTheListsWhileRaised) {
    Event<> e;
    std::vector<std::string> order;
    int later = 0;
    // Ids start at 1, so 0 matches no listener. The first lambda holds this variable by reference
    // and reads the real id only when the event is raised.
    int victim = 0;
    e.AddListener([&] {
        order.push_back("first");
        // The running raise still holds the victim in its snapshot. Removal marks the shared entry
        // as removed, which is why it is skipped when its turn comes.
        e.RemoveListener(victim);
        later = e.AddListener([&] { order.push_back("added"); });
    });
    victim = e.AddListener([&] { order.push_back("victim"); });
    e.AddListener([&] { order.push_back("last"); });

    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));

    // The listener added during the first raise runs from the next one on.
    order.clear();
    // "first" runs again here: its removal now matches nothing, and it adds another listener that
    // this raise does not call, so "added" appears once.
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last", "added"}));
}

TEST_F(EventTest, RuntimeOperationIsRemovedByTheSamePair) {
    StringEvent e;
    Label* a = MakeLabel("A");
    Label* b = MakeLabel("B");
    e.AddListener(a, &Label::SetText);
    e.AddListener(b, &Label::SetText);
    // Both labels are bound to the same method, so only the target pointer tells the two entries
    // apart.
    e.RemoveListener(a, &Label::SetText);

    e.Invoke("t");

    EXPECT_EQ(calls, (std::vector<std::string>{"B:t"}));
    EXPECT_EQ(e.GetListenerCount(), 1);
}

TEST_F(EventTest, RaisingWithoutListenersDoesNothing) {
    DictionarySDEvent e;
    e.Invoke(platform::Json::object(), "k", 1.5);
    EXPECT_EQ(e.GetPersistentEventCount(), 0);
    EXPECT_EQ(e.GetListenerCount(), 0);
}

}  // namespace
