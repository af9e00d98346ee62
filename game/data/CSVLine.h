#pragma once
// CSVLine: typed reads of one table row. One accessor is pointed at each row
// of a table in turn (SetData), so it never owns or copies the row; the row
// must outlive the reads.

#include <string>
#include <string_view>

class CSVRow;

class CSVLine {
public:
    CSVLine() = default;
    explicit CSVLine(const CSVRow* row) : data(row) {}

    // Points the accessor at another row (nullptr: every read gives its default).
    void SetData(const CSVRow* row) { data = row; }
    const CSVRow* Data() const { return data; }

    // The cell of column `key`; defaultValue when the row has no such column.
    std::string Get(std::string_view key, std::string_view defaultValue) const;
    // The cell as a decimal integer (optional sign, blanks around allowed);
    // defaultValue when the column is absent or the cell is no such integer.
    int Get(std::string_view key, int defaultValue) const;
    // The cell as a finite decimal number (optional sign, point and exponent,
    // blanks around allowed); defaultValue when absent or not such a number.
    float Get(std::string_view key, float defaultValue) const;

    std::string GetString(std::string_view key) const { return Get(key, std::string_view()); }
    int GetInt(std::string_view key) const { return Get(key, 0); }
    float GetFloat(std::string_view key) const { return Get(key, 0.0f); }

    // The parses behind the typed reads; false (out untouched) when text is not such a number.
    static bool ParseInt(std::string_view text, int& out);
    static bool ParseFloat(std::string_view text, float& out);

private:
    const CSVRow* data = nullptr;
};
