// RealtimeTopic: what every topic listener of the realtime database shares: filling a path template's
// placeholders, decoding a pushed value, and one subscription (the topic's reference and the handler
// attached to it).
//
//   std::string path = RealtimeTopic::Fill(PlayerProxy::Instance()->FishTable(),
//                                           {{":gameId", "12"}, {":roomId", "2"}, {":tableId", "7"}});
//   _topic.Subscribe(root, path, RealtimeTopic::Kind::ChildChanged, [this](const DatabaseEvent& e) { ... });
//   _topic.Unsubscribe();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Json.h"
#include "platform/services/RealtimeDatabase.h"

namespace RealtimeTopic {

using Kind = platform::services::RealtimeDatabase::ListenKind;

// Replaces every occurrence of each placeholder by its value, as plain text.
std::string Fill(std::string path, const std::vector<std::pair<std::string, std::string>>& values);

// The object a pushed value carries: the value must be a JSON text whose content is a JSON object.
// False (and `object` untouched) for anything else.
bool DecodeObject(const platform::services::DatabaseEvent& event, platform::Json& object);

// A child-changed or value-changed handler that logs a database error under `owner` and hands each value
// that is a JSON text of an object to `take`; other values are dropped.
platform::services::DatabaseListener ObjectListener(std::string owner, std::function<void(const platform::Json&)> take);

// One topic: its reference below the root and the handler attached to it.
class Subscription {
  public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    // Takes the reference of `path` below `root` and attaches `handler` to its child-changed or value-changed
    // event; an earlier subscription of this object is detached first. False for an empty root or path.
    bool Subscribe(const platform::services::DatabaseReference& root, const std::string& path, Kind kind,
                   platform::services::DatabaseListener handler);
    // Detaches the handler and clears the reference; nothing when not subscribed.
    void Unsubscribe();

    bool subscribed() const { return id_ > 0; }
    const platform::services::DatabaseReference& reference() const { return reference_; }

  private:
    platform::services::DatabaseReference reference_;
    int id_ = 0;
};

}  // namespace RealtimeTopic
