/*
 * Turns catalog text into a ContentCatalog and resolves keys to entries and bundles. Parse checks
 * the whole document first and hands out a catalog only when everything passed, so the lookups can
 * rely on each entry's bundle and each dependency being listed. Lookups are linear scans that
 * answer pointers into the catalog's own vectors; these pointers last no longer than the catalog.
 * BundlesFor combines the lookups with a depth-first walk over the dependencies to get a loading
 * order.
 */
#include "platform/assets/ContentCatalog.h"

#include <algorithm>

#include "platform/assets/BundleCache.h"
#include "platform/data/Json.h"

namespace platform {

namespace {

// 2^40 bytes, or 1,099,511,627,776; a size equal to it is still accepted.
constexpr int64_t kMaxBundleSize = int64_t{1} << 40;

// Names read before a bad item stay in `out`; Parse drops the whole catalog on false, so a partial
// list is never seen.
bool ReadNames(const Json& list, std::vector<std::string>& out) {
    if (!list.is_array()) return false;
    for (const auto& item : list) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::shared_ptr<ContentCatalog> ContentCatalog::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: broken text comes back as a discarded value, tested
    // on the next line.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the catalog is not a JSON object";
        return nullptr;
    }
    auto catalog = std::make_shared<ContentCatalog>();
    // Taken over the raw text, so a change in whitespace alone gives a different hash.
    catalog->hash_ = Hash128::Of(text);
    auto id = doc.find("id");
    if (id == doc.end() || !id->is_string() || !IsSafeBundleName(id->get<std::string>())) {
        error = "the catalog has no usable \"id\"";
        return nullptr;
    }
    catalog->id_ = id->get<std::string>();
    if (auto v = doc.find("version"); v != doc.end() && v->is_string()) catalog->version_ = v->get<std::string>();
    if (auto r = doc.find("remote"); r != doc.end()) {
        // A path on the static file server: plain segments only.
        std::string remote = r->is_string() ? r->get<std::string>() : std::string("\\");
        // A "remote" that is not a string was replaced by a lone backslash above, so it fails here
        // along with the bad paths. The ".." test is a plain substring search and also refuses
        // "a..b". An absent "remote" skips all this and stays empty.
        bool ok = !remote.empty() && remote.front() != '/' && remote.find('\\') == std::string::npos &&
                  remote.find('\0') == std::string::npos && remote.find("..") == std::string::npos &&
                  remote.find("://") == std::string::npos;
        if (!ok) {
            error = "the catalog's \"remote\" must be a relative path";
            return nullptr;
        }
        catalog->remote_ = remote;
    }

    auto bundles = doc.find("bundles");
    if (bundles == doc.end() || !bundles->is_object()) {
        error = "the catalog needs an object \"bundles\"";
        return nullptr;
    }
    for (auto it = bundles->begin(); it != bundles->end(); ++it) {
        BundleInfo info;
        info.name = it.key();
        const Json& b = it.value();
        if (!IsSafeBundleName(info.name)) {
            error = "the catalog names a bundle that cannot be a file name: \"" + info.name + "\"";
            return nullptr;
        }
        // The order of the tests matters: indexing a const object by a key it lacks is undefined,
        // so contains comes first. A value that is not an object gives no hash and is refused
        // below, before b.find is used on it.
        auto hash = b.is_object() && b.contains("hash") && b["hash"].is_string()
                        ? Hash128::Parse(b["hash"].get<std::string>())
                        : std::nullopt;
        if (!hash || !hash->isValid()) {
            error = "the bundle \"" + info.name + "\" has no valid \"hash\"";
            return nullptr;
        }
        info.hash = *hash;
        auto size = b.find("size");
        // The type test precedes the conversions, so 1.5 is refused instead of being cut to 1.
        if (size == b.end() || !size->is_number_integer() || size->get<int64_t>() < 0 ||
            size->get<int64_t>() > kMaxBundleSize) {
            error = "the bundle \"" + info.name + "\" has no valid \"size\"";
            return nullptr;
        }
        info.size = size->get<int64_t>();
        if (auto deps = b.find("dependencies"); deps != b.end() && !ReadNames(*deps, info.dependencies)) {
            error = "the dependencies of \"" + info.name + "\" must be a list of names";
            return nullptr;
        }
        if (auto packaged = b.find("packaged"); packaged != b.end()) {
            if (!packaged->is_boolean()) {
                error = "\"packaged\" of \"" + info.name + "\" must be true or false";
                return nullptr;
            }
            info.packaged = packaged->get<bool>();
        }
        catalog->bundles_.push_back(std::move(info));
    }
    // A second pass, because a bundle may depend on one listed after it. Only existence is
    // checked; cycles are allowed here and are handled in AddWithDependencies.
    for (const auto& b : catalog->bundles_) {
        for (const auto& d : b.dependencies) {
            if (!catalog->FindBundle(d)) {
                error = "the bundle \"" + b.name + "\" depends on \"" + d + "\", which the catalog does not list";
                return nullptr;
            }
        }
    }

