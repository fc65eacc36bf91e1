// AssetBundleSizeControl: the download size of every bundle of the older bundle pipeline by name, learned
// from the bundle server with header-only requests (HEAD, "Content-Length") and kept across runs in the
// preference store (device-wide, "AssetBundleSizeListData": one JSON object of bundle name to size, a size
// learned from the server kept as the header's text). It turns sizes into the short texts of a download
// screen: the bundle being loaded, its size, the part downloaded and the total.
//
// A bundle whose size is not known gets an estimate (5 to 9 million bytes) so that the texts show a
// value. Estimates and fake lists are kept for the run only: stored, a later run would show an invented
// size as a known one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundleParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class AssetBundleSizeControl : public MonoSingleton<AssetBundleSizeControl> {
  public:
    static constexpr const char* kSizeListKey = "AssetBundleSizeListData";

    // ---- fields ----
    std::shared_ptr<AssetBundleParameter> _AssetBundleParameter;
    platform::Json _AssetBundleSizeList = platform::Json::object();  // name -> bytes, a number or its text
    StringEvent _OnAssetBundleNameSet;
    StringEvent _OnAssetBundleMaxSizeSet;
    StringEvent _OnAssetBundleProgressSizeSet;
    StringEvent _OnAssetBundleTotalSizeSet;
    std::string _progressDownloadAssetBundleName;
    std::map<std::string, int64_t> _runOnlySizes;  // estimates and fake sizes of this run, never stored

    // ---- texts ----
    void SetData(const std::string& assetBundleName);
    void SetProgressSize(float percent);
    void SetTotalSize();
    // "{0:F2}MB" from 1 MiB on, else whole kilobytes ("{0}KB").
    static std::string ConvertSizeType(int64_t sizeByte);

    // ---- learning sizes ----
    using Callback = std::function<void()>;
    void GetBundleSize(const std::vector<std::string>& bundlesNames, Callback successFun, Callback failFun);
    void GetSingleBundleSize(const std::string& bundlesName, Callback successFun, Callback failFun);

    // ---- the list ----
    void ReceiveAddListData(const std::string& BundleName, const platform::Json& bundleSize);
    void ReceiveListData(const std::vector<platform::Json>& listData);
    void SetFakeListData(const std::vector<std::string>& assetBundleNames);
    void Reset_AssetBundleSizeList();
    // The size known for the bundle (listed, or estimated in this run); none when neither.
    std::optional<int64_t> KnownSize(const std::string& name) const;
    // A listed value in bytes: a number, or the text of one, that 64 bits hold; 0 for anything else.
    static int64_t SizeOf(const platform::Json& value);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Routine GetAllSize(std::vector<std::string> names, Callback successFun, Callback failFun);
    platform::Routine _GetBundleSingleSize(std::string name, Callback successFun, Callback failFun);
    // One HEAD request: the "Content-Length" text stored under the name; false on a failed exchange.
    platform::Routine HeadSize(std::string name, bool* ok);
};
