// Text lookups: cStringTable::getText over 20,000 keys loaded from a table file, against a bare
// std::map<std::string, std::string> find and copy of the same texts. Printed at the end as a
// ratio measured in this run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ui/Text/cStringTable.h"
#include "support/RatioReporter.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// This count is written twice into the table file and also scales the item counts, so all of them
// follow a change here; the ratio's label in main spells the number out and does not.
constexpr int kKeys = 20000;

void u8(std::string& b, uint32_t v) { b += static_cast<char>(v & 0xFF); }
void u16(std::string& b, uint32_t v) {
    u8(b, v);
    u8(b, v >> 8);
}
// The low half goes first, giving little-endian order: 20000 is 0x4E20 and is stored as the bytes
// 20 4E 00 00.
void u32(std::string& b, uint32_t v) {
    u16(b, v);
    u16(b, v >> 16);
}

std::string keyOf(int i) { return "s" + std::to_string(1000 + i); }
// Texts run from 48 to 52 characters, which fits the one-byte length written before each; a
// wording beyond 255 would have its length cut by u8.
std::string textOf(int i) { return "Text number " + std::to_string(i) + " of the table, as a screen shows it"; }

struct Content {
    Content() {
        root = (std::filesystem::temp_directory_path() / ("text_bench_" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::create_directories(root + "Data");
        // The explicit length keeps the two zero bytes, at which a plain C-string constructor
        // would stop.
        std::string b("XwS1\0\0", 6);
        u16(b, 1);
        // This is the length of the font path on the next line, and the two must change together.
        u8(b, 14);
        b += "font/Bench.ttf";
        u32(b, kKeys);
        u16(b, 0);
        for (int i = 0; i < kKeys; ++i) {
            const std::string t = textOf(i);
            u8(b, static_cast<uint32_t>(t.size()));
            b += t;
            plain[keyOf(i)] = t;
            keys.push_back(keyOf(i));
        }
        u16(b, 0);
        u32(b, kKeys);
        for (int i = 0; i < kKeys; ++i) {
            const std::string k = keyOf(i);
            u8(b, static_cast<uint32_t>(k.size()));
            b += k;
            // Each key carries the position at which its text was written in the first loop, so
            // both loops must run in the same order.
            u32(b, static_cast<uint32_t>(i));
            b += std::string("\xff\xff\xff\xff", 4);
            u16(b, 0xFFFF);
            u16(b, 20);
            u8(b, 0);
            u8(b, 1);
            u8(b, 5);
        }
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before load opens it.
        std::ofstream(root + "Data/ADD_ALL_EX", std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
        ZqFileUtils::SetIsPopupNotify(false);
        ZqFileUtils::SetResourcePath(root.c_str());
        cStringTable::sharedClass()->load("Data/ADD_ALL_EX");
    }
    ~Content() {
        cStringTable::purgeSharedClass();
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::filesystem::remove_all(root, ec);
    }
    std::string root;
    std::map<std::string, std::string> plain;
    std::vector<std::string> keys;
};

Content& content() {
    // Built on the first call and destroyed at program exit; main makes that call before any
    // benchmark runs, which keeps the setup out of the timings.
    static Content c;
    return c;
}

void BM_TableGetText(benchmark::State& state) {
    Content& c = content();
    cStringTable* table = cStringTable::sharedClass();
    for (auto _ : state) {
        for (const std::string& k : c.keys) {
            ZqString text = table->getText(k.c_str());
            benchmark::DoNotOptimize(text);
        }
    }
    // One iteration goes through the whole key list, so items are passes times keys: 10 passes
    // count as 200,000 lookups.
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_TableGetText);

void BM_MapFindAndCopy(benchmark::State& state) {
    Content& c = content();
    for (auto _ : state) {
        for (const std::string& k : c.keys) {
            auto it = c.plain.find(k);
            // The copy belongs to the measured work, and a missing key would yield the key itself.
            std::string text = it == c.plain.end() ? k : it->second;
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_MapFindAndCopy);

}  // namespace

int main(int argc, char** argv) {
    content();
    return benchsupport::runWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
        // The last two arguments repeat the registered function names, so renaming a benchmark
        // means changing them here too.
        r.printRatio("getText over 20,000 keys vs std::map find + copy", "BM_TableGetText", "BM_MapFindAndCopy");
    });
}
