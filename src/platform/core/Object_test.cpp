/*
 * Tests scene objects end to end on an engine fixture: message delivery, lookup of components and
 * names, building and cloning from prefabs, and references that turn null with their target. Each
 * test fills a scene inside the LoadScene callback, then looks objects up by path and compares
 * their state with the expected one. Listener serves as the shared probe: its handlers append
 * tagged strings, so one vector shows what reached a component and in what order.
 */
#include <gtest/gtest.h>

#include "platform/core/Prefab.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

using namespace platform;

namespace {

class ObjectTest : public platform::testing::EngineFixture {};

// Counts the messages it receives by name.
struct Listener : Component {
    std::vector<std::string> got;
    explicit Listener(std::string tag) {
        // An int payload is logged by value and any other kind as a dash, so under tag a the
        // number 5 gives "a:5" and a string gives "a:-".
        RegisterMessage("Hit", [this, tag](const MessageArg& a) {
            got.push_back(tag + ":" + (std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a)) : "-"));
        });
        RegisterMessage("Ping", [this, tag] { got.push_back(tag + ":ping"); });
    }
};
// Registers no handler, so a message has to pass over it to reach the Listener added after it.
struct Deaf : Component {};

TEST_F(ObjectTest, MessagesReachEveryHandlingComponentOfActiveObjects) {
    Listener *a = nullptr, *b = nullptr, *child = nullptr, *hidden = nullptr;
    LoadScene([&](Scene& s) {
        SceneObject* o = s.CreateObject("O");
        a = o->AddComponent<Listener>("a");
        o->AddComponent<Deaf>();
        b = o->AddComponent<Listener>("b");
        b->setEnabled(false);  // disabled components still receive
        child = o->CreateChild("Child")->AddComponent<Listener>("child");
        SceneObject* off = o->CreateChild("Off");
        hidden = off->AddComponent<Listener>("hidden");
        off->SetActive(false);
    });
    SceneObject* o = Find("O");
    // The three sends differ in reach: the first stays on O, the broadcast goes down to Child, and
    // the upward one starts at Child itself and climbs to O. Child therefore has no entry for the
    // 5.
    o->SendMessage("Hit", 5);
    o->BroadcastMessage("Ping");
    child->SendMessageUpwards("Hit", std::string("text"));
    EXPECT_EQ(a->got, (std::vector<std::string>{"a:5", "a:ping", "a:-"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"b:5", "b:ping", "b:-"}));
    EXPECT_EQ(child->got, (std::vector<std::string>{"child:ping", "child:-"}));
    EXPECT_TRUE(hidden->got.empty());

    EXPECT_TRUE(errors().empty());
    // With no handler found the first call logs an error, while the false in the second keeps it
    // quiet, hence a count of one.
    o->SendMessage("Nobody");
    o->SendMessage("Nobody", {}, false);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(ObjectTest, FindsOnObjectsChildrenParentsAndAcrossScenes) {
    LoadScene([](Scene& s) {
        SceneObject* root = s.CreateObject("Root");
        root->AddComponent<Deaf>();
        SceneObject* off = root->CreateChild("Off");
        off->SetActive(false);
        off->CreateChild("Leaf")->AddComponent<Listener>("leaf");
        root->CreateChild("On")->AddComponent<Listener>("on");
    });
    // Additive loading keeps the first scene, so the searches across scenes see both.
    LoadScene([](Scene& s) { s.CreateObject("Other")->AddComponent<Listener>("other"); }, "Second",
              LoadSceneMode::Additive);
    SceneObject* root = Find("Root");
    struct Case {
        const char* name;
        size_t got;
        size_t expected;
    };
    // Leaf is not switched off itself but sits under the inactive Off, which is enough to leave it
    // out of the active-only counts.
    std::vector<Case> cases = {
        {"in children, active only", root->GetComponentsInChildren<Listener>().size(), 1},
        {"in children, inactive too", root->GetComponentsInChildren<Listener>(true).size(), 2},
        {"across scenes, active only", Object::FindObjectsOfType<Listener>().size(), 2},
        {"across scenes, inactive too", Object::FindObjectsOfType<Listener>(true).size(), 3},
        {"on itself", root->GetComponents<Deaf>().size(), 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    SceneObject* leaf = Find("Root/Off/Leaf");
    EXPECT_EQ(leaf->GetComponentInParent<Deaf>(true), root->GetComponent<Deaf>());
    // Off was created before On, so once inactive objects count, its leaf is the first match.
    EXPECT_EQ(root->GetComponentInChildren<Listener>(true)->sceneObject(), leaf);
    EXPECT_EQ(SceneObject::Find("Root/On"), Find("Root/On"));
    EXPECT_EQ(SceneObject::Find("On"), Find("Root/On"));
    EXPECT_EQ(SceneObject::Find("Leaf"), nullptr) << "finds by name see active objects only";
    EXPECT_EQ(SceneObject::Find("/On"), nullptr) << "a leading slash asks for a root";
    EXPECT_EQ(Object::FindObjectOfType<Listener>()->sceneObject()->name(), "On");
}

TEST_F(ObjectTest, PrefabsBuildBeforeCreationHooksAndClonesRunTheSameBuilder) {
    struct Slot : Component {
        // The -1 tells an Awake that never ran from one that ran before the builder set the value,
        // which would record 0.
        int value = 0, seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    int builds = 0;
    auto prefab = PrefabRegistry::Register("Row", [&](SceneObject& root) {
        ++builds;
        root.AddComponent<Slot>()->value = 3;
        root.CreateChild("Icon")->AddComponent<Listener>("icon");
    });
    LoadScene([](Scene& s) { s.CreateObject("List"); });
    Transform* list = Find("List")->transform();

    SceneObject* row = Object::Instantiate(*PrefabRegistry::Find("Row"), list, {1, 2, 0}, Quaternion::identity());
    EXPECT_EQ(row->name(), "Row(Clone)");
    EXPECT_EQ(row->GetComponent<Slot>()->seenInAwake, 3);
    EXPECT_FLOAT_EQ(row->transform()->position().y, 2.0f);

    // The builder never sets a position, so finding 5 on the clone proves that it was taken from
    // the instance.
    row->transform()->setLocalPosition({5, 0, 0});
    Slot* slot = row->GetComponent<Slot>();
    // Instantiating a component clones its whole object and returns the matching component of the
    // copy. The builder has then run once for the row and once for the clone.
    Slot* clone = Object::Instantiate(slot, list);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(clone, slot);
    EXPECT_EQ(clone->sceneObject()->path(), "List/Row(Clone)(Clone)");
    EXPECT_FLOAT_EQ(clone->transform()->localPosition().x, 5.0f);
    EXPECT_NE(clone->transform()->Find("Icon"), nullptr);

    EXPECT_EQ(Object::Instantiate(list->sceneObject()), nullptr) << "no prefab built it";
    EXPECT_TRUE(LoggedError("no prefab"));
    (void)prefab;
}

TEST_F(ObjectTest, RefsFollowTheirTargetAcrossCopiesAndCasts) {
    LoadScene([](Scene& s) { s.CreateObject("A")->AddComponent<Listener>("a"); });
    Listener* l = Find("A")->GetComponent<Listener>();
    Ref<Listener> r = l;
    Ref<Component> asBase = r;
    Ref<Listener> back = RefCast<Listener>(asBase);
    // A cast to a type the target doesn't have gives an empty reference instead of failing.
    Ref<Deaf> wrong = RefCast<Deaf>(asBase);
    Ref<Listener> moved = std::move(back);
    EXPECT_TRUE(r && asBase && moved);
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(r == moved);
    // The references are left untouched from here on; they turn false because the target is gone
    // once the frame has been stepped.
    Object::Destroy(l);
    Step();
    EXPECT_FALSE(r || asBase || moved);
    EXPECT_TRUE(r == nullptr);
}

}  // namespace
