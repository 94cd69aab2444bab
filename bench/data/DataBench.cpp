// Loading a large table file (100,000 records) against only reading the same file's bytes.
// Printed at the end as ratios measured in this run.
#include <benchmark/benchmark.h>

#include "support/RatioReporter.h"
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/Data/DataFileLoader.h"
#include "model/Data/ItemRecords.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr int kRecords = 100000;

#pragma pack(push, 1)
// The rows are written as raw memory and loaded back as this same type, so packing and field order
// are the file's format. 100,000 rows make 2,400,000 bytes.
struct SmallRow {  // a typical 24-byte table row
    int32_t key;
    int32_t values[5];
};
#pragma pack(pop)

// The table files shared by the benchmarks, in a temporary folder that lives as long as this
// object.
struct Content {
    Content() {
        // The process id keeps runs going on at the same time apart. The closing slash is needed
        // because file names are appended directly.
        root = (std::filesystem::temp_directory_path() / ("data_bench_" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::create_directories(root + "Data");
        std::vector<SmallRow> small(kRecords), shuffled(kRecords);
        std::vector<_ITEM_INFO> items(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            small[i] = SmallRow{i * 7, {i, i, i, i, i}};  // ascending keys, as tables usually ship
            // 1000003 is prime and larger than kRecords, so no key repeats and the row count
            // matches Small.dat. Row 126 gets 997794, and row 127 wraps round to 5710.
            shuffled[i] = SmallRow{static_cast<int32_t>(static_cast<int64_t>(i) * 7919 % 1000003), {i, i, i, i, i}};
            std::memset(&items[i], 0, sizeof(_ITEM_INFO));
            items[i].itemInfoUID = 10001 + i;
        }
        write("Data/Small.dat", small.data(), small.size() * sizeof(SmallRow));
        write("Data/Shuffled.dat", shuffled.data(), shuffled.size() * sizeof(SmallRow));
        write("Data/ItemList.dat", items.data(), items.size() * sizeof(_ITEM_INFO));
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(root.c_str());
    }
    ~Content() {
        std::error_code ec;
        // The error_code form does not throw on a file system error; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(root, ec);
    }
    void write(const char* name, const void* data, size_t n) {
        std::ofstream out(root + name, std::ios::binary);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
    }
    std::string root;
};

// Built on the first call, so any benchmark can run first or alone. Each one calls it ahead of its
// timing loop, which keeps writing the files out of the measured time.
Content& content() {
    static Content c;
    return c;
}

void BM_ReadBytes(benchmark::State& state, const char* path) {
    content();
    for (auto _ : state) {
        unsigned long size = 0;
        unsigned char* data = ZqFileUtils::GetFileData(path, "rb", &size);
        benchmark::DoNotOptimize(data);
        // The buffer is the caller's to free; the time therefore covers allocation, read and
        // release.
        delete[] data;
    }
}

void BM_ReadBytesSmall(benchmark::State& state) { BM_ReadBytes(state, "Data/Small.dat"); }
void BM_ReadBytesItems(benchmark::State& state) { BM_ReadBytes(state, "Data/ItemList.dat"); }

void BM_LoadSmallMap(benchmark::State& state) {
    content();
    for (auto _ : state) {
        // A new map for each pass, so every load starts empty; destroying the filled map is part
        // of the measured time as well.
        std::map<int, SmallRow> table;
        benchmark::DoNotOptimize(LoadExcelDataToMap(&table, "Data/Small.dat"));
    }
}

void BM_LoadShuffledMap(benchmark::State& state) {
    content();
    for (auto _ : state) {
        // Same row size and count as Small.dat, so the difference from BM_LoadSmallMap shows what
        // the keys and their order cost.
        std::map<int, SmallRow> table;
        benchmark::DoNotOptimize(LoadExcelDataToMap(&table, "Data/Shuffled.dat"));
    }
}

void BM_LoadSmallVector(benchmark::State& state) {
    content();
    for (auto _ : state) {
        std::vector<SmallRow> table;
        benchmark::DoNotOptimize(LoadExcelDataToVector(&table, "Data/Small.dat"));
    }
}

void BM_LoadItemMap(benchmark::State& state) {
    content();
    for (auto _ : state) {
        std::map<int, _ITEM_INFO> table;
        benchmark::DoNotOptimize(LoadExcelDataToMap(&table, "Data/ItemList.dat"));
    }
}

// The ratios in main look results up by these function names, so a renamed benchmark must be
// renamed there too.
BENCHMARK(BM_ReadBytesSmall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSmallMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadShuffledMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSmallVector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytesItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadItemMap)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        r.printRatio("100k 24-byte rows: map load vs reading bytes", "BM_LoadSmallMap", "BM_ReadBytesSmall");
        // Shuffled.dat has as many bytes as Small.dat, so the small read serves as its base too.
        r.printRatio("100k 24-byte rows, unsorted keys: map load vs bytes", "BM_LoadShuffledMap",
                     "BM_ReadBytesSmall");
        r.printRatio("100k 24-byte rows: vector load vs reading bytes", "BM_LoadSmallVector", "BM_ReadBytesSmall");
        // Item rows have their own file size, hence their own read as the base.
        r.printRatio("100k item rows: map load vs reading bytes", "BM_LoadItemMap", "BM_ReadBytesItems");
    });
}
