/*
 * Turns tagged text into a flat list of characters that each carry their final style. Tokenize()
 * cuts the source into literal characters and well-formed tags, MatchTags() marks the tags that
 * have a partner, and Parse() then walks the tokens in order, letting matched tags change the
 * current style and writing everything else out as text. Matching has to finish before the walk,
 * because whether an opening tag counts depends on what comes later.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace eng::RichText {

namespace {

enum class TagKind { Color, Size, Bold, Italic, Link };
// Must equal the number of TagKind values, which index the array of stacks in MatchTags.
constexpr int kKinds = 5;

// ParseTag fills color, size with percent, or link according to the kind; a closing tag leaves
// them at their defaults.
struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color32 color;
    float size = 0;
    bool percent = false;
    std::string link;
};

// The byte range is kept for tags as well, so that a tag without a partner can be decoded again
// from the source and drawn.
struct Token {
    int begin = 0, end = 0;     // byte range in the source
    std::optional<Tag> tag;     // none: one literal character
    bool matched = false;
};

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// Names must be lower case: ParseColor lowers its input and compares exactly.
constexpr NamedColor kColors[] = {
    {"aqua", {0, 255, 255, 255}},      {"black", {0, 0, 0, 255}},        {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},     {"cyan", {0, 255, 255, 255}},     {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},   {"gray", {128, 128, 128, 255}},   {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}},   {"maroon", {128, 0, 0, 255}},     {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},     {"orange", {255, 165, 0, 255}},   {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},         {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}},   {"yellow", {255, 255, 0, 255}},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold for bytes of
    // non-ASCII text; hence the cast.
    for (char& c : out) c = (char)std::tolower((unsigned char)c);
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of equal quotes. A mismatched pair stays as it is, and the length test keeps a
// lone quote from serving as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads "24" as 24 and "150%" as 150 with percent set. percent is written even on failure, size
// only on success.
bool ParseSize(std::string_view v, float& size, bool& percent) {
    percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty()) return false;
    float value = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must use up the whole value, so "12px" fails. from_chars accepts "inf" and "nan",
    // which the finite test rejects.
    if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(value) || value <= 0) return false;
    // Large values are capped, not refused: 5000 becomes 1000, and 20000% becomes 10000%.
    size = std::min(value, percent ? 10000.0f : 1000.0f);
    return true;
}

// Reads the tag between '<' and '>' (exclusive); nothing when it is not one of ours.
std::optional<Tag> ParseTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    // Without '=', eq is npos and substr takes the whole body. Spaces are not trimmed, so "b " is
    // not a known name.
    const std::string name = Lower(body.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
    const bool hasValue = eq != std::string_view::npos;

    if (name == "b") tag.kind = TagKind::Bold;
    else if (name == "i") tag.kind = TagKind::Italic;
    else if (name == "color") tag.kind = TagKind::Color;
    else if (name == "size") tag.kind = TagKind::Size;
    else if (name == "link") tag.kind = TagKind::Link;
    else return std::nullopt;

    // A closing tag takes no value: "</color>" is a tag, "</color=red>" is text.
    if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
    switch (tag.kind) {
    case TagKind::Bold:
    case TagKind::Italic: return hasValue ? std::nullopt : std::optional<Tag>(tag);
    case TagKind::Color:
        if (!hasValue || !ParseColor(value, tag.color)) return std::nullopt;
        return tag;
    case TagKind::Size:
        if (!hasValue || !ParseSize(value, tag.size, tag.percent)) return std::nullopt;
        return tag;
    case TagKind::Link:
        // Tested after unquoting, so a link with empty quotes is refused too.
        if (!hasValue || value.empty()) return std::nullopt;
        tag.link = std::string(value);
        return tag;
    }
    return std::nullopt;
}

// Consecutive tokens cover the source without gaps. With richText off, each token is one literal
// character.
std::vector<Token> Tokenize(std::string_view text, bool richText) {
    std::vector<Token> tokens;
    tokens.reserve(text.size());
    for (int i = 0; i < (int)text.size();) {
        if (richText && text[(size_t)i] == '<') {
            const size_t close = text.find('>', (size_t)i + 1);
            const size_t nextOpen = text.find('<', (size_t)i + 1);
            // The '>' must come before the next '<'. In "a < b <i>" the first '<' is therefore
            // literal and the <i> is still found. Quotes do not protect a '>' inside a value: the
            // first one ends the tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                if (std::optional<Tag> tag = ParseTag(text.substr((size_t)i + 1, close - (size_t)i - 1))) {
                    tokens.push_back({i, (int)close + 1, std::move(tag), false});
                    i = (int)close + 1;
                    continue;
                }
            }
        }
        // A '<' that began no tag also lands here as a single character, and scanning resumes
        // right after it.
        const Utf8Char c = Utf8::DecodeAt(text, i);
        tokens.push_back({i, i + c.length, std::nullopt, false});
        i += c.length;
    }
    return tokens;
}

// Pairs each closing tag with the latest open tag of its kind; the rest stay unmatched.
void MatchTags(std::vector<Token>& tokens) {
    // One stack per kind lets spans overlap: in "<b><i></b></i>" both pairs match.
    std::vector<int> open[kKinds];
    for (int i = 0; i < (int)tokens.size(); ++i) {
        if (!tokens[i].tag) continue;
        auto& stack = open[(int)tokens[i].tag->kind];
        if (!tokens[i].tag->closing) {
            stack.push_back(i);
        } else if (!stack.empty()) {
            // An opening tag is marked only once its partner turns up. In "<b><b>x</b>" the second
            // <b> matches and the first is drawn as text.
            tokens[(size_t)stack.back()].matched = true;
            tokens[i].matched = true;
            stack.pop_back();
        }
    }
}

} // namespace

// Leaves out untouched on failure.
bool ParseColor(std::string_view value, Color32& out) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return false;
        // Alpha starts at 255 and is overwritten only by the eight-digit form: "#FF8000" gives
        // 255, 128, 0, 255.
        uint8_t channels[4] = {0, 0, 0, 255};
        for (size_t c = 0; c < value.size() / 2; ++c) {
            const int hi = HexDigit(value[c * 2]), lo = HexDigit(value[c * 2 + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[c] = (uint8_t)(hi * 16 + lo);
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    const std::string name = Lower(value);
    for (const NamedColor& c : kColors) {
        if (c.name == name) {
            out = c.color;
            return true;
        }
    }
    return false;
}

ParsedText Parse(std::string_view text, bool richText, float baseSize, bool baseBold, bool baseItalic) {
    std::vector<Token> tokens = Tokenize(text, richText);
    MatchTags(tokens);

    ParsedText out;
    out.chars.reserve(tokens.size());
    // Counters rather than flags, so closing an inner <b> leaves the outer one in force.
    int bold = 0, italic = 0;
    std::vector<Color32> colors;
    std::vector<float> sizes;
    std::vector<int> links;

    // Takes a byte range because an unmatched tag spans several characters; each gets the style in
    // force at that point.
    auto emit = [&](int begin, int end) {
        for (int i = begin; i < end;) {
            const Utf8Char c = Utf8::DecodeAt(text, i);
            StyledChar sc;
            sc.codepoint = c.codepoint;
            sc.sourceIndex = i;
            sc.sourceLength = c.length;
            sc.size = sizes.empty() ? baseSize : sizes.back();
            // Tags can add bold or italic but not remove the base style.
            sc.bold = baseBold || bold > 0;
            sc.italic = baseItalic || italic > 0;
            sc.hasColor = !colors.empty();
            if (sc.hasColor) sc.color = colors.back();
            sc.link = links.empty() ? -1 : links.back();
            out.chars.push_back(sc);
            i += c.length;
        }
    };

    for (const Token& t : tokens) {
        if (!t.tag || !t.matched) {
            emit(t.begin, t.end);
            continue;
        }
        // The pops below need no empty check: a closing tag reaches this point only if MatchTags
        // paired it with an earlier opening tag, which has already been pushed.
        const Tag& tag = *t.tag;
        switch (tag.kind) {
        case TagKind::Bold: bold += tag.closing ? -1 : 1; break;
        case TagKind::Italic: italic += tag.closing ? -1 : 1; break;
        case TagKind::Color:
            if (tag.closing) colors.pop_back();
            else colors.push_back(tag.color);
            break;
        case TagKind::Size:
            if (tag.closing) {
                sizes.pop_back();
            } else {
                // Percentages compound: with a base of 20, <size=50%> gives 10 and another inside
                // it gives 5.
                const float current = sizes.empty() ? baseSize : sizes.back();
                sizes.push_back(tag.percent ? current * tag.size / 100.0f : tag.size);
            }
            break;
        case TagKind::Link:
            if (tag.closing) {
                links.pop_back();
            } else {
                // The index is taken before the push, so it names the entry added next. Closing a
                // link pops this stack but keeps the entry in out.links, to which characters
                // refer.
                links.push_back((int)out.links.size());
                out.links.push_back({tag.link});
            }
            break;
        }
    }
    return out;
}

} // namespace eng::RichText
