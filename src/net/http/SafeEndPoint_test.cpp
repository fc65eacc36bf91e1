/*
 * Runs SafeEndPoint::IsAllowed over a table of address texts and compares each verdict with the
 * expected one. The rows share no state, so their order is free and a new case is one more line.
 */
#include "net/http/SafeEndPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(SafeEndPoint, PlainHttpGoesOnlyToTheLoopbackAddressItselfAndEverythingElseTakesHttps) {
    const std::vector<std::pair<std::string, bool>> cases = {
        // allowed
        {"https://api.example", true},
        {"https://game.example.test:8443/api?x=1", true},
        {"HTTPS://Game.Example", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.255.3.4/", true},
        {"http://localhost:1/api", true},
        {"http://[::1]:9/", true},
        {"http://[::1]", true},
        // a host that only begins like the loopback address
        {"http://127.attacker.example/", false},
        {"http://127.0.0.1.attacker.example/", false},
        {"http://localhost.attacker.example/", false},
        {"http://128.0.0.1/", false},
        // loopback forms other readers interpret differently
        {"http://127.1/", false},
        {"http://2130706433/", false},
        {"http://0x7f.0.0.1/", false},
        {"http://0127.0.0.1/", false},
        {"http://127.0.0.256/", false},
        {"http://[0:0:0:0:0:0:0:1]/", false},
        // a user part, or characters that move the host for another reader
        {"http://localhost:1@attacker.example/", false},
        {"http://127.0.0.1@attacker.example/", false},
        {"https://user@game.example/", false},
        {"http://localhost\\@attacker.example/", false},
        {"https://good.example\\@attacker.example/", false},
        {"http://local%68ost/", false},
        {" https://game.example", false},
        {"https://game .example", false},
        // not http(s), or no host
        {"http://api.example", false},
        {"ws://127.0.0.1/", false},
        {"ftp://api.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"", false},
    };
    for (const auto& [address, allowed] : cases) {
        // Puts the address into the failure message, as the expectation below reads the same for
        // all rows.
        SCOPED_TRACE(address);
        EXPECT_EQ(SafeEndPoint::IsAllowed(address), allowed);
    }
}

}  // namespace
