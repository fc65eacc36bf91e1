/*
 * Checks the dice double-up in two layers. The free functions run on plain values: a pair of faces
 * becomes a picture and a sum, and an answer becomes a throw or a refusal. The game component is
 * then built in a small object tree beside a GameProxy whose spin holds a win of 500. The tests
 * set its public fields or call its steps directly, then look at history slots, active images and
 * events, so their case tables also record the codes that the game uses.
 */
#include "titles/lamp_ring/DozevUvoradDoubleGame.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/present/score/HighScoreEffect.h"

namespace {

using namespace SlotModule;

// Faces run from 0 to 5, and pictures number the unordered pairs row by row, lower face first. The
// rows of 0, 1 and 2 hold 6, 5 and 4 pictures, so 33 is 15 and 35 is 15 + 2 = 17. The sum adds the
// zero-based faces: 35 and 44 both give 8, so a sum alone cannot name a picture.
TEST(DozevUvoradDicePairTest, BothOrdersOfAPairShowOnePictureAndTheSumIsTheAnnouncement) {
    struct Case {
        const char* faces;
        int32_t picture, sum;
    };
    const Case cases[] = {{"00", 0, 0},  {"05", 5, 5},   {"50", 5, 5},  {"11", 6, 2},  {"22", 11, 4},
                          {"33", 15, 6}, {"35", 17, 8},  {"53", 17, 8}, {"44", 18, 8}, {"45", 19, 9},
                          {"54", 19, 9}, {"55", 20, 10}, {"01", 1, 1},  {"12", 7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faces);
        const auto pair = DozevUvoradDicePairOf(c.faces);
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->picture, c.picture);
        EXPECT_EQ(pair->sum, c.sum);
    }
    // Each string breaks the form of exactly two digits from 0 to 5 by its length, by a face out
    // of range or by a character that is no digit.
    for (const char* bad : {"", "6", "06", "61", "-1", "123", "a5"}) EXPECT_FALSE(DozevUvoradDicePairOf(bad)) << bad;
}

TEST(DozevUvoradDicePairTest, AThrowIsReadOnlyWhenEveryKeyIsThereAndTheResultIsAWinOrALoss) {
    const platform::Json good = {
        {"current_dice", {2, 3}}, {"rate", 6}, {"result", 1}, {"type", 1}, {"win", 6000000000LL}};
    const auto t = DozevUvoradReadThrow(good);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->dice[0], 2);
    EXPECT_EQ(t->dice[1], 3);
    EXPECT_EQ(t->win, 6000000000LL);  // wins past 32 bits stay whole
    platform::Json nullRate = good;
    // A rate that is present but null reads as 0, whereas an answer without the key is refused
    // further down.
    nullRate["rate"] = nullptr;
    ASSERT_TRUE(DozevUvoradReadThrow(nullRate));
    EXPECT_EQ(DozevUvoradReadThrow(nullRate)->rate, 0);

    struct Case {
        const char* name;
        const char* key;
        platform::Json value;
    };
    const Case faults[] = {
        {"no dice", "current_dice", nullptr},
        {"one die", "current_dice", {3}},
        {"three dice", "current_dice", {1, 2, 3}},
        {"a face of 6", "current_dice", {6, 0}},
        {"result 2", "result", 2},
        {"result -1", "result", -1},
        {"a field 3", "type", 3},
        {"a win as text", "win", "100"},
        // numbers beyond 64 bits are refused, never cast
        {"a win of 1e300", "win", platform::Json::parse("1e300")},
        {"a win of -1e300", "win", platform::Json::parse("-1e300")},
        {"a win of 2^63", "win", platform::Json::parse("9223372036854775808")},
        {"a rate of 1e19", "rate", platform::Json::parse("1e19")},
    };
    for (const auto& c : faults) {
        SCOPED_TRACE(c.name);
        // One key is replaced in a fresh copy of the good answer, so a refusal can come from that
        // key alone.
        platform::Json bad = good;
        bad[c.key] = c.value;
        EXPECT_FALSE(DozevUvoradReadThrow(bad));
    }
    for (const char* key : {"current_dice", "rate", "result", "type", "win"}) {
        platform::Json bad = good;
        bad.erase(key);
        EXPECT_FALSE(DozevUvoradReadThrow(bad)) << "without " << key;
    }
}

