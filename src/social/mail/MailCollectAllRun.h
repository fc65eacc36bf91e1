// MailCollectAllRun: the amounts a run of the collect-all loop has taken so far, for its summary. Each
// collect's amount comes from its answer: one that is not positive adds nothing, and one that would carry
// a sum beyond what it can count (past 2^53 for the fractions, 64 bits for the diamonds) leaves that sum
// as it was, with a log line, so the summary never shows a wrapped or infinite total.
#pragma once

#include <cstdint>

struct MailCollectAllRun {
    bool running = false;
    double chip = 0;
    double gold = 0;
    int64_t diamond = 0;

    void AddChip(double amount);
    void AddGold(double amount);
    void AddDiamond(int64_t amount);
};
