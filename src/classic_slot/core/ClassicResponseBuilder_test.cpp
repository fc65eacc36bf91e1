/*
 * Checks how a spin's answer becomes a classic response, and separately which clip the audio
 * manager plays for a request. The builder tests take a new machine and a new answer from two
 * helpers, so a test can alter its copy without touching another's. They go from an answer that
 * fits, through optional keys that add records and flags, to answers refused with a reason. The
 * answer counts window cells row by row and the response reel by reel: in the 5 × 3 window cell p
 * becomes (p % 5) * 3 + p / 5.
 */
#include "classic_slot/core/ClassicResponseBuilder.h"

#include <gtest/gtest.h>

#include "classic_slot/core/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

// A 5 × 3 machine whose server keys "1" .. "9" are the symbols Two .. Ten, "10" the wild and "11" the
// scatter; reel r's strip is the keys 1 .. 9 from r on.
ClassicResponseBuilder BuilderTestMachine() {
    ClassicResponseBuilder builder;
    auto machine = std::make_shared<SlotsMachineParameter>();
    machine->_ReelCount = 5;
    machine->_ReelSymbolCount = machine->_WindowRowCount = 3;
    machine->_WindowColumnCount = 5;
    // JackpotPayResult is not among the machine's flags, so when a response has it, the answer's
    // jackpot put it there.
    machine->_ProcessState = ProcessState::Spin | ProcessState::LinePayResults | ProcessState::Win;
    machine->_SecondProcessState = SecondProcessState::PayTable;
    // Entry k of reel r is the rank of key (r + k) % 9 + 1. Reel 4, for example, starts at key 5,
    // and its entry 5 wraps round to key 1.
    for (int32_t r = 0; r < 5; ++r) {
        ReelRank strip;
        for (int32_t k = 0; k < 9; ++k)
            strip.SymbolAndAttachementRanks.push_back({static_cast<SymbolRank>(4 << ((r + k) % 9)), {}});
        machine->_ReelRanks.push_back(strip);
    }
    builder._SlotsMachineParameter = machine;
    auto ranks = std::make_shared<SymbolRankParameter>();
    // Key k maps to 2 << k, so key 1 is 4 and key 9 is 1024, the same nine values the strips are
    // made of.
    for (int32_t k = 1; k <= 9; ++k)
        ranks->_ServerSymbolRank.push_back({std::to_string(k), static_cast<SymbolRank>(2 << k)});
    ranks->_ServerSymbolRank.push_back({"10", SymbolRank::WildAll});
    ranks->_ServerSymbolRank.push_back({"11", SymbolRank::ScatterA});
    builder._SymbolRankParameter = ranks;
    auto payTable = std::make_shared<PayTableParameter>();
    // Pay line cells are counted reel by reel, so these five are the middle row.
    payTable->_PayLines = {{{1, 4, 7, 10, 13}}};
    builder._PayTableParameter = payTable;
    return builder;
}

// The answer of a spin: the window row-major (top row first), the stops, the prizes and the title's keys.
Json BuilderTestAnswer() {
    // Read by columns, reel 0 shows the keys 1, 11, 2 and reel 2 the keys 3, 8, 11. The two
    // scatters lie at cells 5 and 12, the cells that the scatter prize and the feature name. The
    // jackpot, change_face and boy_girl keys are absent here; the test of those records adds them.
    return Json::parse(R"({"spinData": {
        "reel": {"symbol": [1, 2, 3, 4, 5,  11, 7, 8, 9, 1,  2, 3, 11, 5, 6], "stop_pos": [0, 1, 2, 3, 4],
                 "script": [{"prize": {
                     "line": [{"number": 0, "win": 40, "symbol": 1, "pos": [5, 6, 7], "rank": [1, 1, 1]}],
                     "scatter": [{"symbol": 11, "win": 20, "pos": [5, 12]}],
                     "ways": [{"symbol": 2, "count": 3, "multiple": 2, "win": 5, "pos": [1, 6]}],
                     "all_plate": {"win": 0, "pos": [], "rank": [], "type": 0},
                     "feature": [{"id": 2, "times": 3, "symbol": 11, "pos": [5, 12]}]}}]},
        "totalWin": 70, "give_wild": [1, 3], "wild_pos_in_row": [1, -1], "final_symbol":
            [1, 10, 3, 10, 5,  11, 10, 8, 10, 1,  2, 10, 11, 10, 6]}})");
}

