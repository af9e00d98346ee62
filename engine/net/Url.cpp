/*
 * Works on URL text without a full parser: it encodes and decodes bytes, reads the scheme and cuts
 * out what must not be shown. ScrubQuery builds on ForLog, which builds on StripQuery. Input that
 * does not fit is passed through or gives an empty result; nothing here reports an error.
 */
#include "engine/net/Url.h"

namespace eng {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::string Url::Encode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned, so that bytes above 0x7F shift to an index from 0 to 15 and not a negative
        // one.
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string Url::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the '%'. Decoded output is not read again, so "%2541" becomes
        // "%41" and not "A".
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]);
            int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Url::StripQuery(std::string_view url) {
    // Without '?' or '#' cut is npos, and substr then takes the whole URL.
    size_t cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

std::string Url::ForLog(std::string_view url) {
    std::string s = StripQuery(url);
    // User info runs up to the last '@' of the authority (a sloppy password may hold one).
    size_t start = s.find("//");
    if (start == std::string::npos) return s;
    start += 2;
    size_t end = s.find('/', start);
    std::string_view authority = std::string_view(s).substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t at = authority.rfind('@');
    if (at != std::string_view::npos) s.erase(start, at + 1);
    return s;
}

namespace {

void EraseAll(std::string& text, std::string_view what, std::string_view with = {}) {
    // An empty search text matches at every position, so the loop would never end.
    if (what.empty()) return;
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        // Steps past the replacement, so it is not searched again even if it holds the search
        // text.
        at += with.size();
    }
}

bool EndsRun(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\'' || c == '>' || c == ')';
}

} // namespace

std::string Url::ScrubQuery(std::string text, std::string_view url) {
    size_t cut = url.find_first_of("?#");
    if (cut != std::string_view::npos) {
        std::string safe = ForLog(url);
        // The whole URL goes first: with its query already cut, it would no longer match and its
        // user info would stay.
        EraseAll(text, url, safe);
        EraseAll(text, url.substr(cut));
        if (url[cut] == '?') {
            // The query without its fragment may turn up alone too.
            std::string_view query = url.substr(cut);
            EraseAll(text, query.substr(0, query.find('#')));
        }
    }
    // Anything still looking like a query goes as well; a lone "?" before a blank
    // is ordinary punctuation and stays.
    for (size_t at = text.find('?'); at != std::string::npos; at = text.find('?', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && !EndsRun(text[end])) ++end;
        if (end > at + 1) text.erase(at, end - at);
    }
    return text;
}

std::string Url::Scheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        char c = url[i];
        // Digits, '+', '-' and '.' may not come first. A colon further on, as in "//h:80", gives
        // no scheme because '/' is not allowed before it.
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

} // namespace eng