// Holds the game and the proxy of the latest Build(). A test that loops over cases calls Build()
// again for each one where the game's state must not carry over.
class DozevUvoradDoubleGameTest : public slot_test::SlotCoreFixture {
  protected:
    void Build() {
        BuildMachine([&](platform::Scene& s, SlotsMachine*) {
            proxy = s.CreateObject("Game")->AddComponent<GameProxy>();
            platform::SceneObject* root = s.CreateObject("Main");
            for (const char* name : {"Characters", "Dice", "BetPoints", "Golds", "DiceResults", "History"})
                root->CreateChild(name);
            // Children are reached by creation order: child(5) is "History" and child(4) is
            // "DiceResults". Reordering the names above would hang the icons and dice under the
            // wrong parents.
            root->child(5)->CreateChild("Row");
            platform::SceneObject* icons = root->child(5)->CreateChild("Icons");
            for (int i = 0; i < 10; ++i)
                icons->CreateChild("Icon" + std::to_string(i))->AddComponent<platform::Image>();
            game = root->AddComponent<DozevUvoradDoubleGame>();
            // The order of these eight images matters: field t shows its two dice on images 2t and
            // 2t + 1, and images 6 and 7 are the doubles marks of fields 0 and 2.
            for (int i = 0; i < 8; ++i)
                game->DiceResult.emplace_back(
                    root->child(4)->CreateChild("D" + std::to_string(i))->AddComponent<platform::Image>());
        });
        Step();
        auto spin = std::make_shared<SlotModule_SlotsResponse>();
        spin->TotalScore = 500;
        proxy->SlotModule_Response(spin);
    }
    // Lists the indices of the active dice images in rising order, so a whole display can be
    // compared with one short list.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> out;
        for (size_t i = 0; i < game->DiceResult.size(); ++i)
            if (game->DiceResult[i]->sceneObject()->activeSelf()) out.push_back(static_cast<int32_t>(i));
        return out;
    }

    GameProxy* proxy = nullptr;
    DozevUvoradDoubleGame* game = nullptr;
};

TEST_F(DozevUvoradDoubleGameTest, TheHistoryPushesFromTheSecondThrowKeepsTenAndTakesTheServersRow) {
    Build();
    // the first throw writes slot 0 without moving the others
    auto record = [&](int32_t type) {
        // A slot holds 0 for empty, 1 + field for an older throw and 4 + field for the current
        // one. The current code has to be turned into an older one before the new throw is written
        // to slot 0, or two slots would count as current.
        game->HistoryRecordStateOld();
        game->HistoryRecordStateSort();
        game->HistoryRecordState[0] = 4 + type;
        ++game->HistoryRecordCount;
    };
    game->HistoryRecordState[3] = 2;
    record(1);
    EXPECT_EQ(game->HistoryRecordState[0], 5);
    EXPECT_EQ(game->HistoryRecordState[1], 0);
    EXPECT_EQ(game->HistoryRecordState[3], 2);
    game->HistoryRecordState = {};
    // The count is reset together with the slots because it decides whether a throw pushes the
    // row: at 0 nothing moves, which is why slot 3 kept its 2 above.
    game->HistoryRecordCount = 0;
    // eleven throws: the oldest (field 0) drops out, the newest is current, the rest older
    record(0);
    for (int i = 0; i < 10; ++i) record(2);
    EXPECT_EQ(game->HistoryRecordState[0], 6);
    for (size_t i = 1; i < 10; ++i) EXPECT_EQ(game->HistoryRecordState[i], 3) << i;
    game->HistoryRecordStateSet();
    EXPECT_TRUE(game->HistoryRecordImage.at(9)->enabled());

    // a server history [0, 2, 1]: reversed and coded as the current game's, older at the next start
    game->HistoryRecordState = {};
    // The last field of the server's list becomes slot 0: 4 + 1 = 5, then 4 + 2 = 6, then 4 + 0 =
    // 4. Starting a game lowers each filled slot by 3, giving 2, 3 and 1.
    game->SetServerHistoryInformation({0, 2, 1});
    EXPECT_EQ(game->HistoryRecordCount, 3);
    EXPECT_EQ((std::vector<int32_t>(game->HistoryRecordState.begin(), game->HistoryRecordState.begin() + 4)),
              (std::vector<int32_t>{5, 6, 4, 0}));
    game->StartDoubleGame();
    EXPECT_EQ((std::vector<int32_t>(game->HistoryRecordState.begin(), game->HistoryRecordState.begin() + 4)),
              (std::vector<int32_t>{2, 3, 1, 0}));
    EXPECT_FALSE(game->HistoryRecordImage.at(3)->enabled());  // code 0 hides its icon
    EXPECT_EQ(proxy->SlotModule_Response()->CurrentScore, 0);
}

