// What kind of network the device has. The request layer asks it after a failure to choose between its
// "no network" dialogs and its resends; the HTTP client fails requests at once while it says none.
// The device stand-in reports a local network; tests switch it.
#pragma once

namespace platform {

enum class Reachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

Reachability GetReachability();
void SetReachability(Reachability reachability);
// Any kind of network.
bool IsNetworkReachable();

// Sets the reachability for a scope and puts the previous one back at its end.
class ScopedReachability {
  public:
    explicit ScopedReachability(Reachability reachability) : previous_(GetReachability()) {
        SetReachability(reachability);
    }
    ~ScopedReachability() { SetReachability(previous_); }
    ScopedReachability(const ScopedReachability&) = delete;
    ScopedReachability& operator=(const ScopedReachability&) = delete;

  private:
    Reachability previous_;
};

}  // namespace platform