// A mix-up of the two cell orders would show here: cell 1 is key 2 when counted by rows, but key
// 11 when counted by reels.
TEST(ClassicResponseBuilder, AFittingAnswerBecomesTheResponseReelByReelWithTheMachinesFlags) {
    const ClassicResponseBuilder builder = BuilderTestMachine();
    std::string error;
    auto r = builder.Build(BuilderTestAnswer(), error);
    // The checks below read through the response's pointers, so a null response has to end the
    // test here.
    ASSERT_TRUE(r) << error;
    // the window reel by reel: reel 0 is the column 1, 11, 2 (keys) from the top
    ASSERT_EQ(r->WindowSymbolAndAttachementRanks->size(), 15u);
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[0].Rank, SymbolRank::Two);
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[1].Rank, SymbolRank::ScatterA);
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[2].Rank, SymbolRank::Three);
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[3].Rank, SymbolRank::Three);
    // each reel's sequence: its window first, then its strip after the stop
    ASSERT_EQ(r->ReelRanks->size(), 5u);
    const auto& reel2 = (*r->ReelRanks)[2];
    // Index carries the reel's stop, which for this reel equals its number; the test with stop
    // 2147483647 on reel 0 tells the two apart.
    EXPECT_EQ(reel2.Index, 2);
    ASSERT_EQ(reel2.SymbolAndAttachementRanks.size(), 9u);
    EXPECT_EQ(reel2.SymbolAndAttachementRanks[0].Rank, SymbolRank::Four);
    EXPECT_EQ(reel2.SymbolAndAttachementRanks[2].Rank, SymbolRank::ScatterA);
    // After the three window cells, entry i is strip[(stop + 1 + i) % 9]. With stop 2 and i = 3
    // that is place 6 of reel 2's strip, 4 << 8, which is key 9.
    EXPECT_EQ(reel2.SymbolAndAttachementRanks[3].Rank, static_cast<SymbolRank>(4 << ((2 + 2 + 1 + 3) % 9)));
    // the prizes, their cells reel by reel; the line's cells are its pay line's
    ASSERT_EQ(r->LinePayResults->size(), 1u);
    EXPECT_EQ((*r->LinePayResults)[0].PayLine.Indices, (std::vector<int32_t>{1, 4, 7, 10, 13}));
    EXPECT_EQ((*r->LinePayResults)[0].PayPrize.Count, 3);
    // Cell 5 is row 1 of reel 0, so 0 * 3 + 1 = 1; cell 12 is row 2 of reel 2, so 2 * 3 + 2 = 8.
    EXPECT_EQ((*r->ScatterPayResults)[0].ScatterSymbolIndices, (std::vector<int32_t>{1, 8}));
    EXPECT_EQ((*r->ScatterPayResults)[0].PayPrize.Count, 2);
    EXPECT_EQ((*r->AllWaysPayResults)[0].Multiple, 2);
    EXPECT_EQ((*r->AllWaysPayResults)[0].SymbolIndices, (std::vector<int32_t>{3, 4}));
    // An all_plate without a win still gives a record, holding the zero rank.
    EXPECT_EQ(r->AllOfAKindPayResult->AllOfAKindPrize.SymbolRank, SymbolRank{});
    ASSERT_EQ(r->ScatterFeatureGameResults.size(), 1u);
    EXPECT_EQ(r->ScatterFeatureGameResults[0].FeatureGame.Type, FeatureGameType::BonusGame);
    // The feature names two cells, and that number is its symbol count; its times value of 3 is a
    // different figure.
    EXPECT_EQ(r->ScatterFeatureGameResults[0].FeatureGame.SymbolCount, 2);
    // The prizes reach the answer's totalWin of 70 when the way's win counts with its multiple: 40
    // + 20 + 5 * 2.
    EXPECT_DOUBLE_EQ(r->ServerTotalScore, 70);
    EXPECT_DOUBLE_EQ(r->TotalScore, 70);
    // the title's wild keys, the rows filled to three
    EXPECT_EQ(*r->GiveWildIndices, (std::vector<int32_t>{1, 3}));
    // The answer gives two rows and the window has three, so the last one is filled with -1.
    EXPECT_EQ(r->WildPosInRow, (std::vector<int32_t>{1, -1, -1}));
    // Cell 3 by reels is the top of reel 1, which is the second value of final_symbol, key 10.
    EXPECT_EQ((*r->FinalWindowSymbolAndAttachementRanks)[3].Rank, SymbolRank::WildAll);
    EXPECT_EQ(r->State(), ProcessState::Spin | ProcessState::LinePayResults | ProcessState::Win);
    EXPECT_EQ(r->SecondState(), SecondProcessState::PayTable);
}