    auto entries = doc.find("entries");
    if (entries != doc.end() && !entries->is_object()) {
        error = "the catalog's \"entries\" must be an object";
        return nullptr;
    }
    if (entries != doc.end()) {
        for (auto it = entries->begin(); it != entries->end(); ++it) {
            CatalogEntry entry;
            entry.address = it.key();
            const Json& e = it.value();
            // A missing field and one of the wrong type both read as "". For "kind" and "bundle"
            // that leads to the error below; for "name" the address takes its place.
            auto text = [&e](const char* key) {
                auto f = e.is_object() ? e.find(key) : e.end();
                return f != e.end() && f->is_string() ? f->get<std::string>() : std::string();
            };
            entry.bundle = text("bundle");
            entry.kind = text("kind");
            entry.name = text("name");
            if (entry.name.empty()) entry.name = entry.address;
            // An entry that is not an object has an empty kind and stops here, so the search for
            // "labels" below works on an object.
            if (entry.address.empty() || entry.kind.empty() || !catalog->FindBundle(entry.bundle)) {
                error = "the entry \"" + entry.address + "\" needs a \"kind\" and a \"bundle\" that the catalog lists";
                return nullptr;
            }
            if (auto labels = e.find("labels"); labels != e.end() && !ReadNames(*labels, entry.labels)) {
                error = "the labels of \"" + entry.address + "\" must be a list of names";
                return nullptr;
            }
            catalog->entries_.push_back(std::move(entry));
        }
    }
    return catalog;
}

// Addresses come first, then labels, then bundle names, in catalog order. A text used in several
// roles is listed once, at its first place.
std::vector<std::string> ContentCatalog::Keys() const {
    std::vector<std::string> keys;
    for (const auto& e : entries_) keys.push_back(e.address);
    for (const auto& e : entries_)
        for (const auto& l : e.labels)
            if (!Contains(keys, l)) keys.push_back(l);
    for (const auto& b : bundles_)
        if (!Contains(keys, b.name)) keys.push_back(b.name);
    return keys;
}

bool ContentCatalog::HasKey(std::string_view key) const {
    return FindEntry(key) || FindBundle(key);
}

// Two full passes, so an address wins over an equal label even when the labelled entry comes
// earlier.
const CatalogEntry* ContentCatalog::FindEntry(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.address == key) return &e;
    for (const auto& e : entries_)
        if (Contains(e.labels, key)) return &e;
    return nullptr;
}

const BundleInfo* ContentCatalog::FindBundle(std::string_view name) const {
    for (const auto& b : bundles_)
        if (b.name == name) return &b;
    return nullptr;
}

// Walks depth first and appends a bundle after its dependencies. `out` holds finished bundles,
// `path` the chain being visited. Both are compared by pointer, so `bundle` must be an element of
// bundles_, not a copy. With lobby needing ui and fonts, ui needing fonts, and fonts needing
// lobby, a walk from lobby reaches fonts, finds lobby on the path and turns back, giving fonts,
// ui, lobby.
void ContentCatalog::AddWithDependencies(const BundleInfo& bundle, std::vector<const BundleInfo*>& out,
                                         std::vector<const BundleInfo*>& path) const {
    if (std::find(out.begin(), out.end(), &bundle) != out.end()) return;
    if (std::find(path.begin(), path.end(), &bundle) != path.end()) return;  // a cycle closes here
    path.push_back(&bundle);
    for (const auto& d : bundle.dependencies)
        if (const BundleInfo* dep = FindBundle(d)) AddWithDependencies(*dep, out, path);
    path.pop_back();
    out.push_back(&bundle);
}

// Unlike FindEntry, this takes every entry whose address or label matches, and also a bundle of
// that name. `out` is added to, not cleared, and bundles already in it count as done; an unknown
// key leaves it unchanged.
bool ContentCatalog::BundlesFor(std::string_view key, std::vector<const BundleInfo*>& out) const {
    std::vector<const BundleInfo*> path;
    bool found = false;
    for (const auto& e : entries_) {
        if (e.address != key && !Contains(e.labels, key)) continue;
        found = true;
        if (const BundleInfo* b = FindBundle(e.bundle)) AddWithDependencies(*b, out, path);
    }
    if (const BundleInfo* b = FindBundle(key)) {
        found = true;
        AddWithDependencies(*b, out, path);
    }
    return found;
}

}  // namespace platform
