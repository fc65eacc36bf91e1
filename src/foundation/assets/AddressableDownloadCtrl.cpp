/*
 * Writes the error line of a failed load outside the template, so that the header needs no
 * Debug.h.
 */
#include "foundation/assets/AddressableDownloadCtrl.h"

#include "foundation/core/Debug.h"

namespace addressable_download_detail {

void LogDownloadError(const std::string& name) {
    Debug::LogErrorFormat("[LogError] DownloadError Name = {0}", name);
}

}  // namespace addressable_download_detail