// The same answer is built with the optional keys and again without them, which ties the extra
// records and flags to the keys and not to the machine.
TEST(ClassicResponseBuilder, JackpotsChangedFacesAndPairsAreReadWithTheirFlagsAndKeepOnlyWindowCells) {
    const ClassicResponseBuilder builder = BuilderTestMachine();
    std::string error;
    Json answer = BuilderTestAnswer();
    // This is a reference into the answer, so the edits below change what Build receives.
    Json& data = answer["spinData"];
    // five jackpot cells, one past the window: the count stays the server's, the cells those in the window
    data["reel"]["script"][0]["prize"]["jackpot"] = Json::parse(R"({"symbol": 10, "win": 50000, "pos": [0, 1, 2, 3, 40]})");
    data["change_face"] = Json::parse(R"({"pos": [5, 6, 99], "item": 3, "hint": true})");
    data["boy_girl"] = Json::parse("[1, 12]");
    auto r = builder.Build(answer, error);
    ASSERT_TRUE(r) << error;
    ASSERT_TRUE(r->JackpotPayResult);
    EXPECT_EQ(r->JackpotPayResult->PayPrize.Count, 5);
    EXPECT_EQ(r->JackpotPayResult->PayPrize.Prize, 50000);
    // Cells 0 to 3 are the top row of reels 0 to 3 and become 0, 3, 6 and 9; cell 40 lies outside
    // the 15 cells and is dropped.
    EXPECT_EQ(r->JackpotPayResult->ScatterSymbolIndices, (std::vector<int32_t>{0, 3, 6, 9}));
    EXPECT_TRUE(r->HasState(ProcessState::JackpotPayResult | ProcessState::Win));
    ASSERT_TRUE(r->ChangeFaceData && r->ChangeFaceData->Indices);
    EXPECT_EQ(*r->ChangeFaceData->Indices, (std::vector<int32_t>{1, 4}));
    // The item is a server key like those of the window: key 3 maps to 2 << 3, the symbol Four.
    EXPECT_EQ(r->ChangeFaceData->WinItem, SymbolRank::Four);
    EXPECT_TRUE(r->ChangeFaceData->PlayHintFlag);
    EXPECT_TRUE(r->HasSecondState(SecondProcessState::Spin | SecondProcessState::PayTable));
    EXPECT_EQ(*r->BoyGirlIndices, (std::vector<int32_t>{3, 8}));

    // without them: no records, the machine's flags only
    auto plain = builder.Build(BuilderTestAnswer(), error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->JackpotPayResult);
    EXPECT_FALSE(plain->ChangeFaceData);
    EXPECT_FALSE(plain->HasState(ProcessState::JackpotPayResult));
    EXPECT_FALSE(plain->HasSecondState(SecondProcessState::Spin));
}

// Each case breaks one condition of an otherwise fitting answer: 15 cells are needed, and only the
// keys 1 to 11 are known.
TEST(ClassicResponseBuilder, AnAnswerThatDoesNotFitTheMachineGivesNoResponse) {
    struct Case {
        const char* name;
        const char* path;  // the member changed
        Json value;
    } cases[] = {
        {"a window of 14 cells", "/spinData/reel/symbol", Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5})},
        {"an unknown key", "/spinData/reel/symbol/4", 99},
        {"a key that is no number", "/spinData/reel/symbol/0", Json::object()},
        {"no window", "/spinData/reel", Json()},
    };
    const ClassicResponseBuilder builder = BuilderTestMachine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json answer = BuilderTestAnswer();
        answer[Json::json_pointer(c.path)] = c.value;
        // A new string in each turn keeps a reason left by an earlier case from passing the check.
        std::string error;
        EXPECT_FALSE(builder.Build(answer, error));
        EXPECT_FALSE(error.empty());
    }
    ClassicResponseBuilder uneven = BuilderTestMachine();
    // Four reels of three rows make 12 cells, while the answer still brings 15.
    uneven._SlotsMachineParameter->_ReelCount = 4;  // its reels do not make the window
    std::string error;
    EXPECT_FALSE(uneven.Build(BuilderTestAnswer(), error));
}

