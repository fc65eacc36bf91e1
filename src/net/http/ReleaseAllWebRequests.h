// The request layer's release at a scene change: every web request still alive in any transport (the
// requesters' and the token refreshes') is disposed and the lists are emptied. A transport whose request
// was disposed takes new requests again.
#pragma once

void ReleaseAllWebRequests();
