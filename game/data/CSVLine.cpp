/*
 * Reads typed values out of a table row's text cells. Each read asks the row for the cell by
 * column name; the number reads then trim it and accept it only if the whole cell parses, so a bad
 * cell yields the caller's default.
 */
#include "game/data/CSVLine.h"

#include "game/data/CSV.h"

#include <charconv>
#include <cmath>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes a leading minus but no plus; a sign after the plus is refused.
std::string_view DropPlus(std::string_view s) {
    // "+5" becomes "5"; "+-5" keeps its plus and so fails to parse.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

} // namespace

bool CSVLine::ParseInt(std::string_view text, int& out) {
    const std::string_view s = DropPlus(Trim(text));
    if (s.empty()) return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses trailing text such as "12x"; ec catches values beyond int, such as
    // "3000000000".
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

bool CSVLine::ParseFloat(std::string_view text, float& out) {
    const std::string_view s = DropPlus(Trim(text));
    if (s.empty()) return false;
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // Infinities and NaN read as "not a number": a table never means them.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string CSVLine::Get(std::string_view key, std::string_view defaultValue) const {
    // With no row set, the cell counts as absent. A cell that is found but empty is returned
    // empty, not as the default.
    const auto cell = data ? data->Find(key) : std::nullopt;
    return std::string(cell.value_or(defaultValue));
}

int CSVLine::Get(std::string_view key, int defaultValue) const {
    const auto cell = data ? data->Find(key) : std::nullopt;
    int value = defaultValue;
    // The result can be ignored: a failed parse leaves value at the default.
    if (cell) ParseInt(*cell, value);
    return value;
}

float CSVLine::Get(std::string_view key, float defaultValue) const {
    const auto cell = data ? data->Find(key) : std::nullopt;
    float value = defaultValue;
    if (cell) ParseFloat(*cell, value);
    return value;
}
