/*
 * Loads assets, prefabs and scenes by key from bundles listed in catalogs, and downloads, checks
 * and caches bundles and catalogs. A facade call creates an operation, starts a routine on the
 * engine and returns a handle; for work by key the routine waits for the shared initialization,
 * resolves the key, fetches and opens the bundles, and completes the operation. One System per
 * engine holds the catalogs, the running downloads and the open bundles with their reference
 * counts. Closers stored in an operation's onRelease tie those counts to its life, so bundles go
 * back when it fails or is released.
 */
#include "platform/assets/Addressables.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/app/Application.h"
#include "platform/assets/AssetKinds.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Transform.h"
#include "platform/net/HttpRequest.h"

namespace platform {

namespace fs = std::filesystem;

// ---- operations ----

namespace detail {

namespace {
// Complete and Release call foreign code in loops. Stopping exceptions here lets the remaining
// callbacks and closers run and keeps the operation's own state changes from being cut short.
void RunGuarded(const std::function<void()>& call, const std::string& what) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("a callback of " + what + " failed: " + e.what());
    } catch (...) {
        Log::Error("a callback of " + what + " failed");
    }
}
}  // namespace

// The first call decides the outcome and later ones are ignored. Status, error and progress are
// set before any callback runs, so a callback sees a finished operation.
void OperationBase::Complete(bool succeeded, std::string failure) {
    if (done) return;
    done = true;
    status = succeeded ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    error = succeeded ? std::string() : std::move(failure);
    download.IsDone = true;
    progress = 1.0f;
    if (!succeeded) {
        // A failure holds nothing: the bundles it opened on the way go back at once.
        auto closers = std::move(onRelease);
        // The closers run from a local list while the member is empty, so a closer that leads back
        // to Release cannot run the same closers twice.
        onRelease.clear();
        for (auto& c : closers) RunGuarded(c, name);
    }
    // Release came while the routine was still working. It dropped the callbacks and ran the
    // closers known then; this second call runs those added since.
    if (released) {
        Release();  // gives back what arrived after the release
        return;
    }
    // The list is taken out before the loop. A callback that adds another one finds done set, so
    // the new one runs at once and does not change the list being walked.
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& c : callbacks) {
        // A callback may give back the last reference. The result is then no longer held, so the
        // remaining callbacks are not called.
        if (released) break;
        RunGuarded(c, name);
    }
    // An automatic release comes after the callbacks, which can therefore still use the result.
    if (autoRelease) Release();
}

// With refCount at 2, the first call lowers it to 1 and returns; the second reaches 0, marks the
// operation released and runs the closers. Once released, a further call skips the count and runs
// only closers added in the meantime, which is what Complete relies on.
void OperationBase::Release() {
    if (!released) {
        if (--refCount > 0) return;
        released = true;
        completed.clear();
    }
    auto closers = std::move(onRelease);
    onRelease.clear();
    for (auto& c : closers) RunGuarded(c, name);
}

// After the end the callback runs inside this call, so callers must be ready for it before
// AddCompleted returns. On a released operation it is dropped without being called.
void OperationBase::AddCompleted(std::function<void()> callback) {
    if (released) return;
    if (done) {
        RunGuarded(callback, name);
        return;
    }
    completed.push_back(std::move(callback));
}

// The predicate holds the operation, which therefore lives as long as the wait. A null or released
// operation also ends it, so code resumed here cannot assume that a result exists.
void AwaitOperation(Routine::Handle h, std::shared_ptr<OperationBase> op) {
    Scheduler::Current().Suspend(h.promise().state, h, WaitKind::Predicate, 0,
                                 [op] { return !op || op->done || op->released; });
}

}  // namespace detail

namespace {

// Upper limits for what is read into memory: 1 KiB for a hash, 16 MiB for a catalog and 256 MiB
// for a bundle. They apply to files and to HTTP answers alike.
constexpr int64_t kMaxHashBytes = 1024;
constexpr int64_t kMaxCatalogBytes = int64_t{16} << 20;
constexpr int64_t kMaxBundleBytes = int64_t{256} << 20;

using detail::OperationBase;

// ---- the system's state, one per engine ----

struct CatalogSlot {
    std::shared_ptr<const ContentCatalog> catalog;  // the one in use
    std::string remoteUrl;                          // without extension; "" when it has no remote
    Hash128 remoteHash;                             // of the remote copy in use; zero for the packaged one
};

// An open bundle is shared by the operations that need it. `refs` counts successful calls of
// OpenBundleFile that no CloseBundle has matched yet.
struct OpenBundle {
    std::shared_ptr<AssetBundle> bundle;
    int refs = 0;
};

// The outcome of a bundle download, shared by everyone waiting for it. `ok` and `error` are
// settled before `done` is set, so they are read after it.
struct Fetch {
    bool done = false;
    bool ok = false;
    std::string error;
};

// Held until the scene is unloaded, so that its bundles stay open as long as it lives.
struct TrackedScene {
    std::shared_ptr<detail::Operation<SceneInstance>> op;
    // Zero until the scene-loaded event supplies the handle. With it an unload can be matched even
    // when the result no longer points to the scene.
    int sceneHandle = 0;
};

// Held until the instance is released or destroyed.
struct TrackedInstance {
    Ref<SceneObject> instance;
    std::shared_ptr<OperationBase> op;
};

struct System {
    AddressablesSettings settings;
    // Two flags, because initialization spans frames: this one keeps a second routine from
    // starting, the next one lets the waiting routines go on.
    bool initStarted = false;
    bool initialized = false;
    std::vector<CatalogSlot> slots;
    std::map<std::string, OpenBundle> open;  // by "<name>@<hash>"
    // An entry exists only while its download runs, under the same key as `open`.
    std::map<std::string, std::shared_ptr<Fetch>> fetches;
    std::vector<TrackedInstance> instances;
    std::vector<TrackedScene> scenes;
    bool listening = false;
};

// The system sits behind a shared pointer so that running routines can hold it, while closers and
// scene listeners refer to it weakly.
struct SystemHolder {
    std::shared_ptr<System> system = std::make_shared<System>();
};

// Null when no engine is current; the facade methods test for this and report a failed operation
// or an empty answer.
std::shared_ptr<System> TheSystem() {
    Engine* engine = Engine::Current();
    return engine ? engine->Extension<SystemHolder>().system : nullptr;
}

// Name and hash together let two versions of one bundle be open or downloading side by side, as
// happens when a catalog update arrives while old assets are in use.
std::string BundleKey(const BundleInfo& info) {
    return info.name + "@" + info.hash.ToString();
}

std::string PackagedFolder(const System& sys) {
    if (!sys.settings.packagedFolder.empty()) return sys.settings.packagedFolder;
    return (fs::path(Application::streamingAssetsPath()) / "aa").string();
}

// An empty result, when there is no persistent data path, switches the catalog cache off for both
// reading and storing.
std::string CatalogCacheFolder() {
    const std::string& data = Application::persistentDataPath();
    return data.empty() ? std::string() : (fs::path(data) / "CatalogCache").string();
}

// The name selects the packaged catalog file and replaces "{platform}" in remote paths. Editor and
// player of one system share a name, and a platform not listed here counts as Linux.
std::string PlatformNameOf(const System& sys) {
    if (!sys.settings.platformName.empty()) return sys.settings.platformName;
    switch (Application::platform()) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
            return "OSX";
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::WindowsPlayer:
            return "Windows";
        default:
            return "Linux";
    }
}

