/*
 * Pins the exact text and bytes that the request form produces, since any change in them changes
 * what is sent. The address and failure tests run tables of cases, each traced by its name or
 * text, while the query and body tests compare whole results. The functions are called directly,
 * without a requester or a transport.
 */
#include "net/http/RpcRequestForm.h"

#include <gtest/gtest.h>

namespace {

using platform::Json;

TEST(RpcRequestForm, AddressPutsThePairsInOrderAndEscapesOnlyWhatIsNotPlain) {
    struct Case {
        const char* name;
        rpc_form::Pairs query;
        std::string expected;
    };
    // In the case of the outside values, "TW&d=9" must come out as "TW%26d%3D9": left unescaped,
    // its "&" and "=" would add a second "d", the key that carries the request id.
    const Case cases[] = {
        {"no query", {}, "http://h/api/a"},
        {"first pair after ?, the others after &",
         {{"type", "gameSpin"}, {"appid", "com.glix.slots"}, {"d", "0"}},
         "http://h/api/a?type=gameSpin&appid=com.glix.slots&d=0"},
        {"plain values unchanged",
         {{"version", "1.2.3"}, {"ip", "10.0.0.1"}, {"lang", "en"}},
         "http://h/api/a?version=1.2.3&ip=10.0.0.1&lang=en"},
        {"outside values cannot add pairs",
         {{"countryCode", "TW&d=9"}, {"ip", "1 2"}},
         "http://h/api/a?countryCode=TW%26d%3D9&ip=1%202"},
        {"keys are escaped too", {{"a=b", "c"}}, "http://h/api/a?a%3Db=c"},
        {"UTF-8 bytes", {{"q", "\xE4\xB8\xAD"}}, "http://h/api/a?q=%E4%B8%AD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rpc_form::BuildUri("http://h", "/api/a", c.query), c.expected);
    }
}

TEST(RpcRequestForm, QueryMapValuesTakeTheirPlainTextForm) {
    Json query = Json::object();
    query["s"] = "x";
    query["i"] = -12;
    // Larger than 32 bits can hold, so a narrowing on the way to text would show here.
    query["big"] = int64_t{5000000000};
    query["f"] = 1.5;
    query["t"] = true;
    query["n"] = nullptr;
    rpc_form::Pairs expected = {{"s", "x"},   {"i", "-12"},  {"big", "5000000000"},
                                {"f", "1.5"}, {"t", "True"}, {"n", ""}};
    // Vectors compare in order, so this also pins that the query keeps the order of insertion;
    // sorted keys would put "big" first.
    EXPECT_EQ(rpc_form::QueryPairs(query), expected);
    EXPECT_TRUE(rpc_form::QueryPairs(Json()).empty());

    // "d" must change at its old place, while the new key "ip" goes to the end.
    rpc_form::Pairs pairs = {{"a", "1"}, {"d", "7"}};
    rpc_form::SetPair(pairs, "d", "8");
    rpc_form::SetPair(pairs, "ip", "x");
    EXPECT_EQ(pairs, (rpc_form::Pairs{{"a", "1"}, {"d", "8"}, {"ip", "x"}}));
}

TEST(RpcRequestForm, BodyIsOneMessagePackStringOfTheJsonText) {
    EXPECT_EQ(rpc_form::EncodeBody(Json()), (std::vector<uint8_t>{0xA0}));

    std::vector<uint8_t> small = rpc_form::EncodeBody(Json{{"a", 1}});
    std::string text = R"({"a":1})";
    // A short MessagePack string keeps its length in the low five bits of the header, so the 7
    // bytes of text give 0xA0 | 7 = 0xA7.
    std::vector<uint8_t> expected = {static_cast<uint8_t>(0xA0 | text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(small, expected);

    // Past 31 bytes the text takes the str8 header with its length.
    Json longer{{"refreshToken", std::string(40, 'r')}};
    // The text is 59 bytes, 19 for the braces, key, colon and quotes and 40 for the value, so the
    // body is 61 bytes with its two header bytes.
    std::vector<uint8_t> big = rpc_form::EncodeBody(longer);
    std::string longText = longer.dump();
    // ASSERT ends the test on a wrong size, which keeps the reads of the two header bytes and of
    // the text behind them within the vector.
    ASSERT_EQ(big.size(), longText.size() + 2);
    EXPECT_EQ(big[0], 0xD9);
    EXPECT_EQ(big[1], longText.size());
    EXPECT_EQ(std::string(big.begin() + 2, big.end()), longText);
}

TEST(RpcRequestForm, FatalTransportFailuresMatchTheirExactTexts) {
    // Written out rather than taken from the constants, so that a changed constant fails the test
    // instead of changing both sides.
    const char* fatal[] = {
        "Unknown/Generic HTTP Error - Check HTTP Error code",
        "Request was manually aborted by local code",
        "Failure while shutting down SSL connection",
        "Failure to authenticate SSL certificate of remote host",
        "Out of Memory",
        "Specified Transport Protocol is Unsupported",
        "Failed to transmit body data",
        "Redirect limit exceeded",
        "Timeout occurred while waiting for response from remote server",
        "Remote server denied access to the specified URL",
        "Unable to connect to host specified in URL",
        "Remote host returned data with an unrecognized/unparseable content encoding",
        "Unable to resolve specified proxy server",
        "SSL connections are not supported on the local machine",
        "Unable to resolve host specified in URL",
        "HTTP authentication failed",
        "URL is Malformatted",
        "SSL cipher received from remote host is not supported on the local machine",
        "Error when transmitting request to remote server - transmission terminated prematurely",
        "Error when reading response from remote server - transmission terminated prematurely",
        "Failed to receive response body data",
        "Unknown error",
        "Unable to connect to SSL server at remote host",
        "Error while transmitting HTTP POST body data",
        "Internal Error With Transport Layer",
        "Failure to authenticate Certificate Authority of the SSL certificate received from the remote host",
        "Received an empty response from remote host",
    };
    for (const char* text : fatal) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(rpc_form::IsFatalTransportError(text));
    }
    // A missing network and error statuses have dialogs and resends of their own.
    for (const char* text :
         {"Network is unreachable", "HTTP/1.1 502 Bad Gateway", "", "unknown error", "Unknown error "}) {
        SCOPED_TRACE(text);
        // The last two inputs differ from "Unknown error" only by a capital letter and a trailing
        // space: the match neither folds case nor trims.
        EXPECT_FALSE(rpc_form::IsFatalTransportError(text));
    }
}

}  // namespace
