#include "fish/table/HandHeldShakeTool.h"

#include "foundation/state/SharedInformationProxy.h"
#include "platform/services/Handheld.h"

void HandHeldShakeTool::DoHandShakeOnce() {
    // The switch is the account's "isShock" flag: 1 is on.
    if (SharedInformationProxy::IsExist() && SharedInformationProxy::Instance()->IsShock() == 1)
        platform::Handheld::Vibrate();
}