// Hash files and hash answers may end in a line break, which has to go before the text is parsed.
// Text of nothing but white space becomes empty.
std::string Trim(std::string text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && space(text[start])) ++start;
    return text.substr(start);
}

template <class R>
std::shared_ptr<detail::Operation<R>> NewOperation(std::string name, bool autoRelease = false) {
    auto op = std::make_shared<detail::Operation<R>>();
    op->name = std::move(name);
    op->autoRelease = autoRelease;
    return op;
}

// Starts the routine of an operation; without an engine the operation fails at once.
bool Launch(const std::shared_ptr<OperationBase>& op, Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine) {
        op->Complete(false, "no engine runs");
        return false;
    }
    engine->StartRoutine(std::move(routine));
    return true;
}

// ---- HTTP ----

struct Fetched {
    bool ok = false;
    std::string body;
    std::string error;
};

// The outcome is written to `out`, since a routine returns no value to its awaiter. Parameters are
// taken by value in all the routines here: they are kept in the coroutine frame, whereas a
// reference could dangle after a wait.
Routine HttpGet(std::string url, int timeoutSeconds, int64_t maxBytes, std::shared_ptr<Fetched> out) {
    auto request = HttpRequest::Get(url);
    request->SetTimeout(timeoutSeconds);
    request->SetMaxResponseBytes(maxBytes);
    if (!request->Send()) {
        out->error = request->error().empty() ? "the request could not be sent" : request->error();
        co_return;
    }
    // The raw pointer stays valid during the wait because `request` lives in this coroutine's
    // frame.
    HttpRequest* r = request.get();
    // Waits are awaited as named objects: g++ 12 destroys a temporary awaiter twice when it is ready at
    // once.
    WaitUntil answered{[r] { return r->isDone(); }};
    co_await answered;
    if (r->result() == HttpResult::Success) {
        out->ok = true;
        out->body = r->downloadedText();
    } else if (!r->error().empty()) {
        // The request's own error text is preferred; an answer without one is reported by its
        // code, such as "status 404".
        out->error = r->error();
    } else {
        out->error = "status " + std::to_string(r->responseCode());
    }
}

// ---- catalogs ----

void ReadCatalogs(System& sys) {
    // Leaves one slot, or none when the packaged catalog is absent or not valid. With no slot,
    // later lookups fail with "no catalog has ..." messages and initialization reports false.
    sys.slots.clear();
    std::string platform = PlatformNameOf(sys);
    std::string file = (fs::path(PackagedFolder(sys)) / ("catalog_" + platform + ".json")).string();
    auto text = detail::ReadWholeFile(file, kMaxCatalogBytes);
    if (!text) {
        Log::Warning("no packaged catalog at " + file);
        return;
    }
    std::string error;
    auto packaged = ContentCatalog::Parse(*text, error);
    if (!packaged) {
        Log::Error("the packaged catalog " + file + " is not valid: " + error);
        return;
    }
    CatalogSlot slot;
    slot.catalog = packaged;
    std::string base = sys.settings.remoteBaseUrl.empty() ? Application::gateUrl() : sys.settings.remoteBaseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // A remote address needs both a path in the packaged catalog and a base to put before it.
    // Otherwise remoteUrl stays empty and the slot is skipped by update checks.
    if (!packaged->remote().empty() && !base.empty()) {
        std::string remote = packaged->remote();
        // The 10 is the length of "{platform}". On Android, "main_{platform}" becomes
        // "main_Android"; the loop goes on until no placeholder is left.
        for (size_t at; (at = remote.find("{platform}")) != std::string::npos;) remote.replace(at, 10, platform);
        slot.remoteUrl = base + "/" + remote;
    }

    // The copy of the remote catalog from an earlier run, when it is whole and is the same catalog.
    std::string cache = CatalogCacheFolder();
    if (!cache.empty()) {
        fs::path json = fs::path(cache) / (packaged->id() + ".json");
        fs::path hashFile = fs::path(cache) / (packaged->id() + ".hash");
        auto cachedText = detail::ReadWholeFile(json.string(), kMaxCatalogBytes);
        auto cachedHash = detail::ReadWholeFile(hashFile.string(), kMaxHashBytes);
        if (cachedText && cachedHash) {
            auto hash = Hash128::Parse(Trim(*cachedHash));
            std::string why;
            // The cached text is parsed only when its stored hash is readable and matches it. A
            // mismatch leaves `cached` null, the same as a failed parse, and leads to the removal
            // below.
            auto cached = hash && Hash128::Of(*cachedText) == *hash ? ContentCatalog::Parse(*cachedText, why) : nullptr;
            if (cached && cached->id() == packaged->id()) {
                slot.catalog = cached;
                // Remembering the hash lets a later check see that this copy is current. A slot on
                // the packaged catalog keeps the default hash, so the remote one counts as an
                // update.
                slot.remoteHash = *hash;
            } else {
                Log::Warning("the cached catalog " + json.string() + " is damaged; the packaged one is used");
                // Both files go, so the same warning does not return at the next start. The error
                // code overload keeps a failed removal from throwing.
                std::error_code ec;
                fs::remove(json, ec);
                fs::remove(hashFile, ec);
            }
        }
    }
    sys.slots.push_back(std::move(slot));
}

