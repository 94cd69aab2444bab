/*
 * Carries the taking of all currency mails from the question to the result. A yes in the
 * confirmation clears the shared container and sends the first request; insertMailBoxInfo then
 * files the mails by currency kind, and showPopup either requests a further batch or opens the
 * summary on the mailbox. A line of the summary opens the detail popup with the mails of its kind.
 * The container outlives the popups, so it is cleared both before a run and when the summary
 * closes.
 */
#include "cTakeAllCurrencyListPopup.h"

#include <algorithm>
#include <cstring>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "cMailBoxPopup.h"
#include "screens/Shop/cCubeScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/GameRuleUtil.h"
#include "ui/Text/StringUtil.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"

namespace {
constexpr const char* kGiftFile = "spr/lobby_gift.zqspr";
constexpr int kButtonSound = 7;
constexpr int kWaitIndicator = 219;
constexpr int kGoldKeyKind = 17;

// A function-local static is built on first use and lives until the program ends. The map keeps
// its kinds sorted, which also fixes the order of the summary's lines.
std::map<int, std::vector<_MailBoxInfo>>& mails() {
    static std::map<int, std::vector<_MailBoxInfo>> s_mails;
    return s_mails;
}

using uitext::text;

bool named(const char* name, const char* wanted) { return name && std::strcmp(name, wanted) == 0; }

// How one currency kind is shown: the string's key, the placeholder in that string which takes the
// amount, and the goods picture. A null key means no text and a null icon no picture.
struct KindLook {
    int kind;
    const char* key;
    const char* placeholder;
    const char* icon;
};
// The placeholder has to match the one inside the string of the same row, or the amount is not put
// in. Kind 14 has a row without content and so ends up like a kind that is not listed: empty text,
// no picture.
constexpr KindLook kLooks[] = {
    {2, "s11173", "##Getmail_Dia##", "Ruby_2_gift"},       {4, "gs3238", "##Getmail_Clover##", "Clover_1_gift"},
    {5, "s11174", "##Getmail_Gold##", "Coin_3_gift"},      {10, "s11175", "##Getmail_Dust##", "Dust_basic_gift"},
    {13, "s11176", "##Getmail_Stone##", "Puzzle_gift"},    {14, nullptr, nullptr, nullptr},
    {16, "v66_1280", "##Getmail_Stone##", "Piece_gift"},   {17, "v69_1067", "##Getmail_goldkey##", "goldkey_gift"},
};

const KindLook* lookOf(int kind) {
    for (const KindLook& look : kLooks)
        if (look.kind == kind) return &look;
    return nullptr;
}

// A fixed char array that is completely full has no terminating zero, so the length is capped at
// the array size: four letters in a char[4] give exactly four. N is deduced from the array, so a
// plain pointer does not compile here.
template <size_t N>
std::string field(const char (&chars)[N]) {
    return std::string(chars, strnlen(chars, N));
}
}  // namespace

std::string getGiftCurrencyValueMessage(int kind, long long amount) {
    const KindLook* look = lookOf(kind);
    if (!look || !look->key) return std::string();
    // Gold keys are counted in fractions and shown as whole ones, rounded down; the test prevents
    // a division by zero. The summary divides the sum and the detail popup each mail: with a
    // divisor of 100, two mails of 150 read 3 together but 1 apiece.
    if (kind == kGoldKeyKind && MAX_SEND_SPOINT_EXP > 0) amount /= MAX_SEND_SPOINT_EXP;
    std::string line = text(look->key);
    STRINGUTIL::replace(line, look->placeholder, static_cast<long long>(amount));
    return line;
}

// ---- confirmation ----

