#include "platform/text/Uri.h"

#include <vector>

namespace platform {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUnreserved(char c) {
    return IsAlpha(c) || IsDigit(c) || c == '-' || c == '_' || c == '.' || c == '~';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int UriHexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    const char* hex = "0123456789ABCDEF";
    out += '%';
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

// Characters that may stand in a path or query as they are; others are escaped ("%" stays when it starts
// an escape already).
void AppendPart(std::string& out, std::string_view part) {
    for (size_t i = 0; i < part.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(part[i]);
        bool keep = IsUnreserved(static_cast<char>(c)) ||
                    std::string_view("!$&'()*+,;=:@/?").find(static_cast<char>(c)) != std::string_view::npos;
        if (c == '%' && i + 2 < part.size() && UriHexValue(part[i + 1]) >= 0 && UriHexValue(part[i + 2]) >= 0) keep = true;
        if (keep)
            out += static_cast<char>(c);
        else
            AppendEscaped(out, c);
    }
}

std::string EscapePart(std::string_view part) {
    std::string out;
    AppendPart(out, part);
    return out;
}

std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> segments;
    size_t start = 1;  // the path starts with "/"
    bool endsWithSlash = false;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        bool last = end == path.size();
        if (seg == ".") {
            endsWithSlash = last;
        } else if (seg == "..") {
            if (!segments.empty()) segments.pop_back();
            endsWithSlash = last;
        } else {
            segments.push_back(seg);
            endsWithSlash = false;
        }
        start = end + 1;
    }
    std::string out;
    for (size_t i = 0; i < segments.size(); ++i) {
        out += '/';
        out += segments[i];
    }
    if (endsWithSlash || out.empty()) out += '/';
    return out;
}

}  // namespace

int Uri::DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    if (scheme == "ftp") return 21;
    return -1;
}

bool Uri::Parse(std::string_view text, Uri& uri) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return false;
    for (size_t i = 0; i < colon; ++i) {
        char c = text[i];
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    Uri u;
    for (size_t i = 0; i < colon; ++i) u.scheme_ += Lower(text[i]);
    std::string_view rest = text.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return false;
    rest.remove_prefix(2);

    // Authority up to the path, query or fragment; back slashes count as slashes.
    size_t authEnd = rest.find_first_of("/\\?#");
    std::string_view authority = rest.substr(0, authEnd);
    rest = authEnd == std::string_view::npos ? std::string_view() : rest.substr(authEnd);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
        u.userInfo_ = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority, port;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
        }
    } else if (size_t p = authority.rfind(':'); p != std::string_view::npos) {
        host = authority.substr(0, p);
        port = authority.substr(p + 1);
    }
    if (host.empty() && u.scheme_ != "file") return false;
    for (char c : host) {
        if (c == ' ' || c == '%' || c == '<' || c == '>' || c == '"' || c == '{' || c == '}' || c == '|' || c == '^' ||
            c == '`')
            return false;
        u.host_ += Lower(c);
    }
    u.port_ = DefaultPort(u.scheme_);
    if (!port.empty()) {
        int value = 0;
        for (char c : port) {
            if (!IsDigit(c)) return false;
            value = value * 10 + (c - '0');
            if (value > 65535) return false;
        }
        u.port_ = value;
    }

    size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        u.fragment_.push_back('#');
        AppendPart(u.fragment_, rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    size_t question = rest.find('?');
    std::string_view path = rest.substr(0, question);
    if (question != std::string_view::npos) {
        u.query_.push_back('?');
        AppendPart(u.query_, rest.substr(question + 1));
    }
    std::string slashes(path);
    for (char& c : slashes)
        if (c == '\\') c = '/';
    u.path_ = slashes.empty() ? "/" : RemoveDotSegments(EscapePart(slashes));
    uri = std::move(u);
    return true;
}

Uri::Uri(std::string_view text) {
    if (!Parse(text, *this)) throw UriFormatException("Invalid URI: The format of the URI could not be determined.");
}

bool Uri::TryCreate(std::string_view text, Uri& result) {
    return Parse(text, result);
}

std::string Uri::Authority() const {
    if (IsDefaultPort() || port_ < 0) return host_;
    return host_ + ":" + std::to_string(port_);
}

std::string Uri::AbsoluteUri() const {
    std::string out = scheme_ + "://";
    if (!userInfo_.empty()) out += userInfo_ + "@";
    return out + Authority() + path_ + query_ + fragment_;
}

std::string Uri::EscapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsUnreserved(c))
            out += c;
        else
            AppendEscaped(out, static_cast<unsigned char>(c));
    }
    return out;
}

std::string Uri::UnescapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        int hi = 0, lo = 0;
        if (text[i] == '%' && i + 2 < text.size() && (hi = UriHexValue(text[i + 1])) >= 0 &&
            (lo = UriHexValue(text[i + 2])) >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace platform
