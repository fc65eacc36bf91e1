#include "platform/net/Reachability.h"

#include <atomic>

namespace platform {

namespace {
// Read by the main thread and, for its connects, by the WebSocket client's thread.
std::atomic<Reachability> g_reachability{Reachability::ReachableViaLocalAreaNetwork};
}  // namespace

Reachability GetReachability() {
    return g_reachability.load(std::memory_order_relaxed);
}

void SetReachability(Reachability reachability) {
    g_reachability.store(reachability, std::memory_order_relaxed);
}

bool IsNetworkReachable() {
    return GetReachability() != Reachability::NotReachable;
}

}  // namespace platform
