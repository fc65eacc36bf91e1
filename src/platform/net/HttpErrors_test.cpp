/*
 * Pins the exact wording that the error descriptions produce, since other code compares these
 * texts literally. Both tests walk a table of inputs and expected texts, one for curl codes paired
 * with certificate results, the other for HTTP statuses paired with received phrases. A new
 * mapping is covered by adding a row.
 */
#include "platform/net/HttpErrors.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/x509_vfy.h>

namespace platform::http_errors {
namespace {

TEST(HttpErrors, TransferFailuresGetTheTextOfTheirMeaning) {
    struct Case {
        const char* name;
        CURLcode code;
        // Matters only in the rows with CURLE_PEER_FAILED_VERIFICATION, where two values lead to
        // the authority text and two to the certificate text. The other rows pass 0.
        long verify;
        std::string_view text;
    };
    const Case cases[] = {
        {"host not resolved", CURLE_COULDNT_RESOLVE_HOST, 0, kCannotResolveHost},
        {"proxy not resolved", CURLE_COULDNT_RESOLVE_PROXY, 0, kCannotResolveProxy},
        {"connection refused", CURLE_COULDNT_CONNECT, 0, kCannotConnect},
        {"time-out", CURLE_OPERATION_TIMEDOUT, 0, kTimeout},
        {"nothing answered", CURLE_GOT_NOTHING, 0, kEmptyResponse},
        {"answer cut short", CURLE_PARTIAL_FILE, 0, kReceiveTerminated},
        {"receive failed", CURLE_RECV_ERROR, 0, kReceiveTerminated},
        {"send failed", CURLE_SEND_ERROR, 0, kSendTerminated},
        {"body refused by the client", CURLE_WRITE_ERROR, 0, kReceiveBody},
        {"body over the size limit", CURLE_FILESIZE_EXCEEDED, 0, kReceiveBody},
        {"not http or https", CURLE_UNSUPPORTED_PROTOCOL, 0, kUnsupportedProtocol},
        {"malformed address", CURLE_URL_MALFORMAT, 0, kMalformedUrl},
        {"redirect loop", CURLE_TOO_MANY_REDIRECTS, 0, kRedirectLimit},
        {"aborted", CURLE_ABORTED_BY_CALLBACK, 0, kAborted},
        {"TLS handshake", CURLE_SSL_CONNECT_ERROR, 0, kSslConnect},
        {"unknown authority", CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY,
         kSslAuthority},
        {"self-signed", CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, kSslAuthority},
        {"another host's certificate", CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_HOSTNAME_MISMATCH, kSslCertificate},
        {"expired certificate", CURLE_PEER_FAILED_VERIFICATION, X509_V_ERR_CERT_HAS_EXPIRED, kSslCertificate},
        {"bad authority file", CURLE_SSL_CACERT_BADFILE, 0, kSslAuthority},
        {"cipher", CURLE_SSL_CIPHER, 0, kSslCipher},
        {"content encoding", CURLE_BAD_CONTENT_ENCODING, 0, kContentEncoding},
        {"out of memory", CURLE_OUT_OF_MEMORY, 0, kOutOfMemory},
        {"framing layer", CURLE_HTTP2, 0, kInternal},
        {"anything else", CURLE_TFTP_NOSUCHUSER, 0, kUnknown},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure message. As EXPECT_EQ does not stop the test, one run
        // reports every row that differs.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribeTransferFailure(c.code, c.verify), c.text);
    }
}

TEST(HttpErrors, ErrorStatusesReadAsTheStatusLine) {
    struct Case {
        int64_t status;
        std::string_view received;
        std::string text;
    };
    // The rows cover each source of the phrase: the table (502, 404), the table overriding a
    // received phrase (500 with "Oops"), the received phrase for a status without a row (599), and
    // the fixed fallback when neither exists (499).
    const Case cases[] = {
        {502, "", "HTTP/1.1 502 Bad Gateway"},
        {500, "Oops", "HTTP/1.1 500 Internal Server Error"},
        {404, "", "HTTP/1.1 404 Not Found"},
        {599, "Network Read Timeout", "HTTP/1.1 599 Network Read Timeout"},
        {499, "", "HTTP/1.1 499 Unknown HTTP Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(DescribeStatus(c.status, c.received), c.text);
    }
}

}  // namespace
}  // namespace platform::http_errors
