/*
 * Turns a failed or refused mini-game entry into an ErrorInfo or a dialog chosen by its code, and
 * reads plate numbers from text.
 */
#include "events/rewards/minigames/MiniGameEntry.h"

#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/SafeEndPoint.h"

namespace MiniGameEntry {

ErrorInfo RefusedEndPoint() {
    ErrorInfo refused;
    refused.Code = "0";
    refused.Message = SafeEndPoint::kRefusedMessage;
    return refused;
}

// std::stoi reads a leading number and ignores what follows, so "12a" gives 12; text without a
// number, or one too large for int, throws and gives 0.
int32_t PlateNumber(const std::string& plate) {
    try {
        return std::stoi(plate);
    } catch (...) {
        return 0;
    }
}

void ShowEntryError(const ErrorInfo& error, const std::string& usedUpKey, const std::string& goKey,
                    std::function<void()> go) {
    // Without a window manager nothing is shown and `go` is dropped without running.
    if (!WindowManager::IsExist()) return;
    WindowManager* windows = WindowManager::Instance();
    const std::string prefix = "[" + error.Code + "] ";
    if (error.Code == "101.001") {
        windows->Confirm(prefix + MultilanguageManager::GetMultiLanguageData(usedUpKey));
    } else if (error.Code == "101.003") {
        windows->Confirm("", MultilanguageManager::GetMultiLanguageData(goKey),
                         MultilanguageManager::GetMultiLanguageData("b044"), std::move(go), {});
    } else {
        windows->Confirm(prefix + error.Message);
    }
}

}  // namespace MiniGameEntry
