#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/quest_list/QuestPanels.h"
#include "events/boards/quest_list/QuestSystemProxy.h"
#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;

class QuestListTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The name table below holds the key spinKey and not the text, so a task name has to pass
        // through both the table and I18n to come out as "Spin 10 times".
        Mgl::I18n::InitConfig(R"({"spinKey": "Spin 10 times"})");
        root = platform::SceneObject::Create("Quest");
        proxy = root->AddComponent<QuestSystemProxy>();
        // List and collect share one rpc_, so both kinds of request land in the same http_ and
        // open() counts them together.
        proxy->_QuestSystemRPC = rpc_;
        proxy->_QuestCollectRPC = rpc_;
        proxy->_Mask = root->CreateChild("Mask");
        auto names = std::make_shared<QuestDataParamater>();
        // One quest, one round, one task. The lookup needs the three ids to match, so an answer
        // must carry identifyKey "daily" and roundId "r1" before t1 gets its name.
        names->_QuestMainData.questData.push_back({"daily", {{"r1", {{"t1", "spinKey"}}}}});
        proxy->_paramater = names;
        Step();
    }
    void Answer(const std::string& code, const Json& members) {
        // This first Step lets a request just started reach http_; the one at the end lets the
        // answer reach the proxy's callbacks.
        Step();
        ASSERT_GE(http_.open(), 1u);
        // The envelope repeats the request's own d, so it is read from the URL of the last request
        // and not fixed here.
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/quests", members));
        Step();
    }
    platform::SceneObject* root = nullptr;
    QuestSystemProxy* proxy = nullptr;
};

TEST_F(QuestListTest, TheListNamesItsTasksAndTheCollectSendsItsRound) {
    QuestMainDataRef shown;
    proxy->_OnQuestDataEvent.AddListener([&](const QuestMainDataRef& q) { shown = q; });
    proxy->ShowQuestMainUI();
    // The 3 in normalTasks is no object and is skipped, which is why two tasks are expected below.
    // Task t9 carries no numbers; they read as 0 and do not spoil the list.
    Answer("200",
           {{"name", "Daily"},
            {"identifyKey", "daily"},
            {"questId", "q1"},
            {"roundId", "r1"},
            {"normalTasks",
             Json::array(
                 {Json{{"taskId", "t1"}, {"status", 1}, {"threshold", 10}, {"value", 10}, {"reward", {{"chip", 500}}}},
                  Json{{"taskId", "t9"}}, 3})},
            {"hideTask", {{"taskId", "h1"}, {"isLock", 1}}},
            {"box", {{"needKey", 3}, {"curKey", 1}, {"type", 2}}}});
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->QuestTaskList.size(), 2u);
    EXPECT_EQ(shown->QuestTaskList[0].name, "Spin 10 times");
    EXPECT_EQ(shown->QuestTaskList[0].reward, 500);
    EXPECT_EQ(shown->QuestTaskList[1].name, "t9");  // a task missing from the name table shows its id
    EXPECT_TRUE(shown->QuestHideTaskData_.isLock);
    EXPECT_EQ(proxy->GetRoundID(), "r1");

    std::vector<QuestCollectRewardData> collected;
    proxy->_OnQuestCollectRewardDataEvent.AddListener([&](const QuestCollectRewardData& d) { collected.push_back(d); });
    proxy->CollectReward("t1");
    proxy->CollectReward("t1");  // one at a time
    Step();
    // isCollecting is still set when the second call comes, so that call returns before sending
    // and a single request is open.
    ASSERT_EQ(http_.open(), 1u);
    Json body = rpc_test::JsonBody(http_.last());
    EXPECT_EQ(body, (Json{{"questId", "q1"}, {"roundId", "r1"}, {"taskId", "t1"}}));
    EXPECT_TRUE(proxy->_Mask->activeSelf());
    // isbox is 2 here, and since only 1 counts as a box the record reads false. curKey and type
    // are not in this answer: they are taken from the box of the list held, 1 and 2.
    Answer("200", {{"isbox", 2}, {"chip", 500}, {"bonus", 2}, {"bonusChip", 1000}, {"key", 1}});
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_FALSE(collected[0].isbox);
    EXPECT_EQ(collected[0].curKey, 1);
    EXPECT_EQ(collected[0].type, 2);
    EXPECT_FALSE(proxy->isCollecting);
}

