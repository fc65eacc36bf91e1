/*
 * Sends the pack list request and turns its answer into StorePackDataList and IsStorePackListDone.
 * Each start takes a new generation that its three callbacks carry, so callbacks of a stopped
 * request fail the compare and change nothing. Stopping clears the done flag, but only while a
 * request is unanswered.
 */
#include "store/StorePackListProxy.h"

#include "foundation/core/Debug.h"
#include "net/http/RpcExchange.h"

void StorePackListProxy::StopGetRequest() {
    if (!_requesting) return;
    ++_requestGeneration;
    _requesting = false;
    IsStorePackListDone = false;
}

void StorePackListProxy::GetPackRequest() {
    StopGetRequest();
    if (!_RpcRequester) return;
    int32_t generation = ++_requestGeneration;
    _requesting = true;
    platform::Ref<StorePackListProxy> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kPackListPath, "GET", platform::Json::object(), platform::Json::object(),
        [self, generation](const platform::Json& answer) {
            if (!self || generation != self->_requestGeneration) return;
            auto list = answer.find("packList");
            // A missing or null list keeps the old packs, yet the done flag below still turns
            // true. Entries that FromPackList refuses are left out one by one; a member that is no
            // list logs an error and empties the stored packs.
            if (list != answer.end() && !list->is_null()) {
                std::vector<StorePackData> packs;
                if (list->is_array()) {
                    for (const platform::Json& entry : *list)
                        if (auto pack = StorePackData::FromPackList(entry)) packs.push_back(std::move(*pack));
                } else {
                    Debug::LogError("[StorePackListProxy] \"packList\" is no list");
                }
                self->StorePackDataList = std::move(packs);
            }
            self->IsStorePackListDone = true;
            self->_requesting = false;
        },
        [self, generation](const ErrorInfo&) {
            if (!self || generation != self->_requestGeneration) return;
            self->IsStorePackListDone = false;
            self->_requesting = false;
        },
        // refused or settled without an answer: the list stays as it was, and the next ask goes out
        [self, generation] {
            if (self && generation == self->_requestGeneration) self->_requesting = false;
        });
}
