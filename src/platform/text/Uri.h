// Absolute addresses split into their parts: scheme and host in lower case, the
// scheme's default port when none is written (http and ws 80, https and wss 443, ftp 21; -1 for others),
// the path with "." and ".." segments removed and characters outside the address alphabet escaped ("/"
// when empty), the query with its "?" and the fragment with its "#". EscapeDataString keeps only the
// unreserved characters of RFC 3986 (letters, digits, "-", "_", ".", "~") and writes every other byte of
// the UTF-8 text as "%XX", which is how query keys and values are escaped.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/Errors.h"

namespace platform {

class UriFormatException : public FormatException {
  public:
    explicit UriFormatException(const std::string& what) : FormatException(what) {}
};

class Uri {
  public:
    Uri() = default;  // empty, for TryCreate
    // Throws UriFormatException for a text that is not an absolute address.
    explicit Uri(std::string_view text);
    static bool TryCreate(std::string_view text, Uri& result);

    const std::string& Scheme() const { return scheme_; }
    const std::string& UserInfo() const { return userInfo_; }
    const std::string& Host() const { return host_; }
    int Port() const { return port_; }
    bool IsDefaultPort() const { return port_ == DefaultPort(scheme_); }
    const std::string& AbsolutePath() const { return path_; }
    const std::string& Query() const { return query_; }        // "" or "?..."
    const std::string& Fragment() const { return fragment_; }  // "" or "#..."
    std::string PathAndQuery() const { return path_ + query_; }
    std::string Authority() const;  // host, and ":port" unless it is the default one
    std::string AbsoluteUri() const;

    static int DefaultPort(std::string_view scheme);
    static std::string EscapeDataString(std::string_view text);
    // Decodes "%XX" sequences; others are left as they are.
    static std::string UnescapeDataString(std::string_view text);

  private:
    static bool Parse(std::string_view text, Uri& uri);

    std::string scheme_, userInfo_, host_, path_, query_, fragment_;
    int port_ = -1;
};

}  // namespace platform
