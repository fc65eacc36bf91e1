// GoogleMobileAdsManagerSingleton: starts the rewarded-ads service once per run; the boot starts it
// while the gate and the country lookup are on their way.
#pragma once

class GoogleMobileAdsManagerSingleton {
  public:
    static GoogleMobileAdsManagerSingleton& Instance();

    // Starts the ads service; later calls do nothing. IsInit once the service reported itself ready.
    void Initialize();
    bool IsInit() const { return _isInit; }
    bool IsStarted() const { return _isStarted; }

  private:
    bool _isStarted = false;
    bool _isInit = false;
};
