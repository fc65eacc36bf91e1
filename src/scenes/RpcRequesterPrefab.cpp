/*
 * Puts a requester, its transport and its token refresh together on one scene object, either
 * directly or through the prefab registry.
 */
#include "scenes/RpcRequesterPrefab.h"

#include "net/http/RpcRequester.h"
#include "net/http/RpcRequesterNew.h"
#include "net/http/WebRequester.h"
#include "net/http/WebRequesterForToken.h"
#include "net/http/WebRequesterForTokenNew.h"
#include "net/http/WebRequesterNew.h"

namespace scenes {

void BuildRpcRequester(platform::SceneObject& root) {
    root.AddComponent<RpcRequester>();
    root.AddComponent<WebRequester>();
    root.AddComponent<WebRequesterForToken>();
}

void BuildRpcRequesterNew(platform::SceneObject& root) {
    root.AddComponent<RpcRequesterNew>();
    root.AddComponent<WebRequesterNew>();
    root.AddComponent<WebRequesterForTokenNew>();
}

// Needed only before instantiating by name; calling the two builders directly works without it.
void RegisterRpcRequesters() {
    platform::PrefabRegistry::Register(kRpcRequester, BuildRpcRequester);
    platform::PrefabRegistry::Register(kRpcRequesterNew, BuildRpcRequesterNew);
}

}  // namespace scenes
