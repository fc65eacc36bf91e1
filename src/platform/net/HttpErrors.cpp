/*
 * Turns the outcome of an HTTP exchange into text along two independent paths. A failed transfer
 * is mapped from its curl code to one of the fixed descriptions in the header, and OpenSSL's
 * verify result is consulted for a single code, the failed peer check. An answered request with an
 * error status gets a line built from the number and a phrase, where DescribeStatus asks
 * ReasonPhrase first and then falls back. Nothing here keeps state. The views returned point at
 * constants that live as long as the program, while DescribeStatus returns a string of its own.
 */
#include "platform/net/HttpErrors.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

namespace platform::http_errors {

namespace {

// Whether a certificate check failed because no trusted authority vouches for the chain, as opposed to a
// fault of the certificate itself (expired, not for this host, bad signature).
bool IsAuthorityFailure(int64_t verifyResult) {
    // An expired certificate or a host name mismatch takes the default branch, and so does 0, the
    // value for an accepted chain. The caller then blames the certificate rather than the
    // authority.
    switch (verifyResult) {
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        case X509_V_ERR_INVALID_CA:
        case X509_V_ERR_PATH_LENGTH_EXCEEDED:
        case X509_V_ERR_CERT_UNTRUSTED:
        case X509_V_ERR_CERT_REJECTED:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The code travels as a plain int, so the header compiles without curl, and the cast brings the
// enum back. Codes that share a text are grouped by what the user would be told, not by curl's
// numbering. Because the request layer compares texts exactly, moving a code to another group
// changes how that failure is handled.
std::string_view DescribeTransferFailure(int curlCode, int64_t verifyResult) {
    switch (static_cast<CURLcode>(curlCode)) {
        case CURLE_UNSUPPORTED_PROTOCOL:
            return kUnsupportedProtocol;
        case CURLE_URL_MALFORMAT:
            return kMalformedUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
            return kCannotResolveProxy;
        case CURLE_COULDNT_RESOLVE_HOST:
            return kCannotResolveHost;
        case CURLE_COULDNT_CONNECT:
            return kCannotConnect;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP_RETURNED_ERROR:
            return kGeneric;
        case CURLE_REMOTE_ACCESS_DENIED:
            return kAccessDenied;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
            return kReceiveTerminated;
        // A write error means that the receiving side refused the data, and the other code means
        // that the body passed a size limit. Both end in the text that HttpRequest.h promises for
        // a body over the maximum.
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return kReceiveBody;
        case CURLE_UPLOAD_FAILED:
        case CURLE_SEND_FAIL_REWIND:
            return kSendBody;
        case CURLE_READ_ERROR:
        case CURLE_HTTP_POST_ERROR:
            return kPostBody;
        case CURLE_OUT_OF_MEMORY:
            return kOutOfMemory;
        case CURLE_OPERATION_TIMEDOUT:
            return kTimeout;
        case CURLE_SSL_CONNECT_ERROR:
            return kSslConnect;
        case CURLE_ABORTED_BY_CALLBACK:
            return kAborted;
        case CURLE_TOO_MANY_REDIRECTS:
            return kRedirectLimit;
        case CURLE_GOT_NOTHING:
            return kEmptyResponse;
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CLIENTCERT:
            return kSslUnsupported;
        case CURLE_SEND_ERROR:
            return kSendTerminated;
        case CURLE_SSL_CIPHER:
            return kSslCipher;
        case CURLE_PEER_FAILED_VERIFICATION:
            // With X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY this gives kSslAuthority, with
            // X509_V_ERR_CERT_HAS_EXPIRED kSslCertificate. A caller that leaves verifyResult at
            // its default of 0 also gets kSslCertificate.
            return IsAuthorityFailure(verifyResult) ? kSslAuthority : kSslCertificate;
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return kSslAuthority;
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return kSslCertificate;
        case CURLE_BAD_CONTENT_ENCODING:
            return kContentEncoding;
        case CURLE_LOGIN_DENIED:
        case CURLE_AUTH_ERROR:
            return kAuthentication;
        case CURLE_SSL_SHUTDOWN_FAILED:
            return kSslShutdown;
        case CURLE_FAILED_INIT:
        case CURLE_NOT_BUILT_IN:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_QUIC_CONNECT_ERROR:
        case CURLE_PROXY:
        case CURLE_BAD_FUNCTION_ARGUMENT:
        case CURLE_UNKNOWN_OPTION:
        case CURLE_SETOPT_OPTION_SYNTAX:
        case CURLE_INTERFACE_FAILED:
        case CURLE_RECURSIVE_API_CALL:
        case CURLE_UNRECOVERABLE_POLL:
        case CURLE_NO_CONNECTION_AVAILABLE:
            return kInternal;
        // Takes codes without a case, such as those of other protocols. CURLE_OK lands here too,
        // so call this only for a transfer that failed.
        default:
            return kUnknown;
    }
}

std::string_view ReasonPhrase(int64_t status) {
    struct Reason {
        int64_t status;
        std::string_view phrase;
    };
    // Static storage, and phrases that are literals, keep the returned view valid after the call.
    static constexpr Reason kReasons[] = {
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {204, "No Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Payload Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {417, "Expectation Failed"},
        {422, "Unprocessable Entity"},
        {426, "Upgrade Required"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    };
    for (const auto& reason : kReasons) {
        if (reason.status == status) return reason.phrase;
    }
    // An empty view is the signal for "no phrase", which DescribeStatus relies on to choose its
    // fallback.
    return {};
}

std::string DescribeStatus(int64_t status, std::string_view receivedReason) {
    std::string text = "HTTP/1.1 " + std::to_string(status);
    std::string_view reason = ReasonPhrase(status);
    // The table wins over the server's wording, so a known status reads the same whichever server
    // sent it: 500 with "Oops" still gives "HTTP/1.1 500 Internal Server Error". For 599, which
    // has no row, the received phrase is used, and if that is empty too the fixed text on the next
    // line fills in.
    if (reason.empty()) reason = receivedReason;
    if (reason.empty()) reason = "Unknown HTTP Error";
    text += ' ';
    text += reason;
    return text;
}

}  // namespace platform::http_errors
