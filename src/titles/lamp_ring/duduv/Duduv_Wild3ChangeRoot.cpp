/*
 * Hands the wild-reel effect whatever response ResponseInPlay gives at the call.
 */
#include "titles/lamp_ring/duduv/Duduv_Wild3ChangeRoot.h"

WildReelRootChange::Response Duduv_Wild3ChangeRoot::ReadResponse() const {
    return ResponseInPlay();
}
