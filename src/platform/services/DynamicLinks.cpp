/*
 * Makes short links on background threads and hands received links to listeners. Each request
 * starts a thread that turns the scripted or default reply into a result and posts it to the main
 * thread, where the reply's delay runs before the caller is told. Received links wait in a list
 * that a deferred hand-out empties once a listener exists. The listener and waiting lists belong
 * to the main thread; the tasks never touch them.
 */
#include "platform/services/DynamicLinks.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/services/Services.h"

namespace platform::services {

namespace {
// A made-up unguessable path: 17 characters from a counter, so runs repeat.
std::string MadeUpShortLinkPath(bool unguessable) {
    static std::atomic<uint64_t> counter{1};
    uint64_t n = counter++ * 0x9E3779B97F4A7C15ull;
    static constexpr char kDynamicLinkAlphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string out;
    size_t length = unguessable ? 17 : 4;
    // Takes base-57 digits from n, the alphabet's size without its terminating zero. A 64-bit
    // number holds only about 11 such digits, so the term added each round keeps a 17-character
    // path from ending in a run of "a". The unsigned arithmetic may wrap harmlessly.
    for (size_t i = 0; i < length; ++i) {
        out += kDynamicLinkAlphabet[n % (sizeof(kDynamicLinkAlphabet) - 1)];
        n = n / (sizeof(kDynamicLinkAlphabet) - 1) + (i + 1) * 0x2545F4914F6CDD1Dull;
    }
    return out;
}
}  // namespace

DynamicLinks& DynamicLinks::Current() {
    return Services::Get<DynamicLinks>([] { return std::make_unique<DynamicLinksStandIn>(); });
}

DynamicLinksStandIn& DynamicLinksStandIn::Current() {
    return Services::StandIn<DynamicLinksStandIn, DynamicLinks>();
}

// Destroying a std::thread that is still joinable ends the process, so the tasks are joined before
// the members go.
DynamicLinksStandIn::~DynamicLinksStandIn() {
    FinishBackgroundTasks();
}

void DynamicLinksStandIn::GetShortLink(const ShortLinkRequest& request,
                                       std::function<void(const ShortLinkResult&)> done) {
    Record("GetShortLink", {{"link", request.link},
                            {"domainUriPrefix", request.domainUriPrefix},
                            {"iosBundleId", request.iosBundleId},
                            {"iosAppStoreId", request.iosAppStoreId},
                            {"androidPackageName", request.androidPackageName},
                            {"socialTitle", request.socialTitle},
                            {"socialDescription", request.socialDescription},
                            {"socialImageUrl", request.socialImageUrl},
                            {"unguessable", request.unguessable}});
    // Trailing slashes go, so a prefix with or without one gives a single slash before the path.
    std::string prefix = request.domainUriPrefix;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The default answer is built even when a scripted reply is used, so the path counter advances
    // on every request.
    StandInReply reply = NextReply(
        "GetShortLink", StandInReply::Answer({{"shortLink", prefix + "/" + MadeUpShortLinkPath(request.unguessable)}}));
    // The call stays recorded, but no task starts and `done` never runs.
    if (reply.kind == StandInReply::Kind::Never) return;

    // The task ends on a thread of its own; the main thread takes its result over, then waits the delay.
    std::shared_ptr<MainThreadQueue> queue = Services::MainThread();
    // The task owns copies of all it needs and does not capture `this`; sharing the queue keeps it
    // alive until the result is posted.
    tasks_.emplace_back([queue, reply, done = std::move(done)]() mutable {
        ShortLinkResult result;
        if (reply.failed()) {
            result.status = ShortLinkResult::Status::Failed;
            result.error = reply.error;
        } else if (reply.cancelled()) {
            result.status = ShortLinkResult::Status::Cancelled;
        } else {
            const Json& v = reply.value;
            if (v.is_object() && v.contains("shortLink") && v["shortLink"].is_string()) {
                result.shortLink = v["shortLink"].get<std::string>();
            } else if (v.is_string()) {
                result.shortLink = v.get<std::string>();
            }
            if (v.is_object() && v.contains("warnings") && v["warnings"].is_array())
                for (const Json& w : v["warnings"])
                    if (w.is_string()) result.warnings.push_back(w.get<std::string>());
            // An answer of another shape, or one with an empty link, ends as a failure instead of
            // a Done result without a link.
            if (result.shortLink.empty()) {
                result.status = ShortLinkResult::Status::Failed;
                result.error = "no short link in the answer";
            }
        }
        double delay = reply.delay;
        // The delay starts only once the main thread runs this, so a reply 3.0 late counts from
        // the takeover, not from the request.
        queue->Post([delay, result = std::move(result), done = std::move(done)] {
            Services::After(delay, [result, done] {
                if (done) done(result);
            });
        });
    });
}

void DynamicLinksStandIn::FinishBackgroundTasks() {
    for (auto& t : tasks_)
        if (t.joinable()) t.join();
    tasks_.clear();
}

int DynamicLinksStandIn::AddLinkListener(std::function<void(const std::string& url)> listener) {
    int id = nextId_++;
    Record("AddLinkListener", {{"id", id}});
    listeners_.push_back({id, std::move(listener)});
    // Links that came before any listener get a new hand-out, since the earlier one left them
    // waiting.
    if (!waiting_.empty()) HandOut();
    return id;
}

void DynamicLinksStandIn::RemoveLinkListener(int id) {
    Record("RemoveLinkListener", {{"id", id}});
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void DynamicLinksStandIn::ReceiveLink(std::string url) {
    waiting_.push_back(std::move(url));
    HandOut();
}

void DynamicLinksStandIn::HandOut() {
    Services::After(0, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || listeners_.empty()) return;
        std::vector<std::string> links;
        // Takes the whole batch first: a link received by a listener during the loop goes into the
        // emptied list and waits for its own hand-out. If two links scheduled two hand-outs, the
        // first delivers both and the second finds nothing.
        links.swap(waiting_);
        for (const auto& url : links) {
            // Listeners may add or remove listeners while they run, so the loop walks a copy of
            // the ids and looks each one up again. A removed listener is skipped; one added now
            // hears only the links after this one.
            std::vector<int> ids;
            for (const auto& l : listeners_) ids.push_back(l.id);
            for (int id : ids) {
                auto it =
                    std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
                if (it == listeners_.end() || !it->fn) continue;
                // Called through a copy, because a listener that removes itself would otherwise
                // destroy the function while it runs.
                auto fn = it->fn;
                fn(url);
                if (alive.expired()) return;
            }
        }
    });
}

}  // namespace platform::services
