/*
 * Finds where a parsed Json value stands in its source text, and formats file positions for
 * messages. Json nodes carry no offsets, so LocateJson first searches the tree for the node,
 * recording the keys and indexes that lead to it, and then replays those steps over the text with
 * Scanner. The remaining functions take apart the error text made by Json::Parse and build the
 * "file:line:column: " prefix.
 */
#include "engine/reflect/JsonPosition.h"

#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

namespace eng {
namespace {

using Step = std::variant<std::string, size_t>;  // a member's key or an item's index

// Compares addresses, not contents, so node must lie inside this very tree; an equal copy is not
// found. On success path holds the steps down to it, for {"a":[5,7]} and the 7 they are "a" and 1.
// On failure path is as it was on entry, since each step tried is popped again.
bool PathTo(const Json& at, const Json* node, std::vector<Step>& path) {
    if (&at == node) return true;
    if (at.IsArray()) {
        const Json::Items& items = at.GetItems();
        for (size_t i = 0; i < items.size(); ++i) {
            path.emplace_back(i);
            if (PathTo(items[i], node, path)) return true;
            path.pop_back();
        }
    } else if (at.IsObject()) {
        for (const auto& [key, value] : at.GetMembers()) {
            path.emplace_back(key);
            if (PathTo(value, node, path)) return true;
            path.pop_back();
        }
    }
    return false;
}

// A scanner over JSON text with comments, trusting that the text parsed already.
class Scanner {
public:
    explicit Scanner(std::string_view t) : text(t) {}

    void SkipBlank() {
        while (pos < text.size()) {
            const char c = text[pos];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                pos++;
            } else if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '/') {
                while (pos < text.size() && text[pos] != '\n') pos++;
            } else if (c == '/' && pos + 1 < text.size() && text[pos + 1] == '*') {
                const size_t end = text.find("*/", pos + 2);
                // An unclosed block comment runs to the end of the text, which ends the loop.
                pos = end == std::string_view::npos ? text.size() : end + 2;
            } else {
                return;
            }
        }
    }
    // Reads a string at pos (on its opening quote) and returns it unescaped enough to compare keys.
    std::string String() {
        std::string out;
        pos++;
        while (pos < text.size() && text[pos] != '"') {
            if (text[pos] == '\\' && pos + 1 < text.size()) {
                const char e = text[pos + 1];
                if (e == 'u' && pos + 5 < text.size()) {
                    const unsigned v = (unsigned)std::strtoul(std::string(text.substr(pos + 2, 4)).c_str(), nullptr, 16);
                    if (v < 0x80) out += (char)v;
                    else out += '?';  // keys with escaped non-ASCII text: compared loosely
                    pos += 6;
                    continue;
                }
                // Escapes not named here stand for the character itself, which covers the quote,
                // the backslash and the slash.
                out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 'b' ? '\b' : e == 'f' ? '\f' : e;
                pos += 2;
                continue;
            }
            out += text[pos++];
        }
        // Steps over the closing quote. If the text ended first, pos is now past the end, so
        // callers test pos against the size before reading.
        pos++;
        return out;
    }
    // Moves pos just past one value of any kind, calling itself for nested ones. Strings go
    // through String(), so a bracket or comma inside quotes does not end anything.
    void SkipValue() {
        SkipBlank();
        if (pos >= text.size()) return;
        const char c = text[pos];
        if (c == '"') {
            (void)String();
        } else if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            pos++;
            for (;;) {
                SkipBlank();
                if (pos >= text.size()) return;
                if (text[pos] == close) {
                    pos++;
                    return;
                }
                // Commas are merely stepped over, so a trailing one would do no harm.
                if (text[pos] == ',') {
                    pos++;
                    continue;
                }
                if (c == '{') {
                    SkipBlank();
                    (void)String();
                    SkipBlank();
                    if (pos < text.size() && text[pos] == ':') pos++;
                }
                SkipValue();
            }
        } else {
            while (pos < text.size() && text[pos] != ',' && text[pos] != '}' && text[pos] != ']' && text[pos] != ' ' &&
                   text[pos] != '\n' && text[pos] != '\r' && text[pos] != '\t' && text[pos] != '/')
                pos++;
        }
    }
    // With pos on an object: moves to the value of its (last) member `key`; the key's offset in keyAt.
    bool Member(const std::string& key, size_t& keyAt) {
        SkipBlank();
        if (pos >= text.size() || text[pos] != '{') return false;
        pos++;
        size_t found = std::string_view::npos;
        size_t valueAt = 0;
        for (;;) {
            SkipBlank();
            if (pos >= text.size()) return false;
            // The loop runs to the closing brace even after a match, because a later equal key may
            // still replace it.
            if (text[pos] == '}') break;
            if (text[pos] == ',') {
                pos++;
                continue;
            }
            const size_t at = pos;
            const std::string k = String();
            SkipBlank();
            if (pos < text.size() && text[pos] == ':') pos++;
            SkipBlank();
            if (k == key) {  // the later of two equal keys is the one the document keeps
                found = at;
                valueAt = pos;
            }
            SkipValue();
        }
        if (found == std::string_view::npos) return false;
        // keyAt is for reporting while pos is for walking on, so a member is reported at its key
        // and the next step starts from its value. After a failure keyAt is unchanged, but pos has
        // moved.
        keyAt = found;
        pos = valueAt;
        return true;
    }
    // With pos on an array: moves to its item `index`.
    bool Item(size_t index) {
        SkipBlank();
        if (pos >= text.size() || text[pos] != '[') return false;
        pos++;
        for (size_t i = 0;; ++i) {
            SkipBlank();
            if (pos >= text.size() || text[pos] == ']') return false;
            // For index 1 in [5, 7] the first round skips the 5 and the comma, and the second
            // stops here with pos on the 7. An index past the last item meets the bracket above
            // and fails.
            if (i == index) return true;
            SkipValue();
            SkipBlank();
            if (pos < text.size() && text[pos] == ',') pos++;
        }
    }
    // Counts from 1 and by bytes, as the positions in Json::Parse errors do.
    TextPosition PositionOf(size_t offset) const {
        TextPosition p{1, 1};
        for (size_t i = 0; i < offset && i < text.size(); ++i) {
            if (text[i] == '\n') {
                p.line++;
                p.column = 1;
            } else {
                p.column++;
            }
        }
        return p;
    }

    std::string_view text;
    size_t pos = 0;
};

} // namespace

