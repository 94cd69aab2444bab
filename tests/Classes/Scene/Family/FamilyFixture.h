/*
 * Surrounds each family test with shared singletons put into a known state, and undoes the swaps
 * afterwards. SetUp writes the layouts, lends the inventory an item manager owned by the fixture
 * and hooks the millisecond clock; TearDown returns the saved pointers before the base class shuts
 * down. Option tables are loaded only when a test calls setGroups, which builds them in a
 * short-lived folder and then sets the file paths up again. The own membership likewise comes only
 * from joinFamily. The static readers turn popups and controls into plain values, so a missing one
 * fails a comparison instead of being dereferenced.
 */
#pragma once
// The family manager over the lobby and a loopback game peer: small family layouts (the family
// message boxes, the chat button, the emblem parts) in the fixture's temporary folder, the
// option tables the family rules read, the downloaded-data folder of the status file, the
// recording Java side of the local pushes and a virtual clock.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../Lobby/LobbyPanelFixture.h"
#include "model/Family/cFamilyMemberInfo.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "model/Account/cInventory.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/GlobalDataManager.h"
#include "model/Data/GlobalDataRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/cPopUpManager.h"
#include "host/JavaSide.h"

namespace familytest {

using lobbypanel::file;
using lobbypanel::layer;
using lobbypanel::multi;
using lobbypanel::put;
using lobbypanel::read;
using lobbypanel::scene;
using lobbypanel::text;

using lobbypanel::scroll;

// A plain button track, a text-field track and a name of a control grid ("<btn>x_%02d-%02d").
inline std::string button(const std::string& name) { return scene(name, "panel", 50, 50); }
inline std::string input(const std::string& name, int top = 10) {
    return R"({"name": ")" + name + R"(", "kind": "script", "script": {"text": "i", "rect": )" + lobbypanel::rect(top) +
           R"(}, "text": "nick"})";
}
// With "<btn>x_%02d-%02d", 1 and 2 this gives "<btn>x_01-02". A format with a single number
// ignores b, and a result over 63 characters is cut.
inline std::string gridName(const char* format, int a, int b = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// One row of the option group table as a test writes it. setGroups narrows group and code to 16
// bits, so both must fit that range.
struct Group {
    int group;
    int code;
    int64_t value;
};

class FamilyTest : public lobbypanel::LobbyPanelTest {
protected:
    static constexpr int64_t kMe = 1000;  // the fixture's own uid

    void SetUp() override {
        LobbyPanelTest::SetUp();
        // The reset comes before the instance is fetched, so pushes recorded by an earlier test
        // are not counted in this one.
        host::JavaSide::reset();
        java = host::JavaSide::instance();
        writeFamilyLayouts();
        cdn.write("keep", "");
        ZqFileUtils::SetCDNDataPath((cdn.path() + "/").c_str());
        inventory = g->getInventory();
        // Both managers are saved here although only the item manager is replaced in SetUp.
        // TearDown can then restore both, whether or not the test called setGroups.
        savedItems = inventory->getRondelItemManager();
        savedOptions = inventory->getGlobalDataManager();
        inventory->setRondelItemManager(&items);
        family = cFamilyManager::sharedClass();
        msClock = 5000000;
        // The hook reads msClock at every call, so a test moves time by assigning the field;
        // adding 60000 makes a minute pass.
        familyclock::millisecondClock() = [this] { return msClock; };
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v62_1405", "##memberTimeMin## min"}, {"v62_1406", "##memberTimeHour## h"},
                 {"v62_1407", "##memberTimeDay## d"}, {"v62_1408", "long ago"},
                 {"v62_1171", "wait ##LeaveDayCount## days"}, {"v65_1003", "wait ##LeaveUnderDay## hours"},
                 {"v62_1218", "join ##FamilyName##?"}, {"v62_1178", "full"}, {"v62_1217", "join title"},
                 {"v64_1041", "Master"}, {"v64_1042", "Vice"}, {"v64_1066", "##FamilyMemberName## by ##FamilyManagerName## is ##FamilyMemberGrade##"},
                 {"v64_1071", "blocked ##ChatBlockTime## min"}, {"v62_1367", "gone"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    void TearDown() override {
        // The hook captured this fixture, so it has to be cleared before the object is destroyed.
        familyclock::millisecondClock() = nullptr;
        // The inventory outlives the test while items and options are members of it, so leaving
        // them installed would leave dangling pointers.
        inventory->setRondelItemManager(savedItems);
        inventory->setGlobalDataManager(savedOptions);
        host::JavaSide::reset();
        LobbyPanelTest::TearDown();
    }

    // The option groups the family rules read; every other group reads 0.
    void setGroups(const std::vector<Group>& values) {
        {
            // The extra scope ties the temporary folder to the loading: it is gone at the closing
            // brace, after the tables have been read into options.
            datatest_root root;
            root.records("Data/Option.dat", std::vector<int64_t>(GlobalDataManager::kOptionCount, 0));
            std::vector<stOption_Group> groups;
            for (const Group& v : values)
                groups.push_back({static_cast<int16_t>(v.group), static_cast<int16_t>(v.code), v.value});
            // The table is filled up to OptionGroupDefineCount rows with group numbers from 1000
            // upwards. With two given rows the first filler is group 1002. Numbers below 1000
            // therefore never clash with a filler.
            for (int i = static_cast<int>(groups.size()); i < OptionGroupDefineCount; ++i)
                groups.push_back({static_cast<int16_t>(1000 + i), 0, 0});
            root.records("Data/Option_Group.dat", groups);
            // A null result means success. SeedCfg and ConWin are named but not written in this
            // folder, and the load is still expected to succeed.
            ASSERT_EQ(options.LoadDataFile("Data/Option.dat", "Data/SeedCfg.dat", "Data/ConWin.dat",
                                           "Data/Option_Group.dat"),
                      nullptr);
        }
        // Building the tables pointed the resource path at a folder that no longer exists. The
        // fixture's resources, the layout folder and the downloaded-data folder must be put back
        // before anything else is opened.
        testsupport::resetFileUtils();
        ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/utilnotice/"));
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::SetCDNDataPath((cdn.path() + "/").c_str());
        // The manager is installed only once it is loaded, so a failed load above leaves the
        // inventory with its former one.
        inventory->setGlobalDataManager(&options);
    }

    // The own family record: member of family 70 with the given own grade and permit words.
    void joinFamily(int grade, std::vector<int32_t> permits = {0, 0, 0, 0}) {
        // The user's record and the family's record are separate, and both must carry ID 70 for
        // the two to agree.
        USER_FAMILY_INFO own{};
        own.FamID = 70;
        own.FamStatus = FM_STATUS_MEMBER;
        family->setUserInfo(own);
        stFAMILY_INFO info{};
        info.FamID = 70;
        // Exactly four words are read without a bounds check, so a caller passing its own permits
        // must give at least four.
        for (int i = 0; i < 4; ++i) info.Permit[i] = permits[static_cast<size_t>(i)];
        family->setFamilyInfo(info);
        // A negative grade makes the user a member by status with no own row in the member list;
        // grade 0 does add a row.
        if (grade >= 0) family->addMember(member(kMe, FM_STATUS_MEMBER, static_cast<uint8_t>(grade)));
    }
    static stFAMILY_MEMBER_INFO member(int64_t uid, uint8_t status = FM_STATUS_MEMBER, uint8_t grade = 3,
                                       const char* nick = "") {
        stFAMILY_MEMBER_INFO m{};
        m.FamID = 70;
        m.userUID = uid;
        m.MemberStatus = status;
        m.MemberGrade = grade;
        // A nickname longer than the field is cut and still ends in a null character.
        std::snprintf(m.szNickName, sizeof m.szNickName, "%s", nick);
        return m;
    }
    // The instant popup under tag as the family box, or null.
    static cFamilyMessageBox* box(int tag) {
        // Null covers both an empty tag and a popup of another class; bodyOf and titleOf accept
        // that null.
        return dynamic_cast<cFamilyMessageBox*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
    }
    static std::string bodyOf(cFamilyMessageBox* b) {
        CCZqFont* body = b ? b->getBodyTextControl() : nullptr;
        return body ? std::string(body->getText().c_str()) : std::string("<none>");
    }
    // A control of the layer is there and visible.
    // The play times a picker draws checked (morning 1, day 2, night 4, as the fixtures' rows give them).
    static int timesChecked(CCZqUILayer* picker) {
        // Morning and night drawn without day gives 1 | 4 = 5.
        int mask = 0;
        for (const auto& row : {std::pair<int, const char*>{1, "<scene>morning"}, {2, "<scene>day"}, {4, "<scene>night"}})
            if (shown(picker, row.second)) mask |= row.first;
        return mask;
    }
    // A missing layer, a missing control and a hidden control all read as false, so a false result
    // alone does not prove that the control exists.
    static bool shown(CCZqUILayer* layer, const char* name) {
        engine::Node* n = layer ? layer->getControl(name) : nullptr;
        return n && n->isVisible();
    }
    // The text of a text control of the layer, or "<none>".
    static std::string textIn(CCZqUILayer* layer, const char* name) {
        CCZqFont* f = layer ? layer->getControlAsCCZqFont(name) : nullptr;
        return f ? std::string(f->getText().c_str()) : std::string("<none>");
    }
    // The tracks of the family ok box and yes/no box.
    static std::vector<std::string> okBoxTracks() {
        // Kept as a function because tests that replace Family_main must supply the same box
        // tracks again.
        return {scene("<scene>resize"), text("<text>title", 120), text("<text>body", 60), scene("<btn>ok", "panel", 50, 20)};
    }
    static std::vector<std::string> yesNoBoxTracks() {
        return {scene("<scene>resize"), text("<text>title", 120), text("<text>body", 60),
                scene("<btn>ok", "panel", 30, 20), scene("<btn>no", "panel", 90, 20)};
    }
    static std::string titleOf(cFamilyMessageBox* b) {
        CCZqFont* title = b ? b->getTitleTextControl() : nullptr;
        return title ? std::string(title->getText().c_str()) : std::string("<none>");
    }

    // Constructing one redirects the process-wide file paths to its own folder. It does not set
    // them back when destroyed, so the caller must do that, as setGroups does.
    struct datatest_root {
        testsupport::TempDir folder;
        datatest_root() {
            testsupport::resetFileUtils();
            ZqFileUtils::SetIsPopupNotify(false);
            ZqFileUtils::SetResourcePath(folder.path().c_str());
        }
        template <class T>
        void records(const std::string& name, const std::vector<T>& rows) const {
            // Rows are stored as their plain memory with no header, so T must be trivially
            // copyable and laid out as the loader reads it. Three int64_t rows make a 24-byte
            // file.
            folder.write(name, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
            ZqFileUtils::ClearSearchPath();
        }
    };
    // Unlike datatest_root::records, this writes into the test's layout folder, so the file stays
    // available after the call and the paths are left pointing where they were.
    template <class T>
    void writeRecords(const std::string& name, const std::vector<T>& rows) {
        dir.write(name, std::string(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(T)));
        ZqFileUtils::ClearSearchPath();
    }

    // Family notice rows (kind, id) with the title key "nt_title" and the body key "nt_body".
    void loadFamilyNotices(int kind, const std::vector<int>& ids) {
        std::vector<stFamilyNotice> rows;
        for (int id : ids) {
            // The zeroed row ends both keys: the copies below leave out the terminating null. The
            // title key fills bytes 0 to 7 of rest and the body key starts at 16.
            stFamilyNotice row{};
            row.eKind = kind;
            row.id = id;
            std::memcpy(row.rest, "nt_title", 8);
            std::memcpy(row.rest + 16, "nt_body", 7);
            rows.push_back(row);
        }
        writeRecords("Data/FamilyNotice.dat", rows);
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyNotice("Data/FamilyNotice.dat"));
    }

    void writeFamilyLayouts() {
        // Derived fixtures write this same path after SetUp when they need other panels, and their
        // file then replaces all of these.
        dir.write("spr/Family_main.zqspr",
                  file({multi("pop_ok", okBoxTracks()), multi("pop_yesno", yesNoBoxTracks()),
                        multi("toast_popup", {scene("<scene>resize"), text("<text>body", 60)}),
                        multi("bg", {layer("<layer>info", 40)}), multi("home", {layer("<layer>home", 0)}),
                        multi("pop_furniture_03", {layer("<layer>info", 10), layer("<layer>btn", 30), layer("<layer>list", 50)}),
                        multi("my_family", {layer("<layer>left", 10), layer("<layer>right", 60)}),
                        multi("main_btn", {scene("<btn>find", "panel", 20, 20), scene("<btn>make", "panel", 60, 20),
                                           scene("<btn>family_invite", "panel", 100, 20), scene("<_scene>new")})}));
        dir.write("spr/lobby_bg_infor.zqspr",
                  file({multi("Family_chat", {scene("<btn>family_chat"), scene("<scene>family_chat"),
                                              scene("<_scene>family_chat_box"), text("<_text>family_chat_num"),
                                              text("<_text>family_member_count", 40)})}));
        ZqFileUtils::ClearSearchPath();
    }

    host::JavaSide* java = nullptr;
    testsupport::TempDir cdn;
    cInventory* inventory = nullptr;
    // Owned here and only lent to the inventory during the test.
    RondelItemManager items;
    RondelItemManager* savedItems = nullptr;
    // Stays unused by the inventory until setGroups has filled it.
    GlobalDataManager options;
    GlobalDataManager* savedOptions = nullptr;
    cFamilyManager* family = nullptr;
    int64_t msClock = 0;
};

}  // namespace familytest
