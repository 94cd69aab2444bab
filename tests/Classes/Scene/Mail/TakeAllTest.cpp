// Taking every currency mail: the confirmation, the answer's batches through the lobby, the
// summary's lines by kind and closing it.
#include "MailFixture.h"

namespace mailtest {
namespace {

class TakeAllTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"s11173", "dia ##Getmail_Dia##"}, {"s11174", "gold ##Getmail_Gold##"},
                 {"v69_1067", "keys ##Getmail_goldkey##"}, {"s11177", "##Getmail_Num## mails"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }
    // One answer (4238): the last read id, the result, the mails.
    void answer(int64_t last, int32_t result, const std::vector<_MailBoxInfo>& batch) {
        receive(4238, takeAllBody(last, result, batch));
    }
    cTakeAllCurrencyListPopup* summary(cMailBoxPopup* box) {
        for (engine::Node* child : box->getChildren())
            if (auto* s = dynamic_cast<cTakeAllCurrencyListPopup*>(child)) return s;
        return nullptr;
    }
    static std::vector<std::string> lines(cTakeAllCurrencyListPopup* s) {
        std::vector<std::string> out;
        CCZqScrollLayer* list = s ? s->getControlAsCCZqScrollLayer("<scroll>pop") : nullptr;
        for (int i = 0; list && i < list->getItemCount(); ++i)
            out.push_back(shown(dynamic_cast<CCZqUILayer*>(list->getItemByIndex(i)), "<text>info1"));
        return out;
    }
};

TEST_F(TakeAllTest, ThreeBatchesAskTwiceMoreBeforeTheSummaryListsThemAll) {
    testsupport::ScopedRestore<int> exp{MAX_SEND_SPOINT_EXP};
    MAX_SEND_SPOINT_EXP = 10;
    g->setCurrencyMailBoxCount(4);
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    clearSent();
    press(box, "<btn>receiveall_i");
    auto* ask = dynamic_cast<CCZqUILayer*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMailBoxPopup_ReceiveAll_Popup));
    ASSERT_NE(ask, nullptr);
    press(ask, "<btn>btn_yes");
    ASSERT_EQ(sent(2930).size(), 1u);

    answer(40, 0, {currencyMail(1, 2, 5), currencyMail(2, 17, 100)});
    answer(30, 0, {currencyMail(3, 2, 7), currencyMail(4, 17, 150)});
    auto asks = sent(2930);
    ASSERT_EQ(asks.size(), 3u);
    EXPECT_EQ(read<int64_t>(asks[1], 0), 40);
    EXPECT_EQ(read<int64_t>(asks[2], 0), 30);
    EXPECT_EQ(summary(box), nullptr);
    answer(0, 0, {currencyMail(5, 5, 0), currencyMail(6, 14, 3)});
    EXPECT_EQ(sent(2930).size(), 3u);
    cTakeAllCurrencyListPopup* s = summary(box);
    ASSERT_NE(s, nullptr);
    // Kind 2 sums 12, gold's 0 adds nothing, kind 14 is an empty line, kind 17 shows 250 / 10.
    EXPECT_EQ(lines(s), (std::vector<std::string>{"dia 12", "gold 0", "", "keys 25"}));
    EXPECT_EQ(shown(s, "<_text>pop_text"), "6 mails");

    // Closing reloads the mails from the start and empties the container.
    clearSent();
    g->setLastLimitDateMailUid(99);
    press(s, "<btn>close");
    auto reload = sent(6024);
    ASSERT_EQ(reload.size(), 1u);
    EXPECT_EQ(read<int64_t>(reload[0], 0), -1);
    EXPECT_EQ(g->getLastLimitDateMailUid(), -1);
    EXPECT_EQ(cTakeAllCurrencyListPopup::node(), nullptr);  // nothing left to sum up
}

TEST_F(TakeAllTest, TheSummaryLinesStandOneUnderAnotherAtTheirLayoutsSize) {
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    answer(0, 0, {currencyMail(1, 2, 5), currencyMail(2, 5, 300)});
    cTakeAllCurrencyListPopup* s = summary(box);
    ASSERT_NE(s, nullptr);
    CCZqScrollLayer* list = s->getControlAsCCZqScrollLayer("<scroll>pop");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2);
    auto* first = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(0));
    auto* second = dynamic_cast<CCZqUILayer*>(list->getItemByIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each line is the size of its layout, not of the window, and the second stands beside the
    // first (the fixture's list holds five a row).
    const engine::Size size = first->getUIRect().size;
    ASSERT_GT(size.height, 0);
    EXPECT_LT(size.height, 480);
    EXPECT_EQ(first->getContentSize().width, size.width);
    EXPECT_EQ(first->getContentSize().height, size.height);
    EXPECT_FLOAT_EQ(second->getPositionX() - first->getPositionX(), size.width);
}

TEST_F(TakeAllTest, AnEmptyAnswerShowsNoSummary) {
    cMailBoxPopup* box = openMailbox(1);
    ASSERT_NE(box, nullptr);
    answer(0, 0, {});
    EXPECT_EQ(summary(box), nullptr);
    // A count the body cannot hold stores nothing.
    std::vector<char> body;
    put<int64_t>(body, 0, 0);
    put<int32_t>(body, 8, 0);
    put<uint16_t>(body, 12, 2);
    put(body, 14, currencyMail(1, 2, 5));
    receive(4238, body);
    EXPECT_EQ(cTakeAllCurrencyListPopup::node(), nullptr);  // nothing left to sum up
    EXPECT_EQ(summary(box), nullptr);
}

}  // namespace
}  // namespace mailtest
