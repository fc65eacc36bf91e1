/*
 * Answers lookups from the loaded boot settings.
 */
#include "boot/BootParameter.h"

std::string BootParameter::GetRpcUri(const std::string& type, int32_t typeAPI) const {
    (void)type;
    (void)typeAPI;
    return _product.Url;
}

std::string BootParameter::GetLodingNoticeByIndex(int32_t index) const {
    // With three keys, index 3 reads element 2, while 0 and 4 give "".
    if (index < 1 || index > GetLoadingNoticeKeyCount()) return {};
    return _LoadingNoticeKey[static_cast<size_t>(index - 1)];
}
