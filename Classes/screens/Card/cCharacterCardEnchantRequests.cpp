// The enchant tab's material panel, its automatic selection, the enchant and socket-extension
// requests, and the preview of the sockets an extension would open.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "client/cNet.h"
#include "CardEnchantTabParts.h"
#include "model/Card/cAlbumManager.h"
#include "cCardInfoScene.h"
#include "cCharacterCardEnchantLayer.h"
#include "screens/Common/cAutoSelectPopup.h"
#include "screens/Common/cAutoSelectResultPopup.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/Mission/cBuffSystemManager.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "screens/Common/cParticularEnchantPopup.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"

using namespace enchanttab;

namespace {

constexpr int kRateOptionA = 6;
constexpr int kRateOptionB = 7;
constexpr int kEnchantSaleBuff = 14;
// A currency number; kGradeSPlus below is a grade. The two share the value 5 but have nothing to
// do with each other.
constexpr int kGold = 5;
constexpr int kGradeSPlus = 5;
constexpr int kPreviewTag = 0;
constexpr const char* kPreviewFile = "spr/largeCardBg.zqspr";

// OnAutoSelectEnchantCommand casts the index of the matching name to the popup's check type, so an
// entry's place here must equal its enum value.
constexpr const char* kAutoButtons[cCharacterCardEnchantLayer::kTypeCount] = {
    "<btn>class_B",     "<btn>class_A",         "<btn>class_A+",    "<btn>class_S",
    "<btn>check_Event", "<btn>check_Enchanted", "<btn>check_Exp*2", "<btn>check_Socket"};

bool option(int i) { return inventory() && inventory()->getSelectOptionFlag(i) != 0; }

// The requests take vectors of long long. int64_t can be a different type of the same width, and
// vectors of the two do not convert into each other, so the uids are copied one by one.
std::vector<long long> asRequest(const std::vector<int64_t>& uids) { return std::vector<long long>(uids.begin(), uids.end()); }

CCZqSprite* previewOf(engine::Node* socketLayer) {
    return socketLayer ? dynamic_cast<CCZqSprite*>(socketLayer->getChildByTag(kPreviewTag)) : nullptr;
}

}  // namespace

// ---- the material panel ----

