// The error descriptions of the HTTP client. The request layer compares them by exact text to decide
// between a silent resend, a dialog and the error scene, so every failure of the transfer library is
// reported with one of the fixed texts below, chosen by meaning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::http_errors {

inline constexpr std::string_view kGeneric = "Unknown/Generic HTTP Error - Check HTTP Error code";
inline constexpr std::string_view kAborted = "Request was manually aborted by local code";
inline constexpr std::string_view kSslShutdown = "Failure while shutting down SSL connection";
inline constexpr std::string_view kSslCertificate = "Failure to authenticate SSL certificate of remote host";
inline constexpr std::string_view kOutOfMemory = "Out of Memory";
inline constexpr std::string_view kUnsupportedProtocol = "Specified Transport Protocol is Unsupported";
inline constexpr std::string_view kSendBody = "Failed to transmit body data";
inline constexpr std::string_view kRedirectLimit = "Redirect limit exceeded";
inline constexpr std::string_view kTimeout = "Timeout occurred while waiting for response from remote server";
inline constexpr std::string_view kAccessDenied = "Remote server denied access to the specified URL";
inline constexpr std::string_view kCannotConnect = "Unable to connect to host specified in URL";
inline constexpr std::string_view kContentEncoding =
    "Remote host returned data with an unrecognized/unparseable content encoding";
inline constexpr std::string_view kCannotResolveProxy = "Unable to resolve specified proxy server";
inline constexpr std::string_view kSslUnsupported = "SSL connections are not supported on the local machine";
inline constexpr std::string_view kCannotResolveHost = "Unable to resolve host specified in URL";
inline constexpr std::string_view kAuthentication = "HTTP authentication failed";
inline constexpr std::string_view kMalformedUrl = "URL is Malformatted";
inline constexpr std::string_view kSslCipher =
    "SSL cipher received from remote host is not supported on the local machine";
inline constexpr std::string_view kSendTerminated =
    "Error when transmitting request to remote server - transmission terminated prematurely";
inline constexpr std::string_view kReceiveTerminated =
    "Error when reading response from remote server - transmission terminated prematurely";
inline constexpr std::string_view kReceiveBody = "Failed to receive response body data";
inline constexpr std::string_view kUnknown = "Unknown error";
inline constexpr std::string_view kSslConnect = "Unable to connect to SSL server at remote host";
inline constexpr std::string_view kPostBody = "Error while transmitting HTTP POST body data";
inline constexpr std::string_view kInternal = "Internal Error With Transport Layer";
inline constexpr std::string_view kSslAuthority =
    "Failure to authenticate Certificate Authority of the SSL certificate received from the remote host";
inline constexpr std::string_view kEmptyResponse = "Received an empty response from remote host";

// A request made while the device reports no network fails at once with this text. It is deliberately not
// one of the transfer failures above: the request layer handles a missing network with its own dialogs.
inline constexpr std::string_view kNoNetwork = "Network is unreachable";

// The description of a failed transfer, from the transfer library's result code. `verifyResult` is the
// certificate check's result (OpenSSL's X509_V_ codes, 0 when the chain was accepted), which tells a
// certificate that no trusted authority signed from one that is itself at fault (expired, another host's).
std::string_view DescribeTransferFailure(int curlCode, int64_t verifyResult = 0);

// The description of an answer with an error status: "HTTP/1.1 502 Bad Gateway". `receivedReason` is the
// reason phrase of the status line, used for statuses that have no standard phrase.
std::string DescribeStatus(int64_t status, std::string_view receivedReason = {});

// The standard reason phrase of a status ("Bad Gateway" for 502), empty when there is none.
std::string_view ReasonPhrase(int64_t status);

}  // namespace platform::http_errors
