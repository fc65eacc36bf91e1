#include "boot/LoadingTipProxy.h"

#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "platform/core/Random.h"

std::string LoadingTipProxy::GetMultiLanguageRand() {
    if (!_loadingTipParameter || _loadingTipParameter->_TableList.empty()) return {};
    // Before the text table is there a tip shows nothing (and a lookup would start a load of its own).
    if (!Mgl::I18n::isInit()) return {};
    const int32_t count = static_cast<int32_t>(_loadingTipParameter->_TableList.size());
    int32_t index = platform::Random::Range(0, count);
    if (index == _curIndex) index = (index + 1) % count;
    _curIndex = index;
    return MultilanguageManager::GetMultiLanguageData(
        _loadingTipParameter->_TableList[static_cast<size_t>(index)].Values);
}