// A failure here is just a warning, because the caller uses the catalog from memory either way. If
// the new text is written but its hash is not, the old hash no longer matches and ReadCatalogs
// falls back to the packaged copy.
void StoreCatalog(const ContentCatalog& catalog, std::string_view text, const Hash128& hash) {
    std::string cache = CatalogCacheFolder();
    if (cache.empty()) return;
    std::error_code ec;
    fs::create_directories(cache, ec);
    std::string error;
    // The hash last: a catalog without its hash is not taken at the next start.
    if (!detail::WriteFileAtomically((fs::path(cache) / (catalog.id() + ".json")).string(), text, error) ||
        !detail::WriteFileAtomically((fs::path(cache) / (catalog.id() + ".hash")).string(), hash.ToString(), error)) {
        Log::Warning("the updated catalog is not kept: " + error);
    }
}

Routine Initialize(std::shared_ptr<System> sys) {
    // Waiting a frame before reading lets a Configure call that follows the first request in the
    // same frame still take effect.
    co_await NextFrame{};
    ReadCatalogs(*sys);
    // Set even when no catalog could be read; otherwise every routine waiting for initialization
    // would hang.
    sys->initialized = true;
}

// Needs a current engine, which holds when it is reached from a routine the engine drives. The
// start flag is never reset, so the catalogs are read once per system.
void EnsureInitialization(const std::shared_ptr<System>& sys) {
    if (sys->initStarted) return;
    sys->initStarted = true;
    Engine::Current()->StartRoutine(Initialize(sys));
}

Routine WaitForInitialization(std::shared_ptr<System> sys) {
    EnsureInitialization(sys);
    co_await NextFrame{};  // never ends inside the call that started it
    WaitUntil initialized{[sys] { return sys->initialized; }};
    co_await initialized;
}

Routine RunInitialize(std::shared_ptr<System> sys, std::shared_ptr<detail::Operation<bool>> op) {
    co_await WaitForInitialization(sys);
    // Initialization without a catalog still succeeds as an operation; the result tells whether
    // there is one to work with.
    op->result = !sys->slots.empty();
    op->Complete(true);
}

struct RemoteHash {
    bool ok = false;
    Hash128 hash;
    std::string error;
};

// Fetches just the small ".hash" file, so that an unchanged catalog costs no full download. On any
// failure `ok` stays false and `error` names the address.
Routine FetchRemoteHash(std::shared_ptr<System> sys, std::string remoteUrl, std::shared_ptr<RemoteHash> out) {
    auto fetched = std::make_shared<Fetched>();
    co_await HttpGet(remoteUrl + ".hash", sys->settings.catalogTimeoutSeconds, kMaxHashBytes, fetched);
    if (!fetched->ok) {
        out->error = "the catalog hash at " + remoteUrl + ".hash cannot be fetched: " + fetched->error;
        co_return;
    }
    auto hash = Hash128::Parse(Trim(fetched->body));
    if (!hash || !hash->isValid()) {
        out->error = "the answer at " + remoteUrl + ".hash is not a catalog hash";
        co_return;
    }
    out->ok = true;
    out->hash = *hash;
}

// Reports the ids of catalogs whose remote hash differs from the one in use, and changes nothing.
// The first remote that cannot be asked fails the whole check, and ids found before it are not
// delivered.
Routine RunCheck(std::shared_ptr<System> sys, std::shared_ptr<detail::Operation<std::vector<std::string>>> op) {
    co_await WaitForInitialization(sys);
    std::vector<std::string> ids;
    for (size_t i = 0; i < sys->slots.size(); ++i) {
        if (sys->slots[i].remoteUrl.empty()) continue;
        auto remote = std::make_shared<RemoteHash>();
        co_await FetchRemoteHash(sys, sys->slots[i].remoteUrl, remote);
        if (!remote->ok) {
            op->Complete(false, remote->error);
            co_return;
        }
        // The slot is looked up again after the wait, since an update running at the same time may
        // have changed it.
        if (i < sys->slots.size() && remote->hash != sys->slots[i].remoteHash)
            ids.push_back(sys->slots[i].catalog->id());
    }
    op->result = std::move(ids);
    op->Complete(true);
}

// The ids are all resolved before anything is fetched, so an unknown id fails the operation with
// no catalog changed. After that each catalog is put in use as soon as it passes its checks: when
// the second of two fails, the first stays updated.
Routine RunUpdate(std::shared_ptr<System> sys,
                  std::shared_ptr<detail::Operation<std::vector<std::shared_ptr<const ContentCatalog>>>> op,
                  std::vector<std::string> ids) {
    co_await WaitForInitialization(sys);
    std::vector<size_t> targets;
    if (ids.empty()) {
        for (size_t i = 0; i < sys->slots.size(); ++i)
            if (!sys->slots[i].remoteUrl.empty()) targets.push_back(i);
    } else {
        for (const auto& id : ids) {
            auto it = std::find_if(sys->slots.begin(), sys->slots.end(),
                                   [&](const CatalogSlot& s) { return s.catalog->id() == id; });
            if (it == sys->slots.end()) {
                op->Complete(false, "there is no catalog \"" + id + "\"");
                co_return;
            }
            targets.push_back(static_cast<size_t>(it - sys->slots.begin()));
        }
    }
    std::vector<std::shared_ptr<const ContentCatalog>> updated;
    for (size_t n = 0; n < targets.size(); ++n) {
        size_t i = targets[n];
        // The address is copied and the slot is reached by index after each wait, so no reference
        // into the slots is held while other routines run.
        std::string remoteUrl = sys->slots[i].remoteUrl;
        if (remoteUrl.empty()) {
            updated.push_back(sys->slots[i].catalog);  // nothing to update it from
            continue;
        }
        auto remote = std::make_shared<RemoteHash>();
        co_await FetchRemoteHash(sys, remoteUrl, remote);
        if (!remote->ok) {
            op->Complete(false, remote->error);
            co_return;
        }
        if (remote->hash == sys->slots[i].remoteHash) {
            // Catalogs asked for by id are returned even when unchanged. With an empty id list the
            // result holds just those that were replaced.
            if (!ids.empty()) updated.push_back(sys->slots[i].catalog);
            continue;
        }
        auto fetched = std::make_shared<Fetched>();
        co_await HttpGet(remoteUrl + ".json", sys->settings.catalogTimeoutSeconds, kMaxCatalogBytes, fetched);
        if (!fetched->ok) {
            op->Complete(false, "the catalog at " + remoteUrl + ".json cannot be fetched: " + fetched->error);
            co_return;
        }
        // The size is not known before the answer arrives, so total and downloaded bytes grow
        // together.
        op->download.TotalBytes += static_cast<int64_t>(fetched->body.size());
        op->download.DownloadedBytes += static_cast<int64_t>(fetched->body.size());
        // Hash and catalog come from two requests. If the server's copy is replaced between them,
        // or the text is cut short, this comparison refuses it before it is parsed or stored.
        if (Hash128::Of(fetched->body) != remote->hash) {
            op->Complete(false, "the catalog at " + remoteUrl + ".json does not match its hash");
            co_return;
        }
        std::string error;
        auto catalog = ContentCatalog::Parse(fetched->body, error);
        if (!catalog) {
            op->Complete(false, "the catalog at " + remoteUrl + ".json is not valid: " + error);
            co_return;
        }
        // The id must stay the same because it names the cache files and is how callers ask for
        // this slot.
        if (catalog->id() != sys->slots[i].catalog->id()) {
            op->Complete(false, "the catalog at " + remoteUrl + ".json is \"" + catalog->id() + "\", not \"" +
                                    sys->slots[i].catalog->id() + "\"");
            co_return;
        }
        StoreCatalog(*catalog, fetched->body, remote->hash);
        // Just the slot's pointer changes. Code that still holds the old catalog keeps a valid
        // object, and bundles already open are not affected.
        sys->slots[i].catalog = catalog;
        sys->slots[i].remoteHash = remote->hash;
        updated.push_back(catalog);
        // With two targets, finishing the first gives 0.5. Targets skipped above do not report a
        // step of their own.
        op->progress = static_cast<float>(n + 1) / static_cast<float>(targets.size());
    }
    op->result = std::move(updated);
    op->Complete(true);
}

