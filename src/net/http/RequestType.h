// How a transport delivers the answer of its current request.
#pragma once

namespace RozirErazu {

enum class RequestType { Text = 0, AssetBundle = 1, Texture2D = 2, AssetBundleManifest = 3, Byte = 4 };

}  // namespace RozirErazu
