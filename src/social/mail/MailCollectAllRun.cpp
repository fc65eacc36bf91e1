/*
 * Adds each collect's amount to its running total through one shared template, so chips, gold and
 * diamonds follow the same rule.
 */
#include "social/mail/MailCollectAllRun.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/text/Format.h"

namespace {

template <class T>
void AddCollected(T& total, T amount, const char* name) {
    // The negated comparison also turns away NaN, which a plain test for amount <= 0 would let
    // through.
    if (!(amount > 0)) return;
    if (std::optional<T> sum = AnswerValue::Sum(total, amount)) {
        total = *sum;
        return;
    }
    Debug::LogError(platform::Format("MailCollectAllRun: {0} more {1} do not fit the run's sum; it stays {2}", amount,
                                     name, total));
}

}  // namespace

void MailCollectAllRun::AddChip(double amount) {
    AddCollected(chip, amount, "chips");
}
void MailCollectAllRun::AddGold(double amount) {
    AddCollected(gold, amount, "gold");
}
void MailCollectAllRun::AddDiamond(int64_t amount) {
    AddCollected(diamond, amount, "diamonds");
}