// ---- resolving keys ----

// A bundle that some key needs, with where it comes from.
struct Needed {
    // A copy and not a pointer into the catalog, because downloads wait and an update may replace
    // the catalog in the meantime.
    BundleInfo info;
    std::string baseUrl;  // the folder of its catalog's remote copy; "" when there is none
};

// "content/main" gives "content". Text without a slash, such as an empty remote address, gives an
// empty folder, which EnsureDownloaded reports as having no place to download from.
std::string FolderOf(const std::string& url) {
    size_t slash = url.rfind('/');
    return slash == std::string::npos ? std::string() : url.substr(0, slash);
}

// "atlas[sprite]" names the sprite of an atlas.
bool SplitSubAsset(const std::string& key, std::string& main, std::string& sub) {
    // For "hud[heart]" the bracket is at 3 and the size is 10, so main is "hud" and sub is the 5
    // characters "heart". "hud[]" and "[heart]" are refused.
    size_t open = key.find('[');
    if (key.size() < 3 || key.back() != ']' || open == std::string::npos || open == 0) return false;
    main = key.substr(0, open);
    sub = key.substr(open + 1, key.size() - open - 2);
    return !sub.empty();
}

const CatalogSlot* SlotWithKey(const System& sys, const std::string& key) {
    for (const auto& s : sys.slots)
        if (s.catalog->HasKey(key)) return &s;
    return nullptr;
}

bool Resolve(const System& sys, const std::vector<std::string>& keys, std::vector<Needed>& out, std::string& error) {
    for (const auto& original : keys) {
        std::string key = original, main, sub;
        const CatalogSlot* slot = SlotWithKey(sys, key);
        // The key is tried whole first, so one that really contains brackets wins over the split
        // form. Assigning `main` to `key` makes the bundle lookup below use the atlas's key.
        if (!slot && SplitSubAsset(original, main, sub)) slot = SlotWithKey(sys, key = main);
        if (!slot) {
            error = "no catalog has the key \"" + original + "\"";
            return false;
        }
        std::vector<const BundleInfo*> bundles;
        slot->catalog->BundlesFor(key, bundles);
        for (const BundleInfo* b : bundles) {
            // Keys often share bundles. Comparing name and hash lists each version once, so it is
            // neither counted twice in a size query nor downloaded twice.
            bool known = std::any_of(out.begin(), out.end(),
                                     [&](const Needed& n) { return n.info.name == b->name && n.info.hash == b->hash; });
            if (!known) out.push_back({*b, FolderOf(slot->remoteUrl)});
        }
    }
    return true;
}

bool NeedsDownload(const BundleInfo& info) {
    return !info.packaged && !Caching::IsVersionCached(info.name, info.hash);
}

// Downloads one bundle into the cache unless it is there; one download per bundle version at a time.
Routine EnsureDownloaded(std::shared_ptr<System> sys, Needed needed, std::shared_ptr<Fetch> out) {
    // Packaged and cached bundles are finished here without a wait.
    if (!NeedsDownload(needed.info)) {
        out->done = out->ok = true;
        co_return;
    }
    std::string key = BundleKey(needed.info);
    if (auto it = sys->fetches.find(key); it != sys->fetches.end()) {
        // This needs a shared pointer of its own: the routine that downloads erases the map entry
        // as soon as it is done, before this one has read the outcome.
        std::shared_ptr<Fetch> running = it->second;
        WaitUntil fetched{[running] { return running->done; }};
        co_await fetched;
        *out = *running;
        co_return;
    }
    auto fetch = std::make_shared<Fetch>();
    // Registered before the first wait, so that a request for the same version made during the
    // download finds it and joins in.
    sys->fetches[key] = fetch;
    if (needed.baseUrl.empty()) {
        fetch->error = "the bundle \"" + needed.info.name + "\" has no place to be downloaded from";
    } else {
        std::string url = needed.baseUrl + "/" + needed.info.name + ".bundle";
        auto fetched = std::make_shared<Fetched>();
        co_await HttpGet(url, sys->settings.bundleTimeoutSeconds, needed.info.size, fetched);
        // The steps depend on each other: the answer arrived, it matches the catalog's hash, and
        // it was stored. A bundle that cannot be stored counts as failed, because OpenBundleFile
        // reads it back from the cache.
        if (!fetched->ok) {
            fetch->error = "the bundle at " + url + " cannot be downloaded: " + fetched->error;
        } else if (Hash128::Of(fetched->body) != needed.info.hash) {
            fetch->error = "the bundle at " + url + " does not match its hash";
        } else if (!detail::StoreCachedBundle(needed.info.name, needed.info.hash, fetched->body, fetch->error)) {
            fetch->error = "the bundle \"" + needed.info.name + "\" cannot be cached: " + fetch->error;
        } else {
            fetch->ok = true;
        }
    }
    fetch->done = true;
    // Removing the entry after a failure too means the failure is not remembered, and the next
    // request tries again.
    sys->fetches.erase(key);
    *out = *fetch;
}

