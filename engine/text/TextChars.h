#pragma once
// Character classes that layout needs: scripts (to pick fallback fonts),
// white space, and where a line may break. The break rules are the small set
// a game needs, not the full Unicode algorithm: breaks after white space, and
// anywhere between CJK characters except before closing punctuation or after
// opening punctuation.

#include <string_view>

namespace eng {

enum class TextScript { Common, Latin, Greek, Cyrillic, Han, Kana, Hangul };

namespace TextChars {
TextScript ScriptOf(char32_t cp);
// Script names used in the fonts setting: "latin", "greek", "cyrillic", "han",
// "kana", "hangul"; false for any other name.
bool ParseScript(std::string_view name, TextScript& out);

// Ideographs, kana, Hangul, CJK punctuation and full-width forms: characters
// between which a line may break.
bool IsCjk(char32_t cp);
// Spaces a line may break after; they hang at the end of a line unmeasured.
bool IsBreakingSpace(char32_t cp);
// Characters with no ink and no advance (controls, zero-width marks).
bool IsZeroWidth(char32_t cp);
// Closing punctuation, small kana and marks that must not start a line.
bool NoLineStart(char32_t cp);
// Opening punctuation that must not end a line.
bool NoLineEnd(char32_t cp);
// True when a line may break between a and b (b starts the new line).
bool CanBreakBetween(char32_t a, char32_t b);
} // namespace TextChars

} // namespace eng
