#include "net/http/JsonLoader.h"

#include "foundation/core/Debug.h"
#include "net/http/WebParameter.h"
#include "net/http/WebRequesterBase.h"

namespace {

constexpr const char* kJsonLoaderFailed = " Failed to query Json {0}";

}  // namespace

void JsonLoader::Start() {
    _WebRequester = GetComponent<WebRequesterBase>();
}

void JsonLoader::Load() {
    // A scene may load before this component has started.
    if (!_WebRequester) _WebRequester = GetComponent<WebRequesterBase>();
    std::string uri = _WebParameter ? _WebParameter->GetUri(_JsonName, "", "", "") : std::string();
    if (uri.empty() || !_WebRequester) {
        // No address (or no transport): a bare path would go to whatever server is at hand.
        Debug::LogErrorFormat(kJsonLoaderFailed, _JsonName);
        return;
    }
    if (!_WebRequester->RequestText(uri)) Debug::LogErrorFormat(kJsonLoaderFailed, uri);
}
