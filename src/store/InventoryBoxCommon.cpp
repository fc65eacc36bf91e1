/*
 * Fills an item's name into a confirmation text, reads the player's membership and reports a sale
 * to analytics.
 */
#include "store/InventoryBoxCommon.h"

#include "foundation/state/PlayerProxy.h"
#include "services/FirebaseAnalyticsManager.h"

std::string InventoryBoxFillName(const std::string& text, const std::string& name) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", from)) {
        out.append(text, from, at - from);
        out += name;
        // The search resumes in the source text, never in the inserted name: "{0}!" with the name
        // "{0}" gives "{0}!" and the loop ends.
        from = at + 3;
    }
    out.append(text, from);
    return out;
}

bool InventoryBoxPlayerIsPremium() {
    // Without a player proxy the answer is false.
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium();
}

void InventoryBoxSendSale(const std::string& kind, const std::string& id, bool premiumPrice) {
    FirebaseAnalyticsManager::SendOrderedLogEvent(
        "sell_" + kind + "_success",
        {{"sell_success", "None"}, {"sell_" + kind, id}, {"sell_price", premiumPrice ? "premium" : "non-premium"}});
}
