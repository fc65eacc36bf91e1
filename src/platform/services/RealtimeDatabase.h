// The realtime database service: a JSON tree at an end point; references by path; listeners of a
// reference's child-changed event (an existing child of it was rewritten: not added, not removed) and of
// its value-changed event (at once with the current value, then at every change of it), each given the
// value as JSON text, or a database error.
//
//   DatabaseReference root = RealtimeDatabase::Current().GetReference(endPoint);
//   DatabaseReference topic = root.Child("action/all");
//   int id = topic.AddChildChangedListener([](const DatabaseEvent& e) {
//       if (e.failed()) { ... e.error ... return; }
//       ... e.key, e.json (the child's value as JSON text), e.ValueText() ...
//   });
//   topic.RemoveListener(id);
//
// Listeners are called on the main thread, in the frame loop, never inside the call that adds them.
//
// The stand-in: an end point that is the stand-in server's address (http://, https://, ws:// or wss://)
// makes it a client of the database tree that the server keeps, over the service connection
// (ServiceConnection), which sends the events. Any other end point (or none) uses a tree of its own that a
// test writes (Write) and fails (Fail). A scripted failure of "Listen" gives the new listener one error
// event (a refused subscription) instead of listening. A client of the server's tree hears an error event
// when the service connection is lost, or when it is added while the connection is lost; it stays
// subscribed, and the connection subscribes it again once it is back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

struct DatabaseEvent {
    std::string key;    // the changed child's key, or the reference's own key for a value event
    std::string json;   // the value as JSON text ("null" when there is none)
    std::string error;  // a database error (then key and json are empty)

    bool failed() const { return !error.empty(); }
    // The value as text: the content of a JSON text value, else the JSON text itself.
    std::string ValueText() const;
};
using DatabaseListener = std::function<void(const DatabaseEvent&)>;

class RealtimeDatabase;

// A path below the root of one database. An empty reference (default-made) refers to nothing: adding a
// listener to it does nothing and answers 0.
class DatabaseReference {
  public:
    DatabaseReference() = default;
    DatabaseReference(RealtimeDatabase* database, std::string path);

    bool valid() const { return database_ != nullptr; }
    explicit operator bool() const { return valid(); }
    // The path below the root, segments joined by "/" ("" for the root).
    const std::string& path() const { return path_; }
    // The last segment ("" for the root).
    std::string key() const;
    // The reference of `relative` below this one ("a/b", leading, trailing and doubled "/" ignored).
    DatabaseReference Child(std::string_view relative) const;

    int AddChildChangedListener(DatabaseListener listener) const;
    int AddValueChangedListener(DatabaseListener listener) const;
    void RemoveListener(int id) const;

    bool operator==(const DatabaseReference& other) const {
        return database_ == other.database_ && path_ == other.path_;
    }

  private:
    RealtimeDatabase* database_ = nullptr;
    std::string path_;
};

class RealtimeDatabase {
  public:
    enum class ListenKind { ChildChanged, ValueChanged };

    virtual ~RealtimeDatabase() = default;

    // The root reference of the database at `endPoint`.
    virtual DatabaseReference GetReference(const std::string& endPoint) = 0;
    // Listener ids are positive.
    virtual int Listen(const std::string& path, ListenKind kind, DatabaseListener listener) = 0;
    virtual void Unlisten(int id) = 0;

    static RealtimeDatabase& Current();
    // "a//b/" -> "a/b".
    static std::string NormalisePath(std::string_view path);
};

class RealtimeDatabaseStandIn : public RealtimeDatabase, public ServiceStandIn {
  public:
    RealtimeDatabaseStandIn();
    ~RealtimeDatabaseStandIn() override;
    static RealtimeDatabaseStandIn& Current();

    DatabaseReference GetReference(const std::string& endPoint) override;
    int Listen(const std::string& path, ListenKind kind, DatabaseListener listener) override;
    void Unlisten(int id) override;

    // ---- the tree of its own (when not a client of the stand-in server) ----
    // Writes `value` at `path` (null removes it); the listeners it changes hear of it in the next frame.
    void Write(std::string_view path, Json value);
    // The value at `path` (null when there is none).
    Json Read(std::string_view path) const;
    // Every listener of exactly `path` gets an error event in the next frame; they stay subscribed.
    void Fail(std::string_view path, std::string error);

    // ---- the stand-in server's side ----
    bool remote() const { return remote_; }
    // One "database" message of the service connection: {"id", "key", "value"} or {"id", "error"}.
    void OnServerEvent(const Json& message);
    // How many listeners are subscribed now.
    size_t listenerCount() const { return listeners_.size(); }

  private:
    struct Listener {
        int id;
        std::string path;
        ListenKind kind;
        DatabaseListener fn;
    };
    void Dispatch(int id, DatabaseEvent event);
    Listener* FindListener(int id);

    Json tree_ = Json::object();
    std::vector<Listener> listeners_;
    int nextId_ = 1;
    bool remote_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::services