// Six places in the answer are tried with six values each; the largest value that does fit is then
// accepted.
TEST(ClassicResponseBuilder, ACountOrIndexBeyondThirtyTwoBitsRefusesTheAnswer) {
    const char* paths[] = {
        "/spinData/reel/script/0/prize/feature/0/times",
        "/spinData/reel/script/0/prize/ways/0/count",
        "/spinData/reel/script/0/prize/ways/0/multiple",
        "/spinData/reel/script/0/prize/line/0/number",
        "/spinData/reel/stop_pos/2",
        "/spinData/give_wild/0",
    };
    // The values lie on both sides of the range -2147483648 to 2147483647. Some are written as
    // integers and some with an exponent, and 9223372036854775808 is one more than a signed 64-bit
    // integer can hold.
    const char* hostile[] = {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808", "-3000000000"};
    const ClassicResponseBuilder builder = BuilderTestMachine();
    for (const char* path : paths)
        for (const char* value : hostile) {
            SCOPED_TRACE(std::string(path) + " = " + value);
            Json answer = BuilderTestAnswer();
            answer[Json::json_pointer(path)] = Json::parse(value);
            std::string error;
            EXPECT_FALSE(builder.Build(answer, error));
            // The text is checked as well, because a refusal for some other reason would also give
            // no response.
            EXPECT_NE(error.find("beyond 32 bits"), std::string::npos) << error;
        }
    // the last stop of 32 bits walks its strip without overflowing: the reel after the stop, wrapped
    Json answer = BuilderTestAnswer();
    answer[Json::json_pointer("/spinData/reel/stop_pos/0")] = 2147483647;
    std::string error;
    auto r = builder.Build(answer, error);
    ASSERT_TRUE(r) << error;
    const auto& strip = builder._SlotsMachineParameter->ReelRanks()[0].SymbolAndAttachementRanks;
    EXPECT_EQ(r->ReelRanks->at(0).Index, 2147483647);
    // the window's cells come first; the rest of the sequence follows the strip from the stop on
    const int64_t n = static_cast<int64_t>(strip.size());
    // The place after the stop, 2147483648, no longer fits 32 bits, so the sum is made in 64. Its
    // remainder by 9 is 2, which makes entry 3 strip[5], key 6.
    EXPECT_EQ(r->ReelRanks->at(0).SymbolAndAttachementRanks.at(3).Rank, strip[(2147483648LL + 3) % n].Rank);
}

class ClassicAudioManager : public platform::testing::EngineFixture {};

// All table entries share one source, so the clip found on it tells which entry a request has
// picked.
TEST_F(ClassicAudioManager, ARequestPlaysItsEntrysClipAndOneBeyondTheTablesPlaysNothing) {
    AudioManager* audio = nullptr;
    platform::AudioSource* source = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* o = s.CreateObject("Audio");
        audio = o->AddComponent<AudioManager>();
        source = o->AddComponent<platform::AudioSource>();
    });
    auto clip = [](const char* name) { return platform::AudioClip::Create(name, 1.0f); };
    // Hints are listed per symbol and counted from 0: hint 1 of ScatterA is h1, and hint 2 is
    // already past the end.
    audio->_EachScatterHintAudio = {{SymbolRank::ScatterA, {{clip("h0"), source}, {clip("h1"), source}}}};
    audio->_EachReelAudio = {{clip("stop0"), clip("skip0"), source}};
    // The 7 is matched as the feature's id and is no place in the table, which has a single entry.
    audio->_FeatureGameTransAudio = {{7, clip("trans7"), source}};
    audio->_GameAudio = {{GameAudioList::ListenReel, clip("listen"), source}};
    struct Case {
        const char* name;
        std::function<void()> request;
        const char* playing;  // "" for nothing played
    } cases[] = {
        {"the second hint", [&] { audio->PlayHintAudio(1, SymbolRank::ScatterA); }, "h1"},
        {"a hint past the list", [&] { audio->PlayHintAudio(2, SymbolRank::ScatterA); }, ""},
        {"a symbol without hints", [&] { audio->PlayHintAudio(0, SymbolRank::ScatterB); }, ""},
        {"a reel's stop", [&] { audio->PlayReelStopAudio(0); }, "stop0"},
        {"a reel past the table", [&] { audio->PlayReelStopAudio(1); }, ""},
        {"a feature's transition", [&] { audio->PlayFeatureGameTransAudio(7); }, "trans7"},
        {"an unknown feature", [&] { audio->PlayFeatureGameTransAudio(8); }, ""},
        {"a kind by its name", [&] { audio->Play("ListenReel"); }, "listen"},
        {"an unknown kind", [&] { audio->Play("GigaWin"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is silenced first, or the clip of the case before could pass for an answer to
        // this request.
        source->Stop();
        c.request();
        const bool playing = source->isPlaying();
        // The clip's name is read only while the source plays, so a stopped source counts as ""
        // whatever clip it still holds.
        EXPECT_EQ(playing ? source->clip()->name() : std::string(), c.playing);
    }
}

}  // namespace
