#pragma once
// A 32-square board (8 a side) of map kind 0 in the client state's region table, loaded from
// files in a temporary content root. Square 0 is the start, 8 the island, 16 the travel
// square; the others are cities.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/Data/DataTestSupport.h"
#include "model/Data/PosType.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/RgnFileNames.h"
#include "engine/Log.h"

namespace boardtest {

class RegionTable {
public:
    // Changes the squares' records before they are written (kinds, groups, prices).
    std::function<void(std::vector<stRgnInfo>&)> edit;
    // The map kinds whose region file gets these squares (the others keep empty squares).
    std::vector<int> kinds{0};
    // Changes the option values (258, applied to every seed) before they are written.
    std::function<void(std::vector<int64_t>&)> editOptions;
    // Changes the 142 option group rows (group 1, codes 0-141, all 0) before they are written;
    // the table loads only with that count.
    std::function<void(std::vector<stOption_Group>&)> editGroups;
    // Writes further table files (name, bytes) into the root before the tables load.
    std::function<void(const std::function<void(const std::string&, const std::string&)>&)> extraFiles;
    // The option tables the region table reads (the account model reads them through the inventory).
    GlobalDataManager& globalData() { return data; }
    // False (nothing installed) when the tables do not load.
    bool install(cGlobal* global) {
        // The tables are read from a temporary root; the file layer's own state is put back.
        const std::string previous = ZqFileUtils::GetResourcePath();
        ZqFileUtils::SetResourcePath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        const bool ok = load(global);
        ZqFileUtils::SetResourcePath(previous.c_str());
        ZqFileUtils::ClearSearchPath();
        return ok;
    }

private:
    template <class T>
    void putRecords(const std::string& name, const std::vector<T>& records) const {
        dir.write(name, datatest::ContentRoot::bytesOf(records));
    }
    bool load(cGlobal* global) {
        std::vector<int64_t> options(258, 0);
        if (editOptions) editOptions(options);
        putRecords("Data/Option.dat", options);
        std::vector<stOption_Group> groups;
        groups.reserve(142);
        for (int i = 0; i < 142; ++i) groups.push_back({1, static_cast<int16_t>(i), 0});
        if (editGroups) editGroups(groups);
        putRecords("Data/Option_Group.dat", groups);
        putRecords("Data/SeedCfg.dat", std::vector<stSEED_CFG>(7, stSEED_CFG{100, 100, 100, 0, -5}));
        if (const char* failed =
                data.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/none.dat", "Data/Option_Group.dat")) {
            engine::logError("region fixture: %s did not load", failed);
            return false;
        }
        std::vector<stGoldenKeyInfo> keys(44, datatest::zeroed<stGoldenKeyInfo>());
        for (int i = 0; i < 44; ++i) keys[i].iType = i;
        putRecords("Data/GoldenKey.dat", keys);
        std::vector<stRgnInfo> squares(32, square(PosType_State, 1));
        squares[0] = square(PosType_Start, 0);
        squares[8] = square(PosType_DesertedIsland, 0);
        squares[16] = square(PosType_SpaceTravel, 0);
        if (edit) edit(squares);
        for (int kind : kinds) putRecords("Data/RgnInfo" + std::to_string(kind) + ".dat", squares);
        if (extraFiles) extraFiles([this](const std::string& name, const std::string& bytes) { dir.write(name, bytes); });
        auto table = std::make_unique<CRgnInfo>();
        table->SetGlobalDataManager(&data);
        if (const char* failed = table->LoadRgnInfo(kRgnFileNames)) {
            engine::logError("region fixture: %s did not load", failed);
            return false;
        }
        global->setRgnInfo(std::move(table));
        return true;
    }

    static stRgnInfo square(int posType, int ownClass) {
        stRgnInfo s = datatest::zeroed<stRgnInfo>();
        s.iPosType = posType;
        s.cOwnClass = static_cast<uint8_t>(ownClass);
        for (int k = 0; k < RGN_PROPERTY_KINDS; ++k) s.i64Price[k][RGN_PRICE_CON] = 1000;
        return s;
    }

    testsupport::TempDir dir;
    GlobalDataManager data;
};

}  // namespace boardtest
