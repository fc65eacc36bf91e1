/*
 * Keeps bundle sizes in a stored list and a run-only map and sends them as texts through events.
 * Learned sizes enter the list from HEAD requests or from the Receive methods, estimates and fakes
 * enter the map, and KnownSize joins the two with the list first. SetData has to come before
 * SetProgressSize, since it selects the bundle whose progress is shown. The list is read in Awake
 * and written back in OnDestroy, so sizes learned in between are not stored until the object goes.
 */
#include "content/AssetBundleSizeControl.h"

#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/net/HttpRequest.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Format.h"

namespace {

constexpr int64_t kSizeControlEstimateUnit = 1000000;
// Fake sizes grow by this step with the position in the list, so the entries differ.
constexpr int64_t kSizeControlFakeUnit = 500000;
constexpr int kSizeControlTimeoutSeconds = 30;

}  // namespace

// ---- life cycle ----

void AssetBundleSizeControl::Awake() {
    MonoSingleton::Awake();
    if (!platform::PlayerPrefs::HasKey(kSizeListKey)) return;
    // Parsing without exceptions: malformed text gives a discarded value, which is no object and
    // so takes the error path below.
    platform::Json stored = platform::Json::parse(platform::PlayerPrefs::GetString(kSizeListKey), nullptr, false);
    if (!stored.is_object()) {
        Debug::LogError(std::string("[LOG ERROR] ") + kSizeListKey + " is not a JSON object; the list starts empty");
        return;
    }
    _AssetBundleSizeList = std::move(stored);
}

void AssetBundleSizeControl::OnDestroy() {
    // Writes the list alone; the estimates in _runOnlySizes end with the object.
    platform::PlayerPrefs::SetString(kSizeListKey, _AssetBundleSizeList.dump());
    platform::PlayerPrefs::Save();
    MonoSingleton::OnDestroy();
}

// ---- texts ----

std::string AssetBundleSizeControl::ConvertSizeType(int64_t sizeByte) {
    if (sizeByte < 0) sizeByte = 0;
    const double mb = static_cast<double>(sizeByte) / static_cast<double>(1 << 20);
    // From here on two decimals are shown; below, the integer division cuts, so 1023 bytes read as
    // "0KB".
    if (mb >= 1.0) return platform::Format("{0:F2}MB", AnswerValue::Float(mb).value_or(0.0f));
    return std::to_string(sizeByte / 1024) + "KB";
}

int64_t AssetBundleSizeControl::SizeOf(const platform::Json& value) {
    // Keeps null, booleans, arrays and objects away from the conversion; they count as 0.
    if (!value.is_number() && !value.is_string()) return 0;
    const std::optional<int64_t> size = AnswerValue::Of<int64_t>(value);
    return size && *size >= 0 ? *size : 0;
}

std::optional<int64_t> AssetBundleSizeControl::KnownSize(const std::string& name) const {
    // A listed value wins even when it can't be read: it then gives 0, not "unknown", and SetData
    // makes no estimate for it.
    if (auto it = _AssetBundleSizeList.find(name); it != _AssetBundleSizeList.end()) return SizeOf(*it);
    if (auto it = _runOnlySizes.find(name); it != _runOnlySizes.end()) return it->second;
    return std::nullopt;
}

void AssetBundleSizeControl::SetData(const std::string& assetBundleName) {
    // Remembered for SetProgressSize, which has no name of its own.
    _progressDownloadAssetBundleName = assetBundleName;
    std::optional<int64_t> size = KnownSize(assetBundleName);
    if (!size) {
        size = static_cast<int64_t>(platform::Random::Range(5, 10)) * kSizeControlEstimateUnit;
        // Kept so that later calls and the total use the same number instead of drawing a new one.
        _runOnlySizes[assetBundleName] = *size;
    }
    _OnAssetBundleNameSet.Invoke(assetBundleName);
    _OnAssetBundleMaxSizeSet.Invoke(ConvertSizeType(*size));
}

void AssetBundleSizeControl::SetProgressSize(float percent) {
    const int64_t size = KnownSize(_progressDownloadAssetBundleName).value_or(0);
    // The percentage is a fraction: 0.5 of 3000000 bytes is 1500000. A negative or non-finite
    // product shows 0, and a fraction above 1 is not cut to the bundle's size.
    const double part = static_cast<double>(size) * static_cast<double>(percent);
    // a size near the end of 64 bits rounds up to 2^63 as a fraction, which no 64-bit integer holds
    const int64_t done = !std::isfinite(part) || part <= 0 ? 0
                         : part >= 9.2e18                  ? std::numeric_limits<int64_t>::max()
                                                           : AnswerValue::Whole(part).value_or(0);
    _OnAssetBundleProgressSizeSet.Invoke(ConvertSizeType(done));
}

void AssetBundleSizeControl::SetTotalSize() {
    // The sizes come from the servers' headers: their sum stops at the end of 64 bits.
    int64_t total = 0;
    // The sizes added are not negative, so an overflow can only be upward, and a total that has
    // reached the maximum stays there.
    auto add = [&total](int64_t size) {
        if (__builtin_add_overflow(total, size, &total)) total = std::numeric_limits<int64_t>::max();
    };
    for (const auto& [name, value] : _AssetBundleSizeList.items()) add(SizeOf(value));
    // A name can be in both maps, for instance estimated first and then received; it counts once,
    // with its listed size.
    for (const auto& [name, size] : _runOnlySizes)
        if (!_AssetBundleSizeList.contains(name)) add(size);
    _OnAssetBundleTotalSizeSet.Invoke(ConvertSizeType(total));
}

