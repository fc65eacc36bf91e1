/*
 * Disposes the requests held by four transports: two through their own release functions, two by
 * emptying their token lists here.
 */
#include "net/http/ReleaseAllWebRequests.h"

#include "net/http/WebRequester.h"
#include "net/http/WebRequesterForToken.h"
#include "net/http/WebRequesterForTokenNew.h"
#include "net/http/WebRequesterNew.h"

namespace {
void DisposeEveryLiveRequest(std::vector<WebRequesterBase::Request>& list) {
    std::vector<WebRequesterBase::Request> all;
    // The list is emptied before any Dispose runs, so code that Dispose sets off cannot disturb
    // the loop.
    all.swap(list);
    for (const auto& request : all) request->Dispose();
}
}  // namespace

void ReleaseAllWebRequests() {
    WebRequester::ReleaseUnityWebRequest();
    WebRequesterNew::ReleaseUnityWebRequest();
    DisposeEveryLiveRequest(WebRequesterForToken::_wwwListForToken);
    DisposeEveryLiveRequest(WebRequesterForTokenNew::_wwwListForToken);
}
