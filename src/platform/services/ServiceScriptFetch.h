// The executable's way to script its service stand-ins: the stand-in server keeps a script document
// (GET "/__services/script", see devserver/README.md) that `./run` may set; FetchServiceScript asks for it
// through the engine's HTTP client and applies it (Services::LoadScript) when it arrives. A missing or
// malformed document changes nothing (a warning says why).
//
//   FetchServiceScript("http://127.0.0.1:41234");   // the server's base address
#pragma once

#include <functional>
#include <string>

namespace platform::services {

// `done(applied)` (optional) is called on the main thread once the answer is in.
void FetchServiceScript(const std::string& serverBase, std::function<void(bool applied)> done = {});

}  // namespace platform::services