void cCharacterCardEnchantLayer::UpdateSelectEnchantInfo() {
    // Redraws the panel from the current target, materials and mode, so it has to run after a
    // change to one of them. With a target below its maximum, two materials and no extend mode,
    // for example, the level line is hidden, the enchant button is enabled, and cost and expected
    // level are worked out. M implies a target, while empty is also true without one.
    CCZqUILayerEx* panel = getEnchantMaterialListLayer();
    if (!panel) return;
    const bool T = m_targetFlag;
    const int n = static_cast<int>(m_materials.size());
    const bool M = T && targetAtMax();
    const bool E = m_extendMode;
    const bool empty = !T || n == 0;
    const int property = T ? propertyOf(targetCard()) : 0;
    const bool exclusive = checkNeedExclusiveMaterial();
    // The level line: hidden in extend mode, the maximum's text, the empty selection's text.
    const char* levelInfo = E ? nullptr : M ? "s1927" : empty ? "s3975" : nullptr;
    show(panel, "<text>levelinfo", levelInfo != nullptr);
    if (levelInfo) setLabel(panel, "<text>levelinfo", text(levelInfo));
    show(panel, "<text>title1", n == 0);
    show(panel, "<text>title2", n >= 1);
    show(panel, "<text>tip1", n == 0 && !M);
    show(panel, "<text>tip2", n == 0 && M && E);
    enable(panel, "<btn>enchant", !empty);
    show(panel, "<btn>enchant", !M || !E);
    if (!M && !empty)
        if (CCZqMenuItemSprite* button = panel->getControlAsCCZqMenuItemSprite("<btn>enchant"))
            if (CCZqSprite* sprite = button->getNormalSprite()) {
                sprite->aniSetPlayLoop(true);
                sprite->aniSetCurrentTime(0.0f);
                sprite->playAnimation();
            }
    if (E) {
        show(panel, "<btn>auto", false);
        enable(panel, "<btn>auto", false);
    } else {
        show(panel, "<btn>auto", T && !M);
        enable(panel, "<btn>auto", T && !M);
    }
    // Has to follow the block above, which may just have shown the button: a target with exclusive
    // materials gets the compose button in its place.
    if (exclusive) show(panel, "<btn>auto", false);
    show(panel, "<btn>compose_item", exclusive);
    const bool extendShown = M && E && !tables()->IsCardPropertyMaterial(property);
    show(panel, "<btn>extend", extendShown);
    if (extendShown) {
        enable(panel, "<btn>extend", n >= 1);
        // Overrides the compose button shown above once a material is there for the extension.
        if (n >= 1) show(panel, "<btn>compose_item", false);
    }
    show(panel, "<text>select", !empty && !M);
    show(panel, "<scene>lv_back", !empty && !M);
    show(panel, "<scene>mask", !T || (M && !E));
    show(panel, "<text>cardselect", empty && !E);
    show(panel, "<text>jewelplus_info", M && E && n == 0);
    show(panel, "<scene>cardnum", !empty);
    show(panel, "<text>cardnum", !empty);
    std::string count;
    SafeFormat::format(count, text("s3863").c_str(), "i", n);
    setLabel(panel, "<text>cardnum", count);
    if (!E) {
        UpdateEnchantCost(!empty);
        UpdateEnchantLevel(!empty);
    } else if (M) {
        UpdateEnchantLevel(false);
    }
    engine::Node* buffLayer = panel->getControl("<layer>buff");
    if (!buffLayer) return;
    const BUFF_SYSTEM_INFO* buff = cBuffSystemManager::sharedClass()->GetBuffInfoByEffectType(kEnchantSaleBuff);
    // Compared with the server's time, so the device clock does not decide whether the sale mark
    // shows.
    const bool sale = buff && buff->ExpireDate > cGlobal::sharedClass()->getServerTime();
    buffLayer->setVisible(sale);
    // The panel is redrawn often, and the mark is created once and then found by its tag. After
    // that the layer's visibility alone turns it on and off.
    if (sale && !buffLayer->getChildByTag(0))
        if (CCZqSprite* mark = CCZqSprite::spriteMultiSceneWithFile(kFile, "buff_sale")) {
            mark->aniSetPlayLoop(true);
            mark->playAnimation();
            buffLayer->addChild(mark, 0, 0);
        }
}

// Also stores the price in m_cost, which SendEnchant compares with the player's gold. A hidden
// line leaves m_cost unchanged, so the price has to be refreshed whenever the materials change.
void cCharacterCardEnchantLayer::UpdateEnchantCost(bool visible) {
    CCZqUILayerEx* panel = getEnchantMaterialListLayer();
    show(panel, "<_text>enchant", visible);
    cRondelItem* target = targetCard();
    if (!visible || !target) return;
    m_cost = cUtil::CalcCardEnchantCost(target, characterTypeOf(target), m_materials);
    setLabel(panel, "<_text>enchant", cUtil::NumToMoney(m_cost).c_str());
}

// Works out the level at both client rates. Results of 7 and 9 are shown as a pair through s3877,
// while 8 and 8 collapse to the single number of s3876.
void cCharacterCardEnchantLayer::UpdateEnchantLevel(bool visible) {
    CCZqUILayerEx* panel = getEnchantMaterialListLayer();
    show(panel, "<text>exp2", visible);
    if (!visible || !targetCard()) return;
    cDataFileManager* data = cDataFileManager::sharedClass();
    const int a = ExpectedLevel(static_cast<int>(data->getClientOption(kRateOptionA)));
    const int b = ExpectedLevel(static_cast<int>(data->getClientOption(kRateOptionB)));
    // This local hides the function of the same name, which is why the calls below are written as
    // uitext::text.
    std::string text;
    if (a == b) SafeFormat::format(text, uitext::text("s3876").c_str(), "i", a);
    else SafeFormat::format(text, uitext::text("s3877").c_str(), "ii", a, b);
    setLabel(panel, "<text>exp2", text);
}

// ---- automatic selection ----

