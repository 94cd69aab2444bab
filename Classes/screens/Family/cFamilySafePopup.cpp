/*
 * Runs two small popups on family points. The ring safe reads the ring record from the family
 * manager and the daily limit from the option table, and draws them as numbers and a gauge; its
 * two tab pages only switch which texts are visible. The recovery popup picks its texts by kind,
 * fills the placeholders with the values it was given, and can send one recovery request. Both are
 * created with node() and need their init method to succeed before they are shown.
 */
#include "cFamilySafePopup.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "FamilyUi.h"
#include "cFamilyManager.h"
#include "cFamilyMessageBox.h"
#include "model/Account/cGlobal.h"
#include "model/Data/OptionGroupCodes.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {
using familyui::named;
using familyui::show;
using familyui::setLabel;
using familyui::money;
using uitext::text;

}  // namespace

FamilySafePopup* FamilySafePopup::node() {
    auto* popup = new FamilySafePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Puts both gauges into the same holder under different tags, so UpdateUI() can switch between
// them by visibility. A gauge that cannot be loaded is skipped and the popup still opens.
bool FamilySafePopup::InitFamilySafePopup() {
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_ring", true, kPopupOpenActionType_FadeIn)) {
        engine::logError("family ring safe: no scene pop_ring in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &FamilySafePopup::onCommand);
    if (engine::Node* holder = getControl("<layer>ring_limit_gauge")) {
        const struct {
            const char* scene;
            int tag;
        } gauges[] = {{"pop_ring_gauge_green", TAG_GREEN}, {"pop_ring_gauge_red", TAG_RED}};
        for (const auto& g : gauges) {
            CCZqSprite* sprite = CCZqSprite::spriteSceneWithFile(cFamilyMessageBox::kFile, g.scene);
            if (!sprite) continue;
            // Starts empty; UpdateUI() sets the real ratio before this init returns.
            sprite->aniSetProgressRatio(0.0f);
            holder->addChild(sprite, 0, g.tag);
        }
    }
    UpdateTabPage(TAB_PAGE_0);
    UpdateUI();
    return true;
}

// Looks the gauge up by tag. Null when the holder or that gauge is missing, so callers have to
// check.
CCZqSprite* FamilySafePopup::getGauge(int tag) const {
    engine::Node* holder = getControl("<layer>ring_limit_gauge");
    return holder ? dynamic_cast<CCZqSprite*>(holder->getChildByTag(tag)) : nullptr;
}

// Redraws from the manager's current values and can be called again whenever the ring record
// changes. The page texts are not touched.
void FamilySafePopup::UpdateUI() {
    const stFAMILY_RING& ring = cFamilyManager::sharedClass()->getFamilyRing();
    const long long total = ring.TotalRing;
    const long long daily = ring.DailyRing;
    setLabel(this, "<text>ring_num", money(total));
    const long long limit = cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_MaxDailyGetFamilyRing);
    // Reaching the limit exactly already counts as reached. With 150 of 600 the green gauge is
    // filled to 0.25; with 600 of 600 the red one is shown full.
    const bool reached = daily >= limit;
    CCZqSprite* green = getGauge(TAG_GREEN);
    CCZqSprite* red = getGauge(TAG_RED);
    CCZqSprite* shown = reached ? red : green;
    if (CCZqSprite* other = reached ? green : red) other->setVisible(false);
    if (shown) {
        // The test for a limit of 0 or less also guards the division.
        shown->aniSetProgressRatio(reached || limit <= 0 ? 1.0f
                                                          : static_cast<float>(daily) / static_cast<float>(limit));
        // No gauge is drawn on a day without rings or when no positive limit is set; the numbers
        // below are written in any case.
        shown->setVisible(daily != 0 && limit > 0);
    }
    setLabel(this, "<text>ring_limit_num", money(daily) + "/" + money(limit));
}

// A value other than TAB_PAGE_1 falls back to the first page, so m_page always holds one of the
// two pages. The texts form two sets, and just one set is visible at a time.
void FamilySafePopup::UpdateTabPage(int page) {
    m_page = page == TAB_PAGE_1 ? TAB_PAGE_1 : TAB_PAGE_0;
    const bool first = m_page == TAB_PAGE_0;
    show(this, "<scene>ring_tab1", first);
    show(this, "<scene>ring_tab2", !first);
    for (const char* c : {"<text>how_to_d", "<text>how_to2_d", "<_text>info_font", "<text>caution"}) show(this, c, first);
    for (const char* c : {"<text>how_to", "<text>how_to2", "<_text>info_font2", "<text>caution2"}) show(this, c, !first);
    // The button of the open page is disabled, which leaves the other one as the way to switch.
    if (CCZqMenuItemSprite* tab = getControlAsCCZqMenuItemSprite("<btn>ring_tab1")) tab->setEnabled(!first);
    if (CCZqMenuItemSprite* tab = getControlAsCCZqMenuItemSprite("<btn>ring_tab2")) tab->setEnabled(first);
}

void FamilySafePopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (named(command, "<btn>ring_tab1")) {
        UpdateTabPage(TAB_PAGE_0);
    } else if (named(command, "<btn>ring_tab2")) {
        UpdateTabPage(TAB_PAGE_1);
    }
}

