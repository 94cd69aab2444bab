// The buff messages as the scene manager hands them to the buff list's receiver in the lobby,
// seen on the buff list popup while it is open, and the lobby's handling of a refused extension.
#include <cstring>
#include <string>
#include <vector>

#include "MailFixture.h"
#include "model/Mission/BuffRecords.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/cPopUpManager.h"
#include "screens/Event/cBuffListPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "wire/NetProtocol.h"

namespace {

using mailtest::MailTest;

// Builds buff messages byte by byte and passes them in as if they came from the server, then looks
// at what the popups and the buff manager hold. Owned lists must reach a popup that is already
// open, and a refused request must clean up what a purchase had set aside. The dates in a test are
// taken relative to one reading of the clock, so a buff is clearly running or clearly over.
class BuffMessagesChecksTest : public MailTest {
protected:
    static MY_BUFF_INFO owned(int id, int64_t start, int64_t expire, int remain = 1) {
        MY_BUFF_INFO b{};
        b.BuffCD = id;
        b.StartDate = start;
        b.ExpireDate = expire;
        b.RemainCount = remain;
        return b;
    }
    // The body holds two counts, then the owned records, then the ids of the applied buffs. Both
    // counts come before any record, so a reader can work out the whole length first: 8 bytes +
    // records + 4 per id.
    void buffList(const std::vector<MY_BUFF_INFO>& buffs, const std::vector<int32_t>& applied) {
        std::string bytes;
        const uint32_t n = static_cast<uint32_t>(buffs.size());
        const uint32_t n2 = static_cast<uint32_t>(applied.size());
        bytes.append(reinterpret_cast<const char*>(&n), 4);
        bytes.append(reinterpret_cast<const char*>(&n2), 4);
        bytes.append(reinterpret_cast<const char*>(buffs.data()), buffs.size() * sizeof(MY_BUFF_INFO));
        bytes.append(reinterpret_cast<const char*>(applied.data()), applied.size() * 4);
        receive(8205, std::vector<char>(bytes.begin(), bytes.end()));
    }
    // An update has a single count ahead of its records; with no updates the body is just those 4
    // bytes.
    void buffUpdate(const std::vector<BUFF_UPDATE_INFO>& updates) {
        std::string bytes;
        const uint32_t n = static_cast<uint32_t>(updates.size());
        bytes.append(reinterpret_cast<const char*>(&n), 4);
        bytes.append(reinterpret_cast<const char*>(updates.data()), updates.size() * sizeof(BUFF_UPDATE_INFO));
        receive(8206, std::vector<char>(bytes.begin(), bytes.end()));
    }
};

TEST_F(BuffMessagesChecksTest, TheOpenBuffListRedrawsItsRowsOnEveryOwnedList) {
    useTables({itemRow(1, 7)}, {buffRow(21, 2, 10), buffRow(22, 2, 10)});
    const int64_t t = now();
    // The first list arrives before the popup is created, so the popup has one row to begin with.
    buffList({owned(21, t - 10, t + 86400)}, {21});
    cBuffListPopup* list = cBuffListPopup::node();
    ASSERT_NE(list, nullptr);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(list, 588, true);
    auto* content = dynamic_cast<CCZqUILayer*>(list->getChildByTag(1));
    ASSERT_NE(content, nullptr);
    CCZqScrollLayer* rows = content->getControlAsCCZqScrollLayer("<scroll>item_list");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getItemCount(), 1);
    // The scroll layer found before is used again, so the second row must appear in the open popup
    // and not in a rebuilt one.
    buffList({owned(21, t - 10, t + 86400), owned(22, t - 5, t + 86400)}, {21, 22});
    EXPECT_EQ(rows->getItemCount(), 2);
    buffUpdate({});
    EXPECT_EQ(rows->getItemCount(), 2);
}

TEST_F(BuffMessagesChecksTest, ARefusedExtensionDropsTheReservedEndedBuffsWithoutReportingThem) {
    useTables({itemRow(1, 7)}, {buffRow(51, 2, 10), buffRow(52, 2, 10)});
    const int64_t t = now();
    buffList({owned(51, t - 100, t - 1), owned(52, t - 100, t - 1)}, {});
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    // Takes a copy of the manager's entry, so the reserved record does not depend on the manager's
    // own list.
    BUFF_SYSTEM_INFO ended = *buffs->GetBuffSystemInfo(52);
    buffs->setReserveExpireList({ended});  // left unticked by a purchase
    // Stands for the wait after an extension request; the refusal has to take the indicator down,
    // or the lobby would stay covered.
    scenes->BuildIndicator(true);
    ASSERT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(cSceneManager::kIndicatorTag));
    clearSent();
    std::vector<char> refused(4, 0);
    const int32_t code = 1178;
    std::memcpy(refused.data(), &code, 4);
    // The body is just the 4-byte result code. The two frames that follow give the lobby time to
    // act on it.
    receive(netid::SC_RESULT, refused);
    frames(2, 0.1f);
    EXPECT_TRUE(buffs->getReserveExpireList().empty());
    // Nothing was extended, so the reserved buff must not be reported as given up. After a
    // confirmed extension the same list is sent instead.
    EXPECT_TRUE(sent(6124).empty());
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(cSceneManager::kIndicatorTag));
}

}  // namespace
