#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

using namespace platform;
using platform::testing::CallLog;
using platform::testing::Recorder;

namespace {

struct RootDestroyWatcher : Component {
    std::function<void()> onDestroy;
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

class DestroyTest : public platform::testing::EngineFixture {
  protected:
    // Root
    //   Child (r_child)
    //     Grandchild (r_grand)
    // with r_root on Root.
    void Build() {
        LoadScene([this](Scene& s) {
            SceneObject* root = s.CreateObject("Root");
            rootRec = root->AddComponent<Recorder>(&log, "root");
            SceneObject* child = root->CreateChild("Child");
            childRec = child->AddComponent<Recorder>(&log, "child");
            grandRec = child->CreateChild("Grandchild")->AddComponent<Recorder>(&log, "grand");
        });
        Step();
        log.clear();
    }
    CallLog log;
    Recorder* rootRec = nullptr;
    Recorder* childRec = nullptr;
    Recorder* grandRec = nullptr;
};

TEST_F(DestroyTest, DestructionWaitsForTheEndOfTheFrameThenClearsEveryRefToTheTree) {
    struct Case {
        const char* name;
        const char* target;  // path of the object destroyed, or of the component's object
        bool componentOnly;
        std::vector<bool> aliveAfter;  // root, child, grandchild components
        CallLog calls;
    };
    std::vector<Case> cases = {
        {"whole tree",
         "Root",
         false,
         {false, false, false},
         {"root.OnDisable", "child.OnDisable", "grand.OnDisable", "root.OnDestroy", "child.OnDestroy",
          "grand.OnDestroy"}},
        {"middle object",
         "Root/Child",
         false,
         {true, false, false},
         {"child.OnDisable", "grand.OnDisable", "child.OnDestroy", "grand.OnDestroy"}},
        {"one component", "Root/Child", true, {true, false, true}, {"child.OnDisable", "child.OnDestroy"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        std::vector<Ref<Recorder>> refs = {rootRec, childRec, grandRec};
        Ref<SceneObject> target = Find(c.target);
        if (c.componentOnly)
            Object::Destroy(target->GetComponent<Recorder>());
        else
            Object::Destroy(target.get());
        EXPECT_TRUE(refs[0] && refs[1] && refs[2]) << "nothing goes before the end of the frame";
        EXPECT_TRUE(log.empty());
        Step();
        for (size_t i = 0; i < refs.size(); ++i) EXPECT_EQ(static_cast<bool>(refs[i]), c.aliveAfter[i]) << i;
        EXPECT_EQ(static_cast<bool>(target), c.componentOnly);
        CallLog ends;
        for (auto& e : log)
            if (e.find("OnDisable") != std::string::npos || e.find("OnDestroy") != std::string::npos) ends.push_back(e);
        EXPECT_EQ(ends, c.calls);
    }
}

TEST_F(DestroyTest, DelayedDestructionCountsGameTime) {
    Build();
    Ref<SceneObject> child = Find("Root/Child");
    Object::Destroy(child.get(), 1.5f);
    Time::setTimeScale(0.5f);
    AdvanceRealtime(2.9);  // 1.45 s of game time
    EXPECT_TRUE(child);
    AdvanceRealtime(0.1);
    EXPECT_FALSE(child);
}

TEST_F(DestroyTest, ImmediateDestructionAndRefusals) {
    Build();
    Ref<Recorder> grand = grandRec;
    Object::DestroyImmediate(Find("Root/Child/Grandchild"));
    EXPECT_FALSE(grand);
    EXPECT_EQ(Find("Root/Child")->childCount(), 0);

    // The transform goes only with its object.
    Ref<Transform> t = Find("Root")->transform();
    Object::Destroy(t.get());
    Step();
    EXPECT_TRUE(t);
    EXPECT_TRUE(LoggedError("Transform"));
}

TEST_F(DestroyTest, ObjectsMadeOrDestroyedDuringDestructionAreHandled) {
    // OnDestroy asks for more destruction and builds an object; both are dealt with safely.
    struct Chain : Component {
        Ref<SceneObject> other;
        void OnDestroy() override {
            Object::Destroy(other.get());
            SceneObject::Create("Made in OnDestroy");
        }
    };
    Build();
    Ref<SceneObject> other = Find("Root/Child");
    Find("Root/Child/Grandchild")->AddComponent<Chain>()->other = other;
    Object::Destroy(Find("Root/Child/Grandchild"));
    Step();
    EXPECT_FALSE(other);
    EXPECT_NE(Find("Made in OnDestroy"), nullptr);
}

TEST_F(DestroyTest, ObjectsMadeWhileAWholeSceneGoesAreDestroyedToo) {
    // Each OnDestroy makes a new updating object in the scene being unloaded (and, at the end of the
    // test, while the engine shuts down); nothing of it may outlive its scene.
    struct Phoenix : Component {
        int* made = nullptr;
        void Update() override {}
        void OnDestroy() override {
            if (*made >= 3) return;
            ++*made;
            SceneObject::Create("Ash")->AddComponent<Phoenix>()->made = made;
        }
    };
    int made = 0;
    LoadScene([&](Scene& s) { s.CreateObject("Bird")->AddComponent<Phoenix>()->made = &made; }, "Nest");
    LoadScene([](Scene& s) { s.CreateObject("Calm"); }, "Calm");
    EXPECT_EQ(made, 3);
    EXPECT_EQ(Find("Ash"), nullptr);
    Step(2);
    made = 0;
    SceneObject::Create("Bird")->AddComponent<Phoenix>()->made = &made;
    Shutdown();
    EXPECT_EQ(made, 3);
}

// Roots taken from the front of a scene leave the others where they were: in order, counted, indexed and
// found, whether the roots are destroyed one by one, moved out, or unloaded with the scene.
TEST_F(DestroyTest, RootsTakenFromTheFrontKeepTheRestInOrder) {
    auto names = [](Scene* scene) {
        std::string out;
        for (SceneObject* r : scene->GetRootGameObjects()) out += (out.empty() ? "" : ",") + r->name();
        return out;
    };
    Scene* scene = LoadScene([](Scene& s) {
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) s.CreateObject(name);
    });
    Step();
    Object::DestroyImmediate(SceneObject::Find("A"));
    Object::DestroyImmediate(SceneObject::Find("B"));
    EXPECT_EQ(names(scene), "C,D,E,F");
    EXPECT_EQ(scene->rootCount(), 4);
    EXPECT_EQ(SceneObject::Find("D")->transform()->GetSiblingIndex(), 1);

    SceneObject::Find("F")->transform()->SetSiblingIndex(0);
    EXPECT_EQ(names(scene), "F,C,D,E");
    Object::DontDestroyOnLoad(SceneObject::Find("F"));
    Object::DestroyImmediate(SceneObject::Find("C"));
    scene->CreateObject("G");
    EXPECT_EQ(names(scene), "D,E,G");
    EXPECT_EQ(SceneObject::Find("G")->transform()->GetSiblingIndex(), 2);

    // While the scene unloads, each root's OnDestroy still sees the roots after it (the last one, G, is
    // found until its own tree goes inactive) and none before.
    std::string seen;
    for (const char* name : {"D", "E", "G"}) {
        SceneObject::Find(name)->AddComponent<RootDestroyWatcher>()->onDestroy = [&seen, scene] {
            seen += std::to_string(scene->rootCount());
            seen += SceneObject::Find("G") ? "G" : "-";
            seen += SceneObject::Find("D") ? "D " : "- ";
        };
    }
    LoadScene([](Scene&) {}, "Next");
    EXPECT_EQ(seen, "3G- 2G- 1-- ");
    EXPECT_NE(SceneObject::Find("F"), nullptr);
}

}  // namespace
