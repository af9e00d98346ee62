#pragma once
// URL text helpers: percent-encoding of query values and the forms of a URL that
// are safe to show in logs and error texts.

#include <string>
#include <string_view>

namespace eng {

class Url {
public:
    // Percent-encodes every byte outside the unreserved set (A-Z a-z 0-9 - . _ ~) as
    // %XX with upper-case hex. Text is taken as UTF-8 bytes, so "é" becomes "%C3%A9".
    // A space becomes "%20", never "+".
    static std::string Encode(std::string_view text);

    // Reverses Encode (and any other %XX escapes). A '%' not followed by two hex
    // digits is kept as it is; '+' stays '+'.
    static std::string Decode(std::string_view text);

    // The URL without its query and fragment ("http://h/p?a=1#x" -> "http://h/p").
    static std::string StripQuery(std::string_view url);

    // The URL as it may appear in a log line: no query, no fragment, no user name
    // or password ("https://u:pw@h/p?a=1" -> "https://h/p").
    static std::string ForLog(std::string_view url);

    // text with every trace of url's query string removed: the whole URL becomes
    // ForLog(url), the raw query and fragment are cut out, and so is any other
    // "?x..." run up to the next blank or quote. For error texts that may echo a URL.
    static std::string ScrubQuery(std::string text, std::string_view url);

    // The scheme in lower case ("HTTPS://h" -> "https"), empty when there is none.
    static std::string Scheme(std::string_view url);
};

} // namespace eng
