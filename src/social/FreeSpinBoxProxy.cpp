#include "social/FreeSpinBoxProxy.h"

#include "slot/core/SlotsMachine.h"

void FreeSpinBoxProxy::IsUseFreeSpin(bool use) {
    isUseFreeSpin = use;
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->FreeSpin(use);
}