// Opens a bundle that is packaged or cached, checked against its hash; one open copy per version.
std::shared_ptr<AssetBundle> OpenBundleFile(System& sys, const BundleInfo& info, std::string& error) {
    std::string key = BundleKey(info);
    // A version that is already open gains a reference and is not read or hashed again. Each
    // non-null return must be matched by one CloseBundle; a failure takes no reference.
    if (auto it = sys.open.find(key); it != sys.open.end()) {
        ++it->second.refs;
        return it->second.bundle;
    }
    std::optional<std::string> bytes =
        info.packaged
            ? detail::ReadWholeFile((fs::path(PackagedFolder(sys)) / "bundles" / (info.name + ".bundle")).string(),
                                    kMaxBundleBytes)
            : detail::ReadCachedBundle(info.name, info.hash);
    if (!bytes) {
        error = "the bundle \"" + info.name + "\" is not " + (info.packaged ? "in the app" : "in the cache");
        return nullptr;
    }
    // The hash is checked at each opening from disk, as the file may have changed since it was
    // stored.
    if (Hash128::Of(*bytes) != info.hash) {
        error = "the bundle \"" + info.name + "\" does not match its hash";
        return nullptr;
    }
    auto bundle = AssetBundle::Parse(*bytes, error);
    if (!bundle) {
        error = "the bundle \"" + info.name + "\" is not valid: " + error;
        return nullptr;
    }
    // The name inside the file must agree too, because the catalog's entries refer to bundles by
    // that name.
    if (bundle->name() != info.name) {
        error = "the file of the bundle \"" + info.name + "\" holds \"" + bundle->name() + "\"";
        return nullptr;
    }
    sys.open[key] = {bundle, 1};
    return bundle;
}

// An operation may be released after its system is gone, and then there is nothing left to close.
// Otherwise refs going from 2 to 1 keeps the bundle, and going from 1 to 0 unloads it and drops
// its entry.
void CloseBundle(const std::weak_ptr<System>& weak, const std::string& key) {
    auto sys = weak.lock();
    if (!sys) return;
    auto it = sys->open.find(key);
    if (it == sys->open.end() || --it->second.refs > 0) return;
    it->second.bundle->Unload();
    sys->open.erase(it);
}

// What a load found: the entry and the opened bundle that holds it.
struct Acquired {
    // The bundle pointer here carries no reference count of its own. The operation's closers hold
    // that, so the bundle is usable until the operation is released.
    bool ok = false;
    std::string error;
    CatalogEntry entry;
    std::string sub;
    std::shared_ptr<AssetBundle> bundle;
};

// Finds the key's entry, downloads and opens its bundle and the bundles it needs; the operation holds
// them until it is released.
Routine Acquire(std::shared_ptr<System> sys, std::shared_ptr<OperationBase> op, std::string key,
                std::shared_ptr<Acquired> out) {
    co_await WaitForInitialization(sys);
    std::string lookup = key, main, sub;
    const CatalogSlot* slot = nullptr;
    const CatalogEntry* entry = nullptr;
    for (const auto& s : sys->slots)
        if ((entry = s.catalog->FindEntry(key))) {
            slot = &s;
            break;
        }
    // The split form is tried after all catalogs have been searched for the whole key. `sub` then
    // tells TakeAsset to look for a sprite inside the atlas.
    if (!entry && SplitSubAsset(key, main, sub)) {
        for (const auto& s : sys->slots)
            if ((entry = s.catalog->FindEntry(main))) {
                slot = &s;
                break;
            }
        out->sub = sub;
    }
    if (!entry) {
        out->error = "no catalog has an asset at \"" + key + "\"";
        co_return;
    }
    // Entry and bundle infos are copied before the first download wait. `entry` and `slot` point
    // into catalog data that an update may replace meanwhile, so they must not be used after it.
    out->entry = *entry;
    std::vector<Needed> needed;
    std::vector<const BundleInfo*> bundles;
    slot->catalog->BundlesFor(entry->bundle, bundles);
    for (const BundleInfo* b : bundles) needed.push_back({*b, FolderOf(slot->remoteUrl)});

    int64_t total = 0;
    for (const auto& n : needed)
        if (NeedsDownload(n.info)) total += n.info.size;
    op->download.TotalBytes = total;
    for (const auto& n : needed) {
        // Asked before the download, since afterwards the bundle is in the cache and the answer
        // would be false, leaving its bytes uncounted.
        bool downloads = NeedsDownload(n.info);
        auto fetch = std::make_shared<Fetch>();
        co_await EnsureDownloaded(sys, n, fetch);
        if (!fetch->ok) {
            out->error = fetch->error;
            co_return;
        }
        if (downloads) op->download.DownloadedBytes += n.info.size;
        // Downloads fill the first nine tenths and leave the rest for opening: a downloaded
        // fraction of 0.5 shows as 0.45. When nothing has to be fetched, this step is skipped.
        if (total > 0) op->progress = 0.9f * op->download.Percent();
        // Released during a download: nothing is opened, and `ok` stays false, so the caller ends
        // the operation as failed. Bundles fetched so far remain in the cache.
        if (op->released) co_return;
    }
    // Closers refer to the system weakly. The system's lists hold operations, so a strong pointer
    // inside a closer would form a cycle that keeps both alive.
    std::weak_ptr<System> weak = sys;
    for (const auto& n : needed) {
        std::string error;
        auto bundle = OpenBundleFile(*sys, n.info, error);
        if (!bundle) {
            out->error = error;
            co_return;
        }
        // The closer is added right after each opening. If the third bundle fails, completing the
        // operation as failed gives back the first two.
        op->onRelease.push_back([weak, key = BundleKey(n.info)] { CloseBundle(weak, key); });
        // The other bundles are dependencies: they are held open too, but the asset is taken from
        // this one.
        if (n.info.name == out->entry.bundle) out->bundle = bundle;
    }
    out->ok = out->bundle != nullptr;
    if (!out->ok) out->error = "the bundle \"" + out->entry.bundle + "\" did not open";
}

