/*
 * Turns numbers into short text and back, reading anything that is not wholly a number as 0.
 */
#include "game/data/DataText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    // from_chars refuses a leading plus, so "+5" is cut to "5"; "+-5" is left to fail.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

} // namespace

std::string DataText::FromFloat(float v) {
    char buf[32];
    // Seven digits keep 0.1f as "0.1", but large values lose precision: 16777216 is written
    // "1.677722e+07" and reads back as 16777220.
    const int n = std::snprintf(buf, sizeof buf, "%.7g", (double)v);
    return std::string(buf, n > 0 ? (size_t)n : 0);
}

float DataText::ToFloat(std::string_view text) {
    text = Trim(text);
    float v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return 0;
    return v;
}

int DataText::ToInt(std::string_view text) {
    text = Trim(text);
    int v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return 0;
    return v;
}
