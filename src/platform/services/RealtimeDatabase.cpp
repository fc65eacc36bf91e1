/*
 * Keeps a JSON tree and turns changes to it into listener events, or passes on the events a server
 * sends over the service connection. References only hold a database and a normalised path, and
 * forward to Listen and Unlisten. On the own tree, Write compares what each listener saw before
 * and after, and queues events through Dispatch for the next frame. Once GetReference has gone
 * remote, Listen subscribes over the connection and OnServerEvent calls the listeners directly.
 * Both roads find a listener by its id at the moment of the call, so a removed one hears nothing.
 */
#include "platform/services/RealtimeDatabase.h"

#include <algorithm>

#include "platform/services/ServiceConnection.h"
#include "platform/services/Services.h"

namespace platform::services {

namespace {

// The error a listener of the server's tree hears when the service connection is lost.
constexpr const char* kRealtimeDatabaseGap =
    "the connection to the database was lost: changes until it is back are missed";

// Listen and Unlisten must build the same key for an id, or the connection could not match the
// two.
std::string RealtimeDatabaseListenKey(int id) {
    return "database listen " + std::to_string(id);
}

std::vector<std::string> DatabasePathSegments(std::string_view path) {
    std::vector<std::string> out;
    size_t start = 0;
    // Empty pieces are skipped: "a//b/" gives "a" and "b", and "" or "/" gives no segments, which
    // means the root.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) out.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

// Answers a pointer into the tree, good only until the tree changes, or nullptr when a segment is
// missing or its parent is no object. No segments answer the root itself.
const Json* DatabaseNodeAt(const Json& root, const std::vector<std::string>& segments) {
    const Json* at = &root;
    for (const auto& s : segments) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(s);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

// Sets the node at `segments` (a null value removes it, and parents left empty with it).
void DatabaseSetNode(Json& root, const std::vector<std::string>& segments, Json value) {
    if (segments.empty()) {
        // The root becomes an empty object rather than null, so it can still take children.
        root = value.is_null() ? Json::object() : std::move(value);
        return;
    }
    if (value.is_null()) {
        // The chain holds the root and each parent of the node to remove; a missing parent means
        // there is nothing to remove.
        std::vector<Json*> chain{&root};
        for (size_t i = 0; i + 1 < segments.size(); ++i) {
            Json* at = chain.back();
            if (!at->is_object() || !at->contains(segments[i])) return;
            chain.push_back(&(*at)[segments[i]]);
        }
        if (!chain.back()->is_object()) return;
        chain.back()->erase(segments.back());
        // Walks up from the deepest parent and stops at the first that still has members. Removing
        // "a/b/c" from {"a":{"b":{"c":1}}} empties b, then a, and leaves {}. The root has index 0
        // and is never erased.
        for (size_t i = chain.size() - 1; i > 0; --i) {
            if (!chain[i]->is_object() || !chain[i]->empty()) break;
            chain[i - 1]->erase(segments[i - 1]);
        }
        return;
    }
    Json* at = &root;
    for (const auto& s : segments) {
        // A plain value in the way gives place to an object: writing 2 at "a/b" over {"a":1}
        // leaves {"a":{"b":2}}.
        if (!at->is_object()) *at = Json::object();
        at = &(*at)[s];
    }
    *at = std::move(value);
}

}  // namespace

// ---- events and references ----

std::string DatabaseEvent::ValueText() const {
    // Parsing without exceptions: text that is not JSON, such as the empty json of an error event,
    // counts as no string and comes back unchanged.
    Json value = Json::parse(json, nullptr, false);
    if (value.is_string()) return value.get<std::string>();
    return json;
}

DatabaseReference::DatabaseReference(RealtimeDatabase* database, std::string path)
    : database_(database), path_(RealtimeDatabase::NormalisePath(path)) {}

std::string DatabaseReference::key() const {
    // "action/all" gives "all"; a path without a slash is its own key.
    size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

DatabaseReference DatabaseReference::Child(std::string_view relative) const {
    if (!database_) return {};
    std::string rest = RealtimeDatabase::NormalisePath(relative);
    // Without this, an empty relative path would leave a trailing "/" on the path.
    if (rest.empty()) return *this;
    return DatabaseReference(database_, path_.empty() ? rest : path_ + "/" + rest);
}

int DatabaseReference::AddChildChangedListener(DatabaseListener listener) const {
    return database_ ? database_->Listen(path_, RealtimeDatabase::ListenKind::ChildChanged, std::move(listener)) : 0;
}

int DatabaseReference::AddValueChangedListener(DatabaseListener listener) const {
    return database_ ? database_->Listen(path_, RealtimeDatabase::ListenKind::ValueChanged, std::move(listener)) : 0;
}

void DatabaseReference::RemoveListener(int id) const {
    // Accepts the 0 that an empty reference answers, so callers need not check the id first.
    if (database_ && id > 0) database_->Unlisten(id);
}

// ---- the service ----

RealtimeDatabase& RealtimeDatabase::Current() {
    return Services::Get<RealtimeDatabase>([] { return std::make_unique<RealtimeDatabaseStandIn>(); });
}

// Stored paths all pass through here, so Fail and the comparison of references can compare them as
// plain text.
std::string RealtimeDatabase::NormalisePath(std::string_view path) {
    std::string out;
    for (const auto& s : DatabasePathSegments(path)) {
        if (!out.empty()) out += '/';
        out += s;
    }
    return out;
}

RealtimeDatabaseStandIn::RealtimeDatabaseStandIn() : ServiceStandIn("RealtimeDatabase") {}

RealtimeDatabaseStandIn::~RealtimeDatabaseStandIn() = default;

RealtimeDatabaseStandIn& RealtimeDatabaseStandIn::Current() {
    return Services::StandIn<RealtimeDatabaseStandIn, RealtimeDatabase>();
}

DatabaseReference RealtimeDatabaseStandIn::GetReference(const std::string& endPoint) {
    Record("GetReference", {{"endPoint", endPoint}});
    // Skipped once remote, so the gap listener is added only once. If the connection does not
    // become active, the own tree stays in use and a later call with a server address tries again.
    if (!remote_ && !ServiceConnection::AddressOf(endPoint).empty()) {
        ServiceConnection& connection = ServiceConnection::Current();
        if (!connection.active()) connection.Connect(endPoint);
        remote_ = connection.active();
        if (remote_) {
            // The connection sends every subscription again when it comes back; what changed meanwhile is
            // lost, and each listener hears so.
            connection.AddGapListener([this, alive = std::weak_ptr<bool>(alive_)] {
                // The connection may outlive this object; alive_ expires with it, and this test
                // must come before any use of its members.
                if (alive.expired()) return;
                for (const auto& l : listeners_) Dispatch(l.id, DatabaseEvent{{}, {}, kRealtimeDatabaseGap});
            });
        }
    }
    return DatabaseReference(this, "");
}

int RealtimeDatabaseStandIn::Listen(const std::string& path, ListenKind kind, DatabaseListener listener) {
    // A refused subscription uses up an id too, but is never put in listeners_, so Unlisten finds
    // nothing to remove for it.
    int id = nextId_++;
    std::string normal = NormalisePath(path);
    const char* kindName = kind == ListenKind::ChildChanged ? "child" : "value";
    Record("Listen", {{"id", id}, {"path", normal}, {"kind", kindName}});
    StandInReply reply = NextReply("Listen");
    if (!reply.answered()) {
        // A refused subscription: one error event, no listening.
        std::string error = reply.failed() ? reply.error : "the subscription was cancelled";
        Deliver(reply, [listener = std::move(listener), error](const StandInReply&) {
            if (listener) listener(DatabaseEvent{{}, {}, error});
        });
        return id;
    }
    listeners_.push_back({id, normal, kind, std::move(listener)});
    if (remote_) {
        ServiceConnection& connection = ServiceConnection::Current();
        connection.Subscribe(RealtimeDatabaseListenKey(id),
                             {{"op", "listen"}, {"id", id}, {"path", normal}, {"kind", kindName}});
        // Added while the connection is lost: it listens from when the connection is back.
        if (connection.lost()) Dispatch(id, DatabaseEvent{{}, {}, kRealtimeDatabaseGap});
    } else if (kind == ListenKind::ValueChanged) {
        // The first event carries the value as it is now; a Write before the next frame queues an
        // event of its own. Child listeners get no first event.
        const Json* node = DatabaseNodeAt(tree_, DatabasePathSegments(normal));
        DatabaseReference ref(this, normal);
        Dispatch(id, DatabaseEvent{ref.key(), node ? node->dump() : "null", {}});
    }
    return id;
}

void RealtimeDatabaseStandIn::Unlisten(int id) {
    Record("Unlisten", {{"id", id}});
    auto before = listeners_.size();
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    // Only an id that was really removed is unsubscribed at the server; unknown and refused ids
    // send nothing.
    if (remote_ && listeners_.size() != before) {
        ServiceConnection::Current().Unsubscribe(RealtimeDatabaseListenKey(id), {{"op", "unlisten"}, {"id", id}});
    }
}

// The pointer is into listeners_, so adding or removing a listener makes it invalid.
RealtimeDatabaseStandIn::Listener* RealtimeDatabaseStandIn::FindListener(int id) {
    for (auto& l : listeners_)
        if (l.id == id) return &l;
    return nullptr;
}

// Hands an event to one listener in the next frame, if it is still subscribed then.
void RealtimeDatabaseStandIn::Dispatch(int id, DatabaseEvent event) {
    // Carries the id, not a Listener pointer, because listeners_ may change before the next frame.
    Services::After(0, [this, alive = std::weak_ptr<bool>(alive_), id, event = std::move(event)] {
        if (alive.expired()) return;
        Listener* l = FindListener(id);
        if (!l || !l->fn) return;
        DatabaseListener fn = l->fn;  // the listener may remove itself
        fn(event);
    });
}

void RealtimeDatabaseStandIn::Write(std::string_view path, Json value) {
    std::vector<std::string> segments = DatabasePathSegments(path);
    Record("Write", {{"path", NormalisePath(path)}, {"value", value}});
    // What each listener sees before the write, to tell afterwards what changed for it.
    std::vector<Json> before;
    for (const auto& l : listeners_) {
        const Json* node = DatabaseNodeAt(tree_, DatabasePathSegments(l.path));
        before.push_back(node ? *node : Json());
    }
    DatabaseSetNode(tree_, segments, std::move(value));
    for (size_t i = 0; i < listeners_.size(); ++i) {
        const Listener& l = listeners_[i];
        const Json* node = DatabaseNodeAt(tree_, DatabasePathSegments(l.path));
        // A missing node and a null one both become null here, so removing what was not there is
        // no change.
        Json after = node ? *node : Json();
        // Compares by value, so rewriting the same value is silent, while a write above or below
        // the listener's path is noticed if it alters what lies there.
        if (after == before[i]) continue;
        if (l.kind == ListenKind::ValueChanged) {
            Dispatch(l.id, DatabaseEvent{DatabaseReference(this, l.path).key(), after.dump(), {}});
            continue;
        }
        // Only children that existed before and still exist, with another value, count as changed.
        if (!after.is_object() || !before[i].is_object()) continue;
        // From {"c1":1,"c2":1} to {"c1":1,"c2":2,"c3":5} only c2 is reported: c1 is equal and c3
        // is new. A removed child is not in the new value, so the loop never meets it.
        for (auto it = after.begin(); it != after.end(); ++it) {
            auto old = before[i].find(it.key());
            if (old == before[i].end() || *old == *it) continue;
            Dispatch(l.id, DatabaseEvent{it.key(), it->dump(), {}});
        }
    }
}

Json RealtimeDatabaseStandIn::Read(std::string_view path) const {
    const Json* node = DatabaseNodeAt(tree_, DatabasePathSegments(path));
    return node ? *node : Json();
}

// The tree is left as it is, and listeners of parent or child paths hear nothing.
void RealtimeDatabaseStandIn::Fail(std::string_view path, std::string error) {
    std::string normal = NormalisePath(path);
    Record("Fail", {{"path", normal}, {"error", error}});
    for (const auto& l : listeners_)
        if (l.path == normal) Dispatch(l.id, DatabaseEvent{{}, {}, error});
}

void RealtimeDatabaseStandIn::OnServerEvent(const Json& message) {
    auto id = message.find("id");
    if (id == message.end() || !id->is_number_integer()) return;
    int64_t n = id->get<int64_t>();
    // Checked in 64 bits before narrowing to int: with nextId_ at 4, only 1 to 3 pass.
    if (n <= 0 || n >= nextId_) return;
    Listener* l = FindListener(static_cast<int>(n));
    // An event that arrives after Unlisten ends here.
    if (!l || !l->fn) return;
    DatabaseEvent event;
    // The mere presence of "error" makes this a failure. An empty or non-text error gets a fixed
    // text, because failed() goes by a non-empty error.
    if (auto error = message.find("error"); error != message.end()) {
        event.error =
            error->is_string() && !error->get<std::string>().empty() ? error->get<std::string>() : "database error";
    } else {
        auto key = message.find("key");
        auto value = message.find("value");
        if (key != message.end() && key->is_string()) event.key = key->get<std::string>();
        event.json = value != message.end() ? value->dump() : "null";
    }
    // Called from a copy, as the listener may add or remove listeners and so move or destroy the
    // stored function while it runs.
    DatabaseListener fn = l->fn;
    fn(event);
}

}  // namespace platform::services
