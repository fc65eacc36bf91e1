#include "slot/core/MachineExit.h"

#include "content/MultilanguageManager.h"
#include "content/ShortCuter.h"
#include "foundation/dialogs/WindowManager.h"
#include "hall/MechActivityProxy.h"
#include "platform/core/Object.h"

void MachineExit::ExitMachineToLobby() {
    if (ShortCuter::IsExist() && ShortCuter::Instance()->IsRunningShortCuter()) {
        if (WindowManager::IsExist())
            WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData("cannotLeaveMachine"));
        return;
    }
    platform::Ref<MachineExit> self(this);
    auto exit = [self] {
        if (self) self->_ExitToLobby.Invoke();
    };
    if (MechActivityProxy::IsExist()) {
        MechActivityProxy::Instance()->ChangeIsland(exit);
    } else {
        exit();
    }
}

void MachineExit::CheckLeaveToLobby() {
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->LeaveIsland();
}