// The asset an acquired entry names, as the asked class.
std::shared_ptr<void> TakeAsset(const Acquired& a, std::type_index type, std::string& error) {
    if (a.entry.kind == "scene") {
        error = "\"" + a.entry.address + "\" is a scene";
        return nullptr;
    }
    if (!a.sub.empty()) {
        // The result is an untyped pointer that the receiver turns back into the asked class. This
        // test ensures that a Sprite is returned here only when a Sprite was asked for.
        if (type != typeid(Sprite)) {
            error = "only sprites are found inside an asset (\"" + a.entry.address + "[" + a.sub + "]\")";
            return nullptr;
        }
        auto atlas = a.bundle->LoadAsset<SpriteAtlas>(a.entry.name, error);
        if (!atlas) return nullptr;
        auto sprite = atlas->GetSprite(a.sub);
        if (!sprite) error = "the atlas \"" + a.entry.address + "\" has no sprite \"" + a.sub + "\"";
        return sprite;
    }
    return a.bundle->LoadAsset(a.entry.name, type, error);
}

Routine RunLoad(std::shared_ptr<System> sys, std::shared_ptr<OperationBase> op, std::string key, std::type_index type,
                std::function<void(std::shared_ptr<void>)> deliver) {
    auto acquired = std::make_shared<Acquired>();
    co_await Acquire(sys, op, key, acquired);
    if (!acquired->ok) {
        op->Complete(false, acquired->error);
        co_return;
    }
    std::string error;
    auto asset = TakeAsset(*acquired, type, error);
    if (!asset) {
        op->Complete(false, error);
        co_return;
    }
    // Delivery comes before Complete, because completion callbacks run inside Complete and must
    // find whatever `deliver` stores already in place.
    deliver(std::move(asset));
    op->Complete(true);
}

void SweepInstances(System& sys) {
    // Entries leave the list first and are released afterwards. Release runs closers and destroys
    // objects, which must not happen while the list is being changed.
    std::vector<TrackedInstance> gone;
    std::erase_if(sys.instances, [&](const TrackedInstance& t) {
        if (t.instance && !t.op->released) return false;
        gone.push_back(t);
        return true;
    });
    // An instance destroyed by other means gives back its load.
    for (auto& t : gone) t.op->Release();
}

Routine RunInstantiate(std::shared_ptr<System> sys, std::shared_ptr<detail::Operation<Ref<SceneObject>>> op,
                       std::string key, Ref<Transform> parent, bool hasParent, bool track) {
    auto acquired = std::make_shared<Acquired>();
    co_await Acquire(sys, op, key, acquired);
    if (!acquired->ok) {
        op->Complete(false, acquired->error);
        co_return;
    }
    std::string error;
    auto prefab = std::static_pointer_cast<Prefab>(TakeAsset(*acquired, typeid(Prefab), error));
    if (!prefab) {
        op->Complete(false, error);
        co_return;
    }
    // A Ref is empty both when no parent was given and when the parent was destroyed during the
    // load. The flag tells these apart, so the instance does not end up at the root by mistake.
    if (hasParent && !parent) {
        op->Complete(false, "the parent of \"" + key + "\" was destroyed before it arrived");
        co_return;
    }
    if (op->released) co_return;
    Ref<SceneObject> instance = Object::Instantiate(*prefab, parent.get());
    op->result = instance;
    // Ties the instance to the operation: releasing the last reference destroys it. The test skips
    // an instance that is already gone.
    op->onRelease.push_back([instance] {
        if (instance) Object::Destroy(instance.get());
    });
    // The tracking list keeps the operation alive without a handle, and lets ReleaseInstance and
    // the sweep find it. Untracked instances are given back through their handle. Sweeping first
    // keeps the list from growing with dead entries.
    if (track) {
        SweepInstances(*sys);
        sys->instances.push_back({instance, op});
    }
    op->Complete(true);
}

// The listeners are added once per system, at the first scene load. They hold it weakly, so
// registering them does not prolong its life.
void ListenToScenes(const std::shared_ptr<System>& sys) {
    if (sys->listening) return;
    sys->listening = true;
    std::weak_ptr<System> weak = sys;
    SceneManager::AddSceneLoaded([weak](Scene& scene, LoadSceneMode) {
        auto s = weak.lock();
        if (!s) return;
        // The handle is noted while the result still points to the scene; the unload listener
        // below may need it later.
        for (auto& t : s->scenes)
            if (t.sceneHandle == 0 && t.op->result.scene() == &scene) t.sceneHandle = scene.handle();
    });
    SceneManager::AddSceneUnloaded([weak](Scene& scene) {
        auto s = weak.lock();
        if (!s) return;
        std::vector<std::shared_ptr<detail::Operation<SceneInstance>>> ended;
        std::erase_if(s->scenes, [&](const TrackedScene& t) {
            // Entries already released are just dropped and entries of other scenes stay. A match,
            // by pointer or by handle, is collected and released after the list has been changed.
            if (t.op->released) return true;
            if (t.op->result.scene() != &scene && t.sceneHandle != scene.handle()) return false;
            ended.push_back(t.op);
            return true;
        });
        // The bundles of an unloaded scene go back.
        for (auto& op : ended) op->Release();
        // Instances that went away with the scene give back their loads here.
        SweepInstances(*s);
    });
}

Routine RunLoadScene(std::shared_ptr<System> sys, std::shared_ptr<detail::Operation<SceneInstance>> op, std::string key,
                     LoadSceneMode mode, bool activateOnLoad, int priority) {
    auto acquired = std::make_shared<Acquired>();
    co_await Acquire(sys, op, key, acquired);
    if (!acquired->ok) {
        op->Complete(false, acquired->error);
        co_return;
    }
    if (acquired->entry.kind != "scene") {
        op->Complete(false, "\"" + key + "\" is a " + acquired->entry.kind + ", not a scene");
        co_return;
    }
    // The bundle holds the name of a scene builder and not the scene itself. The registry maps
    // that name to the code that builds it, so a bundle can name a builder this program lacks,
    // which fails below.
    std::string builder = acquired->bundle->SceneBuilderOf(acquired->entry.name);
    if (builder.empty()) {
        op->Complete(false,
                     "the bundle \"" + acquired->entry.bundle + "\" has no scene \"" + acquired->entry.name + "\"");
        co_return;
    }
    const SceneEntry* scene = SceneRegistry::Find(builder);
    if (!scene) {
        op->Complete(false, "no scene builder is registered as \"" + builder + "\"");
        co_return;
    }
    if (op->released) co_return;
    // Listening starts before the load, as otherwise the loaded event could pass unseen and the
    // handle stay zero.
    ListenToScenes(sys);
    auto loading = SceneManager::LoadSceneAsync(*scene, mode);
    loading->setAllowSceneActivation(activateOnLoad);
    // The result and the tracking entry are in place before the wait, because the loaded listener
    // reads op->result to recognise the scene.
    op->result = SceneInstance(loading, priority);
    sys->scenes.push_back({op, 0});
    // With activateOnLoad off, a progress of 0.9 is enough to complete. The scene is then held
    // back for the caller to activate, so waiting for isDone would keep both sides waiting.
    WaitUntil loaded{
        [loading, activateOnLoad] { return loading->isDone() || (!activateOnLoad && loading->progress() >= 0.9f); }};
    co_await loaded;
    if (loading->failed()) {
        op->Complete(false, "the scene \"" + key + "\" could not be loaded");
        co_return;
    }
    op->progress = 0.9f;
    op->Complete(true);
}