std::vector<cRondelItem*> cCharacterCardEnchantLayer::autoCandidates(bool forSelect) {
    // Lists the owned cards that automatic selection may use. Locked, equipped and deck cards, the
    // target, unsuitable cards for an exclusive target and treasure defenders are dropped silently
    // here; SelectItem would answer them with notices. AutoSelectItem passes true and
    // AutoExpectSelectItem false, which changes the period and event tests but none of the others.
    std::vector<cRondelItem*> out;
    cInventory* inv = inventory();
    cPlayer* player = lobbyPlayer();
    RondelItemManager* items = tables();
    if (!inv || !player || !items) return out;
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, 1);
    const bool exclusive = checkNeedExclusiveMaterial();
    for (int64_t uid : owned) {
        cRondelItem* card = inv->GetItem(uid);
        const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
        if (!row) continue;
        const stRONDEL_ITEM* r = card->GetHaveItem();
        const int grade = r->gradeType;
        if (card->getIsLock() || uid == m_targetCardUID || cUtil::IsEquipCard(player, uid) != -1) continue;
        if (cUtil::getEquipRondelItemInDeckList(0, uid, false) || cUtil::getEquipRondelItemInDeckList(1, uid, false)) continue;
        if (exclusive && !checkExclusiveMaterial(card)) continue;
        if (treasureDefends(uid)) continue;
        const int period = forSelect ? cUtil::getPeriodComposeType(card) : cUtil::isPeriodItemEnchant(card);
        if (period == 0 || period == 2) continue;
        if (cUtil::isDefaultItemInfo(row)) continue;
        // Cards of this grade and above are left out whatever the options say, so they can be
        // chosen by hand only.
        if (grade >= kGradeSPlus) continue;
        // Grades 0 and 1 share the B flag. Above that the flag is the grade less one: grade 2
        // gives 1, grade 3 gives 2 and grade 4 gives 3, in the order of kAutoButtons.
        const int classFlag = grade <= 1 ? cAutoSelectPopup::Check_Class_B : grade - 1;
        if (!option(classFlag)) continue;
        const bool event = forSelect ? cUtil::CheckAllTypeEventItemCard(r->ItemInfoUID, grade, 999, false, false) != 0
                                     : cUtil::CheckAllTypeEventItem(r->ItemInfoUID, grade, false);
        // This option and those below admit a kind of card: while one is off, its kind is skipped.
        // Cards that belong to a collection are treated like event cards.
        if (!option(cAutoSelectPopup::Check_Event) && (event || cAlbumManager::sharedClass()->CheckCollectionCard(uid))) continue;
        if (!option(cAutoSelectPopup::Check_Enchanted) && levelOf(card) != 1) continue;
        if (!option(cAutoSelectPopup::Check_ExpDouble) &&
            RondelItemManager::IsCardPropertyMaterial(items->GetCharacterTypePropertyInfo(row->characterType, grade)))
            continue;
        if (!option(cAutoSelectPopup::Check_Socket) &&
            (cJewelManager::sharedClass()->GetJewelBindItem(uid) || items->IsMixExtendSocket(row->characterType, grade)))
            continue;
        out.push_back(card);
    }
    return out;
}

// Feeds the candidates to SelectItem one at a time, so its rules, strip rows and stack counts
// apply as for a touch, but without the manual warning.
void cCharacterCardEnchantLayer::AutoSelectItem(bool clearFirst) {
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kAutoSelectTag);
    cRondelItem* target = targetCard();
    cInventory* inv = inventory();
    if (!target || !target->getItemInfo() || !lobbyPlayer() || !inv || !tables()) return;
    if (clearFirst) m_materials.clear();
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, 0);
    // With fewer than two cards there is nothing besides the target to choose.
    if (owned.size() < 2) return;
    for (cRondelItem* card : autoCandidates(true)) {
        // SelectItem would take a card that is already chosen out again, so such cards must be
        // skipped.
        if (isMaterial(card->GetHaveItem()->OwnedItemUID)) continue;
        // Uses rate option B, whereas SelectItem tests with option A. The level is judged before
        // the card goes in, so the card that reaches the maximum is the last one added.
        if (IsMaxEnchantSelected(card, false)) break;
        SelectItem(card, false);
    }
}

