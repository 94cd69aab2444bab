// The emoticon choosers: picks and their previews, the chat line they send, the promotion
// pages, the emoticon option's checkbox and notice, the opening and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/InGame/Popup/CEmoticonPopUp.h"
#include "screens/InGame/Popup/CEmoticonPopUpEx.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqResizablePopupEx.h"
#include "ui/CCZqSprite.h"
#include "model/cOption.h"
#include "WatchFixture.h"
#include "engine/Event.h"

namespace ingamepopup {
namespace {

// The id the peer receives a chat line under; the tests look up both a sent line and the absence
// of one by it.
constexpr int kChat = 3107;

class Emoticon : public Watch {
protected:
    void SetUp() override {
        Watch::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so the check stops
        // this one from going on with a half-built scene.
        if (HasFatalFailure()) return;
        texts({{"gs1018", "basic"}, {"gs1014", "basic page"}, {"gs1016", "second page"}, {"gs1019", "promo 1"},
               {"gs1020", "promo 2"}, {"gs1021", "promo 3"}, {"s5245", "emoticons are off"}});
        // The option lives in the global shared object and outlasts a test. Switching emoticons
        // back on here keeps the checkbox test from affecting whichever test runs next.
        if (cOption* option = cGlobal::sharedClass()->getOption()) option->setDisableImoticon(false);
    }
    // Goes through the HUD's launcher and then looks the chooser up by layer and kind, so the
    // result is null when nothing opened or when a node of another type hangs there. Callers have
    // to assert it before use.
    CEmoticonPopUp* open() {
        hudBoard->BOARD_POP_EMOTICON(0, nullptr);
        return dynamic_cast<CEmoticonPopUp*>(game->getChildWithZorderTag(INGAME_POPUP_LAYER_EMOTICON, CEmoticonPopUp::kKind));
    }
    // The previews in the row, by tag, with their x positions.
    static std::vector<std::pair<int, float>> previews(CUIPopUp* popup) {
        std::vector<std::pair<int, float>> out;
        CCZqLayer* row = popup->getControlAsCCZqLayer("<layer>imoticon");
        // A missing row and a row without picks both give an empty list.
        if (!row) return out;
        for (engine::Node* child : row->getChildren()) out.emplace_back(child->getTag(), child->getPosition().x);
        return out;
    }
    // The scenes of the previews in the row, in the order they were picked.
    static std::vector<std::string> previewScenes(CUIPopUp* popup) {
        std::vector<std::string> out;
        CCZqLayer* row = popup->getControlAsCCZqLayer("<layer>imoticon");
        if (!row) return out;
        // Children that are not sprites are skipped, so this list can be shorter than the one from
        // previews().
        for (engine::Node* child : row->getChildren())
            if (auto* sprite = dynamic_cast<CCZqSprite*>(child)) {
                const char* name = sprite->getMultiSceneName(sprite->aniGetDrawingNo());
                // A scene without a name is recorded as an empty string, because a std::string
                // must not be built from null.
                out.push_back(name ? name : "");
            }
        return out;
    }
    // The chat line's text: after the room number (int32), user id (int64) and kind byte comes
    // its counted string (int16 length with the closing zero, then the bytes).
    std::string chatText(const std::vector<char>& body) {
        // The fixed part is 4 + 8 + 1 = 13 bytes and the length takes two more, so the text starts
        // at offset 15. A shorter body is reported as a marker text instead of moving the iterator
        // past its end.
        if (body.size() < 15) return "<short>";
        std::string all(body.begin() + 15, body.end());
        // Without a closing zero, find() returns npos and the whole rest is kept.
        return all.substr(0, all.find('\0'));
    }
};

TEST_F(Emoticon, TwoPicksFromTwoPagesGoAsOneChatLine) {
    CEmoticonPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup off its parent, which could drop the last reference. This one keeps
    // the object valid for the getParent() check at the end.
    popup->retain();
    command(popup, "<btn>imoticon_5");
    command(popup, "<btn>tab_promotion2");
    // The second page is shown: its tab is hidden under the page, the first page's tab is back.
    EXPECT_TRUE(shown(popup, "<btn>tab_imoticon"));
    EXPECT_FALSE(shown(popup, "<btn>tab_promotion2"));
    EXPECT_EQ(textOf(popup, "<_text>promotion2"), "second page");
    command(popup, "<btn>imoticon_11");
    EXPECT_EQ(previewScenes(popup), (std::vector<std::string>{"imoticon_0_5", "imoticon_2_11"}));
    command(popup, "<btn>okBtn");
    const std::vector<char> body = sent(kChat);
    // Guards the read of the kind byte at offset 12, which follows the 4-byte room number and the
    // 8-byte user id.
    ASSERT_GT(body.size(), 13u);
    EXPECT_EQ(body[12], 0);
    // Each pick is written as page and index in parentheses, in picking order: emoticon 5 of page
    // 0, then emoticon 11 of page 2.
    EXPECT_NE(std::string(body.begin(), body.end()).find("(0,5)(2,11)"), std::string::npos);
    // The closing takes some frames, so the parent is checked only after five steps of 0.1 s.
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(Emoticon, AtMostFourPicksAndBackFreesTheLastPlace) {
    CEmoticonPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // Five picks for four places: the fifth is dropped and replaces nothing. Tags count from 1 and
    // the places lie 50 apart, so place n sits at 24 + 50 * (n - 1), which gives 174 for the
    // fourth.
    for (const char* pick : {"<btn>imoticon_0", "<btn>imoticon_1", "<btn>imoticon_2", "<btn>imoticon_3",
                             "<btn>imoticon_4"})
        command(popup, pick);
    EXPECT_EQ(previews(popup), (std::vector<std::pair<int, float>>{{1, 24}, {2, 74}, {3, 124}, {4, 174}}));
    command(popup, "<btn>back");
    EXPECT_EQ(previews(popup), (std::vector<std::pair<int, float>>{{1, 24}, {2, 74}, {3, 124}}));
    command(popup, "<btn>imoticon_9");
    EXPECT_EQ(previews(popup), (std::vector<std::pair<int, float>>{{1, 24}, {2, 74}, {3, 124}, {4, 174}}));
    EXPECT_EQ(previewScenes(popup).back(), "imoticon_0_9");
    // An index outside the page, or a name that only starts like an emoticon, picks nothing.
    command(popup, "<btn>back");
    // The back just before left a free place, so these names have to be refused for what they are
    // and not because the row is full. The chat line below then holds the three remaining picks.
    for (const char* wrong : {"<btn>imoticon_40", "<btn>imoticon_3x", "<btn>imoticon_-1"}) command(popup, wrong);
    command(popup, "<btn>okBtn");
    EXPECT_EQ(chatText(sent(kChat)), "(0,0)(0,1)(0,2)");
}

TEST_F(Emoticon, OkWithoutPicksClosesAndSendsNothing) {
    CEmoticonPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    command(popup, "<btn>back");  // nothing to take back: the next pick still takes the first place
    command(popup, "<btn>imoticon_1");
    EXPECT_EQ(previews(popup), (std::vector<std::pair<int, float>>{{1, 24}}));
    // Empties the row again, so the OK that follows meets picks that were made and withdrawn, not
    // just an untouched chooser.
    command(popup, "<btn>back");
    command(popup, "<btn>okBtn");
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(nothingSent(kChat));
    popup->release();
}

TEST_F(Emoticon, APromotionPageWithoutItsMarkDoesNotOpen) {
    CEmoticonPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(textOf(popup, "<_text>promotion1"), "");  // page 1 has its promotion
    EXPECT_EQ(textOf(popup, "<_text>promotion3"), "");  // page 3 has none
    EXPECT_EQ(textOf(popup, "<_text>imoticon"), "basic page");
    command(popup, "<btn>tab_promotion3");
    // The current page is recognised by its hidden tab. The refused page has to leave this tab
    // hidden and its own tab visible.
    EXPECT_FALSE(shown(popup, "<btn>tab_imoticon")) << "still the first page";
    EXPECT_TRUE(shown(popup, "<btn>tab_promotion3"));
    // Page 1 does have its promotion, so this switch is accepted and the next command returns from
    // a page that was really shown.
    command(popup, "<btn>tab_promotion1");
    command(popup, "<btn>tab_imoticon");
    EXPECT_FALSE(shown(popup, "<btn>tab_imoticon"));
    EXPECT_TRUE(shown(popup, "<btn>tab_promotion1"));
    for (const char* tab : {"<btn>tab_promotion1", "<btn>tab_promotion2", "<btn>tab_promotion3"}) EXPECT_TRUE(shown(popup, tab));
}

TEST_F(Emoticon, TurningEmoticonsOffShowsTheNoticeOnShowsNothing) {
    CEmoticonPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    auto* box = popup->getControlAsCCZqMenuItemSprite("<btn>checkbox");
    ASSERT_NE(box, nullptr);
    // The box is ticked when emoticons are disabled, so it starts clear while they are on.
    EXPECT_FALSE(box->isSelected());
    command(popup, "<btn>checkbox");
    EXPECT_TRUE(CUIHud::getDisableImoticon());
    EXPECT_TRUE(box->isSelected());
    auto* notice = dynamic_cast<CCZqResizablePopupEx*>(popup->getChildByTag(CEmoticonPopUp::kStateNoticeTag));
    ASSERT_NE(notice, nullptr);
    // The notice's answers arrive in a handler of their own, called directly here. The differently
    // cased name must leave the notice open.
    popup->onCommandImoticonStatePopup(nullptr, const_cast<char*>("<btn>OKBTN"));  // exact case only
    EXPECT_NE(popup->getChildByTag(CEmoticonPopUp::kStateNoticeTag), nullptr);
    popup->onCommandImoticonStatePopup(nullptr, const_cast<char*>("<btn>okBtn"));
    EXPECT_EQ(popup->getChildByTag(CEmoticonPopUp::kStateNoticeTag), nullptr);
    command(popup, "<btn>checkbox");
    EXPECT_FALSE(CUIHud::getDisableImoticon());
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(popup->getChildByTag(CEmoticonPopUp::kStateNoticeTag), nullptr);
}

TEST_F(Emoticon, TheBodySpringsOpenAndTheBackKeyCloses) {
    CEmoticonPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    engine::Node* body = popup->getUINode();
    ASSERT_NE(body, nullptr);
    // The state before any frame has run: slightly narrow, flattened and fully transparent.
    EXPECT_FLOAT_EQ(body->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(body->getScaleY(), 0.3f);
    EXPECT_EQ(body->getOpacity(), 0);
    step(0.3f);  // the first frame starts the actions
    EXPECT_EQ(body->getOpacity(), 255);
    step(0.2f);
    // The scale is the result of float interpolation, hence the tolerance.
    EXPECT_NEAR(body->getScaleX(), 0.81f, 1e-4);
    EXPECT_NEAR(body->getScaleY(), 0.81f, 1e-4);
    engine::EventKeyboard other(engine::EventKeyboard::KeyCode::KEY_A, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_A, &other);
    // A key the popup does not use must stay unstopped; the back key further down is consumed.
    EXPECT_FALSE(other.isStopped());
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    EXPECT_TRUE(back.isStopped());
    step(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(Emoticon, TheExtendedChooserFillsItsRowByWidth) {
    CEmoticonPopUpEx* popup = CEmoticonPopUpEx::node();
    ASSERT_NE(popup, nullptr);
    game->addChildWithZorderTag(popup, INGAME_POPUP_LAYER_EMOTICON, CEmoticonPopUpEx::kKind);
    EXPECT_EQ(popup->getPageCount(), 4u);
    const engine::Size size = popup->getEmoticonSize(0, "3");
    ASSERT_GT(size.width, 0);
    EXPECT_EQ(size.width, static_cast<int>(size.width));
    EXPECT_FLOAT_EQ(size.height, 40);
    // A preview takes its width plus a gap of 2. The name hides the fixture's step() for the rest
    // of this test, so the clock cannot be stepped by that plain name here.
    const int step = static_cast<int>(size.width + 2);
    // Counts the previews whose right edge stays within 220. Were the width 40, the step would be
    // 42 and (220 - 40) / 42 + 1 would give 5: the fifth spans 168 to 208, and a sixth would end
    // at 250.
    const int fit = static_cast<int>((220 - size.width) / step) + 1;
    // Two picks more than fit, to show that the surplus is dropped.
    for (int i = 0; i < fit + 2; ++i) command(popup, "<btn>imoticon_3");
    // The 220-wide row holds fit previews, each step further right.
    const std::vector<std::pair<int, float>> row = previews(popup);
    ASSERT_EQ(static_cast<int>(row.size()), fit);
    // Positions are centres, hence the half width added to the left edge of the last place.
    EXPECT_FLOAT_EQ(row.back().second, (fit - 1) * step + size.width / 2);
    EXPECT_EQ(previewScenes(popup).front(), "imoticon_0_3");
    command(popup, "<btn>back");
    command(popup, "<btn>tab_imoticon_2");
    EXPECT_EQ(popup->getCurrentTab(), 2);
    command(popup, "<btn>imoticon_7");
    // The back freed the last place: the new pick takes it.
    EXPECT_EQ(static_cast<int>(previews(popup).size()), fit);
    // The left edge is unchanged because the previews before it kept their widths; only the half
    // width now comes from the new emoticon.
    EXPECT_FLOAT_EQ(previews(popup).back().second,
                    (fit - 1) * step + popup->getEmoticonSize(2, "7").width / 2);
    EXPECT_EQ(previewScenes(popup).back(), "imoticon_2_7");
    command(popup, "<btn>okBtn");
    const std::vector<char> body = sent(kChat);
    EXPECT_NE(std::string(body.begin(), body.end()).find("(0,3)(0,3)"), std::string::npos);
}

}  // namespace
}  // namespace ingamepopup
