// The client's engine for tests that run its scenes against the stand-in server: the gate points at the
// running stand-in, the request layer's and the texts' class-wide state starts afresh, and the scenes
// are registered. Stopping it clears what the engine's requests left behind.
#pragma once

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "platform/assets/Addressables.h"
#include "platform/testing/TestEngine.h"
#include "scenes/Scenes.h"

namespace glix::integration {

// A device of the running test's own, so that its guest is a player no other test shares: a seat one
// test leaves would otherwise lead the next one's boot back into that machine.
inline void UseTestDevice() {
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
        platform::Device::setDeviceUniqueIdentifier(std::string("itest-") + test->test_suite_name() + "." +
                                                    test->name() + "-" + std::to_string(::getpid()));
}

// What the boot does before the lobby, for a test that starts at the lobby: the stand-in's catalog of
// downloadable content is taken, so that the lobby's gated features find their bundles. `step` runs a
// frame; false when the catalog did not come within `limit` of the wall clock (a count of frames would
// run out before a stand-in under load answers).
inline bool TakeStandInCatalogOnce(const std::function<void()>& step, std::chrono::seconds limit) {
    auto check = platform::Addressables::CheckForCatalogUpdates(false);
    StepUntil(step, [&] { return check.IsDone(); }, limit);
    if (!check.IsDone() || check.Status() != platform::AsyncOperationStatus::Succeeded) {
        std::cerr << "the catalog check did not succeed: "
                  << (check.IsDone() ? check.OperationException() : std::string("no end within the time")) << "\n";
        check.Release();
        return false;
    }
    const std::vector<std::string> catalogs = check.Result();
    check.Release();
    if (catalogs.empty()) return true;
    auto update = platform::Addressables::UpdateCatalogs(catalogs, false);
    StepUntil(step, [&] { return update.IsDone(); }, limit);
    const bool ok = update.IsDone() && update.Status() == platform::AsyncOperationStatus::Succeeded;
    if (!ok)
        std::cerr << "the catalog update did not succeed: "
                  << (update.IsDone() ? update.OperationException() : std::string("no end within the time")) << "\n";
    update.Release();
    return ok;
}
// The same, tried again after a failed fetch (a stand-in that another test has just left may drop one).
inline bool TakeStandInCatalog(const std::function<void()>& step,
                               std::chrono::seconds limit = std::chrono::seconds(30)) {
    for (int attempt = 0; attempt < 3; ++attempt)
        if (TakeStandInCatalogOnce(step, limit)) return true;
    return false;
}

// `dataPath`: the data folder of an earlier engine, to start on what it stored; empty: a new one.
inline std::unique_ptr<platform::testing::TestEngine> StartClientEngine(const std::string& uid = "",
                                                                        const std::string& dataPath = "") {
    platform::testing::TestEngine::Options options;
    options.facts.gateUrl = DevServer::Get().Url("");
    options.dataPath = dataPath;
    auto engine = std::make_unique<platform::testing::TestEngine>(std::move(options));
    platform::Application::setVersion("1.0.0");
    Mgl::I18n::reInit();
    MultilanguageManager::testConfig = false;
    RpcRequester::isChangeScene = false;
    RpcRequester::_SaveData = {};
    WebRequester::_wwwList.clear();
    PlayerPrefsUtility::uid = uid;
    UseTestDevice();
    scenes::RegisterAll();
    return engine;
}

inline void StopClientEngine(std::unique_ptr<platform::testing::TestEngine>& engine) {
    Mgl::I18n::reInit();
    MultilanguageManager::testConfig = false;
    RpcRequester::isChangeScene = false;
    engine.reset();
    WebRequester::_wwwList.clear();
}

}  // namespace glix::integration