cTakeAllCurrencyMsgPopup* cTakeAllCurrencyMsgPopup::node() {
    auto* popup = new cTakeAllCurrencyMsgPopup();
    // The base init() must succeed before the layout is loaded. On failure the popup is deleted
    // directly, which is right because it has not been handed to autorelease yet.
    if (!popup->CCZqPopupEx::init() || !popup->initWithMultiSceneOfFile(kGiftFile, "gift_pop", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->setCommandTarget(popup, &cTakeAllCurrencyMsgPopup::OnCommand);
    popup->autorelease();
    return popup;
}

void cTakeAllCurrencyMsgPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (named(static_cast<const char*>(command), "<btn>btn_yes")) {
        // Emptied before the request goes out, so mails left from an earlier run do not enter the
        // new totals.
        cTakeAllCurrencyListPopup::clear();
        cNet::sharedClass()->SendCS_RECV_ALL_CURRENCY_IN_MAIL(cGlobal::sharedClass()->getLastReadCurrencyMailUID());
    }
    closePopup(nullptr);
}

// ---- the container and the summary ----

bool cTakeAllCurrencyListPopup::insertMailBoxInfo(const _MailBoxInfo& mail) {
    const int32_t kind = mail.currencyType;
    // The first mail of a kind creates its vector, so a kind present in the map has at least one
    // mail. That lets init() take an empty map to mean that nothing was received.
    mails()[kind].push_back(mail);
    return true;
}

int64_t cTakeAllCurrencyListPopup::getCurrencyTotal(int currencyType) {
    // find() is used because operator[] would add an empty entry for an unknown kind, and
    // updateList calls this while it walks the map.
    auto it = mails().find(currencyType);
    if (it == mails().end()) return 0;
    int64_t total = 0;
    for (const _MailBoxInfo& mail : it->second) {
        const int64_t value = mail.currencyValue;
        // Values of zero or less do not count: 100, -5 and 50 add up to 150.
        if (value > 0) total += value;
    }
    return total;
}

void cTakeAllCurrencyListPopup::clear() { mails().clear(); }

void cTakeAllCurrencyListPopup::showPopup() {
    cGlobal* g = cGlobal::sharedClass();
    const int64_t last = g->getLastReadCurrencyMailUID();
    // A positive uid means that more currency mails remain, and it is the point the next batch
    // goes on from. The summary waits until the uid is zero or negative.
    if (last > 0) {
        cNet::sharedClass()->SendCS_RECV_ALL_CURRENCY_IN_MAIL(last);
        return;
    }
    // The wait ends before the mailbox is looked up, so the indicator also goes away when the
    // player has closed the mailbox meanwhile.
    cSceneManager::sharedClass()->BuildIndicator(false, kWaitIndicator);
    cMailBoxPopup* box = cMailBoxPopup::getGiftBox();
    if (!box) return;
    if (cTakeAllCurrencyListPopup* summary = node()) box->addChild(summary, 10);
}

cTakeAllCurrencyListPopup* cTakeAllCurrencyListPopup::node() {
    auto* popup = new cTakeAllCurrencyListPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cTakeAllCurrencyListPopup::init() {
    // Loading the layout runs init() again: that inner call is the base one only.
    if (m_building) return CCZqPopupEx::init();
    // Checked before the layout is loaded: with no mails there is nothing to sum up, and node()
    // returns null.
    if (mails().empty()) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kGiftFile, "gift_pop2", true, kPopupOpenActionType_Default);
    m_building = false;
    if (!built) return false;
    // Filling comes last because it looks up controls that exist only once the layout is loaded.
    updateList();
    return true;
}

void cTakeAllCurrencyListPopup::updateList() {
    CCZqScrollLayerEx* list = getControlAsCCZqScrollLayerEx("<scroll>pop");
    int count = 0;
    if (list) {
        list->removeAllItems();
        list->lockUpdateItem();
        for (const auto& entry : mails()) {
            const int kind = entry.first;
            // Kinds that cannot be taken this way get no line and stay out of the count as well.
            if (!IS_RECV_ALL_CURRENCY(kind)) continue;
            // Counts mails, not lines: three mails of kind 2 and two of kind 5 make two lines and
            // a total of 5.
            count += static_cast<int>(entry.second.size());
            CCZqUILayerEx* line = CCZqUILayerEx::simpleUI(kGiftFile, "gift_bg2");
            // Leaves the loop and not the method, so that the list is unlocked and the total is
            // still written.
            if (!line) break;
            line->setCommandTarget(this, &cTakeAllCurrencyListPopup::onCommandListbar);
            if (CCZqFont* info = line->getControlAsCCZqFont("<text>info1"))
                info->setText(getGiftCurrencyValueMessage(kind, getCurrencyTotal(kind)).c_str());
            addGiftIconImage(line->getControlAsCCZqLayer("<layer>icon"), kind);
            // The tag carries the kind to onCommandListbar, which has nothing else to tell the
            // lines apart.
            if (engine::Node* button = line->getControl("<btn>info")) button->setTag(kind);
            // The list stacks its items by their size: a line is as large as its layout.
            line->setContentSize(line->getUIRect().size);
            list->addItem(line);
        }
        list->unlockUpdateItem();
    }
    if (CCZqFont* total = getControlAsCCZqFont("<_text>pop_text")) {
        std::string line = text("s11177");
        STRINGUTIL::replace(line, "##Getmail_Num##", count);
        total->setText(line.c_str());
    }
}

bool cTakeAllCurrencyListPopup::addGiftIconImage(CCZqLayer* layer, int kind) {
    const KindLook* look = lookOf(kind);
    if (!layer || !look || !look->icon) return false;
    CCZqSprite* goods = cUtil::getStoreGoodsSprite(look->icon);
    if (!goods) return false;
    goods->aniSetPlayLoop(true);
    goods->playAnimation();
    const engine::Size size = layer->getContentSize();
    goods->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    engine::Rect bound;
    goods->aniGetBoundingRect(&bound, false);
    // An empty bounding box is replaced by 1 so that the divisions below stay defined.
    const float bw = bound.size.width > 0 ? bound.size.width : 1;
    const float bh = bound.size.height > 0 ? bound.size.height : 1;
    // The smaller ratio wins, so the picture fits both ways and keeps its proportions. A picture
    // of 100 by 120 in a layer of 80 by 60 gives 0.8 and 0.5; at 0.5 it measures 50 by 60.
    goods->setScale(std::min(size.height / bh, size.width / bw));
    layer->addChild(goods);
    return true;
}

void cTakeAllCurrencyListPopup::onCommandListbar(engine::Node* node, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!node || !named(static_cast<const char*>(command), "<btn>info")) return;
    auto found = mails().find(node->getTag());
    // Closing the summary empties the container, so a press that arrives afterwards finds no kind
    // and opens nothing.
    if (found == mails().end()) return;
    cTakeSelectCurrencyListPopup* detail = cTakeSelectCurrencyListPopup::node();
    if (!detail) return;
    detail->updateInfo(found->second);
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(detail, -1, true);
}

