/*
 * Drives the shared CLocalizeManager through its locale files, server switches, addresses,
 * language packs, font and scene rebuild. A test's files go below a content root of its own, which
 * SetUp hands to the manager before anything is read or written, and the device's language comes
 * from the simulated Java side. The manager is one shared object that the fixture only borrows.
 * Most file tests follow one path: put a file, call Init or a setter, then compare the getters
 * with what is on disk. The last tests also need a scene in the scene manager, since the web view
 * and the rebuild act on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Popup/cWebViewPopup.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/LocalizeUtils.h"
#include "screens/Common/cStaticScheduler.h"
#include "UtilTestSupport.h"
#include "engine/Director.h"
#include "host/JavaSide.h"
#include "support/HeldRef.h"
#include "zqrender/ZqBase64.h"
#include "zqrender/ZqFileUtils.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so a stray newline would show in the comparison. A file
// that can't be opened gives an empty string, which fails the caller's check instead of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LocalizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The simulated device is reset before and after each test, so a system locale set by one
        // test can't choose the language in the next.
        host::JavaSide::reset();
        loc = CLocalizeManager::sharedClass();
        // Each test has a new root, so the manager must be pointed at it before Init or a setter
        // touches a locale file.
        loc->SetWritableRootPath(root.path());
    }
    void TearDown() override {
        host::JavaSide::reset();
    }
    // The root path is joined without a separator, so it has to end in a slash. The result ends in
    // one too, as getDownloadPath's expected value does.
    std::string pack(const std::string& locale) const { return root.path() + "_LanguagePack/" + locale + "/"; }

    // The SDK's language and the terms' web views are the screens' (the app's wiring).
    testsupport::LayerLinks links;
    utiltest::ContentRoot root;
    CLocalizeManager* loc = nullptr;
};

// The region counts for Arabic: ar_EG gives ar while ar_SA falls back to en. A language without a
// region is taken, and an empty or unlisted locale becomes en. Init runs again for each row and
// has to choose anew, because no stored file exists to hold the earlier choice.
TEST_F(LocalizeTest, FirstStartChoosesFromTheSystemLocaleAndWritesNothing) {
    const struct {
        const char* system;
        const char* chosen;
    } cases[] = {{"ar_EG", "ar"}, {"ar", "ar"}, {"tr_TR", "tr"}, {"tr", "tr"}, {"de_DE", "en"}, {"ar_SA", "en"}, {"", "en"}};
    for (const auto& c : cases) {
        host::JavaSide::instance()->setSystemLocale(c.system);
        loc->Init();
        EXPECT_EQ(loc->GetLocale(), c.chosen) << c.system;
        EXPECT_EQ(loc->GetLocaleUserWant(), c.chosen) << c.system;
        // False tells that the locale came from the system and not from a stored file. As Init
        // leaves no file behind, the next start follows the system locale again.
        EXPECT_FALSE(loc->getLastLocaleLoaded());
        EXPECT_FALSE(fs::exists(root.path() + "LastLocaleIDInfo.ini"));
        EXPECT_FALSE(fs::exists(root.path() + "UserWantLocale.ini"));
    }
    // This sees only the outcome of the last row, the empty locale, passed on to the SDK manager.
    EXPECT_EQ(KaroQuillstarSManager::sharedClass()->getLanguage(), "en");
}

// The stored en beats the system's tr_TR. The wanted locale has its own file and does not copy the
// stored one when that file is missing.
TEST_F(LocalizeTest, StoredLocaleWinsAndAMissingWantedFileLeavesItEmpty) {
    root.put("LastLocaleIDInfo.ini", "en");
    host::JavaSide::instance()->setSystemLocale("tr_TR");
    loc->Init();
    EXPECT_EQ(loc->GetLocale(), "en");
    EXPECT_EQ(loc->GetLocaleUserWant(), "");
    EXPECT_TRUE(loc->getLastLocaleLoaded());
    EXPECT_EQ(loc->GetDownloadPath(), pack("en"));
    // With no wanted locale the path is the root itself, without the pack folder part, so it names
    // no pack.
    EXPECT_EQ(loc->GetDownloadPathUserWant(), root.path());
}

// The stored text names the content folders, so anything but a plain code is not taken.
TEST_F(LocalizeTest, AStoredLocaleThatIsNoPlainCodeCountsAsUnreadable) {
    // Turkish is the fallback here so that a rejected text can be told from one merely cut down to
    // its en prefix.
    host::JavaSide::instance()->setSystemLocale("tr_TR");
    // Each text breaks the form in one way: path parts, capitals, one letter, four letters, a
    // region in small letters, or something after the region. The accepted ones below are two or
    // three small letters, or two with an underscore and two capitals.
    for (const std::string& stored : std::vector<std::string>{"../../etc", "en/../..", "EN", "e", "engl", "en_us",
                                                              "en_US_x", std::string(250, 'a')}) {
        root.put("LastLocaleIDInfo.ini", stored);
        loc->Init();
        EXPECT_EQ(loc->GetLocale(), "tr") << stored;
        EXPECT_FALSE(loc->getLastLocaleLoaded()) << stored;
    }
    for (const char* plain : {"ar", "tr", "kor", "en_US"}) {
        root.put("LastLocaleIDInfo.ini", plain);
        loc->Init();
        EXPECT_EQ(loc->GetLocale(), plain);
    }
}

// Both setters write their file at once, with no save call. SetLocale also makes the locale count
// as loaded, as if it had been read from disk.
TEST_F(LocalizeTest, LocaleFilesHoldOneLineWithoutNewline) {
    loc->SetLocale("tr");
    loc->SetLocaleUserWant("ar");
    EXPECT_EQ(readFile(root.path() + "LastLocaleIDInfo.ini"), "tr");
    EXPECT_EQ(readFile(root.path() + "UserWantLocale.ini"), "ar");
    EXPECT_TRUE(loc->getLastLocaleLoaded());
    // A null text is refused, and index 2 has no file name. Index 0 is LastLocaleIDInfo.ini, as
    // the read below shows.
    EXPECT_FALSE(LOCALEFILEDATA::Write(0, nullptr));
    std::string name;
    EXPECT_FALSE(LOCALEFILEDATA::getFileName(2, name));
    // A read stops at the first newline and hands back at most 198 characters, so 300 letters come
    // back cut and the second line is not reached.
    root.put("LastLocaleIDInfo.ini", std::string(300, 'x') + "\nsecond");
    std::string line;
    ASSERT_TRUE(LOCALEFILEDATA::Read(0, line));
    EXPECT_EQ(line.size(), 198u);
}

TEST_F(LocalizeTest, OnlyFirstPayAgainPayLuckyItemAndJewelAreOnByDefault) {
    // The loop goes by number, so moving an enumerator changes which switch each of the four
    // numbers means. 28 is the last valid id; 29 must answer false instead of reading beyond the
    // switches.
    for (int id = 0; id <= 28; ++id) {
        bool expected = id == 1 || id == 2 || id == 22 || id == 25;
        EXPECT_EQ(loc->IsEnableFuncID(static_cast<eLOCALIZE_FUNCID>(id)), expected) << id;
    }
    EXPECT_FALSE(loc->IsEnableFuncID(static_cast<eLOCALIZE_FUNCID>(29)));
    EXPECT_STREQ(loc->_getFuncIDStr(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION), "LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION");
    EXPECT_STREQ(loc->_getFuncIDStr(static_cast<eLOCALIZE_FUNCID>(99)), "UnknownFuncID");
}

TEST_F(LocalizeTest, ServerJsonSetsSwitchesByType) {
    // Text counts by the number in it, so "1" turns a switch on and "true" does not. Any number
    // tried other than 0 is on, as with 2. Keys the message lacks keep their default, which is why
    // FirstPay stays on.
    loc->recvFuncEnableInfoJSON(R"({"Coupon":"1","LocalMap":2,"PKVip":"true","PKVVip":true,"AllRank":0})");
    EXPECT_TRUE(loc->IsFuncIDUpdated());
    EXPECT_TRUE(loc->IsEnableFuncID(LOCALIZE_WEND_FUNCID_COUPON));
    EXPECT_TRUE(loc->IsEnableFuncID(LOCALIZE_WEND_FUNCID_PLAY_LOCALMAP));
    EXPECT_FALSE(loc->IsEnableFuncID(LOCALIZE_MORVANE_FUNCID_PK_VIP));
    EXPECT_FALSE(loc->IsEnableFuncID(LOCALIZE_MORVANE_FUNCID_PK_VVIP));  // a JSON bool leaves it unset
    EXPECT_FALSE(loc->IsEnableFuncID(LOCALIZE_WEND_FUNCID_RANK_ALL));
    EXPECT_TRUE(loc->IsEnableFuncID(LOCALIZE_WEND_FUNCID_FIRSTPAY));
    // The text overload takes the JSON key, with capitals mattering, and a null key answers false.
    EXPECT_TRUE(LocalizeUtils::IsEnableFuncID("Coupon"));
    EXPECT_FALSE(LocalizeUtils::IsEnableFuncID("coupon"));
    EXPECT_FALSE(LocalizeUtils::IsEnableFuncID(static_cast<const char*>(nullptr)));
}

TEST_F(LocalizeTest, MaxLevelIsTakenOnlyWhenAboveZero) {
    const struct {
        const char* json;
        int level;
    } cases[] = {{R"({"MaxLevel":0})", MAX_PLAYER_LEVEL},     {R"({"MaxLevel":"0"})", MAX_PLAYER_LEVEL},
                 {R"({"MaxLevel":"120"})", 120},              {R"({"MaxLevel":99})", 99},
                 {R"({"MaxLevel":true})", MAX_PLAYER_LEVEL},  {R"({"MaxLevel":-5})", MAX_PLAYER_LEVEL},
                 {R"({"MaxLevel":"abc"})", MAX_PLAYER_LEVEL}, {"{}", MAX_PLAYER_LEVEL}};
    // Each message starts from the default level and not from the one before: after 99 the row
    // with true gives MAX_PLAYER_LEVEL again. A level is taken from a positive number or from text
    // holding one.
    for (const auto& c : cases) {
        loc->recvFuncEnableInfoJSON(c.json);
        EXPECT_EQ(loc->getMaxPlayerLevel(), c.level) << c.json;
    }
}

TEST_F(LocalizeTest, InvalidJsonAfterValidRestoresDefaultsAndStillMarksUpdated) {
    loc->recvFuncEnableInfoJSON("{not json");
    EXPECT_FALSE(loc->IsFuncIDUpdated());  // nothing was set before: no change to report
    // The valid message moves all three values off their defaults first. Without that step the
    // second broken message would have nothing to restore and the checks after it would prove
    // nothing.
    loc->recvFuncEnableInfoJSON(R"({"Coupon":1,"FirstPay":0,"MaxLevel":80})");
    EXPECT_FALSE(loc->IsEnableFuncID(LOCALIZE_WEND_FUNCID_FIRSTPAY));
    loc->recvFuncEnableInfoJSON("{not json");
    EXPECT_TRUE(loc->IsFuncIDUpdated());
    EXPECT_FALSE(loc->IsEnableFuncID(LOCALIZE_WEND_FUNCID_COUPON));
    EXPECT_TRUE(loc->IsEnableFuncID(LOCALIZE_WEND_FUNCID_FIRSTPAY));
    EXPECT_EQ(loc->getMaxPlayerLevel(), MAX_PLAYER_LEVEL);
}

TEST_F(LocalizeTest, UrlPlaceholdersAreFilledAndEncoded) {
    cGlobal* global = cGlobal::sharedClass();
    gGlobal = global;
    USERINFO info{};
    // The space and the ampersand would break a query string, so they show whether the user id is
    // encoded on its way into the address.
    std::snprintf(info.snsUID, sizeof info.snsUID, "%s", "a b&c");
    global->SetMyPlayerInfo(&info);
    loc->SetLocale("tr");
    EXPECT_EQ(loc->getURL(3), "");
    loc->setURL(3, "https://x.invalid/t?os=##OSTYPE##&l=##LOCALE##&u=##SNSUID##&b=##SNSUIDBASE64##");
    std::string b64 = ZqBase64::Encode("a b&c");
    std::string encoded;
    // Builds the expected value by escaping the three Base64 signs with a meaning in a query. Five
    // bytes encode to eight characters with one = at the end, so the text ends in %3D.
    for (char c : b64) encoded += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
    EXPECT_EQ(loc->getURL(3), "https://x.invalid/t?os=AOS&l=tr&u=a%20b%26c&b=" + encoded);
    loc->setURL(12, "https://e.invalid/?");
    // The event address is the stored one with the parameters appended; the country TR follows
    // from the locale tr, and the user id goes in as encoded Base64.
    EXPECT_EQ(loc->getEventURL(12),
              "https://e.invalid/?CountryCode=TR&UserMid=" + encoded + "&LanguagePack=tr&DeviceKey=");
    // A null address counts as none, so the result is empty and not a bare list of parameters.
    loc->setURL(4, static_cast<const char*>(nullptr));
    EXPECT_EQ(loc->getEventURL(4), "");
}

// The en folder is empty and file.txt is no folder, so neither is listed. The old entry in the
// vector must be gone, and ar comes before tr although tr was made first.
TEST_F(LocalizeTest, InstalledPacksAreFoldersWithEntries) {
    root.put("_LanguagePack/tr/VersionInfo.ini", "1");
    root.put("_LanguagePack/ar/a.dat", "1");
    fs::create_directories(pack("en"));
    root.put("_LanguagePack/file.txt", "x");
    std::vector<std::string> packs{"stale"};
    ASSERT_TRUE(loc->getInstallLanguagePack(&packs));
    EXPECT_EQ(packs, (std::vector<std::string>{"ar", "tr"}));
    EXPECT_EQ(CLocalizeManager::getFilesCount(pack("tr").c_str()), 1);
    EXPECT_EQ(CLocalizeManager::getFilesCount((root.path() + "none").c_str()), 0);
    fs::remove_all(root.path() + "_LanguagePack");
    EXPECT_FALSE(loc->getInstallLanguagePack(&packs));
}

TEST_F(LocalizeTest, DeletingAPackEmptiesItsFolderAndKeepsTheFolder) {
    root.put("_LanguagePack/tr/VersionInfo.ini", "1");
    root.put("_LanguagePack/tr/a.dat", "1");
    root.put("_LanguagePack/tr/spr/b.zqspr", "1");
    root.put("_LanguagePack/ar/c.dat", "1");
    // The file name does not limit the deletion: naming a.dat also removes VersionInfo.ini and the
    // spr subfolder, while the neighbouring pack stays.
    EXPECT_TRUE(loc->deleteLanguagePack("tr", "a.dat"));
    EXPECT_TRUE(fs::is_directory(pack("tr")));
    EXPECT_EQ(CLocalizeManager::getFilesCount(pack("tr").c_str()), 0);
    EXPECT_TRUE(fs::exists(pack("ar") + "c.dat"));
    EXPECT_FALSE(loc->deleteLanguagePack(nullptr, "a"));
    EXPECT_FALSE(loc->deleteLanguagePack("tr", nullptr));
}

TEST_F(LocalizeTest, DeletingRefusesNamesThatLeaveThePack) {
    root.put("x", "outside");
    root.put("_LanguagePack/en/keep.txt", "1");
    root.put("_LanguagePack/keep.txt", "1");
    const struct {
        const char* locale;
        const char* file;
    } cases[] = {{"..", "x"}, {"../..", "x"}, {".", "keep.txt"}, {"en", "../../x"}, {"en", "/x"}, {"en/..", "x"}, {"", "x"}};
    for (const auto& c : cases) EXPECT_FALSE(loc->deleteLanguagePack(c.locale, c.file)) << c.locale << " " << c.file;
    EXPECT_TRUE(fs::exists(root.path() + "x"));
    EXPECT_TRUE(fs::exists(pack("en") + "keep.txt"));
    EXPECT_TRUE(fs::exists(root.path() + "_LanguagePack/keep.txt"));
}

TEST_F(LocalizeTest, RemovingAFolderNeverFollowsLinks) {
    root.put("outside/precious.dat", "1");
    root.put("_LanguagePack/tr/a.dat", "1");
    fs::create_directory_symlink(root.path() + "outside", pack("tr") + "link");
    EXPECT_TRUE(loc->deleteLanguagePack("tr", "a.dat"));
    // symlink_status looks at the link itself. A plain exists would follow it and call a link with
    // a missing target gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(pack("tr") + "link")));
    EXPECT_TRUE(fs::exists(root.path() + "outside/precious.dat"));
    // A pack folder that is itself a link out of the packs is refused whole.
    fs::create_directory_symlink(root.path() + "outside", pack("ar").substr(0, pack("ar").size() - 1));
    EXPECT_FALSE(loc->deleteLanguagePack("ar", "precious.dat"));
    EXPECT_TRUE(fs::exists(root.path() + "outside/precious.dat"));
    // The path ends in a slash, with which the system resolves a link to its target, so rmDir has
    // to notice the link in spite of it.
    EXPECT_FALSE(CLocalizeManager::rmDir((pack("ar")).c_str(), true));
    EXPECT_TRUE(fs::exists(root.path() + "outside/precious.dat"));
}

TEST_F(LocalizeTest, DefaultFontIsUnderTheFontFolder) {
    EXPECT_EQ(loc->getDefaultFontFilePath(), "font/V3UZIDI.duz");
    // An empty or null name is ignored and the earlier font stays; only a real name replaces it.
    loc->setDefaultFontFileName("");
    loc->setDefaultFontFileName(nullptr);
    EXPECT_EQ(loc->getDefaultFontFilePath(), "font/V3UZIDI.duz");
    loc->setDefaultFontFileName("a.ttf");
    EXPECT_EQ(loc->getDefaultFontFilePath(), "font/a.ttf");
}

TEST_F(LocalizeTest, WebTermsOpenTheWebViewOfTheirKind) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    auto* scene = new cSceneBase(SCENE_LOBBY);
    scene->init();
    scenes->AddScene(scene);
    // Gives up the test's own reference. The scene manager keeps the scene alive, and the pointer
    // is used again below.
    scene->release();
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/startup"));  // the page popup's layout
    ZqFileUtils::ClearSearchPath();
    loc->setURL(7, "https://t.invalid/7");
    loc->setURL(10, "https://t.invalid/10");
    loc->setURL(5, "https://t.invalid/5");
    EXPECT_FALSE(LocalizeUtils::ShowWebTerms(8));  // no address stored
    // Kind 5 has an address and is refused all the same, so a stored address alone is not enough.
    EXPECT_FALSE(LocalizeUtils::ShowWebTerms(5));  // not a terms kind
    ASSERT_TRUE(LocalizeUtils::ShowWebTerms(7));
    // One web view at a time, under its own tag whatever tag the caller names.
    auto* terms = dynamic_cast<cWebViewPopup*>(scene->getChildByTag(cWebViewPopup::kDefaultTag));
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->getURL(), "https://t.invalid/7");
    EXPECT_EQ(terms->getTitle(), WV_TITLE_1);
    // The second view takes the place of the first under the same tag. Had the first stayed there,
    // the lookup would find the title of kind 7.
    ASSERT_TRUE(LocalizeUtils::ShowWebTerms(10));
    auto* other = dynamic_cast<cWebViewPopup*>(scene->getChildByTag(cWebViewPopup::kDefaultTag));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTitle(), WV_TITLE_3);
}

class RebuiltLobby : public cLobbyScene {
public:
    // The lobby is returned autoreleased, so the caller must hand it to an owner, here the scene
    // manager, before the pool is emptied.
    static RebuiltLobby* make() {
        auto* s = new RebuiltLobby;
        s->init();
        s->autorelease();
        return s;
    }
};

TEST_F(LocalizeTest, ALanguageChangeRebuildsTheScenesOnlyWhileTheSchedulerPlays) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    scenes->AddScene(RebuiltLobby::make());
    auto* old = static_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
    testsupport::HeldRef held(old);  // no replacement can take its address
    old->setWillShowSPointTag(1003);
    old->setWillShowFriendUid("friend-7");
    // The scheduler is not playing yet, so this request is dropped and the update leaves the lobby
    // alone.
    loc->reserveChangeScene(SCENE_LOBBY);
    loc->update(0.02f);
    EXPECT_EQ(scenes->GetSceneBase(SCENE_LOBBY), old);  // not reserved: no rebuild

    cStaticScheduler::sharedClass()->setIsPlay(true);
    loc->reserveChangeScene(SCENE_LOBBY);
    loc->update(0.02f);
    auto* lobby = static_cast<cLobbyScene*>(scenes->GetSceneBase(SCENE_LOBBY));
    // The rebuild makes a new lobby of the lobby's own class.
    EXPECT_NE(lobby, nullptr);
    EXPECT_NE(lobby, old);
    // The point tag and the friend id waiting in the old lobby must be carried into the new one,
    // or the rebuild would lose what the player was about to see.
    EXPECT_EQ(lobby->getWillShowSPointTag(), 1003);
    EXPECT_EQ(lobby->getWillShowFriendUid(), "friend-7");
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    loc->update(0.02f);
    EXPECT_EQ(scenes->GetSceneBase(SCENE_LOBBY), lobby);  // rebuilt once: the reservation is used up
    // The scheduler is shared, so it is stopped again for the tests that follow.
    cStaticScheduler::sharedClass()->setIsPlay(false);
}

}  // namespace
