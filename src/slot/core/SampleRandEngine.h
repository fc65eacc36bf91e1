// SampleRandEngine: the client's own local slot engine, a class of the engine registry
// (LocalRandEngine.h) that the local-engine backend of a slot scene calls instead of a game server. It
// plays the sample machine: the strips and pay lines of the packaged bundle "SampleMainGame" (the file
// the stand-in server also plays), a stop drawn per reel, line wins of bet per line × 2, 5 or 20 for
// runs of 3, 4 or 5 (a wild counts as any symbol), and answers in the engine result format that the
// engine service parses for a server's answer.
//
// Its operations (JSON text in, JSON text out):
//   "Rand_InitRandomEngine"  "prize_toint", "max_line_num", the strips ("reel_data_mg"/"reel_data_fg"
//                            with their "..._count_..." lengths), the pay lines ("match_check_table",
//                            row-major cells) and an initial window of each game ("mg", "mg_top",
//                            "mg_bot", "fg", "fg_top", "fg_bot")
//   "Rand_GetMainGameResult", "Rand_GetFreeGameResult"   {"reel": ...} for the request's "bet_per_line"
//   "Rand_GetBonusGameResult"                            {"bg_script": ...}: a bonus that ends at once
//   "Rand_LoadData", "Rand_SaveData"                     {}: it keeps nothing between runs
// In tester builds also "Rand_CheckMainGameResult", "Rand_CheckFreeGameResult" (the request's
// "roll", a window of engine numbers row-major that the strips show, or "stop_pos", one stop per reel,
// instead of a draw) and
// "Rand_CheckBonusGameResult".
//
// A request that is no JSON object, or whose bet members are no numbers, is answered with nothing; the
// engine service then takes its failure path. The draws come from one generator for the process,
// seeded at random unless a test seeds it.
//
//   SampleRandEngine::Register();             // once; the class name is kClassName
//   SampleRandEngine::Seed(7);                // the same draws every run
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SampleRandEngine {
  public:
    static constexpr const char* kClassName = "SampleRandEngine";
    // the win of a run of 3, 4 or 5 on a line, in bets per line
    static constexpr int64_t kRunMultipliers[6] = {0, 0, 0, 2, 5, 20};

    // Adds the class to the engine registry; again is harmless.
    static void Register();
    // Restarts the generator from `seed`.
    static void Seed(uint64_t seed);

    // The machine it plays, read once from the packaged bundle; empty strips when it is unreadable.
    struct Machine {
        std::vector<std::vector<int32_t>> strips;  // engine numbers per reel
        int32_t rows = 0;
        int32_t columns = 0;
        std::vector<std::vector<int32_t>> lines;  // row-major cells per pay line
        int32_t wild = -1;                        // the wild's engine number
    };
    static const Machine& SampleMachine();

    // ---- the operations ----
    static std::optional<std::string> InitRandomEngine(const std::string& input);
    static std::optional<std::string> GetMainGameResult(const std::string& input);
    static std::optional<std::string> GetFreeGameResult(const std::string& input);
    static std::optional<std::string> GetBonusGameResult(const std::string& input);
    // The answer {"reel", "totalWin"} of stops `stops` (one per reel, within the strips) at `betPerLine`,
    // on the main game's strips or the free game's, as JSON text.
    static std::string ReelAnswer(const std::vector<int32_t>& stops, double betPerLine, bool freeGame = false);
};
