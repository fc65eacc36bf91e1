#include "services/FacebookProxy.h"

void FacebookProxy::LogOut() {
    _fbId.clear();
    _fbAk.clear();
}
