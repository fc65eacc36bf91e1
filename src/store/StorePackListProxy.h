// StorePackListProxy: loads the list of packs the server offers the player (GET "/api/pack/list") and keeps
// it for the novice tab, which waits for IsStorePackListDone before it builds its pages.
//
//   StorePackListProxy::Instance()->GetPackRequest();   // the store window asks when it opens
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "store/StorePackData.h"

class RpcRequester;

class StorePackListProxy : public MonoSingleton<StorePackListProxy> {
  public:
    static constexpr const char* kPackListPath = "/api/pack/list";

    platform::Ref<RpcRequester> _RpcRequester;
    std::vector<StorePackData> StorePackDataList;  // the last list loaded
    bool IsStorePackListDone = false;              // a list has arrived since the last request started

    // Stops a request still unanswered (the flag goes false) and starts a new one.
    void GetPackRequest();
    void StopGetRequest();
    bool IsRequesting() const { return _requesting; }

  private:
    bool _requesting = false;        // the request routine's handle: set until its answer or error
    int32_t _requestGeneration = 0;  // answers of a stopped request are dropped
};
