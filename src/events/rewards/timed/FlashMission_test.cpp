/*
 * Drives the proxy, the icon's controller and a single row, answering each request by hand so that
 * a test can look at the state between sending and answering. The fixture puts the count-down
 * template in a pool, joins the proxy's entrance event to the controller and records what the icon
 * is told as short strings. The tests follow the icon through an answer and pushes, a collect
 * through success and refusal, and lists in which one mission has an unusable number.
 */
#include <gtest/gtest.h>

#include "events/rewards/timed/FlashMissionProxy.h"
#include "events/rewards/timed/FlashMissionViews.h"
#include "foundation/effects/GameObjectPool.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "net/http/RpcTestKit.h"
#include "platform/app/Application.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;

class FlashMissionTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        web_->Sendcontinuously = true;  // the transport would take a second request: the feature must not send one
        // The pool has to exist before a mission arrives: without it CreateItem makes nothing and
        // Items() would stay 0.
        platform::SceneObject* pool = platform::SceneObject::Create("GameObjectPool");
        pool->AddComponent<GameObjectPool>();
        scenes::AddPoolTemplate(pool->transform(), FlashMissionEntranceCtrl::kCountDownTemplate,
                                [](platform::SceneObject& o) { o.AddComponent<FlashMissionCountDownObject>(); });
        platform::SceneObject* o = platform::SceneObject::Create("Flash");
        proxy = o->AddComponent<FlashMissionProxy>();
        proxy->_rpcRequester = rpc_;
        entrance = o->CreateChild("Entrance")->AddComponent<FlashMissionEntranceCtrl>();
        proxy->_OnFlashMissionEntranceStatusEvent.AddListener(entrance.get(), &FlashMissionEntranceCtrl::Initialize);
        // The show event is not recorded, so a state with missions leaves exactly two entries, the
        // count and then the mark, and an empty one leaves "closed".
        entrance->_OnMissionCountEvent.AddListener([this](const std::string& n) { icon.push_back("count " + n); });
        entrance->_OnMissionCollectEvent.AddListener([this](bool c) { icon.push_back(c ? "collect" : "running"); });
        entrance->_OnCloseEvent.AddListener([this] { icon.push_back("closed"); });
        order = platform::SceneObject::Create("Order")->AddComponent<LobbyPanelOrderManager>();
    }
    void Answer(Json members) {
        // The request's own "d" is repeated in the envelope, so the answer belongs to the last
        // request sent. One must have been sent before: stoll throws when the text holds no
        // number.
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, "/x", std::move(members)));
        Step();
    }
    // Counts the components found in the scene rather than the controller's _items, so it shows
    // whether the objects themselves came and went.
    size_t Items() const {
        return entrance->sceneObject()->GetComponentsInChildren<FlashMissionCountDownObject>().size();
    }
    platform::Ref<FlashMissionProxy> proxy;
    platform::Ref<FlashMissionEntranceCtrl> entrance;
    platform::Ref<LobbyPanelOrderManager> order;
    std::vector<std::string> icon;
};

TEST_F(FlashMissionTest, TheEntranceAndThePushesKeepTheIconsMissions) {
    SignIn();
    proxy->GetFlashEntrance();
    EXPECT_FALSE(proxy->isGetFlashEntranceBack);
    Answer(Json{{"data", Json::array()}});
    EXPECT_TRUE(proxy->isGetFlashEntranceBack);
    EXPECT_EQ(icon, (std::vector<std::string>{"closed"}));  // no mission: the icon closes

    // Drops the "closed" entry, so the list compared below begins with the first push.
    icon.clear();
    FlashMissionRealTimeData push{"newFlash", {"a", "online", 300}};
    entrance->ProcessRealTimeFlashMissionEvent(push);
    push.flashMissionEntranceData.id = "b";
    entrance->ProcessRealTimeFlashMissionEvent(push);
    EXPECT_EQ(Items(), 2u);
    entrance->ProcessRealTimeFlashMissionEvent({"finFlash", {"nobody", "", 0}});  // not held: nothing
    // "a" is held, so it is the unknown action alone that makes this push do nothing.
    entrance->ProcessRealTimeFlashMissionEvent({"other", {"a", "", 0}});
    entrance->ProcessRealTimeFlashMissionEvent({"finFlash", {"b", "", 0}});
    // The first push gives a list of one and the second a list of two, neither with a finished
    // mission. The two ignored pushes add no entries, and finishing "b" reports the count of 2
    // again, now with the collect mark.
    EXPECT_EQ(icon, (std::vector<std::string>{"count 1", "running", "count 2", "running", "count 2", "collect"}));
    entrance->RemoveMissionAndCountDownObject("b");
    Step();
    EXPECT_EQ(Items(), 1u);
    // Only "a" is left, still "online", so the mark goes off again.
    EXPECT_EQ(icon.back(), "running");
}

