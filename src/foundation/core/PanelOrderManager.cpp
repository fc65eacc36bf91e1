#include "foundation/core/PanelOrderManager.h"

platform::Ref<PanelProxy> PanelOrderManager::Dequeue() {
    if (_Panels.empty()) return {};
    platform::Ref<PanelProxy> next = _Panels.front();
    _Panels.pop_front();
    return next;
}

void PanelOrderManager::Update() {
    if (!_IsClose()) return;
    _PanelProxy = Dequeue();
    // A panel destroyed while it waited is no current panel: the next one opens on the following frame.
    if (_PanelProxy) _PanelProxy->_OnOpenPanel.Invoke();
}