// Fills m_expected without touching the real selection, the strip or the highlights.
// GetSelectedItemCountPerClass reads the result together with m_materials.
void cCharacterCardEnchantLayer::AutoExpectSelectItem() {
    m_expected.clear();
    cRondelItem* target = targetCard();
    cInventory* inv = inventory();
    if (!target || !target->getItemInfo() || !lobbyPlayer() || !inv || !tables()) return;
    std::vector<int64_t> owned;
    inv->GetHaveItemList(kCardType, owned, 0);
    if (owned.size() < 2) return;
    for (cRondelItem* card : autoCandidates(false)) {
        m_expected.push_back(card->GetHaveItem()->OwnedItemUID);
        // Tested after the push, so the list ends with exactly MAX_CARD_MATERIAL_COUNT cards when
        // the notice appears.
        if (static_cast<int>(m_expected.size()) >= MAX_CARD_MATERIAL_COUNT) {
            ShowMaxMaterialNotice();
            break;
        }
        if (IsMaxEnchantSelected(card, false)) break;
    }
}

// ---- socket extension ----

int cCharacterCardEnchantLayer::GetSocketExtendCountInExtendMode() const {
    // Starts from the target's active sockets and adds one for each material of the target's
    // grade: 2 active sockets, two such materials and one of another grade give 4. Counting stops
    // once the number exceeds kMaxSockets. Without a target the result is 0.
    cInventory* inv = inventory();
    cRondelItem* target = targetCard();
    if (!inv || !target) return 0;
    int n = cJewelManager::sharedClass()->GetActiveSocketCount(m_targetCardUID);
    for (int64_t uid : m_materials) {
        if (n > kMaxSockets) break;
        cRondelItem* card = inv->GetItem(uid);
        if (card && card->GetHaveItem()->gradeType == target->GetHaveItem()->gradeType) ++n;
    }
    return n;
}

// Brings the previews on the target's face in line with the materials. Targets below grade
// kGradeAPlus, or with no socket left to open, are passed over. Both adding and removing a
// material call this, so it creates missing previews, keeps present ones and removes those no
// longer covered.
void cCharacterCardEnchantLayer::UpdateSocketExpectUI() {
    cRondelItem* target = targetCard();
    cCardInfoScene* face = getEnchantTargetCardInfoScene();
    if (!target || !face) return;
    const stRONDEL_ITEM* r = target->GetHaveItem();
    const int active = cJewelManager::sharedClass()->GetActiveSocketCount(m_targetCardUID);
    if (r->gradeType <= kGradeAPlus - 1 || active >= kMaxSockets) return;
    const int n = GetSocketExtendCountInExtendMode();
    const _ExtendSocketInfo* info = cDataFileManager::sharedClass()->findExtendSocketInfo(r->ItemInfoUID, r->gradeType);
    if (!info) return;
    for (int k = active + 1; k <= kMaxSockets; ++k) {
        engine::Node* layer = cJewelManager::GetSocketLayer(face, k);
        if (!layer) continue;
        // With 1 active socket and n at 3, sockets 2 and 3 get a preview and those from 4 on lose
        // theirs.
        if (k > n) {
            layer->removeChildByTag(kPreviewTag, true);
            continue;
        }
        if (previewOf(layer)) continue;
        int32_t value = 0;
        // The row's body is read as consecutive 4-byte numbers, one per socket, and k counts from
        // 1: socket 3 starts at byte 8. memcpy is used because the bytes need not be aligned for
        // an int32_t. A value of zero or less gives no preview.
        std::memcpy(&value, info->body + 4 * (k - 1), sizeof value);
        if (value <= 0) continue;
        const std::string scene = "jewel_no" + std::to_string(value);
        if (CCZqSprite* preview = CCZqSprite::spriteMultiSceneWithFile(kPreviewFile, scene.c_str())) {
            preview->stopAnimation();
            preview->setPosition(engine::Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2));
            layer->addChild(preview, 0, kPreviewTag);
        }
    }
    // Puts the previews in step. The first one found supplies the time and the others are set to
    // it, so a newly added preview does not run out of phase. -1 means that none has been found
    // yet.
    float time = -1.0f;
    for (int k = 1; k <= kMaxSockets; ++k)
        if (CCZqSprite* preview = previewOf(cJewelManager::GetSocketLayer(face, k))) {
            if (time < 0) time = preview->aniGetCurrentTime();
            preview->aniSetPlayLoop(true);
            preview->aniSetCurrentTime(time);
            preview->playAnimation();
        }
}

