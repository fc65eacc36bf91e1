#include "services/LocalPushProxy.h"

void LocalPushProxy::CancelPush() {
    // The headless device shows no notifications, so withdrawing one is forgetting its id.
    auto& ids = _IdList.IDList;
    while (!ids.empty()) ids.pop_back();
}
