/*
 * Hands an address to the platform; the SystemProxy is tested first because Instance is used right
 * after.
 */
#include "foundation/dialogs/OpenUrl.h"

#include "foundation/state/SystemProxy.h"
#include "platform/app/Application.h"

void OpenUrl::OpenWebUrl() {
    platform::Application::OpenURL(url);
}

void OpenUrl::OpenCustomerReportUrl() {
    if (!SystemProxy::IsExist()) return;
    platform::Application::OpenURL(SystemProxy::Instance()->WebSiteUrl());
}
