/*
 * Announces the text source once, in Start; a switch raises no status itself, so the new source is
 * reported by a tool started after the restart.
 */
#include "devtools/DebugToolLanguage.h"

#ifdef GLIX_TESTER_TOOLS

#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "net/http/RpcServices.h"

void DebugToolLanguage::Start() {
    OnStatusEvent.Invoke(MultilanguageManager::testConfig ? "Debug S3" : "Bundle");
}

void DebugToolLanguage::SettingLanguageStatus(bool debug) {
    MultilanguageManager::testConfig = debug;
    Mgl::I18n::reInit();
    rpc_services::RestartAtBoot();  // the path "/" through the router
}

#endif  // GLIX_TESTER_TOOLS
