// A GoogleTest fixture with a fresh test engine (see TestEngine): derive a test from it and use the
// harness's operations directly. When a test fails, the platform log it recorded is printed, and the calls
// that the service stand-ins received (secrets redacted).
//
// The engine shuts down in TearDown, so components may refer to members of the derived fixture until the
// end (their OnDisable and OnDestroy run then); locals of the test body are gone by that time.
#pragma once

#include <gtest/gtest.h>

#include <iostream>

#include "platform/services/ServiceStandIn.h"
#include "platform/services/Services.h"
#include "platform/testing/TestEngine.h"

namespace platform::testing {

class EngineFixture : public ::testing::Test, public TestEngine {
  protected:
    void TearDown() override {
        std::string serviceCalls;
        if (HasFailure())
            for (auto* s : platform::services::Services::StandIns()) serviceCalls += s->Printout();
        Shutdown();
        if (!HasFailure()) return;
        if (!serviceCalls.empty()) std::cerr << "[service calls]\n" << serviceCalls;
        for (const auto& e : warnings()) std::cerr << "[warning] " << e << "\n";
        for (const auto& e : errors()) std::cerr << "[error] " << e << "\n";
    }
};

}  // namespace platform::testing
