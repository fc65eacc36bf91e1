/*
 * Fills a share request from pack and opens the platform's share sheet.
 */
#include "services/links/NativeShare.h"

void NativeShareCtrl::ShareOwnLink() {
    platform::services::ShareRequest request;
    request.subject = pack.subject;
    request.text = pack.content;
    request.url = pack.url;
    // Copied into the callback, so the result arrives without touching this component.
    auto done = pack.callBack;
    platform::services::ShareSheet::Current().Share(
        std::move(request), [done](platform::services::ShareResult result, const std::string& app) {
            if (done) done(result, app);
        });
}
