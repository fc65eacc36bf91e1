/*
 * Handles the two outcomes of a score step: a figure that disagrees with the server's, and an
 * amount to be booked. Both work on the shared GameProxy and do without it when it does not exist.
 */
#include "classic_slot/core/ClassicScoreBook.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "lobby/CallerProxy.h"
#include "slot/core/GameProxy.h"

namespace Classic {

void AlertScoreMismatch() {
    if (GameProxy::IsExist()) {
        GameProxy::Instance()->AutoCurrentCount(0);
        GameProxy::Instance()->AutoTotalCount(0);
    }
    if (WindowManager::IsExist())
        WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("00-01-1001"), [] {
            // The proxies are looked up again because this runs later, when the alert is answered.
            if (GameProxy::IsExist()) GameProxy::Instance()->ClearAll();
            if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
        });
}

void BookOnMainResult(double amount) {
    if (!GameProxy::IsExist()) return;
    // The reference makes both additions land in the stored result.
    auto& main = GameProxy::Instance()->Response();
    AnswerValue::Add<double>(main.TotalScore, amount, "a round's win");
    AnswerValue::Add<double>(main.CurrentScore, amount, "a round's win");
}

}  // namespace Classic