// A list with a number that is no number or beyond its field leaves the list shown as it is; a collect with
// such an amount is not shown, and the panel stays usable.
TEST_F(QuestListTest, NumbersThatDoNotReadAreNotShown) {
    std::vector<QuestMainDataRef> shown;
    proxy->_OnQuestDataEvent.AddListener([&](const QuestMainDataRef& q) { shown.push_back(q); });
    // refreshTime, the task's value and isLock are left out on purpose: absent numbers read as 0,
    // so this list is still shown.
    const Json good{{"questId", "q1"},
                    {"roundId", "r1"},
                    {"bonusTime", 5},
                    {"normalTasks", Json::array({Json{{"taskId", "t1"}, {"threshold", 10}, {"reward", {{"chip", 5}}}}})},
                    {"hideTask", {{"taskId", "h1"}, {"value", 2}}},
                    {"box", {{"needKey", 3}, {"curKey", 1}}}};
    proxy->OnListAnswer(good);
    ASSERT_EQ(shown.size(), 1u);
    // Each entry spoils one member of a copy of the good list. 3000000000 is a number but lies
    // above 2147483647, the largest 32-bit signed value, and 1e300 is beyond a 64-bit integer.
    // Where the good list lacks the member, as with /box/type, the assignment through the pointer
    // adds it.
    const std::pair<const char*, Json> spoils[] = {
        {"/bonusTime", "soon"},          {"/refreshTime", 3000000000},          {"/normalTasks/0/threshold", "ten"},
        {"/normalTasks/0/reward/chip", "lots"}, {"/hideTask/isLock", "yes"}, {"/hideTask/value", 1e300},
        {"/box/curKey", Json::array()},  {"/box/type", 3000000000},
    };
    for (const auto& [pointer, value] : spoils) {
        SCOPED_TRACE(pointer);
        Json answer = good;
        answer[Json::json_pointer(pointer)] = value;
        proxy->OnListAnswer(answer);
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_TRUE(proxy->_QuestMainData == shown[0]);  // the list held stays
    }

    std::vector<QuestCollectRewardData> collected;
    proxy->_OnQuestCollectRewardDataEvent.AddListener([&](const QuestCollectRewardData& d) { collected.push_back(d); });
    // These collects run one after another on the same proxy. If one of them left isCollecting
    // set, the next CollectReward would return at once and Answer would find no open request.
    for (const Json& answer : {Json{{"chip", "lots"}}, Json{{"key", 3000000000}}, Json{{"isbox", "yes"}}}) {
        SCOPED_TRACE(answer.dump());
        proxy->CollectReward("t1");
        Answer("200", answer);
        EXPECT_TRUE(collected.empty());
        EXPECT_FALSE(proxy->isCollecting);
        EXPECT_FALSE(proxy->_Mask->activeSelf());
    }
    proxy->CollectReward("t1");
    Answer("200", {{"chip", 500}});
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].chip, 500);
    EXPECT_EQ(collected[0].key, 0);  // left out: none, never -1
}

TEST_F(QuestListTest, AFailedCollectLeavesThePanelUsable) {
    proxy->CollectReward("t1");
    // This code ends in the failure callback, which has to release the panel just as a good answer
    // does.
    Answer("391.001", Json::object());
    EXPECT_FALSE(proxy->isCollecting);
    EXPECT_FALSE(proxy->_Mask->activeSelf());
    proxy->CollectReward("t1");
    Step();
    // An open request proves that the second collect was sent and not dropped by the isCollecting
    // guard.
    EXPECT_EQ(http_.open(), 1u);
}

