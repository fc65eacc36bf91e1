/*
 * Turns a bundle name into the address it is loaded from. The public builders differ in the scheme
 * and in whether File means the packaged folder; they hand both choices to Build, which checks and
 * escapes the name, then returns a file address or assembles a server address. The result also
 * depends on process-wide state: the bundle source and the application's version are read at each
 * call, so both have to be set before an address is built.
 */
#include "content/AssetBundleParameter.h"

#include <filesystem>

#include "content/AssetBundleUrl.h"
#include "platform/app/Application.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/BundleCache.h"
#include "platform/text/Uri.h"

namespace {

// "{platform}{version}/assetbundles"
std::string AssetBundleParameterFolder() {
    return platform::Addressables::PlatformName() + AssetBundleParameter::BundleVersion() + "/assetbundles";
}

std::string AssetBundleParameterFileAddress(const std::string& folder, const std::string& name) {
    return "file://" + folder + "/" + AssetBundleParameterFolder() + "/" + name;
}

}  // namespace

std::string AssetBundleParameter::BundleVersion() {
    const std::string& version = platform::Application::version();
    // Only the first underscore splits: "a_b_1.0" gives "b_1.0", and a text without one is used
    // whole.
    const size_t mark = version.find('_');
    return mark == std::string::npos ? version : version.substr(mark + 1);
}

std::string AssetBundleParameter::BuildUri(const std::string& path, const std::string& query,
                                           const std::string& userName, const std::string& password) const {
    return Build(_WebInformation.Scheme, true, path, query, userName, password);
}

std::string AssetBundleParameter::BuildUriBase(const std::string& path, const std::string& query,
                                               const std::string& userName, const std::string& password) const {
    // No File case: a File scheme takes the server's host like the network schemes.
    return Build(_WebInformation.Scheme, false, path, query, userName, password);
}

std::string AssetBundleParameter::ForceLocalAssets(const std::string& path) const {
    return Build(WebScheme::FilePath, true, path, "", "", "");
}

std::string AssetBundleParameter::Build(WebScheme scheme, bool withFileCase, const std::string& path,
                                        const std::string& query, const std::string& userName,
                                        const std::string& password) const {
    // A bundle name from a manifest stays a plain file name of the bundle folder.
    if (!platform::IsSafeBundleName(path)) throw platform::UriFormatException("\"" + path + "\" is not a bundle name");
    const std::string name = platform::Uri::EscapeDataString(path);
    if (scheme == WebScheme::FilePath) {
        // The export folder is a sibling of the data folder: "/data/app/files" leads to
        // "/data/app/Export". A trailing slash on the data path would make parent_path() strip
        // just the slash and put the folder inside it.
        const std::filesystem::path data(platform::Application::persistentDataPath());
        return AssetBundleParameterFileAddress((data.parent_path() / ExportFolder).string(), name);
    }
    if (scheme == WebScheme::File && withFileCase)
        return AssetBundleParameterFileAddress(platform::Application::streamingAssetsPath(), name);
    // The bundle server's host: "rd" the first host, "prod" the second; no other source has one.
    std::string host;
    if (AssetBundleUrl::Bundle == "rd") {
        host = _WebInformation.Host;
    } else if (AssetBundleUrl::Bundle == "prod") {
        host = _WebInformation.Host2;
    }
    // Reached for "local", for a source not yet set, and for a chosen host that is configured
    // empty.
    if (host.empty())
        throw platform::UriFormatException("no bundle host for the source \"" + AssetBundleUrl::Bundle + "\"");
    std::string text = std::string(scheme == WebScheme::FilePath ? "file" : WebSchemeName(scheme)) + "://";
    // A password without a user name is dropped.
    if (!userName.empty())
        text += platform::Uri::EscapeDataString(userName) +
                (password.empty() ? "" : ":" + platform::Uri::EscapeDataString(password)) + "@";
    text += host;
    // Port 0 or below means none is written, so the scheme's default applies.
    if (_WebInformation.Port > 0) text += ":" + std::to_string(_WebInformation.Port);
    text += "/" + AssetBundleParameterFolder() + "/" + name;
    // The query is appended as given, unlike the name, so the caller has to escape its values.
    if (!query.empty()) text += "?" + query;
    // Parsed once to refuse what is no address (a host with spaces, a port out of range).
    return platform::Uri(text).AbsoluteUri();
}

std::string AddressblePath::projectversion() {
    return platform::Application::version();
}
