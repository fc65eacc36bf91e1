/*
 * Drives the keyed controllers through their public calls and checks which events come, with what
 * value and in what order. Watch attaches a listener that appends a label and the raised value to
 * one shared log, and a test then compares the whole log, so an extra, missing or reordered event
 * fails it. The log belongs to the fixture and not to a controller, so a test that goes on to
 * another controller clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/assets/ActiveEvent.h"
#include "foundation/assets/BoolInvokeController.h"
#include "foundation/assets/ButtonStateSwitch.h"
#include "foundation/assets/DifferentInvokeController.h"
#include "foundation/assets/IndexInvokeController.h"
#include "foundation/assets/KeyEventController.h"
#include "foundation/assets/RelativeInvokeController.h"
#include "foundation/assets/StringInvokeController.h"
#include "platform/testing/EngineFixture.h"

namespace {

// Each raised event as "label:value", in order.
class KeyedControllersTest : public platform::testing::EngineFixture {
  protected:
    // The generic lambda takes whatever the event raises, and the type of the value picks the Text
    // overload. The label is captured by value because the caller's string is gone by the time the
    // event fires.
    template <class E>
    void Watch(E& event, std::string label) {
        event.AddListener([this, label](const auto&... v) { log.push_back(label + Text(v...)); });
    }
    void Watch(Event<>& event, std::string label) {
        event.AddListener([this, label] { log.push_back(label); });
    }
    static std::string Text() { return {}; }
    static std::string Text(int32_t v) { return ":" + std::to_string(v); }
    // Without this overload a bool would promote to int and be logged as ":1" or ":0".
    static std::string Text(bool v) { return v ? ":true" : ":false"; }
    static std::string Text(const std::string& v) { return ":" + v; }

    template <class C>
    C* Add() {
        return platform::SceneObject::Create("Controller")->AddComponent<C>();
    }

    // An index controller with entries for the given indices, and a group "g" with entries 1 and 2.
    IndexInvokeController* IndexController(const std::vector<int32_t>& indices) {
        auto* c = Add<IndexInvokeController>();
        c->_indexAndInvokes.resize(indices.size());
        for (size_t i = 0; i < indices.size(); ++i) c->_indexAndInvokes[i].Index = indices[i];
        c->_indexInvokeGroups.resize(1);
        auto& g = c->_indexInvokeGroups[0];
        g.GroupName = "g";
        g.IndexAndInvokes.resize(2);
        // Positions 0 and 1 hold indices 1 and 2, so the log tells the two apart: the second entry
        // gives "g2:2" when raised by index and "g2:1" when raised by position.
        g.IndexAndInvokes[0].Index = 1;
        g.IndexAndInvokes[1].Index = 2;
        Watch(c->_OnStartEvent, "start");
        Watch(c->_defaultEvent, "default");
        Watch(c->_OnPreSelect, "preselect");
        // Entries with the same index share a label, so the log shows how many of them were raised
        // but not which one.
        for (auto& e : c->_indexAndInvokes) {
            Watch(e.Invoke, "entry" + std::to_string(e.Index));
            Watch(e.Invoke2, "entry" + std::to_string(e.Index) + "b");
        }
        Watch(g.GroupStartEvent, "gstart");
        Watch(g.GroupDefaultEvent, "gdefault");
        Watch(g.PreSelect, "gpreselect");
        for (auto& e : g.IndexAndInvokes) Watch(e.Invoke, "g" + std::to_string(e.Index));
        return c;
    }

    std::vector<std::string> log;
};

using KeyedLog = std::vector<std::string>;

}  // namespace

TEST_F(KeyedControllersTest, IndexControllerRaisesStartEntryAndDefault) {
    struct Case {
        const char* name;
        std::function<void(IndexInvokeController&)> call;
        KeyedLog raised;
    };
    // Doubles round to the nearest integer with ties to even: 2.5 gives 2, which has an entry,
    // while 3.5 gives 4, which has none. 3e9 is above the int32_t maximum of 2147483647 and raises
    // nothing, not even the start event. The second argument of Init picks the entry's event,
    // Invoke for 1 and Invoke2 for 2; with 3 only start and default come. PlayAll gives start and
    // default the entry count, 4, and each entry its position.
    const std::vector<Case> cases = {
        {"play", [](auto& c) { c.Play(9); }, {"start:9", "entry9:9", "default:9"}},
        {"play without an entry", [](auto& c) { c.Play(7); }, {"start:7", "default:7"}},
        {"half to even, down", [](auto& c) { c.Play(2.5); }, {"start:2", "entry2:2", "default:2"}},
        {"half to even, up", [](auto& c) { c.Play(3.5); }, {"start:4", "default:4"}},
        {"negative half", [](auto& c) { c.Play(-0.5); }, {"start:0", "default:0"}},
        {"beyond 32 bits", [](auto& c) { c.Play(3e9); }, {}},
        {"init, count 1", [](auto& c) { c.Init(5, 1); }, {"start:5", "entry5:5", "default:5"}},
        {"init, count 2", [](auto& c) { c.Init(5, 2); }, {"start:5", "entry5b:5", "default:5"}},
        {"init, count 3", [](auto& c) { c.Init(5, 3); }, {"start:5", "default:5"}},
        {"play all: positions, not indices",
         [](auto& c) { c.PlayAll(); },
         {"start:4", "entry5:0", "entry9:1", "entry2:2", "entry5:3", "default:4"}},
        {"group", [](auto& c) { c.PlayGroup(2, "g"); }, {"gstart:2", "g2:2", "gdefault:2"}},
        {"unknown group", [](auto& c) { c.PlayGroup(2, "h"); }, {}},
        {"current group",
         [](auto& c) {
             // The stored name serves the call that passes no group. Group "g" has no entry 3, so
             // just its start and default come.
             c.SetGroupName("g");
             c.PlayGroup(3);
         },
         {"gstart:3", "gdefault:3"}},
        {"group all",
         [](auto& c) {
             // Start and default carry the entry count, 2, while the entries with indices 1 and 2
             // get their positions 0 and 1.
             c.SetGroupName("g");
             c.PlayGroupAll();
         },
         {"gstart:2", "g1:0", "g2:1", "gdefault:2"}},
        {"group all, no group", [](auto& c) { c.PlayGroupAll(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each case keeps a group name set by one case from reaching the
        // next; the last case relies on having none.
        auto* controller = IndexController({5, 9, 2, 5});
        log.clear();
        c.call(*controller);
        EXPECT_EQ(log, c.raised);
    }
}

// A failed group pre-selection must leave _selectIndex at -1 and raise nothing, while the plain
// one works without a group.
TEST_F(KeyedControllersTest, IndexPreSelectionNeedsTheGroupOnlyForGroups) {
    auto* c = IndexController({4});
    c->GroupPreSelectIndex(4);  // no group named ""
    EXPECT_EQ(c->_selectIndex, -1);
    EXPECT_TRUE(log.empty());
    c->PreSelectIndex(4);
    EXPECT_EQ(c->_selectIndex, 4);
    // Playing the pre-selected 4 raises the same start, entry and default sequence as a direct
    // play of 4.
    c->PlayPreSelectIndex();
    c->SetGroupName("g");
    // Index 1 now replaces the 4 selected before, and the play that follows raises the group's
    // events instead of the controller's own.
    c->GroupPreSelectIndex(1);
    EXPECT_EQ(c->_selectIndex, 1);
    c->GroupPlayPreSelectIndex();
    EXPECT_EQ(log, (KeyedLog{"preselect:4", "start:4", "entry4:4", "default:4", "gpreselect:1", "gstart:1", "g1:1",
                             "gdefault:1"}));
}

TEST_F(KeyedControllersTest, StringControllerFallsBackToNotComfirm) {
    auto* c = Add<StringInvokeController>();
    c->_stringAndInvokes.resize(1);
    auto& g = c->_stringAndInvokes[0];
    g.GroupName = "shop";
    g.StringAndInvokes.resize(2);
    // The keys differ only in case, so "Buy" reaching the second entry shows that the match is
    // case-sensitive.
    g.StringAndInvokes[0].Key = "buy";
    g.StringAndInvokes[1].Key = "Buy";
    Watch(g.StartDefaultEvent, "start");
    Watch(g.EndDefaultEvent, "end");
    Watch(g.NotComfirm, "not");
    Watch(g.PreSelect, "preselect");
    Watch(g.StringAndInvokes[0].Invoke, "buy");
    Watch(g.StringAndInvokes[1].Invoke, "Buy");

    c->PlayGroup("Buy", "shop");
    c->PlayGroup("sell", "shop");
    // An unknown group raises nothing at all; NotComfirm answers for an unknown key inside a known
    // group.
    c->PlayGroup("buy", "other");
    c->PlayGroup("buy");  // the current group is ""
    c->SetGroupName("shop");
    // Setting the key does not raise PreSelect: the event is watched, yet the expected log has no
    // "preselect" line.
    c->SetPreSelectKey("buy");
    c->PlayPreSelectKey();
    // Here start and end carry an empty text, and the entries get their positions as text, "0" and
    // "1", instead of their keys.
    c->PlayGroupAll();
    EXPECT_EQ(log, (KeyedLog{"start:Buy", "Buy:Buy", "end:Buy", "start:sell", "not:sell", "end:sell", "start:buy",
                             "buy:buy", "end:buy", "start:", "buy:0", "Buy:1", "end:"}));
}

TEST_F(KeyedControllersTest, BoolKeyAndStateControllers) {
    auto* flags = Add<BoolInvokeController>();
    flags->_indexInvokeGroups.resize(1);
    flags->_indexInvokeGroups[0].GroupName = "g";
    Watch(flags->_OnTrue, "true");
    Watch(flags->_OnFalse, "false");
    Watch(flags->_indexInvokeGroups[0].GroupStartEvent, "gstart");
    Watch(flags->_indexInvokeGroups[0].GroupDefaultEvent, "gdefault");
    Watch(flags->_indexInvokeGroups[0].IndexAndInvokes._OnTrue, "gtrue");
    Watch(flags->_indexInvokeGroups[0].IndexAndInvokes._OnFalse, "gfalse");
    flags->Play(true);
    flags->Play(false);
    // A group call raises the group's own start, flag and default events and leaves _OnFalse of
    // the controller alone.
    flags->PlayGroup(false, "g");
    flags->PlayGroup(true);  // no group ""
    EXPECT_EQ(log, (KeyedLog{"true:true", "false:false", "gstart:false", "gfalse:false", "gdefault:false"}));

    log.clear();
    auto* keys = Add<KeyEventController>();
    keys->_keyEvents.resize(2);
    // Both entries have the same key, and "second" must never show up in the log.
    keys->_keyEvents[0].Key = "a";
    keys->_keyEvents[1].Key = "a";
    Watch(keys->_keyEvents[0].Event, "first");
    Watch(keys->_keyEvents[1].Event, "second");
    Watch(keys->_defaultEvent, "default");
    keys->Play("a");
    keys->Play("b");
    keys->Play();  // Key is unset
    keys->Key("a");
    keys->Play();
    EXPECT_EQ(log, (KeyedLog{"first:a", "default:a", "default:b", "default:", "first:a", "default:a"}));

    log.clear();
    auto* states = Add<ButtonStateSwitch>();
    // Four states face three events. The "on" at position 3 has nothing to raise and leads to the
    // logged error checked below, while positions 0 and 2 are still raised.
    states->_stateType = {"on", "off", "on", "on"};
    states->_stateEvent.resize(3);  // the last "on" has no event
    Watch(states->_stateEvent[0], "on0");
    Watch(states->_stateEvent[1], "off1");
    Watch(states->_stateEvent[2], "on2");
    Watch(states->_stateTrue, "true");
    Watch(states->_stateFalse, "false");
    // The explicit std::string matters: a bare literal is a pointer, which converts to bool more
    // readily than to a string and would pick the bool overload.
    states->StateChange(std::string("on"));
    states->StateChange(std::string("none"));
    states->StateChange(true);
    states->StateChange(false);
    EXPECT_EQ(log, (KeyedLog{"on0", "on2", "true", "false"}));
    EXPECT_TRUE(LoggedError("has no event"));
}

TEST_F(KeyedControllersTest, DifferentRelativeAndActiveControllers) {
    auto* different = Add<DifferentInvokeController>();
    different->_defaultInt = 3;
    different->_currentInt = 8;
    Watch(different->_OnStartEvent, "start");
    Watch(different->_DifferentInvoke, "different");
    Watch(different->_defaultEvent, "default");
    // The current value is already 8, so this play is silent. Init and Play(3) together give a
    // single "default:3", and of the two plays of 4 only the first raises anything.
    different->Play(8);
    different->Init();
    different->Play(3);
    different->Play(4);
    different->Play(4);
    EXPECT_EQ(different->_currentInt, 4);
    EXPECT_EQ(log, (KeyedLog{"default:3", "start:4", "different:4"}));

    log.clear();
    auto* relative = Add<RelativeInvokeController>();
    relative->_RelativeInvoke.resize(3);
    // The false-triggered entry is stored first, yet the true one is raised first: the turn comes
    // from _Flag and not from the position.
    relative->_RelativeInvoke[0]._Trigger = false;
    relative->_RelativeInvoke[1]._Trigger = true;
    relative->_RelativeInvoke[2]._Trigger = true;
    Watch(relative->_RelativeInvoke[0]._OnInvoke, "false-entry");
    Watch(relative->_RelativeInvoke[1]._OnInvoke, "true-entry");
    Watch(relative->_RelativeInvoke[2]._OnInvoke, "second-true-entry");
    relative->Play();
    relative->Play();
    relative->Play();
    EXPECT_EQ(log, (KeyedLog{"true-entry:true", "false-entry:false", "true-entry:true"}));
    // Without a false-triggered entry its turn raises nothing, and the turns still alternate.
    log.clear();
    // Three plays have left _Flag false, so the first play below falls on the missing false entry
    // and the second raises the true one.
    relative->_RelativeInvoke.erase(relative->_RelativeInvoke.begin());
    relative->Play();
    relative->Play();
    EXPECT_EQ(log, KeyedLog{"true-entry:true"});

    log.clear();
    auto* o = platform::SceneObject::Create("Panel");
    // The object is switched off before the component is added, so that the first enable comes
    // after the listeners are attached.
    o->SetActive(false);
    auto* active = o->AddComponent<ActiveEvent>();
    Watch(active->_OnEnable, "enable");
    Watch(active->_OnDisable, "disable");
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(log, (KeyedLog{"enable", "disable", "enable"}));
}
