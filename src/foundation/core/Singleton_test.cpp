/*
 * Runs the singleton base classes, the hand-over of events from a surviving instance to a later
 * scene's copy, and the Debug log in a test engine. Small services derive from the bases; the
 * tests load scenes that create them and then look at Instance, object names and logged errors.
 * After a Destroy the tests call Step before they look at the result. HandOverTest adds a helper
 * that makes a survivor in one scene and a copy in the next, and its tests invoke events on the
 * survivor to see who hears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoDontDestroyOnLoad.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/MonoSingletonDontDestroy.h"
#include "foundation/core/MonoSingletonDontDestroyOnLoad.h"
#include "foundation/core/SocketIoMonoSingleton.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Object;
using platform::Scene;
using platform::SceneManager;
using platform::SceneObject;

namespace services {
// A service whose own creation step counts, to show that it runs for copies too.
class Proxy : public MonoSingleton<Proxy> {
  public:
    // Static, so the count runs on across tests; the test that reads it sets it to 0 first.
    inline static int created = 0;

  protected:
    // The base step returns early for a second copy, but only from itself: control comes back here
    // and the count still rises. A derived Awake therefore cannot take its own running as a sign
    // that it is the instance.
    void Awake() override {
        MonoSingleton::Awake();
        ++created;
    }
};
class SocketProxy : public socket_io::MonoSingleton<SocketProxy> {};
}  // namespace services

class Keeper : public MonoDontDestroyOnLoad<Keeper> {};

class Survivor : public MonoSingletonDontDestroyOnLoad<Survivor> {
  public:
    // Scene events in order of arrival, such as "unloaded Boot", so that one comparison checks
    // both their kind and their order.
    std::vector<std::string> heard;
    int updates = 0;

  protected:
    void Sceneloaded(Scene& scene, platform::LoadSceneMode) override { heard.push_back("loaded " + scene.name()); }
    void SceneUnloaded(Scene& scene) override { heard.push_back("unloaded " + scene.name()); }
    void Update() override { ++updates; }
};

// Listener target for the event tests. It keeps just the latest text, so an unchanged text shows
// that no call arrived.
class SingletonLabel : public platform::Component {
  public:
    void SetText(const std::string& t) { text = t; }
    std::string text;
};

// Adds nothing to StringEvent except a class of its own, which is enough to keep an event out of
// the hand-over.
class DerivedStringEvent : public StringEvent {};

// A service that survives scene loads while each scene's copy carries the listeners.
class Host : public MonoSingletonDontDestroy<Host> {
  public:
    StringEvent _OnText;
    IntEvent _OnCount;
    std::unique_ptr<StringEvent> _OnMaybe;  // empty unless the scene makes it
    DerivedStringEvent _OnDerived;

    // Lists the event fields by member pointer, so that the same field can be reached on the
    // survivor and on a copy.
    static std::vector<EventField<Host>> EventFields() {
        return {MakeEventField("_OnText", &Host::_OnText), MakeEventField("_OnCount", &Host::_OnCount),
                MakeEventField("_OnMaybe", &Host::_OnMaybe), MakeEventField("_OnDerived", &Host::_OnDerived)};
    }
};

class SingletonTest : public platform::testing::EngineFixture {};

// Shared by the tests of both MonoSingleton templates; typeName is the full name expected in the
// log, with a dot after the namespace.
template <class Service>
void TwoCopiesInOneScene(SingletonTest& t, const std::string& typeName) {
    Service* first = nullptr;
    Service* second = nullptr;
    t.LoadScene([&](Scene& s) {
        first = s.CreateObject("First")->AddComponent<Service>();
        second = s.CreateObject("Second")->AddComponent<Service>();
    });
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_TRUE(t.LoggedError(typeName + " is a singleton! There is already an instance in the scene."));

    // OnDestroy clears the held instance without asking which copy is going, so removing the
    // second one empties Instance although the first lives on.
    Object::Destroy(second);
    t.Step();
    EXPECT_FALSE(Service::IsExist());
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_NE(t.Find("First")->GetComponent<Service>(), nullptr);  // the first still lives
}

TEST_F(SingletonTest, SecondCopyLogsAndDestroyingItClearsTheInstance) {
    services::Proxy::created = 0;
    TwoCopiesInOneScene<services::Proxy>(*this, "services.Proxy");
    // Both copies ran their own creation step, including the one the base turned down.
    EXPECT_EQ(services::Proxy::created, 2);
}

TEST_F(SingletonTest, SocketSingletonBehavesTheSame) {
    TwoCopiesInOneScene<services::SocketProxy>(*this, "services.SocketProxy");
}

TEST_F(SingletonTest, SceneChangeReplacesTheInstance) {
    LoadScene([](Scene& s) { s.CreateObject("P")->AddComponent<services::Proxy>(); }, "One");
    services::Proxy* old = services::Proxy::Instance();
    // The order inside this load matters: the old copy must be gone before the new one wakes.
    // Otherwise the new one would log an error, and the late OnDestroy would clear Instance.
    LoadScene([](Scene& s) { s.CreateObject("P")->AddComponent<services::Proxy>(); }, "Two");
    EXPECT_TRUE(services::Proxy::IsExist());
    EXPECT_NE(services::Proxy::Instance(), old);
    EXPECT_TRUE(errors().empty());
}

TEST_F(SingletonTest, DontDestroyOnLoadSurvivorDiscardsLaterCopies) {
    LoadScene([](Scene& s) { s.CreateObject("Downloader")->AddComponent<Survivor>(); }, "Boot");
    Survivor* survivor = Survivor::Instance();
    ASSERT_NE(survivor, nullptr);
    // Drops whatever was heard during Boot, so that the later comparison covers just the change to
    // Lobby.
    survivor->heard.clear();

    LoadScene(
        [](Scene& s) { s.CreateObject("Downloader")->AddComponent<Survivor>()->sceneObject()->CreateChild("Part"); },
        "Lobby");
    // Gives the discarded copy's destruction and the survivor's Update a frame to run before the
    // checks.
    Step();

    EXPECT_EQ(Survivor::Instance(), survivor);
    EXPECT_EQ(survivor->sceneObject()->name(), "DownloaderDT");  // renamed once, not by the copy
    EXPECT_EQ(Find("Downloader"), nullptr);                      // the copy's whole object is gone
    EXPECT_EQ(Find("Downloader/Part"), nullptr);
    // The old scene's unloading is heard before the new scene's loading.
    EXPECT_EQ(survivor->heard, (std::vector<std::string>{"unloaded Boot", "loaded Lobby"}));
    EXPECT_GT(survivor->updates, 0);
    EXPECT_TRUE(errors().empty());  // discarded silently
}

TEST_F(SingletonTest, DontDestroyOnLoadInstanceIsClearedOnlyByItsOwnDestruction) {
    LoadScene([](Scene& s) { s.CreateObject("Keep")->AddComponent<Survivor>(); }, "Boot");
    Survivor* survivor = Survivor::Instance();
    // The object is destroyed explicitly, since a change of scene would leave it alive.
    Object::Destroy(survivor->sceneObject());
    Step();
    EXPECT_FALSE(Survivor::IsExist());
    // Its scene registrations went with it: a later load reaches nothing that is gone.
    LoadScene([](Scene& s) { s.CreateObject("Other"); }, "Lobby");
    EXPECT_TRUE(errors().empty());
}

// Contrast with Survivor: no "DT" is added to the name, and a later copy is reported and left in
// place instead of being discarded.
TEST_F(SingletonTest, MonoDontDestroyOnLoadKeepsItsNameAndLogsACopy) {
    LoadScene([](Scene& s) { s.CreateObject("Keeper")->AddComponent<Keeper>(); }, "Boot");
    Keeper* keeper = Keeper::Instance();
    LoadScene([](Scene& s) { s.CreateObject("Copy")->AddComponent<Keeper>(); }, "Lobby");

    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(keeper->sceneObject()->name(), "Keeper");
    EXPECT_NE(Find("Copy"), nullptr);  // the copy stays
    EXPECT_TRUE(LoggedError("Keeper is a singleton!"));
}

class HandOverTest : public SingletonTest {
  protected:
    // Boot makes the survivor; a later scene's copy binds its fields to that scene's labels. The copy's
    // `_OnMaybe` stays empty (0), holds a StringEvent (1) or a DerivedStringEvent (2).
    void SetUpScenes(int copyHasMaybe) {
        // Boot has to come first: the Host made here becomes the instance, which makes the one in
        // Lobby a copy.
        LoadScene([](Scene& s) { s.CreateObject("Host")->AddComponent<Host>(); }, "Boot");
        survivor = Host::Instance();
        // These are run-time listeners, each with its own prefix, so survivorHeard shows which of
        // the survivor's fields kept its listener after the hand-over.
        survivor->_OnText.AddListener([this](const std::string& t) { survivorHeard.push_back(t); });
        survivor->_OnDerived.AddListener([this](const std::string& t) { survivorHeard.push_back("derived " + t); });
        survivor->_OnMaybe = std::make_unique<StringEvent>();
        survivor->_OnMaybe->AddListener([this](const std::string& t) { survivorHeard.push_back("maybe " + t); });

        LoadScene(
            [this, copyHasMaybe](Scene& s) {
                // The label comes before the copy because the copy's listeners are bound to it.
                label = s.CreateObject("Label")->AddComponent<SingletonLabel>();
                Host* copy = s.CreateObject("Host")->AddComponent<Host>();
                copy->_OnText.AddPersistentListener(label.get(), &SingletonLabel::SetText);
                copy->_OnDerived.AddPersistentListener(label.get(), &SingletonLabel::SetText);
                if (copyHasMaybe == 1) copy->_OnMaybe = std::make_unique<StringEvent>();
                if (copyHasMaybe == 2) copy->_OnMaybe = std::make_unique<DerivedStringEvent>();
                this->copy = copy;
            },
            "Lobby");
    }
    // A plain pointer is enough here, as the survivor's object outlives both loads. The copy and
    // the label belong to the Lobby scene and are held by Ref, which tests false once its object
    // is destroyed.
    Host* survivor = nullptr;
    platform::Ref<Host> copy;
    platform::Ref<SingletonLabel> label;
    std::vector<std::string> survivorHeard;
};

TEST_F(HandOverTest, SurvivorForwardsToTheCopysListeners) {
    // False converts to 0, so the copy's _OnMaybe stays empty.
    SetUpScenes(false);
    // Unlike Survivor's copy, this one must still be there after the load, since it carries the
    // listeners.
    ASSERT_TRUE(copy);
    EXPECT_EQ(Host::Instance(), survivor);
    EXPECT_EQ(survivor->sceneObject()->name(), "HostDT");

    // The label is bound to the copy alone, so the text can reach it only by way of forwarding.
    survivor->_OnText.Invoke("hello");

    EXPECT_EQ(label->text, "hello");
    // The survivor's earlier run-time listener is gone; the empty field and the derived class kept theirs.
    survivor->_OnMaybe->Invoke("m");
    survivor->_OnDerived.Invoke("d");
    EXPECT_EQ(survivorHeard, (std::vector<std::string>{"maybe m", "derived d"}));
    EXPECT_EQ(label->text, "hello");  // the derived field was not forwarded
}

TEST_F(HandOverTest, ForwardingReadsTheCopyEachTimeAndStopsWithIt) {
    // True converts to 1: the copy holds a plain StringEvent without listeners, so the forwarded
    // call below reaches nobody.
    SetUpScenes(true);
    survivor->_OnMaybe->Invoke("m");
    EXPECT_TRUE(survivorHeard.empty());  // set on the copy, so handed over

    // Added after the hand-over, so hearing "again" shows that the copy's listeners are looked up
    // at each Invoke and not taken over once.
    SingletonLabel* late = SceneObject::Create("Late")->AddComponent<SingletonLabel>();
    copy->_OnText.AddPersistentListener(late, &SingletonLabel::SetText);
    survivor->_OnText.Invoke("again");
    EXPECT_EQ(late->text, "again");

    // Only the copy goes; the late label lives on. That it keeps "again" shows the route through
    // the copy has ended.
    Object::Destroy(copy->sceneObject());
    Step();
    survivor->_OnText.Invoke("after");  // nobody left; nothing fails
    EXPECT_EQ(late->text, "again");
}

TEST_F(HandOverTest, AFieldWhoseValueIsOfADerivedClassIsNotHandedOver) {
    // The copy's field is declared as a StringEvent but holds a DerivedStringEvent; the class of
    // the value decides, not that of the field.
    SetUpScenes(2);
    survivor->_OnMaybe->Invoke("m");
    EXPECT_EQ(survivorHeard, (std::vector<std::string>{"maybe m"}));  // the survivor kept its listener
    // Nor is a survivor's field of a derived class cleared.
    survivor->_OnMaybe = std::make_unique<DerivedStringEvent>();
    survivor->_OnMaybe->AddListener([this](const std::string& t) { survivorHeard.push_back("still " + t); });
    survivor->RemoveAllInvoke();
    survivor->_OnMaybe->Invoke("n");
    EXPECT_EQ(survivorHeard.back(), "still n");
}

TEST_F(HandOverTest, RemoveAllInvokeCutsTheSurvivorLoose) {
    SetUpScenes(false);
    // The copy and its listener still exist afterwards; what ends is the survivor's forwarding to
    // them, so the label keeps its empty text.
    survivor->RemoveAllInvoke();
    survivor->_OnText.Invoke("cut");
    EXPECT_EQ(label->text, "");
}

TEST_F(HandOverTest, SurvivorsOwnSceneListenersStay) {
    SingletonLabel* bootLabel = nullptr;
    LoadScene(
        [&](Scene& s) {
            bootLabel = s.CreateObject("BootLabel")->AddComponent<SingletonLabel>();
            // Keeps the label alive through the load of Lobby; without this the listener's target
            // would go with Boot.
            Object::DontDestroyOnLoad(bootLabel->sceneObject());
            s.CreateObject("Host")->AddComponent<Host>()->_OnCount.AddPersistentListener(
                bootLabel, [](SingletonLabel& l, int n) { l.text = std::to_string(n); });
        },
        "Boot");
    // This copy binds no listeners, so the text seen below can only come from the survivor's own.
    LoadScene([](Scene& s) { s.CreateObject("Host")->AddComponent<Host>(); }, "Lobby");

    // The hand-over dropped the run-time listener of _OnText in the tests above, but this listener
    // is persistent and stays.
    Host::Instance()->_OnCount.Invoke(3);
    EXPECT_EQ(bootLabel->text, "3");
}

TEST(DebugTest, OnlyErrorsReachThePlatformLog) {
    platform::testing::TestEngine t;
    Debug::Log("info");
    Debug::LogFormat("{0}", 1);
    Debug::LogWarning("warn");
    Debug::LogWarningFormat("{0}", "w");
    Debug::LogException(std::runtime_error("e"));
    // A failed assertion neither ends the test nor reaches the log.
    Debug::Assert(false, "not tested");
    // Must come before the LogError calls, because the engine's list keeps growing.
    EXPECT_TRUE(t.errors().empty());
    EXPECT_TRUE(t.warnings().empty());

    Debug::LogError("plain");
    // D2 pads to two digits, so 7 becomes 07.
    Debug::LogErrorFormat("{0} has {1:D2}", "seat", 7);
    Debug::LogErrorFormat("{0} broken {", "x");  // a bad format is logged as it stands
    EXPECT_EQ(t.errors(), (std::vector<std::string>{"plain", "seat has 07", "{0} broken {"}));
}

}  // namespace