TEST_F(FlashMissionTest, AListWithoutItsDataEndsTheChainsStepAndACollectIsPaidOnce) {
    SignIn();
    order->AddLobbyPanelOrderStatusData(order->_FlashMissionKey);
    std::vector<size_t> lists;
    proxy->_OnFlashMissionListDataEvent.AddListener(
        [&](const FlashMissionListData& l) { lists.push_back(l.listFlashMissionInfoData.size()); });
    proxy->GetFlashInfo();
    // An answer with a message but no "data" must raise no list event, and still the step
    // registered above has to end.
    Answer(Json{{"message", "no list"}});
    EXPECT_TRUE(lists.empty());
    EXPECT_TRUE(order->GetLobbyPanelOrderStatusData(order->_FlashMissionKey));  // the step has ended

    // The row is made directly, without pool or layouts. The data's type stays empty, so _layout
    // remains -1 and no layout event is raised.
    platform::SceneObject* rowObject = platform::SceneObject::Create("Row");
    auto* row = rowObject->AddComponent<FlashMissionObjectInfo>();
    std::vector<float> fills;
    row->_OnProgressFillEvent.AddListener([&](float f) { fills.push_back(f); });
    FlashMissionInfoData data;
    data.id = "m1";
    data.ownBar = 25;
    data.finishBar = 100;
    data.redirectType = "url";
    data.redirect = "javascript:alert(1)";
    row->Initialize(data);
    // 0.25 is exact in binary, so comparing the floats for equality holds.
    EXPECT_EQ(fills, (std::vector<float>{0.25f}));
    row->GoTo();  // no http or https: nothing opens
    EXPECT_TRUE(platform::Application::openedUrls().empty());

    std::vector<std::string> removed, effects;
    proxy->_OnRemoveMissionEvent.AddListener([&](const std::string& id) { removed.push_back(id); });
    row->_OnShowCollectEffectEvent.AddListener([&](const std::string& id) { effects.push_back(id); });
    // The list request above is already counted, so only the difference tells what the two
    // collects sent.
    const size_t before = http_.count();
    proxy->FlashCollectReward(row);
    proxy->FlashCollectReward(row);  // a tap while it is out sends nothing
    // Both calls would send the same body, so it is the number of requests that shows the second
    // one was held back.
    EXPECT_EQ(http_.count(), before + 1);
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"id", "m1"}}));
    Answer(Json{{"playerInfo", {{"gold", 9000}}}});  // no "paytoshow": no reward display
    EXPECT_EQ(removed, (std::vector<std::string>{"m1"}));
    EXPECT_EQ(effects, (std::vector<std::string>{"m1"}));
    // The "playerInfo" of the collect answer reaches the shared PlayerProxy.
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 9000);

    // collected already: the mission has timed out, with the server's message
    std::vector<std::string> timedOut;
    row->_OnTimerOutEvent.AddListener([&](const std::string& id) { timedOut.push_back(id); });
    // This call goes out again because the first answer took "m1" off the missions being
    // collected.
    proxy->FlashCollectReward(row);
    const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(200, rpc_test::Envelope("397.002", d, "/x"));
    Step();
    EXPECT_EQ(timedOut, (std::vector<std::string>{"m1"}));
    // The refused collect reports a time-out and not a second removal.
    EXPECT_EQ(removed.size(), 1u);
}

// A mission whose time or bar is there but no number that fits is left out of the entrance and the list;
// the missions beside it show.
TEST_F(FlashMissionTest, AMissionWhoseNumberIsNoFittingOneIsLeftOut) {
    SignIn();
    std::vector<std::string> entrances, lists;
    proxy->_OnFlashMissionEntranceStatusEvent.AddListener([&](const FlashMissionEntranceStatus& e) {
        for (const auto& m : e.listFlashMissionInfo) entrances.push_back(m.id);
    });
    proxy->_OnFlashMissionListDataEvent.AddListener([&](const FlashMissionListData& l) {
        for (const auto& m : l.listFlashMissionInfoData) lists.push_back(m.id);
    });
    // A text, a whole number above the 32-bit maximum of 2147483647, a floating-point number far
    // beyond it, and an array.
    for (const Json& bad : {Json("soon"), Json(3000000000LL), Json(1e300), Json::array({1})}) {
        SCOPED_TRACE(bad.dump());
        entrances.clear();
        // SetEntrance is called directly, so no request is needed. The valid mission beside the
        // bad one shows that a single entry is dropped and not the whole list.
        proxy->SetEntrance(Json{{"data", Json::array({Json{{"id", "bad"}, {"remaining", bad}}, Json{{"id", "ok"}, {"remaining", 60}}})}});
        EXPECT_EQ(entrances, std::vector<std::string>{"ok"});
        // One field is broken at a time while the other two stay valid, so a failure points at its
        // key.
        for (const char* key : {"remaining", "ownBar", "finishBar"}) {
            Json mission{{"id", "bad"}, {"remaining", 60}, {"ownBar", 1}, {"finishBar", 2}};
            mission[key] = bad;
            lists.clear();
            // The second mission has no numbers at all and must stay: an absent field is accepted,
            // one that is present but unusable is not.
            proxy->SetInfo(Json{{"data", Json::array({mission, Json{{"id", "ok"}}})}});
            EXPECT_EQ(lists, std::vector<std::string>{"ok"}) << key;
        }
    }
}

}  // namespace