TEST_F(QuestListTest, TheRowsBarsKeysAndTexts) {
    auto* task = root->AddComponent<QuestTask>();
    std::vector<std::pair<std::string, float>> bars;
    std::string text;
    // The text is kept and paired with the fill that follows, so the expected pairs also require
    // the number event to come before the fill event.
    task->_OnBarNumber.AddListener([&](const std::string& t) { text = t; });
    task->_OnBarFill.AddListener([&](float f) { bars.push_back({text, f}); });
    // The cases are 12 of 10, which stays at a full bar, a threshold of 0, which counts as full,
    // and 3 of 12, which gives 0.25.
    struct Bar {
        int64_t value, threshold;
        std::string text;
        float fill;
    } cases[] = {{12, 10, "12 / <color=#F7FB00FF>10</color>", 1.0f},
                 {0, 0, "0 / <color=#F7FB00FF>0</color>", 1.0f},
                 {3, 12, "3 / <color=#F7FB00FF>12</color>", 0.25f}};
    for (const auto& c : cases) {
        bars.clear();
        task->UpdateBarByFill(c.threshold, c.value);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].first, c.text);
        EXPECT_FLOAT_EQ(bars[0].second, c.fill);
    }

    auto* show = root->AddComponent<QuestCollectReward>();
    int target = -1;
    show->_OnTreasureChestKeyAnimatorEvent.AddListener([&](int32_t slot) { target = slot; });
    QuestCollectRewardData data;
    data.key = 2;
    data.curKey = 1;
    // With key at 2 the record is stored and the call returns on its key path, without toast or
    // chips. The slot is then 2 + 1 - 1 = 2.
    show->CollectReward(data);
    show->TreasureChestKeyAnimator();
    EXPECT_EQ(target, 2);
    data.chip = 100;
    data.bonus = 1.5;
    data.bonusChip = 150;
    EXPECT_EQ(QuestCollectReward::ToastText(data), "100 * <color=orange>1.5 ( BONUS )</color> = 150");
    data.bonus = 1;
    EXPECT_EQ(QuestCollectReward::ToastText(data), "150");

    auto* item = root->AddComponent<QuestItem>();
    std::vector<std::string> keys;
    std::vector<bool> gifts;
    item->_OnNeedKey.AddListener([&](const std::string& t) { keys.push_back(t); });
    item->_OnShowGift.AddListener([&](bool g) { gifts.push_back(g); });
    item->Initialize({true, 0, 0, 0, false, 1});
    item->Initialize({true, 0, 0, 0, false, 3});
    EXPECT_EQ(keys, (std::vector<std::string>{"GET <size=67>1</size> KEY", "GET <size=67>3</size> KEYS"}));
    // Initialize raises _OnShowGift as well, with false here, so the list is emptied before
    // ShowGift is tried. Of the classes 9 to 12, just 10 and 11 raise it.
    gifts.clear();
    for (int32_t c : {9, 10, 11, 12}) item->ShowGift(c);
    EXPECT_EQ(gifts, (std::vector<bool>{true, true}));

    auto* hide = root->AddComponent<QuestHideTask>();
    std::vector<std::string> states;
    for (auto s : {QuestHideTask::eQuestHideTaskState::eProgressing, QuestHideTask::eQuestHideTaskState::eCollect,
                   QuestHideTask::eQuestHideTaskState::eReceived, QuestHideTask::eQuestHideTaskState::eLock}) {
        auto entry = std::make_unique<QuestStateEntry<QuestHideTask::eQuestHideTaskState>>();
        entry->State_ = s;
        // s is captured by value, because the loop variable is gone by the time the event fires.
        entry->OnEvent.AddListener([&states, s] { states.push_back(std::to_string(static_cast<int>(s))); });
        hide->_StateEvents.push_back(std::move(entry));
    }
    int filled = 0;
    hide->_OnBarFill.AddListener([&](float) { ++filled; });
    // The last member locks the task, so state 3 (eLock) is selected whatever the status says, and
    // the bar is not touched.
    hide->Initialize({"h1", "", 1, 5, 5, true});
    EXPECT_EQ(states, (std::vector<std::string>{"3"}));
    EXPECT_EQ(filled, 0);
}

}  // namespace
