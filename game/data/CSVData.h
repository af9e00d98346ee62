#pragma once
// CSVData<T>: a typed table. Every row of a CSV is decoded into a record T by a
// decoder, which also names the record's id text; records are kept by that id.
// A missing id reads as the empty record (T{}: all fields zero, `inited` false;
// nullptr for a pointer record).
//
// Records are copies: they do not point into the CSV, which may go once the
// fill is done. References handed out stay valid until the next InitCSV or Clear.

#include "game/data/CSV.h"
#include "game/data/CSVLine.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

template <class T>
class CSVData {
public:
    // Decodes the row `data` points at. Sets `key` to the record's id text; a
    // key left empty means the row gives no record. A failed result is an
    // authoring error (its reason is logged) and stops the fill.
    using DecodeDataHandle = std::function<eng::Result<T>(const CSVLine& data, std::string& key)>;
    using ItemMap = std::unordered_map<std::string, T, CSV::StringHash, std::equal_to<>>;

    CSVData() = default;

    // Replaces the content with the decoded rows of `csv`, in file order. A key
    // seen twice or a failed decode logs an error naming the key and `source`
    // (the table's name, for the message) and stops there: the records before
    // it stay, later rows are not read. False when the fill stopped early.
    bool InitCSV(const CSV& csv, const DecodeDataHandle& decodeHandle, std::string_view source = "table");

    // The record under `id`; the empty record when there is none.
    const T& GetDataBy(std::string_view id) const;
    // The same with the id's decimal text.
    const T& GetDataByIntId(int id) const { return GetDataBy(std::to_string(id)); }

    const ItemMap& ItemList() const { return itemList; }
    int Count() const { return static_cast<int>(itemList.size()); }
    void Clear() { itemList.clear(); }

private:
    ItemMap itemList;
    // The one row accessor of this record type, pointed at each row in turn;
    // empty between fills so it never points into a table that has gone.
    static inline CSVLine tempLine;
    static inline const T emptyRecord{};
};

template <class T>
bool CSVData<T>::InitCSV(const CSV& csv, const DecodeDataHandle& decodeHandle, std::string_view source) {
    itemList.clear();
    bool complete = true;
    const auto& rows = csv.LineDatas();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        tempLine.SetData(&rows[i]);
        std::string key;
        eng::Result<T> record = decodeHandle(tempLine, key);
        const std::string where = std::string(source) + " (data row " + std::to_string(i + 1) + ")";
        if (!record) {
            eng::Log::Error(where + ": " + record.Error() + "; the rows after it are not read");
            complete = false;
            break;
        }
        if (key.empty()) continue;
        if (itemList.find(key) != itemList.end()) {
            eng::Log::Error(where + ": duplicate id \"" + key + "\"; the rows after it are not read");
            complete = false;
            break;
        }
        itemList.emplace(std::move(key), std::move(*record));
    }
    tempLine.SetData(nullptr);
    return complete;
}

template <class T>
const T& CSVData<T>::GetDataBy(std::string_view id) const {
    const auto it = itemList.find(id);
    return it != itemList.end() ? it->second : emptyRecord;
}