std::optional<TextPosition> LocateJson(std::string_view text, const Json& root, const Json* node, std::string_view rootKey) {
    std::vector<Step> path;
    if (!node || !PathTo(root, node, path)) return std::nullopt;
    // root may be only one member of the document, while the text starts at the document itself,
    // so the walk needs that key first.
    if (!rootKey.empty()) path.insert(path.begin(), Step(std::string(rootKey)));
    Scanner s(text);
    s.SkipBlank();
    // With no steps to take, this is the answer: the first character after leading blanks and
    // comments.
    size_t at = s.pos;
    for (const Step& step : path) {
        if (const std::string* key = std::get_if<std::string>(&step)) {
            if (!s.Member(*key, at)) return std::nullopt;
        } else {
            if (!s.Item(std::get<size_t>(step))) return std::nullopt;
            // Items have no key, so the start of the value is reported.
            at = s.pos;
        }
    }
    return s.PositionOf(at);
}

bool SplitJsonError(const std::string& error, TextPosition& at, std::string& message) {
    int line = 0, column = 0, used = 0;
    // %n is not counted in sscanf's result, so 2 means both numbers were read. used stays 0 unless
    // the colon after the column matched as well. at and message are not touched on failure.
    if (std::sscanf(error.c_str(), "line %d, column %d: %n", &line, &column, &used) != 2 || used == 0) return false;
    at = {line, column};
    message = error.substr((size_t)used);
    // the library repeats the position: "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    if (message.rfind("[json.exception.", 0) == 0) {
        // The first colon followed by a space ends the repeated position; without one the message
        // stays whole.
        const size_t colon = message.find(": ");
        if (colon != std::string::npos) message = message.substr(colon + 2);
    }
    return true;
}

// An error that carries no position is kept in full behind the file name. Otherwise the position
// moves into the prefix, and context goes between the two.
std::string JsonErrorLine(const std::string& file, const std::string& context, const std::string& error) {
    TextPosition at;
    std::string message;
    if (SplitJsonError(error, at, message)) return PositionPrefix(file, at) + context + message;
    return PositionPrefix(file, std::nullopt) + context + error;
}

// Both forms end in a colon and a space, so callers append their text directly.
std::string PositionPrefix(const std::string& file, const std::optional<TextPosition>& at) {
    if (!at) return file + ": ";
    return file + ":" + std::to_string(at->line) + ":" + std::to_string(at->column) + ": ";
}

} // namespace eng
