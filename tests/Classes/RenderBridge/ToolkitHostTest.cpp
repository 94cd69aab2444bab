// The toolkit's hook into the game: without the app's wiring every answer is the neutral one,
// and a host that is set is the one asked until it is taken away again.
#include <gtest/gtest.h>

#include <string>

#include "ui/CLuaCommandEx.h"
#include "ui/cToolkitHost.h"
#include "ui/cPreLoadManager.h"

namespace {

TEST(ToolkitHostTest, WithoutTheGameTheHostKnowsNoRoomNoStoreAndNoScript) {
    cToolkitHost& host = cToolkitHost::get();
    EXPECT_FLOAT_EQ(host.GetBGMVolum(), 0.5f);
    EXPECT_EQ(host.getRoomMapKind(), -1);
    EXPECT_EQ(host.gettcvColor(1, 2), 0);
    EXPECT_STREQ(host.NumToMoney(-1234567, -1, "_").c_str(), "-1234567");
    EXPECT_STREQ(host.NumToKorAccountMoney(98765, 4, true).c_str(), "98765");
    EXPECT_EQ(host.getKeyboardHeight(), 0);
    int length = 7, type = 7;
    char* bytes = nullptr;
    EXPECT_FALSE(host.myDb_SelectDb_Excute("http://a/b.png", length, bytes, type));
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(length, 7);
    // No script runs, so the extended screens' commands stay with their C++ handlers.
    EXPECT_FALSE(CLuaCommandRouting::handlerTrack("{\"a\":1}", "track", true));
    EXPECT_FALSE(CLuaCommandRouting::scriptTrack("track"));
    // Without a room a file keeps its own name.
    EXPECT_STREQ(cPreLoadManager::getFileNameByMap("spr/fx.zqspr").c_str(), "spr/fx.zqspr");
}

class RoomHost : public cToolkitHost {
public:
    float GetBGMVolum() const override { return 0.25f; }
    int getRoomMapKind() const override { return 5; }
    int gettcvColor(int, int) const override { return 9; }
    ZqString NumToMoney(int64_t, int, const ZqString&) const override { return ZqString("money"); }
    ZqString NumToKorAccountMoney(int64_t, int, bool) const override { return ZqString("kor"); }
    int getKeyboardHeight() const override { return 300; }
    void JCalcKeyboardHight(engine::Node*) override {}
    void JRefreshImeFocus(const std::string&) override {}
    bool myDb_SelectDb_Excute(const char*, int&, char*&, int&) override { return false; }
    void myDb_UpdateDb_Excute(const char*, const char*, int64_t, int, int) override {}
    int64_t getDeviceTime() const override { return 0; }
    void executeCommandFunction(const char*, engine::Ref*, engine::Node*, const char*) override {}
    bool handlerTrack(const char* script, const char*, bool) override {
        handled = script;
        return true;
    }
    bool scriptTrack(const char*) override { return true; }
    std::string handled;
};

TEST(ToolkitHostTest, ASetHostAnswersUntilItIsTakenAway) {
    RoomHost room;
    cToolkitHost::set(&room);
    EXPECT_EQ(&cToolkitHost::get(), &room);
    EXPECT_EQ(cToolkitHost::get().getRoomMapKind(), 5);
    // The routing still refuses an empty script before it asks the host.
    EXPECT_FALSE(CLuaCommandRouting::handlerTrack("", "track", false));
    EXPECT_TRUE(room.handled.empty());
    EXPECT_TRUE(CLuaCommandRouting::handlerTrack("go", nullptr, false));
    EXPECT_EQ(room.handled, "go");
    cToolkitHost::set(nullptr);
    EXPECT_NE(&cToolkitHost::get(), &room);
    EXPECT_EQ(cToolkitHost::get().getRoomMapKind(), -1);
}

}  // namespace