Routine RunSize(std::shared_ptr<System> sys, std::shared_ptr<detail::Operation<int64_t>> op,
                std::vector<std::string> keys) {
    co_await WaitForInitialization(sys);
    std::vector<Needed> needed;
    std::string error;
    if (!Resolve(*sys, keys, needed, error)) {
        op->Complete(false, error);
        co_return;
    }
    // Stays 0 when the bundles are packaged or cached. Resolve lists a shared bundle once, so two
    // keys that need the same bundle of 500 bytes add 500 and not 1000.
    int64_t size = 0;
    for (const auto& n : needed)
        if (NeedsDownload(n.info)) size += n.info.size;
    op->result = size;
    op->Complete(true);
}

// Fills the cache without opening a bundle, so the operation has no closers and releasing it
// removes nothing from disk.
Routine RunDownload(std::shared_ptr<System> sys, std::shared_ptr<detail::Operation<bool>> op,
                    std::vector<std::string> keys) {
    co_await WaitForInitialization(sys);
    std::vector<Needed> needed;
    std::string error;
    if (!Resolve(*sys, keys, needed, error)) {
        op->Complete(false, error);
        co_return;
    }
    // Bundles already present are taken out before the total is summed, so the progress measures
    // just what is still to be fetched.
    std::erase_if(needed, [](const Needed& n) { return !NeedsDownload(n.info); });
    for (const auto& n : needed) op->download.TotalBytes += n.info.size;
    for (const auto& n : needed) {
        // A release is noticed between bundles. The one that was running has been finished and
        // stays cached; the rest are not started.
        if (op->released) co_return;
        auto fetch = std::make_shared<Fetch>();
        co_await EnsureDownloaded(sys, n, fetch);
        if (!fetch->ok) {
            op->Complete(false, fetch->error);
            co_return;
        }
        op->download.DownloadedBytes += n.info.size;
        op->progress = op->download.Percent();
    }
    op->result = true;
    op->Complete(true);
}

// Works from an address alone, without catalogs or initialization. The bundle is not entered in
// the table of open ones, so it is not shared by version and OpenBundleCount leaves it out.
Routine RunBundleFetch(std::shared_ptr<detail::Operation<std::shared_ptr<AssetBundle>>> op, std::string url,
                       Hash128 hash, int timeoutSeconds) {
    co_await NextFrame{};
    std::string name = detail::BundleNameOfUrl(url);
    std::optional<std::string> bytes;
    // The cache is keyed by name and hash, so both must be known. Without a valid hash the bundle
    // is downloaded each time, and is neither compared nor stored.
    if (hash.isValid() && !name.empty()) {
        bytes = detail::ReadCachedBundle(name, hash);
        if (bytes && Hash128::Of(*bytes) != hash) bytes.reset();  // damaged in the cache: fetch it again
    }
    if (!bytes) {
        auto fetched = std::make_shared<Fetched>();
        co_await HttpGet(url, timeoutSeconds, kMaxBundleBytes, fetched);
        if (!fetched->ok) {
            op->Complete(false, "the bundle at " + url + " cannot be downloaded: " + fetched->error);
            co_return;
        }
        op->download.TotalBytes = op->download.DownloadedBytes = static_cast<int64_t>(fetched->body.size());
        if (hash.isValid()) {
            if (Hash128::Of(fetched->body) != hash) {
                op->Complete(false, "the bundle at " + url + " does not match its hash");
                co_return;
            }
            // Failing to store the bundle is just a warning, as the bytes are in memory and are
            // parsed from there. A load by key needs the stored file and treats this as an error.
            std::string error;
            if (!name.empty() && !detail::StoreCachedBundle(name, hash, fetched->body, error))
                Log::Warning("the bundle at " + url + " is not cached: " + error);
        }
        bytes = std::move(fetched->body);
    }
    std::string error;
    auto bundle = AssetBundle::Parse(*bytes, error);
    if (!bundle) {
        op->Complete(false, "the bundle at " + url + " is not valid: " + error);
        co_return;
    }
    op->result = bundle;
    op->Complete(true);
}

}  // namespace

// ---- the facade ----

void Addressables::Configure(AddressablesSettings settings) {
    // Without an engine the settings are dropped. Timeouts are read when a request starts and so
    // can change at any time; the catalogs are read once, so a folder, platform name or base
    // address for them must be set before that.
    if (auto sys = TheSystem()) sys->settings = std::move(settings);
}

AddressablesSettings Addressables::settings() {
    auto sys = TheSystem();
    return sys ? sys->settings : AddressablesSettings{};
}

std::string Addressables::PlatformName() {
    auto sys = TheSystem();
    // Without an engine a System with default settings stands in, so the running platform decides
    // the name.
    return sys ? PlatformNameOf(*sys) : PlatformNameOf(System{});
}

// Each call has its own operation, but they share a single initialization; calling again later
// just reports the result.
AsyncOperationHandle<bool> Addressables::InitializeAsync() {
    auto op = NewOperation<bool>("the initialisation of the asset system");
    auto sys = TheSystem();
    if (!sys) {
        op->Complete(false, "no engine runs");
        return AsyncOperationHandle<bool>(op);
    }
    Launch(op, RunInitialize(sys, op));
    return AsyncOperationHandle<bool>(op);
}

AsyncOperationHandle<std::vector<std::string>> Addressables::CheckForCatalogUpdates(bool autoReleaseHandle) {
    auto op = NewOperation<std::vector<std::string>>("the catalog check", autoReleaseHandle);
    if (auto sys = TheSystem()) {
        Launch(op, RunCheck(sys, op));
    } else {
        op->Complete(false, "no engine runs");
    }
    return AsyncOperationHandle<std::vector<std::string>>(op);
}