// ---- the list ----

void AssetBundleSizeControl::ReceiveAddListData(const std::string& BundleName, const platform::Json& bundleSize) {
    // Stored unchecked; the value is interpreted by SizeOf at each reading.
    _AssetBundleSizeList[BundleName] = bundleSize;
}

void AssetBundleSizeControl::ReceiveListData(const std::vector<platform::Json>& listData) {
    Reset_AssetBundleSizeList();
    // Entries that are no objects are skipped, and a name that appears twice keeps the later
    // value.
    for (const platform::Json& map : listData) {
        if (!map.is_object()) continue;
        for (const auto& [name, value] : map.items()) _AssetBundleSizeList[name] = value;
    }
}

void AssetBundleSizeControl::SetFakeListData(const std::vector<std::string>& assetBundleNames) {
    Reset_AssetBundleSizeList();
    // The first name gets 500000 bytes, the third 1500000; a repeated name keeps the size of its
    // last position.
    for (size_t i = 0; i < assetBundleNames.size(); ++i)
        _runOnlySizes[assetBundleNames[i]] = kSizeControlFakeUnit * static_cast<int64_t>(i + 1);
}

// Both maps are emptied together, or old estimates would still count in the next total.
void AssetBundleSizeControl::Reset_AssetBundleSizeList() {
    _AssetBundleSizeList = platform::Json::object();
    _runOnlySizes.clear();
}

// ---- learning sizes ----

void AssetBundleSizeControl::GetBundleSize(const std::vector<std::string>& bundlesNames, Callback successFun,
                                           Callback failFun) {
    StartCoroutine(GetAllSize(bundlesNames, std::move(successFun), std::move(failFun)));
}

void AssetBundleSizeControl::GetSingleBundleSize(const std::string& bundlesName, Callback successFun,
                                                 Callback failFun) {
    StartCoroutine(_GetBundleSingleSize(bundlesName, std::move(successFun), std::move(failFun)));
}

// Reports through ok, which points into the frame of the awaiting coroutine; that caller has to
// stay suspended until this one ends. The flag starts as false, so every early return means
// failure.
platform::Routine AssetBundleSizeControl::HeadSize(std::string name, bool* ok) {
    *ok = false;
    const std::string uri = _AssetBundleParameter ? _AssetBundleParameter->GetUri(name, "", "", "") : std::string();
    if (uri.empty()) {
        Debug::LogError("[LOG_Error] Getting Bundle Length error BundleName = " + name + ", no address.");
        co_return;
    }
    std::shared_ptr<platform::HttpRequest> request = platform::HttpRequest::Head(uri);
    request->SetTimeout(kSizeControlTimeoutSeconds);
    request->Send();
    platform::HttpRequest* inFlight = request.get();
    // The raw pointer stays valid during the wait because the shared pointer lives in this
    // coroutine's frame.
    co_await platform::WaitUntil{[inFlight] { return inFlight->isDone(); }};
    // A finished exchange with another status, even another 2xx, is a failure and leaves the list
    // untouched.
    if (request->result() != platform::HttpResult::Success || request->responseCode() != 200) {
        Debug::LogError("[LOG_Error] Getting Bundle Length error BundleName = " + name + ", " + request->error());
        request->Dispose();
        co_return;
    }
    const std::string* length = request->GetResponseHeader("Content-Length");
    if (!length)
        Debug::LogError("[LOG_Error] Getting Bundle Length error BundleName = " + name + ", no Content-Length");
    // A missing header stores an empty value, which reads as 0 bytes.
    _AssetBundleSizeList[name] = length ? *length : std::string();
    // The learned size replaces an estimate made earlier in the run.
    _runOnlySizes.erase(name);
    request->Dispose();
    *ok = true;
}

platform::Routine AssetBundleSizeControl::GetAllSize(std::vector<std::string> names, Callback successFun,
                                                     Callback failFun) {
    Reset_AssetBundleSizeList();
    for (const std::string& name : names) {
        bool ok = false;
        // One request at a time: the next name waits for this one, and a failure ends the pass
        // with the sizes learned so far still listed.
        co_await HeadSize(name, &ok);
        if (!ok) {
            if (failFun) failFun();
            co_return;
        }
    }
    // An empty list of names also ends here, with the size list emptied.
    if (successFun) successFun();
}

// Unlike GetAllSize it doesn't reset the list, so a single query adds to or updates what is known.
platform::Routine AssetBundleSizeControl::_GetBundleSingleSize(std::string name, Callback successFun,
                                                               Callback failFun) {
    if (!_AssetBundleParameter) {
        Debug::LogErrorFormat(
            "[LOG_Error] Getting Bundle Length error BundleName = {0}, _AssetBundleParameter is null.", name);
        if (failFun) failFun();
        co_return;
    }
    bool ok = false;
    co_await HeadSize(name, &ok);
    if (ok) {
        if (successFun) successFun();
    } else if (failFun) {
        failFun();
    }
}
