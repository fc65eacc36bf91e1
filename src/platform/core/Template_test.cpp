/*
 * Checks that Object::Instantiate on an object made by BuildTemplate runs its builder again
 * instead of copying the object's present state. BuildRow authors a small tree, Describe flattens
 * a tree into one line of text, and the tests compare a template's text with its clone's. Label
 * and Spot record what they see in Awake, which shows whether the builder's values and the
 * requested pose were in place before the creation hooks ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Prefab.h"
#include "platform/core/Template.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class TemplateTest : public platform::testing::EngineFixture {};

// A component whose state the builder authors and the game then changes.
class Label : public Component {
  public:
    std::string text;
    std::string seenInAwake;
    std::string DebugState() const override { return text; }

  protected:
    void Awake() override { seenInAwake = text; }
};

// Leaves one thing of each kind a clone could lose: a component's value, a child with a component
// of its own, and a child turned off.
void BuildRow(SceneObject& root) {
    root.AddComponent<Label>()->text = "0";
    SceneObject* icon = root.CreateChild("Icon");
    icon->AddComponent<Label>()->text = "star";
    root.CreateChild("Badge")->SetActive(false);
}

// The tree under `o` as a player would see it, without the root's own name, active flag and pose.
std::string Describe(const SceneObject& o, bool root = true) {
    // The root's name and flag are left out because a clone's name gains "(Clone)"; with them, a
    // template and its clone could never compare equal.
    std::string out = root ? "" : o.name() + (o.activeSelf() ? "" : " (off)");
    for (int i = 0; i < o.componentCount(); ++i) {
        out += " [" + o.componentAt(i)->TypeName();
        std::string state = o.componentAt(i)->DebugState();
        out += state.empty() ? "]" : " " + state + "]";
    }
    for (int i = 0; i < o.childCount(); ++i) out += " {" + Describe(*o.child(i), false) + "}";
    return out;
}

TEST_F(TemplateTest, ACloneOfASceneTemplateIsAFreshBuildOfIt) {
    SceneObject* row = nullptr;
    LoadScene([&](Scene& s) {
        SceneObject* list = s.CreateObject("List");
        row = BuildTemplate("Row", BuildRow, list->transform());
        row->transform()->setLocalPosition({0, -40, 0});
        row->SetActive(false);
    });
    // Taken before the edits below, so it records what the builder made and not what the template
    // became.
    std::string authored = Describe(*row);
    EXPECT_EQ(authored, " [Transform] [Label 0] {Icon [Transform] [Label star]} {Badge (off) [Transform]}");

    // What the game does to the template afterwards is not what a clone gets.
    row->GetComponent<Label>()->text = "99";
    row->transform()->Find("Icon")->sceneObject()->SetActive(false);
    row->transform()->Find("Badge")->sceneObject()->SetActive(true);

    SceneObject* list = Find("List");
    SceneObject* clone = Object::Instantiate(row, list->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->path(), "List/Row(Clone)");
    EXPECT_EQ(Describe(*clone), authored);
    EXPECT_FALSE(clone->activeSelf()) << "the template's own flag and pose are copied";
    EXPECT_FLOAT_EQ(clone->transform()->localPosition().y, -40.0f);

    clone->SetActive(true);
    EXPECT_EQ(clone->GetComponent<Label>()->seenInAwake, "0") << "creation hooks see what the builder set";
    // The source here is itself a clone, so the builder must have been passed on to it; the name
    // gains a second suffix.
    SceneObject* again = Object::Instantiate(clone);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "Row(Clone)(Clone)");
    EXPECT_EQ(Describe(*again), authored) << "a clone of a clone builds the same";
}

TEST_F(TemplateTest, TemplatesInsidePrefabsCloneAndHandBuiltObjectsDoNot) {
    PrefabRegistry::Register("Board", [](SceneObject& root) {
        BuildTemplate("Cell", BuildRow, root.transform())->SetActive(false);
        root.CreateChild("Title")->AddComponent<Label>()->text = "board";
    });
    LoadScene([](Scene& s) { s.CreateObject("Canvas"); });
    SceneObject* board = Object::Instantiate(*PrefabRegistry::Find("Board"), Find("Canvas")->transform());
    SceneObject* cell = board->transform()->Find("Cell")->sceneObject();

    SceneObject* copy = Object::Instantiate(cell, board->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Describe(*copy), Describe(*cell));
    // Cell, Title and the new copy of Cell.
    EXPECT_EQ(board->childCount(), 3);

    // Title was made by a plain CreateChild inside a prefab's builder. That gives it no builder of
    // its own, so it can't be cloned although the board around it can.
    EXPECT_EQ(Object::Instantiate(board->transform()->Find("Title")->sceneObject()), nullptr);
    EXPECT_TRUE(LoggedError("no prefab"));
}

TEST_F(TemplateTest, ClonesTakenAtAPoseWakeThere) {
    struct Spot : Component {
        // Starts at a value no test pose uses, so an Awake that never ran would fail the
        // comparison too.
        Vector3 seenInAwake{-1, -1, -1};
        void Awake() override { seenInAwake = transform()->position(); }
    };
    SceneObject* chip = nullptr;
    LoadScene([&](Scene& s) {
        SceneObject* table = s.CreateObject("Table");
        table->transform()->setPosition({10, 0, 0});
        chip = BuildTemplate(
            "Chip", [](SceneObject& root) { root.AddComponent<Spot>(); }, table->transform());
    });
    // Goes in through a component and gets back the matching component of the clone.
    Spot* clone = Object::Instantiate(chip->GetComponent<Spot>(), Find("Table")->transform(), {3, 4, 0},
                                      Quaternion::Euler(0, 0, 90));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->seenInAwake, (Vector3{3, 4, 0})) << "the pose is the world's, set before the hooks";
    // The table stands at x = 10, so world x = 3 is 3 - 10 = -7 in its space.
    EXPECT_NEAR(clone->transform()->localPosition().x, -7.0f, 1e-5f);
    EXPECT_NEAR(clone->transform()->eulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace
