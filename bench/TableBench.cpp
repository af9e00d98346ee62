// Parsing a 2,000-row text table (bench/data/table2000.csv): the records alone,
// the whole table with its rows and id map, and look-ups by id.

#include "game/data/ByteReader.h"
#include "game/data/CSV.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The table, found from the source folder (GK_SOURCE_DIR), the working folder
// or any folder above the executable; empty when none has it.
const std::string& TableText() {
    // The lambda runs once, on the first call, and later calls return the same string. Each
    // benchmark makes that first call through HaveTable before its loop, so reading the file is
    // never timed.
    static const std::string text = [] {
        const fs::path relative = fs::path("bench") / "data" / "table2000.csv";
        std::vector<fs::path> candidates;
        if (const char* source = std::getenv("GK_SOURCE_DIR")) candidates.push_back(fs::path(source) / relative);
        candidates.push_back(relative);
        std::error_code ec;
        // Climbs from the executable's folder and stops at the root, which has no relative part:
        // for /a/b/bench it adds /a/b and then /a. If the link can't be read, ec is set and the
        // loop adds nothing.
        for (fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path(); !ec && dir.has_relative_path();
             dir = dir.parent_path())
            candidates.push_back(dir / relative);
        for (const fs::path& path : candidates) {
            std::ifstream in(path, std::ios::binary);
            if (!in) continue;
            std::ostringstream bytes;
            bytes << in.rdbuf();
            return std::move(bytes).str();
        }
        return std::string();
    }();
    return text;
}

// An empty file counts as a missing one. SkipWithError marks the run as failed but does not leave
// the benchmark function, so the caller must return on false.
bool HaveTable(benchmark::State& state) {
    if (!TableText().empty()) return true;
    state.SkipWithError("bench/data/table2000.csv not found (set GK_SOURCE_DIR)");
    return false;
}

void BM_TableRecords(benchmark::State& state) {
    if (!HaveTable(state)) return;
    const std::string& text = TableText();
    int records = 0;
    for (auto _ : state) {
        // Reading uses up the reader, so each pass needs a new one. The count restarts with it,
        // which makes the counter show one pass and not the sum of them all.
        ByteReader reader(text);
        records = 0;
        while (const BetterList<std::string>* record = reader.ReadCSV()) {
            benchmark::DoNotOptimize(record->buffer.data());
            ++records;
        }
    }
    state.counters["records"] = records;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TableRecords)->Unit(benchmark::kMicrosecond);

void BM_TableRowsAndIdMap(benchmark::State& state) {
    if (!HaveTable(state)) return;
    const std::string& text = TableText();
    int rows = 0;
    for (auto _ : state) {
        // Building and destroying the table both fall inside the timed loop.
        CSV csv(text);
        rows = csv.Count();
        benchmark::DoNotOptimize(csv.Datas().size());
    }
    state.counters["rows"] = rows;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TableRowsAndIdMap)->Unit(benchmark::kMicrosecond);

void BM_TableLookupById(benchmark::State& state) {
    if (!HaveTable(state)) return;
    // Built before the loop, so parsing stays out of the look-up time.
    const CSV csv(TableText());
    int i = 0;
    for (auto _ : state) {
        const CSVRow& row = *csv.GetDataByLine(i);
        benchmark::DoNotOptimize(csv.GetValueByIdAndName(row.Id(), "dialog").size());
        // Wraps to keep i within 0 to Count() - 1, since the row pointer is dereferenced
        // unchecked: with 3 rows, i goes 0, 1, 2, 0.
        i = i + 1 == csv.Count() ? 0 : i + 1;
    }
}
BENCHMARK(BM_TableLookupById);

} // namespace
