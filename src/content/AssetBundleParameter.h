// AssetBundleParameter: the address builder of the bundles of the older bundle pipeline. A bundle lies at
// scheme://host/{platform}{version}/assetbundles/{bundle name} on the bundle server, the host chosen by
// the bundle source (AssetBundleUrl::Bundle): Host under "rd", Host2 under "prod" (the reverse of the
// request addresses of WebParameter). The File scheme reads the packaged streaming-assets folder, the
// FilePath scheme the local export folder beside the data folder. The version is the application's
// version text without its prefix up to the first "_" ("prod_2.1.0" gives "2.1.0").
//
// A bundle name is a plain file name (IsSafeBundleName) and is escaped in the address, so a name from a
// manifest never leaves the bundle folder: any other name builds no address (GetUri gives "").
//
// AddressblePath names the remote folder of the asset delivery system; nothing reads it.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "net/http/WebParameter.h"
#include "platform/data/Record.h"

struct AssetBundleInformation {
    std::string Hash;  // the version hash of the configured bundle, 32 hexadecimal digits
    uint32_t Crc = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Hash", &AssetBundleInformation::Hash),
                          platform::Field("Crc", &AssetBundleInformation::Crc)};
    }
};

class AssetBundleParameter : public WebParameter {
  public:
    static constexpr const char* ExportFolder = "Export";

    AssetBundleInformation _AssetBundleInformation;
    const AssetBundleInformation& AssetBundleInformation() const { return _AssetBundleInformation; }

    // ---- addresses ----
    std::string BuildUri(const std::string& path, const std::string& query, const std::string& userName,
                         const std::string& password) const override;
    // The same without the File case: a File scheme takes the server's host.
    std::string BuildUriBase(const std::string& path, const std::string& query, const std::string& userName,
                             const std::string& password) const override;
    // The address of a bundle in the local export folder (the FilePath case), whatever the scheme.
    std::string ForceLocalAssets(const std::string& path) const;

    // The application's version without its prefix up to the first "_".
    static std::string BundleVersion();

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_WebInformation", &AssetBundleParameter::_WebInformation),
                          platform::Field("_AssetBundleInformation", &AssetBundleParameter::_AssetBundleInformation)};
    }

  private:
    std::string Build(WebScheme scheme, bool withFileCase, const std::string& path, const std::string& query,
                      const std::string& userName, const std::string& password) const;
};

class AddressblePath {
  public:
    static inline std::string path = "/prod/bundles";
    static std::string projectversion();
};