// Hides the previews without removing them, so UpdateSocketExpectUI still finds them by tag and
// does not build them again.
void cCharacterCardEnchantLayer::setVisibleSocketExpectUI(bool visible) {
    cCardInfoScene* face = getEnchantTargetCardInfoScene();
    for (int k = 1; face && k <= kMaxSockets; ++k)
        if (CCZqSprite* preview = previewOf(cJewelManager::GetSocketLayer(face, k))) {
            if (visible) preview->playAnimation();
            else preview->stopAnimation();
            preview->setVisible(visible);
        }
}

void cCharacterCardEnchantLayer::RemoveSocketExpectUI() {
    cCardInfoScene* face = getEnchantTargetCardInfoScene();
    for (int k = 1; face && k <= kMaxSockets; ++k)
        if (engine::Node* layer = cJewelManager::GetSocketLayer(face, k)) layer->removeChildByTag(kPreviewTag, true);
}

// Sends the count that SelectItem planned in extend mode, along with the materials. Nothing on the
// card changes here; this is just the request.
void cCharacterCardEnchantLayer::SendSocketExtend() {
    if (m_socketTarget > kMaxSockets || !targetCard()) return;
    std::vector<long long> materials = asRequest(m_materials);
    cNet::sharedClass()->SendCS_EXTEND_CARD_SOCKET(m_targetCardUID, materials, m_socketTarget);
}

// Checks the gold against m_cost from the last cost refresh. Too little gold leads to the shop and
// nothing is sent. The result popup is closed on each way out, so callers need not do it.
void cCharacterCardEnchantLayer::SendEnchant() {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cPlayer* player = lobbyPlayer();
    if (!player || !player->IsEnoughCurrency(static_cast<CURRENCY_TYPE>(kGold), m_cost)) {
        cSceneManager::sharedClass()->BuildGotoShop(kGold, false);
        popups->removeInstantPopupByTag(kAutoResultTag);
        return;
    }
    CCZqScrollLayerEx* strip = GetEnchantMaterialListScrollLayer();
    if (!strip) {
        popups->removeInstantPopupByTag(kAutoResultTag);
        return;
    }
    strip->scrollTo(0.0f, 0.5f);
    cSceneManager::sharedClass()->BuildIndicator(true);
    if (targetCard()) {
        std::vector<long long> materials = asRequest(m_materials);
        cNet::sharedClass()->SendCS_RONDEL_ITEM_CARD_ENCHANT(m_targetCardUID, materials);
    }
    popups->removeInstantPopupByTag(kAutoResultTag);
}

// ---- commands of the material panel and its popups ----