cFamilyRPChargePopup* cFamilyRPChargePopup::node() {
    auto* popup = new cFamilyRPChargePopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Checks the kind before anything is loaded, because it is used as an index into the text table
// below.
bool cFamilyRPChargePopup::initFamilyRPChargePopup(int kind, long long max, long long value, long long lostToday) {
    struct Texts {
        const char* title;
        const char* info1;
        const char* info2;
        const char* info3;
    };
    // The rows follow the order of RP_CHARGE_POPUP_TYPE, so a new kind needs a row at the same
    // index and a wider range check.
    static const Texts kTexts[] = {{"v62_1199", "v62_1200", "v62_1374", "v62_1198"},
                                   {"v62_1334", "v62_1335", "v62_1375", "v62_1198"},
                                   {"v62_1339", "v62_1340", "v62_1376", "v62_1377"}};
    if (kind < TYPE_INFO || kind > TYPE_RECOVER_LOST) {
        engine::logError("family points popup: no kind %d", kind);
        return false;
    }
    if (!initWithMultiSceneOfFile(cFamilyMessageBox::kFile, "pop_RPtime", true, kPopupOpenActionType_VerticalScaleIn)) {
        engine::logError("family points popup: no scene pop_RPtime in %s", cFamilyMessageBox::kFile);
        return false;
    }
    setCommandTarget(this, &cFamilyRPChargePopup::onCommand);
    m_kind = kind;
    // Signs are dropped, so a loss passed as -30 is shown as 30.
    m_max = std::llabs(max);
    m_value = std::llabs(value);
    m_lostToday = std::llabs(lostToday);
    const Texts& t = kTexts[kind];
    // Exactly one of the two buttons is visible: the information kind can just be confirmed, the
    // other two offer the recovery.
    show(this, "<btn>RpGet", kind != TYPE_INFO);
    show(this, "<btn>ok", kind == TYPE_INFO);
    setLabel(this, "<text>title", text(t.title));
    setLabel(this, "<text>info1", text(t.info1));
    std::string info2 = text(t.info2);
    // The option is in seconds and the division cuts off the rest: 600 gives 10 minutes, 90 gives
    // 1.
    const long long minutes = cGlobal::sharedClass()->GetOptionGroupValue(1, OPT_FAMILY_RpRechargeSecond) / 60;
    STRINGUTIL::replace(info2, "##RpRecoveryValue##", m_value);
    STRINGUTIL::replace(info2, "##RpRecoveryMax##", m_max);
    STRINGUTIL::replace(info2, "##RpLostToday##", m_lostToday);
    STRINGUTIL::replace(info2, "##RpRecoveryTime##", minutes);
    setLabel(this, "<text>info2", info2);
    setLabel(this, "<text>info3", text(t.info3));
    // Called last, when the labels already hold their final texts.
    adjustUINodeToPivot(true);
    return true;
}

// Each command closes the popup, and "<btn>RpGet" sends the recovery request first. The popup does
// not wait for the answer.
void cFamilyRPChargePopup::onCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (named(command, "<btn>RpGet")) cNet::sharedClass()->SendCS_FAM_RP_RECOVER();
    closePopup(nullptr);
}
