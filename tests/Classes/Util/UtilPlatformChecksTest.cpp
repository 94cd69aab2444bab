// The mail expiry reminders as the device's Java side receives them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "model/Account/cGlobal.h"
#include "support/ScopedRestore.h"
#include "ui/Text/cStringTable.h"
#include "host/JavaSide.h"
#include "model/Account/cMailBoxInfo.h"
#include "model/Data/cDataFileManager.h"
#include "model/cUtil.h"

namespace {

class UtilPlatformChecks : public ::testing::Test {
protected:
    void SetUp() override {
        host::JavaSide::reset();
        java = host::JavaSide::instance();
        gGlobal->setDeviceClock([this] { return now; });
        gGlobal->setServerTimeDiff(0);
        gDataFileMan->setClientPush({{104, push(104, "day_t", "day_b", 1)},
                                     {105, push(105, "hour_t", "hour_b", 1)},
                                     {106, push(106, "off_t", "off_b", 0)}});
        cStringTable::sharedClass()->setEntries({{"day_t", "A day left"}, {"day_b", "Open your mail"},
                                                 {"hour_t", "Two hours left"}, {"hour_b", "Hurry"},
                                                 {"v61_gs6000", "WhatsApp is missing"}});
    }
    void TearDown() override {
        for (auto& entry : *gGlobal->getMailBoxList()) entry.second->release();
        gGlobal->getMailBoxList()->clear();
        host::JavaSide::reset();
    }
    static _ClientPush push(int32_t id, const char* title, const char* body, int32_t on) {
        _ClientPush row{};
        std::memcpy(row.raw, &id, 4);
        std::strncpy(reinterpret_cast<char*>(row.raw + 4), title, 15);
        std::strncpy(reinterpret_cast<char*>(row.raw + 20), body, 15);
        std::memcpy(row.raw + 36, &on, 4);
        return row;
    }
    void mail(int64_t id, int64_t limitDate) {
        _MailBoxInfo info{};
        info.uID = id;
        info.limitDate = limitDate;
        auto* m = new cMailBoxInfo();
        m->SetInfo(&info);
        (*gGlobal->getMailBoxList())[id] = m;
    }

    host::JavaSide* java = nullptr;
    int64_t now = 1800000000;
    testsupport::ScopedRestore<cGlobal*> global{gGlobal, cGlobal::sharedClass()};
    testsupport::ScopedRestore<cDataFileManager*> tables{gDataFileMan, cDataFileManager::sharedClass()};
};

// Each reminder takes its own nearest mail: a mail too close for the day reminder still gives
// the two-hour one, while the day reminder comes from a later mail. Times count on the
// server's clock.
TEST_F(UtilPlatformChecks, EachMailReminderTakesItsOwnNearestMail) {
    gGlobal->setIsLogin(true);
    gGlobal->setServerTimeDiff(-1800);  // the server's clock runs half an hour behind the device's
    const int64_t serverNow = now - 1800;
    mail(1, serverNow + 90 * 60);     // too close for either reminder
    mail(2, serverNow + 10 * 3600);   // two-hour reminder in 8 hours, too close for the day one
    mail(3, serverNow + 30 * 3600);   // day reminder in 6 hours
    mail(4, serverNow + 3 * 86400);
    mail(5, -1);                    // no limit
    cUtil::SendMailBoxPush();
    ASSERT_EQ(2u, java->getNotifications().size());
    const host::JavaSide::Notification day = java->getNotifications()[0];
    EXPECT_EQ(104, day.id);
    EXPECT_EQ(6 * 3600, day.delaySeconds);
    EXPECT_EQ("A day left", day.title);
    EXPECT_EQ("Open your mail", day.body);
    const host::JavaSide::Notification hours = java->getNotifications()[1];
    EXPECT_EQ(105, hours.id);
    EXPECT_EQ(8 * 3600, hours.delaySeconds);
    EXPECT_EQ("Two hours left", hours.title);
}

}  // namespace