AsyncOperationHandle<std::vector<std::shared_ptr<const ContentCatalog>>> Addressables::UpdateCatalogs(
    std::vector<std::string> catalogIds, bool autoReleaseHandle) {
    auto op = NewOperation<std::vector<std::shared_ptr<const ContentCatalog>>>("the catalog update", autoReleaseHandle);
    if (auto sys = TheSystem()) {
        Launch(op, RunUpdate(sys, op, std::move(catalogIds)));
    } else {
        op->Complete(false, "no engine runs");
    }
    return AsyncOperationHandle<std::vector<std::shared_ptr<const ContentCatalog>>>(op);
}

int Addressables::UnloadUnusedAssets() {
    auto sys = TheSystem();
    if (!sys) return 0;
    // Sweeping first gives back the loads of destroyed instances. CloseBundle unloads bundles that
    // reach zero that way; the returned number counts the entries removed by the loop below.
    SweepInstances(*sys);
    int unloaded = 0;
    for (auto it = sys->open.begin(); it != sys->open.end();) {
        if (it->second.refs > 0) {
            ++it;
            continue;
        }
        it->second.bundle->Unload();
        it = sys->open.erase(it);
        ++unloaded;
    }
    return unloaded;
}

int Addressables::OpenBundleCount() {
    auto sys = TheSystem();
    return sys ? static_cast<int>(sys->open.size()) : 0;
}

std::vector<std::shared_ptr<const ContentCatalog>> Addressables::ResourceLocators() {
    // Empty until initialization has read a catalog. The pointers stay valid after an update, but
    // then show the older catalog.
    std::vector<std::shared_ptr<const ContentCatalog>> catalogs;
    if (auto sys = TheSystem())
        for (const auto& s : sys->slots) catalogs.push_back(s.catalog);
    return catalogs;
}

AsyncOperationHandle<int64_t> Addressables::GetDownloadSizeAsync(std::vector<std::string> keys) {
    auto op = NewOperation<int64_t>("the download size query");
    if (auto sys = TheSystem()) {
        Launch(op, RunSize(sys, op, std::move(keys)));
    } else {
        op->Complete(false, "no engine runs");
    }
    return AsyncOperationHandle<int64_t>(op);
}

AsyncOperationHandle<int64_t> Addressables::GetDownloadSizeAsync(std::string key) {
    return GetDownloadSizeAsync(std::vector<std::string>{std::move(key)});
}

AsyncOperationHandle<bool> Addressables::DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode,
                                                                   bool autoReleaseHandle) {
    auto op = NewOperation<bool>("the dependency download", autoReleaseHandle);
    if (auto sys = TheSystem()) {
        Launch(op, RunDownload(sys, op, std::move(keys)));
    } else {
        op->Complete(false, "no engine runs");
    }
    return AsyncOperationHandle<bool>(op);
}

AsyncOperationHandle<bool> Addressables::DownloadDependenciesAsync(std::string key, bool autoReleaseHandle) {
    return DownloadDependenciesAsync(std::vector<std::string>{std::move(key)}, MergeMode::Union, autoReleaseHandle);
}

void Addressables::StartLoad(std::shared_ptr<detail::OperationBase> op, std::string key, std::type_index type,
                             std::function<void(std::shared_ptr<void>)> deliver) {
    // The name is set before the launch because messages about failing callbacks use it, and
    // before `key` is moved away.
    op->name = "the load of \"" + key + "\"";
    if (auto sys = TheSystem()) {
        Launch(op, RunLoad(sys, op, std::move(key), type, std::move(deliver)));
    } else {
        op->Complete(false, "no engine runs");
    }
}

AsyncOperationHandle<Ref<SceneObject>> Addressables::InstantiateAsync(std::string key, Transform* parent,
                                                                      bool trackHandle) {
    auto op = NewOperation<Ref<SceneObject>>("the instantiation of \"" + key + "\"");
    if (auto sys = TheSystem()) {
        // The parent may be destroyed while the prefab loads, so a Ref is passed instead of the
        // raw pointer, with a flag saying whether a parent was asked for.
        Launch(op, RunInstantiate(sys, op, std::move(key), Ref<Transform>(parent), parent != nullptr, trackHandle));
    } else {
        op->Complete(false, "no engine runs");
    }
    return AsyncOperationHandle<Ref<SceneObject>>(op);
}

bool Addressables::ReleaseInstance(SceneObject* instance) {
    auto sys = TheSystem();
    if (!sys || !instance) return false;
    for (auto it = sys->instances.begin(); it != sys->instances.end(); ++it) {
        if (it->instance.get() != instance) continue;
        // The operation is copied out because erasing the entry destroys the list's pointer, and
        // it is released last because its closers destroy the instance. False means that the
        // instance is null or not tracked.
        auto op = it->op;
        sys->instances.erase(it);
        op->Release();
        return true;
    }
    return false;
}

AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(std::string key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority) {
    auto op = NewOperation<SceneInstance>("the scene load of \"" + key + "\"");
    if (auto sys = TheSystem()) {
        Launch(op, RunLoadScene(sys, op, std::move(key), mode, activateOnLoad, priority));
    } else {
        op->Complete(false, "no engine runs");
    }
    return AsyncOperationHandle<SceneInstance>(op);
}

// Starts the unload and releases nothing itself: the unload listener gives the scene's bundles
// back once it is gone. The result is null when the instance has no scene.
std::shared_ptr<AsyncOperation> Addressables::UnloadSceneAsync(const SceneInstance& scene) {
    Scene* loaded = scene.scene();
    return loaded ? SceneManager::UnloadSceneAsync(loaded) : nullptr;
}

AsyncOperationHandle<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromCacheOrDownload(std::string url, Hash128 hash) {
    auto op = NewOperation<std::shared_ptr<AssetBundle>>("the bundle fetch of " + url);
    auto sys = TheSystem();
    // The system is needed just for its timeout. When no engine runs, the default is used and
    // Launch completes the operation as failed.
    int timeout = sys ? sys->settings.bundleTimeoutSeconds : AddressablesSettings{}.bundleTimeoutSeconds;
    Launch(op, RunBundleFetch(op, std::move(url), hash, timeout));
    return AsyncOperationHandle<std::shared_ptr<AssetBundle>>(op);
}

}  // namespace platform
