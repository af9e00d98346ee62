#pragma once
// Where a value of a parsed document stands in its text, for messages of the
// form "file:line:column: ...". Nothing is kept while parsing: a position is
// looked up in the text only when a message needs one, so loading costs nothing.

#include "engine/reflect/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct TextPosition {
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in bytes
};

// The position of `node` (a value inside `root`, found by address) in `text`,
// the document `root` was parsed from; for an object member, the position of
// its key. When `root` is the member `rootKey` of the document (a template's
// "object"), give that key. Empty when the node is not inside root or the text
// does not match.
std::optional<TextPosition> LocateJson(std::string_view text, const Json& root, const Json* node,
                                       std::string_view rootKey = {});

// Splits a Json::Parse error ("line L, column C: message") into its position
// and message; false for any other text.
bool SplitJsonError(const std::string& error, TextPosition& at, std::string& message);

// A Json::Parse error of `file` as "file:line:column: " + context + the
// parser's message (without the library's own prefix).
std::string JsonErrorLine(const std::string& file, const std::string& context, const std::string& error);

// "file:line:column: " (or "file: " without a position).
std::string PositionPrefix(const std::string& file, const std::optional<TextPosition>& at);

} // namespace eng
