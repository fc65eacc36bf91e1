// The request objects that scenes place for their features: "RpcRequester" (the JSON requester with its
// transport and token refresh on one object) and "RpcRequesterNew" (the MessagePack requester with its
// pair). Scene builders instantiate them or call the builders on an object of their own.
#pragma once

#include <memory>

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kRpcRequester = "RpcRequester";
inline constexpr const char* kRpcRequesterNew = "RpcRequesterNew";

// Adds RpcRequester, WebRequester and WebRequesterForToken to `root`.
void BuildRpcRequester(platform::SceneObject& root);
// Adds RpcRequesterNew, WebRequesterNew and WebRequesterForTokenNew to `root`.
void BuildRpcRequesterNew(platform::SceneObject& root);
// Registers both prefabs under their names.
void RegisterRpcRequesters();

}  // namespace scenes