TEST_F(DozevUvoradDoubleGameTest, TheThrowShowsOnItsFieldWithItsMultiple) {
    Build();
    struct Case {
        int32_t type;
        std::array<int32_t, 2> dice;
        int32_t multishow;
        std::vector<int32_t> shown;
    };
    // Multishow is 0 for a plain throw on an outer field, 1 for doubles there and 2 for the middle
    // field whatever the dice. Doubles on field 0 add image 6 and on field 2 image 7.
    const Case cases[] = {
        {0, {1, 2}, 0, {0, 1}}, {0, {2, 2}, 1, {0, 1, 6}}, {1, {2, 3}, 2, {2, 3}},
        {1, {4, 4}, 2, {2, 3}},  // doubles on the middle field: still six times, no doubles mark
        {2, {3, 5}, 0, {4, 5}}, {2, {5, 5}, 1, {4, 5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.dice[0]) + std::to_string(c.dice[1]));
        // The images are switched off first, since one left on by the previous case would appear
        // in Shown().
        for (auto& d : game->DiceResult) d->sceneObject()->SetActive(false);
        game->Type = c.type;
        game->CurrentDice = c.dice;
        game->ShowThrowOnField();
        EXPECT_EQ(game->Multishow, c.multishow);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(DozevUvoradDoubleGameTest, ARefusedOrUnreadableThrowEndsTheGameWithTheScoreAsItStands) {
    struct Case {
        const char* name;
        std::function<void(DozevUvoradDoubleGame&)> answer;
    };
    // Each entry stands for one way a throw can go wrong. The last sends nothing and lets 31
    // seconds pass, so the game's own time limit has to end the wait.
    const Case cases[] = {
        {"refused or failed", [](DozevUvoradDoubleGame& g) { g.DoubleGameFailed(); }},
        {"a result of 2",
         [](DozevUvoradDoubleGame& g) {
             g.CheckDoubleGameResult(
                 platform::Json{{"current_dice", {1, 1}}, {"rate", 2}, {"result", 2}, {"type", 0}, {"win", 0}});
         }},
        {"dice of one face",
         [](DozevUvoradDoubleGame& g) {
             g.CheckDoubleGameResult(
                 platform::Json{{"current_dice", {1}}, {"rate", 2}, {"result", 1}, {"type", 0}, {"win", 9}});
         }},
        {"a local answer without dg_out", [](DozevUvoradDoubleGame& g) { g.CheckDoubleGameResult(std::string("{}")); }},
        {"no answer", [this](DozevUvoradDoubleGame&) { Advance(31.0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        // With the server backend the choice goes out through _CallDoubleGameAPI, and the test
        // plays the part of the answer.
        machine->_BackendType = BackendType::Server;
        int faults = 0, asked = 0;
        game->_OnFault.AddListener([&] { ++faults; });
        // Only a request for field 1 is counted, so asked == 1 proves both that a request was made
        // and that it carried the chosen field.
        game->_CallDoubleGameAPI.AddListener([&](int32_t field) { asked += field == 1; });
        game->StartDoubleGame();
        game->PublicBefore();
        game->SelectButton(1);
        EXPECT_EQ(asked, 1);
        c.answer(*game);
        Step();
        EXPECT_EQ(faults, 1);
        EXPECT_TRUE(game->Ended());
        EXPECT_EQ(proxy->SlotModule_Response()->TotalScore, 500);  // the stake is not touched
        EXPECT_FALSE(game->IsInvoking("WaitNoisy"));
        // Drops what this case logged, so that the next one starts with an empty log.
        ClearLog();
    }
}

TEST_F(DozevUvoradDoubleGameTest, TheOfferWaitsForAChoiceAndTheRandomWindowGetsNone) {
    Build();
    DozevUvoradDoubleGameCheckPlayer* check = game->sceneObject()->AddComponent<DozevUvoradDoubleGameCheckPlayer>();
    platform::SceneObject* offer = game->sceneObject()->CreateChild("Offer");
    offer->SetActive(false);
    check->Button = offer;
    std::vector<std::string> log;
    check->_OnDoubleGame.AddListener([&](const auto&) { log.push_back("double"); });
    check->_OnGetScore.AddListener([&](const auto&) { log.push_back("collect"); });
    check->DoubleGameCheck(proxy->SlotModule_Response());
    // Several frames pass without a choice: the offer has to stay up and neither event may fire.
    Step(3);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_TRUE(log.empty());
    // Result 1 means double. Select is what ends the wait, so the result is set before the next
    // frame looks at it.
    check->Result = 1;
    check->Select = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"double"}));
    EXPECT_FALSE(offer->activeSelf());
    // nothing won, or a source that throws no dice: collected at once
    check->_Offer = false;
    // No frame is stepped after this call or the one below, so both collects have to be raised
    // inside DoubleGameCheck() itself.
    check->DoubleGameCheck(proxy->SlotModule_Response());
    check->_Offer = true;
    proxy->SlotModule_Response()->TotalScore = 0;
    check->DoubleGameCheck(proxy->SlotModule_Response());
    EXPECT_EQ(log, (std::vector<std::string>{"double", "collect", "collect"}));
    EXPECT_FALSE(offer->activeSelf());
}

// The high-score effect's end stops the feature game's music; a root without the effect adds nothing.
TEST_F(DozevUvoradDoubleGameTest, TheHighScoreEffectsEndStopsTheFeatureGamesMusic) {
    Build();
    auto* check = game->sceneObject()->AddComponent<DozevUvoradDoubleGameCheckPlayer>();
    auto* music = platform::SceneObject::Create("FeatureGamePlayer")->AddComponent<platform::AudioSource>();
    // A looping clip of 60 seconds cannot run out during the test, so silence at the end can come
    // only from a stop.
    music->setClip(std::make_shared<platform::AudioClip>("Feature", 60.0f, 44100, 1));
    music->setLoop(true);
    check->HighScoreBGMStop();  // no root yet
    platform::SceneObject* root = game->sceneObject()->CreateChild("HighScoreEffectRoot");
    auto* effect = root->CreateChild("HighScoreEffect")->AddComponent<HighScoreEffect>();
    check->HighScoreEffectRoot = root;
    // This call only ties the stop to the effect's end; the music started afterwards still plays
    // until OnEffectStop is raised. The check is given no reference to the music source and has to
    // find it itself.
    check->HighScoreBGMStop();
    music->Play();
    Step();
    ASSERT_TRUE(music->isPlaying());
    effect->OnEffectStop.Invoke();
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
