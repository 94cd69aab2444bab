// The claim confirmation of a collection row.
#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "cCollectionInfoList.h"
#include "cCollectionScene.h"
#include "model/Account/cGlobal.h"
#include "model/Data/RondelItemManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"

namespace {

// The most characters of collectInfo that are read as a name key.
constexpr size_t kNameKeyWidth = 16;

using uilayout::setLabel;
using uilayout::show;

}  // namespace

// Builds the confirmation and stops there; the claim starts when the OK button reaches
// onCommandGetRewardPopup.
void cCollectionScene::ShowGetRewardPopup(int collectId) {
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Done before the row is looked up, so an earlier popup goes away even if the new one cannot
    // be built.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_REWARD_POPUP);
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const NEW_COLLECTION_INFO* row = items ? items->GetNewCollectionInfo(collectId) : nullptr;
    CCZqPopupEx* popup = row ? CCZqPopupEx::simplePopup(cCollectionInfoList::kFile, "rewardtpop", true) : nullptr;
    if (!popup) return;
    popup->setCommandTarget(this, &cCollectionScene::onCommandGetRewardPopup);
    setLabel(popup, "<text>title", uitext::text("s9469"));
    setLabel(popup, "<text>info", uitext::text("s9470"));
    // strnlen stops at 16 characters, so a field filled to its full width without a terminator is
    // not read past its end.
    const std::string nameKey(row->collectInfo, strnlen(row->collectInfo, kNameKeyWidth));
    // The key "-1" means the row has no name of its own and the reward's name is shown.
    const std::string name = nameKey == "-1" ? cCollectionInfoList::GetRewardName(row) : uitext::text(nameKey);
    setLabel(popup, "<text>itemname", name);
    // The same two achieve types for which the claim leaves out equipped material; exactly one of
    // the two info texts is shown.
    const bool exchange = row->achieveType == 1 || row->achieveType == 2;
    ::show(popup, "<text>info1", exchange);
    ::show(popup, "<text>info2", !exchange);
    if (engine::Node* holder = popup->getControl("<layer>item")) {
        CCZqUILayer* cell = cCollectionInfoList::GetRewardType(row) == cCollectionInfoList::kRewardCard
                                ? cCollectionInfoList::GetRewardCard(row, nullptr)
                                : cCollectionInfoList::GetRewardItem(row, nullptr);
        if (cell) holder->addChild(cell);
    }
    // The tag carries the collection id to the command handler, which reads it back with getTag.
    if (engine::Node* ok = popup->getControl("<btn>okBtn")) ok->setTag(collectId);
    popups->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_REWARD_POPUP, true);
}

void cCollectionScene::onCommandGetRewardPopup(engine::Node* node, void* data) {
    const char* name = static_cast<const char*>(data);
    // The OK path returns early because ConfirmClaim closes the popup itself. Any other command,
    // or one without a node, closes it here with no claim.
    if (name && std::strcmp(name, "<btn>okBtn") == 0 && node) {
        ConfirmClaim(node->getTag());
        return;
    }
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_REWARD_POPUP);
}
