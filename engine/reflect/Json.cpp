/*
 * Turns JSON text into Json trees and back, and holds the accessors that read and edit one tree.
 * Parse hands the text to nlohmann's event parser, whose callbacks in Builder place each value
 * straight into the tree; Dump walks the finished tree recursively and writes it out. Reading a
 * value as the wrong kind never throws: const readers answer with a fallback or a shared empty
 * value, while the non-const GetItems and GetMembers replace the value with an empty container.
 * Object members sit in a vector, so order is kept and each lookup by key is a linear scan.
 */
#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

namespace eng {
namespace {

// The const readers return references, so a miss needs something that outlives the call. These
// four are shared by all documents and const, so no caller can write into them.
const std::string kEmptyString;
const Json kNull;
const Json::Items kNoItems;
const Json::Members kNoMembers;

// Builds our document straight from the parser's events, without a second tree.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put(Json()); }
    bool boolean(bool b) override { return Put(Json(b)); }
    bool number_integer(number_integer_t i) override { return Put(Json((int64_t)i)); }
    bool number_unsigned(number_unsigned_t u) override {
        // For example, 9223372036854775807 stays an Int, while 9223372036854775808 becomes a Float
        // and may lose low digits.
        return Put(u > (uint64_t)INT64_MAX ? Json((double)u) : Json((int64_t)u));  // past int64: kept as a number, never wrapped
    }
    bool number_float(number_float_t d, const string_t&) override { return Put(Json((double)d)); }
    bool string(string_t& s) override { return Put(Json(std::move(s))); }
    bool binary(binary_t&) override { return Put(Json()); }
    bool start_object(std::size_t) override {
        // Placing the container uses up pendingKey before the first inner key arrives, so one
        // pending key is enough at any depth.
        Json* j = Place(Json::MakeObject());
        stack.push_back(j);
        return true;
    }
    bool key(string_t& k) override {
        pendingKey = std::move(k);
        return true;
    }
    bool end_object() override { stack.pop_back(); return true; }
    bool start_array(std::size_t) override {
        Json* j = Place(Json::MakeArray());
        stack.push_back(j);
        return true;
    }
    bool end_array() override { stack.pop_back(); return true; }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
        errorPos = pos;
        error = ex.what();
        // Returning false stops the parser; Parse then reads error and errorPos.
        return false;
    }
    size_t errorPos = 0;

private:
    bool Put(Json j) { Place(std::move(j)); return true; }
    // Puts a finished value or a newly opened container where it belongs and returns its address
    // there. The address stays good while it is on the stack: a parent gets no new item until its
    // open child has ended, so its vector cannot grow and move that child.
    Json* Place(Json j) {
        if (stack.empty()) {
            root = std::move(j);
            return &root;
        }
        Json* top = stack.back();
        if (top->IsArray()) {
            top->GetItems().push_back(std::move(j));
            return &top->GetItems().back();
        }
        auto& m = top->GetMembers();
        for (auto& kv : m)
            if (kv.first == pendingKey) {  // a repeated key: the later one wins
                // The member keeps its first position: {"a":1,"b":2,"a":3} is stored as a=3, b=2.
                kv.second = std::move(j);
                return &kv.second;
            }
        m.emplace_back(std::move(pendingKey), std::move(j));
        return &m.back().second;
    }
    std::vector<Json*> stack;
    std::string pendingKey;
};

void LineCol(std::string_view text, size_t pos, int& line, int& col) {
    line = 1;
    col = 1;
    for (size_t i = 0; i < pos && i < text.size(); ++i) {
        if (text[i] == '\n') {
            line++;
            col = 1;
        } else {
            col++;
        }
    }
}

// Length of the UTF-8 sequence at s[i], or 0 when it is not one (overlong forms,
// surrogates and code points past U+10FFFF included).
size_t Utf8Length(const std::string& s, size_t i) {
    const auto b = [&](size_t k) { return (unsigned char)s[k]; };
    const unsigned char c = b(i);
    size_t n;
    uint32_t cp;
    if (c < 0x80) return 1;
    // Lead bytes C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so
    // those fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    // A sequence cut off by the end of the string is refused here, before its missing bytes are
    // read.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

void WriteString(std::string& out, const std::string& s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        if (c >= 0x80) {
            // a file the reader refuses would lose every value in it: replace, never copy, a bad byte
            const size_t n = Utf8Length(s, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                // Advancing a single byte lets the scan pick up again at the next valid sequence.
                // A cut-off E2 82 therefore gives two replacement characters.
                ++i;
            } else {
                out.append(s, i, n);
                i += n;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += (char)c;
            }
        }
    }
    out += '"';
}

void WriteDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {  // JSON has no NaN or infinity
        // Such a value reads back as 0, still of kind Float.
        out += "0.0";
        return;
    }
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // whatever the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view s(buf, res.ptr - buf);
    out += s;
    // 1.0 comes out of to_chars as "1", which would be parsed as an Int; the suffix makes it
    // "1.0". Text with a point or an exponent is already read as a Float.
    if (s.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void Write(std::string& out, const Json& j, int indent, int depth) {
    // Does nothing for a negative indent, which is how the one-line form arises. An indent of 0
    // still breaks lines, with no leading spaces.
    auto newline = [&](int d) {
        if (indent < 0) return;
        out += '\n';
        out.append((size_t)(indent * d), ' ');
    };
    switch (j.GetKind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += j.AsBool() ? "true" : "false"; break;
    case Json::Kind::Int: out += std::to_string(j.AsInt()); break;
    case Json::Kind::Float: WriteDouble(out, j.AsDouble()); break;
    case Json::Kind::String: WriteString(out, j.AsString()); break;
    case Json::Kind::Array: {
        const auto& items = j.GetItems();
        if (items.empty()) { out += "[]"; break; }
        out += '[';
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) out += indent < 0 ? "," : ",";
            newline(depth + 1);
            Write(out, items[i], indent, depth + 1);
        }
        // The closing bracket goes back to the container's own depth: [1] with indent 2 has "1"
        // two spaces in and "]" at the margin.
        newline(depth);
        out += ']';
        break;
    }
    case Json::Kind::Object: {
        const auto& m = j.GetMembers();
        if (m.empty()) { out += "{}"; break; }
        out += '{';
        for (size_t i = 0; i < m.size(); ++i) {
            if (i) out += ',';
            newline(depth + 1);
            WriteString(out, m[i].first);
            out += indent < 0 ? ":" : ": ";
            Write(out, m[i].second, indent, depth + 1);
        }
        newline(depth);
        out += '}';
        break;
    }
    }
}

} // namespace

bool Json::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int64_t>(&v)) return *i != 0;
    return fallback;
}

// GetInt refuses a Bool, so that kind is handled first. When GetInt fails it leaves out alone, and
// the fallback survives.
int64_t Json::AsInt(int64_t fallback) const {
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    int64_t out = fallback;
    GetInt(out);
    return out;
}

bool Json::GetInt(int64_t& out, int64_t lo, int64_t hi) const {
    int64_t n;
    if (auto* i = std::get_if<int64_t>(&v)) {
        n = *i;
    } else if (auto* d = std::get_if<double>(&v)) {
        // 2^63 is exact as a double; anything at or past it (or NaN) has no int64
        if (!(*d >= -9223372036854775808.0 && *d < 9223372036854775808.0)) return false;
        // The cast cuts towards zero, and lo and hi are tested afterwards: 255.9 with hi 255
        // passes as 255, and -0.5 with lo 0 passes as 0.
        n = (int64_t)*d;
    } else {
        return false;
    }
    if (n < lo || n > hi) return false;
    out = n;
    return true;
}

double Json::AsDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&v)) return *d;
    // Integers beyond 2^53 may be rounded here.
    if (auto* i = std::get_if<int64_t>(&v)) return (double)*i;
    return fallback;
}

const std::string& Json::AsString() const {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return kEmptyString;
}

// Counts the members of an object too, although the indexed operator reaches only array items.
size_t Json::Size() const {
    if (auto* a = std::get_if<Items>(&v)) return a->size();
    if (auto* m = std::get_if<Members>(&v)) return m->size();
    return 0;
}

const Json& Json::operator[](size_t i) const {
    if (auto* a = std::get_if<Items>(&v))
        if (i < a->size()) return (*a)[i];
    return kNull;
}

const Json::Items& Json::GetItems() const {
    if (auto* a = std::get_if<Items>(&v)) return *a;
    return kNoItems;
}

Json::Items& Json::GetItems() {
    // Whatever the value held before is dropped, and references into it die with it. This is also
    // how a null becomes an array on its first Push.
    if (!IsArray()) v = Items{};
    return std::get<Items>(v);
}

void Json::Push(Json j) { GetItems().push_back(std::move(j)); }

// The pointer is into the member vector, so adding or erasing members can invalidate it.
const Json* Json::Find(std::string_view key) const {
    if (auto* m = std::get_if<Members>(&v))
        for (const auto& kv : *m)
            if (kv.first == key) return &kv.second;
    return nullptr;
}

// Missing keys give the shared null, so lookups can be chained: j["a"]["b"] is null when "a" is
// absent.
const Json& Json::operator[](std::string_view key) const {
    const Json* j = Find(key);
    return j ? *j : kNull;
}

// An existing key is overwritten in place and keeps its position; a new one goes to the end. The
// returned reference holds only until the member vector next changes.
Json& Json::Set(std::string_view key, Json value) {
    auto& m = GetMembers();
    for (auto& kv : m)
        if (kv.first == key) {
            kv.second = std::move(value);
            return kv.second;
        }
    m.emplace_back(std::string(key), std::move(value));
    return m.back().second;
}

bool Json::Erase(std::string_view key) {
    auto* m = std::get_if<Members>(&v);
    if (!m) return false;
    for (auto it = m->begin(); it != m->end(); ++it)
        if (it->first == key) {
            m->erase(it);
            // Leaves at once, because the erase has invalidated the iterator the loop would go on
            // with.
            return true;
        }
    return false;
}

const Json::Members& Json::GetMembers() const {
    if (auto* m = std::get_if<Members>(&v)) return *m;
    return kNoMembers;
}

Json::Members& Json::GetMembers() {
    if (!IsObject()) v = Members{};
    return std::get<Members>(v);
}

Result<Json> Json::Parse(std::string_view text) {
    Builder b;
    // The last two arguments require the whole text to be one document and let comments pass.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json, true, true);
    if (!ok) {
        int line, col;
        // The parser's position counts the bytes read so far, so one less is the offset of the
        // last byte read.
        LineCol(text, b.errorPos ? b.errorPos - 1 : 0, line, col);
        std::string msg = b.error.empty() ? "invalid JSON" : b.error;
        // SplitJsonError scans for exactly this "line N, column M: " start, so the two must change
        // together.
        return Result<Json>::Fail("line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + msg);
    }
    return Result<Json>::Ok(std::move(b.root));
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

} // namespace eng
