/*
 * Picks the backend for a request: an installed one wins over the current engine's client, which
 * is not even created while the other is in place.
 */
#include "platform/net/HttpBackend.h"

#include "platform/net/HttpClient.h"

namespace platform {

namespace {
// Not owned: the installer keeps the backend alive until it is replaced.
HttpBackend* g_installed = nullptr;
}  // namespace

HttpBackend* HttpBackend::Current() {
    if (g_installed) return g_installed;
    return HttpClient::ForCurrentEngine();
}

HttpBackend* HttpBackend::Install(HttpBackend* backend) {
    HttpBackend* previous = g_installed;
    g_installed = backend;
    return previous;
}

}  // namespace platform
