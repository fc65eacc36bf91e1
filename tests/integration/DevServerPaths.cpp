// The build's absolute paths that the integration tests need. They are defined on this file alone, so
// that every other file compiles to the same command in any clone and the compiler cache serves them.
#include "DevServer.h"

namespace glix::integration {

const char* DevServer::EnvFile() {
    return GLIX_DEVSERVER_ENV;
}

const char* DevServer::SourceDir() {
    return GLIX_SOURCE_DIR;
}

}  // namespace glix::integration
