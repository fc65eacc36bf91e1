#include "slot/core/ReconnectProxy.h"

#include "slot/core/SlotsMachine.h"

namespace {

// The record kept by the last machine entry and the game it belongs to.
struct ReconnectProxyKept {
    std::string gameId;
    platform::Json lastRoll;
};

std::optional<ReconnectProxyKept>& ReconnectProxyKeptRecord() {
    static std::optional<ReconnectProxyKept> kept;
    return kept;
}

}  // namespace

void ReconnectProxy::KeepLastRoll(const std::string& gameId, const platform::Json& lastRoll) {
    auto& kept = ReconnectProxyKeptRecord();
    if (!lastRoll.is_object() || lastRoll.empty()) {
        kept.reset();
        return;
    }
    kept = ReconnectProxyKept{gameId, lastRoll};
}

std::optional<platform::Json> ReconnectProxy::TakeLastRoll(const std::string& gameId) {
    auto& kept = ReconnectProxyKeptRecord();
    if (!kept || kept->gameId != gameId) return std::nullopt;
    platform::Json out = std::move(kept->lastRoll);
    kept.reset();
    return out;
}

void ReconnectProxy::Start() {
    if (!SlotsMachine::IsExist()) return;
    if (auto lastRoll = TakeLastRoll(SlotsMachine::Instance()->GameId())) _LastRollEvent.Invoke(*lastRoll);
}
