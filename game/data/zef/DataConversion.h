#pragma once
// ZEF::DataConversion: records and lists of records to JSON text and back,
// through the reflection registry (records register their fields with
// eng::Reg), and ";"-separated texts of several such JSON values.
//
//   SerializeObject(record)              {"a":1,"b":"x"}
//   SerializeObject(std::vector{r1, r2})  [{"a":1},{"a":2}]
//   DictionaryListToString(map)          {"a":1};{"a":2};   (values only, in map order)
//
// A "dictionary" keeps its entries in insertion order, as the texts do.

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZEF {

class DataConversion {
public:
    // The wrapper a list travels in through a writer that takes records only.
    template <class T>
    struct Pack {
        T data;
    };

    template <class T>
    using Dictionary = std::vector<std::pair<std::string, T>>;

    // Compact JSON of a record, or the JSON array of a list of them.
    template <class T>
    static std::string SerializeObject(const T& pObject);
    // The record (or list) read from JSON text; none for "null" or text that does not
    // parse (logged). Fields the text does not name keep their defaults.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view pString);

    // "" for an empty map; else SerializeObject of each value followed by ";".
    template <class T>
    static std::string DictionaryListToString(const Dictionary<T>& map);
    // "" for an empty list; else the texts of all maps one after the other, less the last character.
    template <class T>
    static std::string DictionaryListToString(const std::vector<Dictionary<T>>& maps);
    // None for empty text; else piece i of the text split at ";" becomes the entry
    // with the key i in decimal. Empty pieces (the one after a final ";") and pieces
    // that do not read are left out; their keys are not reused.
    template <class T>
    static std::optional<Dictionary<T>> StringToDictionary(std::string_view value);
    // None for empty text; else each ";"-piece becomes a map through StringToDictionary.
    template <class T>
    static std::optional<std::vector<Dictionary<T>>> StringToListForDictionary(std::string_view value);

    // The UTF-8 bytes of the text.
    static std::vector<uint8_t> str2ASCII(std::string_view xmlStr);
    // Splits at ";" outside JSON string literals, so a text field holding ";" survives.
    static std::vector<std::string_view> SplitPieces(std::string_view text);

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class U, class A>
    struct IsList<std::vector<U, A>> : std::true_type {};
};

template <class T>
std::string DataConversion::SerializeObject(const T& pObject) {
    eng::SaveContext ctx;
    // a list is written whole: the same text as its Pack with the wrapper cut away
    return eng::Codec<T>::Save(pObject, ctx).Dump();
}

template <class T>
std::optional<T> DataConversion::DeserializeObject(std::string_view pString) {
    if (pString == "null") return std::nullopt;
    eng::Result<eng::Json> doc = eng::Json::Parse(pString);
    if (!doc) {
        eng::Log::Error("DataConversion: cannot read the JSON text: " + doc.Error());
        return std::nullopt;
    }
    if (doc->IsNull()) return std::nullopt;
    if constexpr (IsList<T>::value) {
        if (!doc->IsArray()) {
            eng::Log::Error("DataConversion: expected a JSON array");
            return std::nullopt;
        }
    }
    T out{};
    eng::LoadContext ctx;
    ctx.file = "<DataConversion>";
    eng::Codec<T>::Load(*doc, out, ctx);
    return out;
}

template <class T>
std::string DataConversion::DictionaryListToString(const Dictionary<T>& map) {
    std::string out;
    for (const auto& kv : map) {
        out += SerializeObject(kv.second);
        out += ';';
    }
    return out;
}

template <class T>
std::string DataConversion::DictionaryListToString(const std::vector<Dictionary<T>>& maps) {
    std::string out;
    for (const auto& m : maps) out += DictionaryListToString<T>(m);
    if (!out.empty()) out.pop_back();
    return out;
}

template <class T>
std::optional<DataConversion::Dictionary<T>> DataConversion::StringToDictionary(std::string_view value) {
    if (value.empty()) return std::nullopt;
    Dictionary<T> out;
    const std::vector<std::string_view> pieces = SplitPieces(value);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        std::optional<T> v = DeserializeObject<T>(pieces[i]);
        if (v) out.emplace_back(std::to_string(i), std::move(*v));
    }
    return out;
}

template <class T>
std::optional<std::vector<DataConversion::Dictionary<T>>> DataConversion::StringToListForDictionary(std::string_view value) {
    if (value.empty()) return std::nullopt;
    std::vector<Dictionary<T>> out;
    for (std::string_view piece : SplitPieces(value)) {
        std::optional<Dictionary<T>> m = StringToDictionary<T>(piece);
        out.push_back(m ? std::move(*m) : Dictionary<T>{});
    }
    return out;
}

} // namespace ZEF
