/*
 * Runs the animator tools in small scenes and reads back what they did to machines, texts, events
 * and renderers. The fixture parses one controller before each test, and AddMachine puts it on the
 * objects that need a machine. Parameter tests write a known value, act, then compare both the
 * parameter and the growth of the error log, so a refused value can be told from one that was set.
 * The order-player and skeleton tests need no machine and build their own components instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/AnimatorCtrl.h"
#include "foundation/effects/AnimatorOverrider.h"
#include "foundation/effects/AnimatorParameterSetter.h"
#include "foundation/effects/AnimatorReset.h"
#include "foundation/effects/AnimatorSetter.h"
#include "foundation/effects/OrderPlayer.h"
#include "foundation/effects/SkeletonReload.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Ref;
using platform::SceneObject;

namespace {

// Parameters of every kind; "Flash" plays the clip "B" (one second, with an event at its start).
const char* kToolsController = R"({
  "name": "Tools",
  "parameters": [{"name": "Level", "type": "Int", "default": 0}, {"name": "Speed", "type": "Float", "default": 1},
                 {"name": "On", "type": "Bool"}, {"name": "Pop", "type": "Trigger"}],
  "clips": [{"name": "B", "length": 1, "events": [{"time": 0, "function": "FlashStarted"}]}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "Flash", "clip": "B"}
    ]
  }]
})";

// Counts the animation event of the state "Flash".
class FlashListener : public platform::Component {
  public:
    // The text must equal the "function" of the event in clip "B" of the controller above; with
    // another name the count would stay at 0.
    FlashListener() {
        RegisterMessage("FlashStarted", [this] { ++started; });
    }
    int started = 0;
};

// Gives each test a freshly parsed controller, which must exist before AddMachine is called.
class AnimatorToolsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        std::string error;
        controller = AnimatorController::FromJsonText(kToolsController, &error);
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // null controller; the parser's message is printed with it.
        ASSERT_TRUE(controller) << error;
    }

    // The controller is shared by the machines, but parameter values belong to each machine, which
    // lets a test set one and check that another kept its value.
    Animator* AddMachine(SceneObject* o) {
        Animator* a = o->AddComponent<Animator>();
        a->setRuntimeAnimatorController(controller);
        return a;
    }

    std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorToolsTest, ParameterSetterReadsTextsAndLeavesTheParameterOnAFailedReading) {
    Ref<AnimatorParameterSetter> setter;
    std::vector<Ref<Animator>> group;
    LoadScene([&](platform::Scene&) {
        SceneObject* own = SceneObject::Create("Own");
        AddMachine(own);
        setter = own->AddComponent<AnimatorParameterSetter>();
        for (const char* name : {"G1", "G2"}) group.emplace_back(AddMachine(SceneObject::Create(name)));
        SceneObject* gone = SceneObject::Create("Gone");
        // The machine of the destroyed object sits between two live ones, so a group call has to
        // get past it to reach G2.
        setter->_animators = {group[0], AddMachine(gone), group[1]};
        platform::Object::Destroy(gone);
    });
    // The setter takes its own machine only when it starts, so a frame must run before _animator
    // is read.
    Step();
    Animator* own = setter->_animator.get();
    ASSERT_NE(own, nullptr);  // its own object's machine, taken when it started

    struct Case {
        const char* name;
        std::function<void(AnimatorParameterSetter&)> act;
        bool group;
        bool isInt;
        // One float serves both kinds of parameter, since the small whole numbers used here are
        // represented exactly.
        float expected;  // the parameter after the act (it holds 5 before)
        bool error;
    };
    using S = AnimatorParameterSetter;
    // A refused text expects 5, the value written beforehand, while a missing text expects 0; a
    // start value of 0 could not tell the two apart. 3000000000 is refused because the largest
    // int32_t is 2147483647. The decimals 0.75 and 1.5 are exact in binary, so they can be
    // compared without a tolerance.
    const std::vector<Case> cases = {
        {"a whole number", [](S& s) { s.SetStringToInt("7"); }, false, true, 7, false},
        {"signed, with blanks", [](S& s) { s.SetStringToInt(" -12 "); }, false, true, -12, false},
        {"a missing text counts as 0", [](S& s) { s.SetStringToInt(""); }, false, true, 0, false},
        {"a fraction is not a whole number", [](S& s) { s.SetStringToInt("2.5"); }, false, true, 5, true},
        {"letters", [](S& s) { s.SetStringToInt("abc"); }, false, true, 5, true},
        {"beyond 32 bits", [](S& s) { s.SetStringToInt("3000000000"); }, false, true, 5, true},
        {"a decimal", [](S& s) { s.SetStringToFloat("0.75"); }, false, false, 0.75f, false},
        {"a decimal that does not read", [](S& s) { s.SetStringToFloat("0.7.5"); }, false, false, 5, true},
        {"a group of whole numbers", [](S& s) { s.SetStringToIntGroup("-3"); }, true, true, -3, false},
        {"a group's failed reading", [](S& s) { s.SetStringToIntGroup("x"); }, true, true, 5, true},
        {"a group of decimals", [](S& s) { s.SetStringToFloatGroup("0.75"); }, true, false, 0.75f, false},
        {"a group's failed decimal", [](S& s) { s.SetStringToFloatGroup("three"); }, true, false, 5, true},
        {"plain values", [](S& s) { s.SetInt(9); }, false, true, 9, false},
        {"plain group values", [](S& s) { s.SetFloatGroup(1.5f); }, true, false, 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* parameter = c.isInt ? "Level" : "Speed";
        setter->SetParameterName(parameter);
        std::vector<Animator*> all = {own, group[0].get(), group[1].get()};
        // The cases share one scene, so both parameters are put back to 5 on all three machines;
        // otherwise the 7 of the first case would still be there in the next.
        for (Animator* a : all) {
            a->SetInteger("Level", 5);
            a->SetFloat("Speed", 5);
        }
        // The log keeps the lines of earlier cases, so a new error shows as growth and not as a
        // log that is not empty.
        size_t errorsBefore = errors().size();
        c.act(*setter);
        EXPECT_EQ(errors().size() > errorsBefore, c.error);
        for (Animator* a : all) {
            // A group call must reach G1 and G2 but not the setter's own machine, and a single
            // call the reverse. For the group text "-3", G1 and G2 expect -3 while the own machine
            // still expects 5.
            bool targeted = c.group ? a != own : a == own;
            float value = c.isInt ? static_cast<float>(a->GetInteger(parameter)) : a->GetFloat(parameter);
            EXPECT_EQ(value, targeted ? c.expected : 5.0f) << a->name();
        }
    }
}

TEST_F(AnimatorToolsTest, ParameterSetterSetsFlagsAndTriggersOnItsMachines) {
    Ref<AnimatorParameterSetter> setter;
    Ref<Animator> own, member, child, hiddenChild;
    LoadScene([&](platform::Scene&) {
        SceneObject* root = SceneObject::Create("Root");
        own = AddMachine(root);
        setter = root->AddComponent<AnimatorParameterSetter>();
        SceneObject* c = SceneObject::Create("Child", root->transform());
        child = AddMachine(c);
        SceneObject* h = SceneObject::Create("Hidden", root->transform());
        hiddenChild = AddMachine(h);
        // The hidden child has a machine like its sibling's, so being inactive is the one
        // difference that can explain why its trigger stays unset.
        h->SetActive(false);
        member = AddMachine(SceneObject::Create("Member"));
    });
    Step();
    setter->SetParameterName("On");

    setter->SetIntGroup(4);  // an empty group: nothing
    setter->SetBool(true);
    EXPECT_TRUE(own->GetBool("On"));
    // The group is filled only now, after SetBool has been checked on the setter's own machine.
    setter->_animators = {member};
    setter->SetBoolGroup(true);
    EXPECT_TRUE(member->GetBool("On"));
    // The trigger is named by the argument; the parameter name chosen earlier, "On", plays no
    // part.
    setter->SetTriggerGroup("Pop");
    EXPECT_TRUE(member->GetTrigger("Pop"));
    // Also the starting point for the next call: as the root's trigger is still unset here,
    // finding it set afterwards shows that SetChildrenTrigger includes the root itself.
    EXPECT_FALSE(own->GetTrigger("Pop"));

    setter->SetChildrenTrigger("Pop");
    EXPECT_TRUE(own->GetTrigger("Pop"));
    EXPECT_TRUE(child->GetTrigger("Pop"));
    EXPECT_FALSE(hiddenChild->GetTrigger("Pop"));
}

TEST_F(AnimatorToolsTest, SetterRoundsHalvesToEvenAndKeepsTheParameterOnValuesItCannotRead) {
    Ref<AnimatorSetter> setter;
    Ref<Animator> machine;
    LoadScene([&](platform::Scene&) {
        SceneObject* o = SceneObject::Create("Lamp");
        machine = AddMachine(o);
        setter = o->AddComponent<AnimatorSetter>();
        // Assigned by hand, with eventName naming the parameter that SetValue is to write.
        setter->_animator = machine;
        setter->eventName = "Level";
    });
    struct Case {
        const char* name;
        std::function<void(AnimatorSetter&)> act;
        int32_t expected;  // it holds 5 before
        // 1e12 is far above 2147483647 and a NaN has no whole value. Converting either directly to
        // int32_t is undefined in C++, so both have to be turned away before the conversion.
        bool error;
    };
    // The pair 2.5 and 3.5 tells the rounding rules apart: halves to even give 2 and 4, halves
    // upwards would give 3 and 4, and cutting off the fraction 2 and 3. For -2.5, rounding down
    // would give -3 instead of -2.
    const std::vector<Case> cases = {
        {"2.5 goes to the even 2", [](AnimatorSetter& s) { s.SetValue(2.5); }, 2, false},
        {"3.5 goes to the even 4", [](AnimatorSetter& s) { s.SetValue(3.5); }, 4, false},
        {"-2.5 goes to -2", [](AnimatorSetter& s) { s.SetValue(-2.5); }, -2, false},
        {"a whole number", [](AnimatorSetter& s) { s.SetValue(int32_t{11}); }, 11, false},
        {"the text 7", [](AnimatorSetter& s) { s.SetValue(std::string("7")); }, 7, false},
        {"a text that does not read", [](AnimatorSetter& s) { s.SetValue(std::string("seven")); }, 5, true},
        {"a fraction beyond 32 bits", [](AnimatorSetter& s) { s.SetValue(1e12); }, 5, true},
        {"not a number", [](AnimatorSetter& s) { s.SetValue(std::nan("")); }, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine->SetInteger("Level", 5);
        size_t errorsBefore = errors().size();
        c.act(*setter);
        EXPECT_EQ(machine->GetInteger("Level"), c.expected);
        EXPECT_EQ(errors().size() > errorsBefore, c.error);
    }
    // Without a machine nothing happens.
    setter->_animator = nullptr;
    setter->SetValue(2.5);
    // The 5 was left by the last case, which wrote it and then had its NaN refused; a write of 2.5
    // would have changed it to 2.
    EXPECT_EQ(machine->GetInteger("Level"), 5);
}

TEST_F(AnimatorToolsTest, CtrlSetsTheParametersThatARaisedRecordNames) {
    Ref<AnimatorCtrl> ctrl;
    Ref<Animator> machine;
    LoadScene([&](platform::Scene&) {
        SceneObject* o = SceneObject::Create("Board");
        machine = AddMachine(o);
        ctrl = o->AddComponent<AnimatorCtrl>();
    });
    // One record type carries a name, a whole number and a flag, and each handler takes the part
    // it needs. {"On", 0, true} sets the flag although its number is 0, and {"Pop", 0, false}
    // still fires, as a trigger needs just the name.
    AnimatorCtrlInfoEvent toInt, toBool, toTrigger;
    toInt.AddPersistentListener(ctrl.get(), &AnimatorCtrl::SetInteger);
    toBool.AddPersistentListener(ctrl.get(), &AnimatorCtrl::SetBool);
    toTrigger.AddPersistentListener(ctrl.get(), &AnimatorCtrl::SetTrigger);
    toInt.Invoke(AnimatorCtrlInfo{"Level", 3, false});
    toBool.Invoke(AnimatorCtrlInfo{"On", 0, true});
    toTrigger.Invoke(AnimatorCtrlInfo{"Pop", 0, false});
    // The scene assigned no machine to the component, so the one returned here was found by the
    // component itself.
    EXPECT_EQ(ctrl->_animatorInfo(), machine.get());
    EXPECT_EQ(machine->GetInteger("Level"), 3);
    EXPECT_TRUE(machine->GetBool("On"));
    EXPECT_TRUE(machine->GetTrigger("Pop"));
}

TEST_F(AnimatorToolsTest, OrderPlayerWritesItsTextsInRotation) {
    Ref<OrderPlayer> player;
    std::vector<Ref<platform::Text>> texts;
    LoadScene([&](platform::Scene&) {
        SceneObject* o = SceneObject::Create("Ranks");
        player = o->AddComponent<OrderPlayer>();
        for (const char* name : {"First", "Second", "Third"}) {
            texts.emplace_back(SceneObject::Create(name, o->transform())->AddComponent<platform::Text>());
        }
        // The order of this list is the order of the rotation.
        player->_testList = texts;
    });
    std::vector<std::string> raised;
    player->_OnStringEvent.AddListener([&](const std::string& t) { raised.push_back(t); });
    player->SetValue(std::string("a"));
    player->SetValue(12.5);
    player->SetValue(int32_t{3000});
    player->SetValue(std::string("d"));
    // Four values meet three texts: "a", "12.5" and "3000" go to positions 0, 1 and 2, then "d"
    // wraps round to position 0 and replaces "a". The event still passes on all four in the order
    // they came.
    EXPECT_EQ(raised, (std::vector<std::string>{"a", "12.5", "3000", "d"}));
    EXPECT_EQ(texts[0]->text(), "d");
    EXPECT_EQ(texts[1]->text(), "12.5");
    EXPECT_EQ(texts[2]->text(), "3000");
    // "d" was written to position 0, so without the reset "e" would go to position 1.
    player->Reset();
    player->SetValue(std::string("e"));
    EXPECT_EQ(texts[0]->text(), "e");

    // With no text components every value is an error and nothing is raised.
    player->_testList.clear();
    player->Reset();
    // Emptied so that the check below sees only what the calls without texts raise.
    raised.clear();
    // Two calls, to show that the error is logged on each one and not just the first.
    for (int i = 0; i < 2; ++i) player->SetValue(std::string("x"));
    EXPECT_EQ(raised, std::vector<std::string>{});
    int lines = 0;
    // Each comparison adds 0 or 1, so other lines in the log do not disturb the count.
    for (const std::string& e : errors()) lines += e.find("[ERROR] _testList count is Error.") != std::string::npos;
    EXPECT_EQ(lines, 2);
}

TEST_F(AnimatorToolsTest, ResetLeavesTheMachineDisabledOnTheFirstFrameOfTheState) {
    Ref<AnimatorReset> reset;
    Ref<Animator> machine;
    Ref<FlashListener> flash;
    LoadScene([&](platform::Scene&) {
        SceneObject* o = SceneObject::Create("Lamp");
        machine = AddMachine(o);
        flash = o->AddComponent<FlashListener>();
        reset = o->AddComponent<AnimatorReset>();
        reset->_animator = machine;
    });
    // Moves the machine away from its starting moment, so that the zero time checked later is the
    // work of the reset.
    Advance(0.5);
    // Starts as true, so it can only become false if the listener ran and found the machine
    // already disabled.
    bool enabledWhenRaised = true;
    reset->_OnResetAnimator.AddListener([&] { enabledWhenRaised = machine->enabled(); });

    reset->ResetAnimator("Flash");
    EXPECT_FALSE(enabledWhenRaised);
    // The clip's event lies at time 0, so it is raised only if that frame is really evaluated;
    // merely choosing the state would leave the count at 0.
    EXPECT_EQ(flash->started, 1);  // the first frame was applied at once
    platform::AnimatorStateInfo state = machine->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Flash"));
    EXPECT_EQ(state.normalizedTime, 0.0f);
    // The clip lasts one second, so a machine still running would have played it through by now;
    // the unchanged time shows that it stands still.
    Advance(1.0);
    EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorToolsTest, OverriderReplacesTheClipNamedBThroughTheOverrideController) {
    // Wraps the fixture's controller, so the state "Flash" and its clip "B" are reached through
    // the overrides.
    auto overrides = std::make_shared<platform::AnimatorOverrideController>(controller);
    Ref<AnimatorOverrider> overrider, lonely;
    Ref<Animator> machine;
    LoadScene([&](platform::Scene&) {
        SceneObject* o = SceneObject::Create("Symbol");
        machine = o->AddComponent<Animator>();
        machine->setRuntimeAnimatorController(overrides);
        // On a child: the machine of the nearest ancestor.
        overrider = SceneObject::Create("Skin", o->transform())->AddComponent<AnimatorOverrider>();
        SceneObject* plain = SceneObject::Create("Plain");
        AddMachine(plain);
        // This machine runs on the plain controller, which gives the overrider nothing to take as
        // its override controller.
        lonely = plain->AddComponent<AnimatorOverrider>();
    });
    ASSERT_EQ(overrider->_Animator.get(), machine.get());
    ASSERT_EQ(overrider->_OverrideController, overrides);

    auto longer = std::make_shared<platform::AnimationClip>("BigWin", 3.0f);
    overrider->SetNewAnimation(longer);
    EXPECT_EQ(overrides->GetOverride("B"), longer);
    // Play picks the state and the update by zero seconds applies it without letting time pass.
    // "B" lasts 1 second and its replacement 3, so a length of 3 shows that the machine uses the
    // new clip.
    machine->Play("Flash", 0, 0.0f);
    machine->Update(0.0f);
    EXPECT_EQ(machine->GetCurrentAnimatorStateInfo(0).length, 3.0f);

    auto other = std::make_shared<platform::AnimatorOverrideController>(controller);
    overrider->SetAnimator(other);
    EXPECT_EQ(machine->runtimeAnimatorController(), other);
    // SetAnimator changes the machine alone: it now runs on `other`, while the overrider goes on
    // holding the controller it took at the start.
    EXPECT_EQ(overrider->_OverrideController, overrides);

    // A machine without an override controller: the clip is not swapped, and the log says so.
    EXPECT_EQ(lonely->_OverrideController, nullptr);
    lonely->SetNewAnimation(longer);
    EXPECT_TRUE(LoggedError("has no clip-override controller"));
}

TEST_F(AnimatorToolsTest, SkeletonReloadClearsAndReadsTheDataBeforeRebuildingTheRenderer) {
    using platform::spine::AtlasAsset;
    using platform::spine::SkeletonDataAsset;
    auto atlas = std::make_shared<AtlasAsset>("train_Atlas");
    auto asset = std::make_shared<SkeletonDataAsset>(
        "train_SkeletonData",
        platform::Json::parse(R"({"name": "train", "animations": [{"name": "run", "duration": 1}]})"));
    // The null entry checks that a reload passes over an empty slot and still clears the real
    // atlas.
    asset->atlasAssets = {atlas, nullptr};
    // Valid JSON, but an array where the skeleton data above is an object, so the asset exists and
    // yet yields no skeleton.
    auto broken = std::make_shared<SkeletonDataAsset>("broken", platform::Json::parse(R"([1, 2])"));
    auto brokenAtlas = std::make_shared<AtlasAsset>("broken_Atlas");
    broken->atlasAssets = {brokenAtlas};

    Ref<SkeletonReload> reload;
    Ref<platform::spine::SkeletonMecanim> mecanim;
    LoadScene([&](platform::Scene&) {
        SceneObject* o = SceneObject::Create("Train");
        mecanim = o->AddComponent<platform::spine::SkeletonMecanim>();
        mecanim->skeletonDataAsset = asset;
        reload = o->AddComponent<SkeletonReload>();
        reload->_skeletonMecanim = mecanim;
    });
    ASSERT_TRUE(mecanim->valid());
    // Loading the scene has already read the data and built the renderer, so the counts are
    // compared with these values and not with fixed numbers.
    int reads = asset->readCount();
    int builds = mecanim->initializations();

    reload->ReloadMecanim();
    EXPECT_EQ(atlas->clearCount(), 1);
    EXPECT_EQ(asset->readCount(), reads + 1);
    EXPECT_EQ(mecanim->initializations(), builds + 1);
    EXPECT_EQ(mecanim->meshUpdates(), 1);
    // The renderer was rebuilt after the data was read again: it shows the new data.
    EXPECT_EQ(mecanim->skeleton()->data(), asset->GetSkeletonData(true));

    EXPECT_TRUE(SkeletonReload::SkeletonDataAssetIsValid(asset.get()));
    EXPECT_FALSE(SkeletonReload::SkeletonDataAssetIsValid(broken.get()));
    EXPECT_FALSE(SkeletonReload::SkeletonDataAssetIsValid(nullptr));
    SkeletonReload::Reload(broken.get());
    // An asset that is not valid is turned away before its atlases are touched, so the count stays
    // at 0.
    EXPECT_EQ(brokenAtlas->clearCount(), 0);

    reload->ReloadGraphic();  // no graphic set: nothing
    // The one extra build is that of ReloadMecanim above.
    EXPECT_EQ(mecanim->initializations(), builds + 1);
}

}  // namespace
