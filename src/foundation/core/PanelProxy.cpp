/*
 * Hands a panel to the scene's manager, whose Update opens it later; without a manager it only
 * logs an error.
 */
#include "foundation/core/PanelProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/core/PanelOrderManager.h"

void PanelProxy::EnqueueToPanelOrderManager() {
    PanelOrderManager* manager = PanelOrderManager::Instance();
    if (!manager) {
        Debug::LogErrorFormat("{0}: no PanelOrderManager in the scene", name());
        return;
    }
    manager->Enqueue(this);
}