void cTakeAllCurrencyListPopup::onCommand(engine::Ref*, const char* name) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Both buttons lead to the overridden closePopup below, so either way of leaving reloads the
    // mails.
    if (named(name, "<btn>close") || named(name, "<btn>ok_btn")) closePopup(nullptr);
}

void cTakeAllCurrencyListPopup::closePopup(engine::Action* action) {
    cGlobal* g = cGlobal::sharedClass();
    // The mailbox pages on from the last uid, so the cursors return to -1 before the list is
    // requested anew; otherwise paging would go on from the old position.
    g->setLastLimitDateMailUid(-1);
    g->setLastNoLimitMailUid(-1);
    cNet::sharedClass()->SendCS_MAIL_BOX_LIMIT_DATE_LIST(-1);
    if (cCubeScene* cube = cCubeScene::getCurrent()) cube->setRequestMailBox(true);
    clear();
    CCZqPopupEx::closePopup(action);
}

// ---- the mails of one kind ----

cTakeSelectCurrencyListPopup* cTakeSelectCurrencyListPopup::node() {
    auto* popup = new cTakeSelectCurrencyListPopup();
    if (!popup->CCZqPopupEx::init() ||
        !popup->initWithMultiSceneOfFile(kGiftFile, "gift_pop3", true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Builds its lines during this call and keeps no reference to the vector, so the container may be
// cleared while the popup is still open.
void cTakeSelectCurrencyListPopup::updateInfo(const std::vector<_MailBoxInfo>& list) {
    CCZqScrollLayerEx* scroll = getControlAsCCZqScrollLayerEx("<scroll>pop");
    if (!scroll) return;
    scroll->removeAllItems();
    scroll->lockUpdateItem();
    for (const _MailBoxInfo& mail : list) {
        CCZqUILayerEx* line = CCZqUILayerEx::simpleUI(kGiftFile, "giftInfor2");
        if (!line) break;
        if (engine::Node* photo = line->getControl("<layer>userPhoto"))
            cUtil::AddMailUserPhotoWithString(photo, field(mail.snsUID).c_str());
        if (CCZqFont* name = line->getControlAsCCZqFont("<text>nickName")) {
            const std::string nick = field(mail.nickName);
            // An empty nickname is replaced by the string "s1987"; a filled one passes through
            // text() as well.
            name->setText(text(nick.empty() ? "s1987" : nick.c_str()).c_str());
        }
        if (CCZqFont* message = line->getControlAsCCZqFont("<text>giftMessage"))
            message->setText(cUtil::getConvertMailMessage(&mail).c_str());
        // The mail's own value is shown unfiltered, whereas getCurrencyTotal leaves out values of
        // zero or less.
        if (CCZqFont* value = line->getControlAsCCZqFont("<text>giftMessage2"))
            value->setText(getGiftCurrencyValueMessage(mail.currencyType, mail.currencyValue).c_str());
        line->setContentSize(line->getUIRect().size);
        scroll->addItem(line);
    }
    scroll->unlockUpdateItem();
}

void cTakeSelectCurrencyListPopup::onCommand(engine::Ref*, const char* name) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // This is the plain base close: the container and the summary underneath stay as they are, so
    // another kind can be opened next.
    if (named(name, "<btn>close")) closePopup(nullptr);
}
