#include "hall/DartBoardProxy.h"

#include "hall/MechActivityProxy.h"

void DartBoardProxy::DartBoardEnd() {
    _OnDartBoardEnd.Invoke();
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->ReloadSceneByDartEnd("dartIsEnd");
}