void cCharacterCardEnchantLayer::OnSelectEnchantCommand(engine::Node* node, void* data) {
    // Handles the panel's buttons and the faces in the strip, told apart by the control name in
    // data. While a script layer is up the command goes to the script and the tab does nothing
    // with it.
    const char* name = static_cast<const char*>(data);
    cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false);
    if (!name) return;
    if (scriptLayerUp()) {
        CScriptMgr::sharedClass()->OnCommand(node, name, static_cast<int>(std::strlen(name)));
        return;
    }
    cPopUpManager* popups = cPopUpManager::sharedClass();
    popups->removeInstantPopupByTag(kSortPopupTag);
    if (is(name, "<btn>bg")) {
        if (m_materials.empty()) return;
        cInventory* inv = inventory();
        const int64_t uid = uidOf(node);
        // The highlight is toggled before the removal, while the card still counts as a material;
        // otherwise the expected maximum could stop the toggle.
        if (cRondelItem* card = inv ? inv->GetItem(uid) : nullptr) CheckInventoryCardList(card);
        RemoveSelectCard(uid);
        UpdateSelectEnchantInfo();
    } else if (is(name, "<btn>enchant")) {
        // Tested before the confirmation opens, so the player is not asked about an enchant that
        // would use up the ordinary cards.
        if (isCannotEnchantCard()) {
            cMessageBox::ShowMessageBox(6, "v59_1404", nullptr);
            return;
        }
        if (cAutoSelectResultPopup* result = cAutoSelectResultPopup::node()) {
            result->initPopup(cAutoSelectResultPopup::PopupType_Charactercard_Enchant, this,
                              &cCharacterCardEnchantLayer::OnCommandEnchant);
            popups->instantPopupCurSceneAddChild(result, kAutoResultTag, false);
        }
    } else if (is(name, "<btn>auto")) {
        // A target at its maximum has nothing to gain from automatic selection, so the notice
        // comes before the popup is opened.
        if (targetAtMax()) {
            ShowMaxEnchantLevelNotice();
            return;
        }
        if (!targetCard()) return;
        popups->removeInstantPopupByTag(kEffectPopupTag);
        if (cAutoSelectPopup* popup = cAutoSelectPopup::node()) {
            popup->SetPopupType(cAutoSelectPopup::AutoSelect_CardEnchant, this,
                                &cCharacterCardEnchantLayer::OnAutoSelectEnchantCommand);
            popups->instantPopupCurSceneAddChild(popup, kAutoSelectTag, false);
        }
    } else if (is(name, "<btn>extend")) {
        if (!targetCard()) return;
        if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(1, "s1831", "s1830", this,
                                                                      &cCharacterCardEnchantLayer::OnCommandSocketExtend)) {
            box->SetBtnText("s1833", "s1834");
            popups->instantPopupCurSceneAddChild(box, kSocketQuestionTag, false);
        }
    } else if (is(name, "<btn>compose_item")) {
        cRondelItem* target = targetCard();
        if (!target) return;
        if (cParticularEnchantPopup* popup = cParticularEnchantPopup::node())
            popup->initPop(0, static_cast<int64_t>(target->GetHaveItem()->ItemInfoUID), target->GetHaveItem()->gradeType);
    }
}

// Works on the open selection popup and does nothing once it is gone. A check button merely
// changes a choice in the popup; cards are selected when the ok button arrives.
void cCharacterCardEnchantLayer::OnAutoSelectEnchantCommand(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    auto* popup = dynamic_cast<cAutoSelectPopup*>(popups->getInstantPopupByTag(kAutoSelectTag));
    if (!name || !popup) return;
    clickAndCloseSort();
    if (is(name, "<btn>close") || is(name, "<btn>cancleBtn")) {
        popups->removeInstantPopupByTag(kAutoSelectTag);
        return;
    }
    for (int i = 0; i < kTypeCount; ++i)
        if (is(name, kAutoButtons[i])) {
            popup->SelectCheckClass(static_cast<cAutoSelectPopup::_enCheck_SelectType>(i), false, false);
            return;
        }
    // The ok branch does not close the popup itself, as AutoSelectItem removes it first. Passing
    // false keeps the cards chosen so far.
    if (is(name, "<btn>check_ALL")) popup->SelectAll();
    else if (is(name, "<btn>okBtn")) AutoSelectItem(false);
}

void cCharacterCardEnchantLayer::OnCommandEnchant(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    clickAndCloseSort();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // SendEnchant closes the result popup itself, so unlike the cancel branch this one does not.
    if (is(name, "<btn>yesBtn")) {
        SetMaxCardAbilityExample(true);
        SendEnchant();
    } else if (is(name, "<btn>btn_close") || is(name, "<btn>cancleBtn")) {
        popups->removeInstantPopupByTag(kAutoResultTag);
    } else if (is(name, "<btn>release")) {
        // The release button carries the card type as a number in its user data pointer, which is
        // therefore cast back and not followed. A null node counts as type 0.
        const int type = static_cast<int>(reinterpret_cast<intptr_t>(node ? node->getUserData() : nullptr));
        releaseSelectTypeCard(type);
        // The popup is looked up again and refreshed after the release, so its list shows the
        // shortened selection.
        if (auto* result = dynamic_cast<cAutoSelectResultPopup*>(popups->getInstantPopupByTag(kAutoResultTag)))
            result->updateListInfo();
    }
}

// Both answers close the question box, and yes sends the request first.
void cCharacterCardEnchantLayer::OnCommandSocketExtend(engine::Node* node, void* data) {
    (void)node;
    const char* name = static_cast<const char*>(data);
    clickAndCloseSort();
    if (name && is(name, "<btn>yesBtn")) SendSocketExtend();
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kSocketQuestionTag);
}
