/*
 * Shows the new-version notice, either as a choice or as a compulsory one that may list rewards.
 * The creator calls node and then SetType, which loads the layout; the compulsory form checks the
 * server time against the reward period and, inside it, fills the reward slots and the end date.
 * The type stored by SetType later decides in OnCommand whether the second button logs in or ends
 * the program. The first button drops the connections, opens the download link and returns to the
 * intro scene.
 */
#include "cNewVersionMessagePopup.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "client/cNet.h"
#include "screens/Platform/cUrlLink.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "screens/Login/cLoginScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Data/InterfaceTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/Data/cDataFileManager.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"
#include "model/cUtil.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr const char* kNoticeFile = "spr/lobby_notice.zqspr";

using uilayout::isCommand;

// Pads to two digits: 7 becomes "07".
std::string twoDigits(int v) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", v);
    return text;
}
}  // namespace

cNewVersionMessagePopup* cNewVersionMessagePopup::node() {
    auto* popup = new cNewVersionMessagePopup;
    // The popup is not in the autorelease pool yet at this point, so a failed init has to delete
    // it directly.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Building a layout runs init again: it must not touch the type.
bool cNewVersionMessagePopup::init() {
    if (!CCZqPopupEx::init()) return false;
    setCommandTarget(this, &cNewVersionMessagePopup::OnCommand);
    preventTouchOutside(true);
    setPopupCloseActionType(kPopupCloseActionType_None);
    return true;
}

// Stores the type and loads the matching layout. Any other value is stored too, but loads nothing,
// and the second button then only closes.
void cNewVersionMessagePopup::SetType(int type) {
    m_type = type;
    if (type == TYPE_COMPULSORY)
        CompulsorySetting();
    else if (type == TYPE_CHOICE)
        ChoiceSetting();
}

void cNewVersionMessagePopup::ChoiceSetting() {
    initWithMultiSceneOfFile(kNoticeFile, "server_notice5", true, kPopupOpenActionType_Default);
}

void cNewVersionMessagePopup::CompulsorySetting() {
    // Without the data file or the global state the reward period cannot be checked, so the notice
    // without rewards is shown.
    if (!gDataFileMan || !gGlobal) {
        initWithMultiSceneOfFile(kNoticeFile, "server_notice6", true, kPopupOpenActionType_Default);
        return;
    }
    const stServerCheckReward& reward = gDataFileMan->getServerCheckRewardInfo();
    const int64_t now = gGlobal->getServerTime();
    // Both ends count: for a period of 100 to 200, the times 100 and 200 are still inside it.
    const bool rewarding = reward.startTime <= now && now <= reward.endTime;
    if (!initWithMultiSceneOfFile(kNoticeFile, rewarding ? "server_notice7" : "server_notice6", true,
                                  kPopupOpenActionType_Default))
        return;
    // Runs only after the reward layout has loaded, because it looks up controls in that layout.
    if (rewarding) buildRewards();
}

// Drops the -1 entries and keeps the order of the rest; the result may be empty.
std::vector<int> cNewVersionMessagePopup::rewardIds(const int32_t (&ids)[3]) {
    std::vector<int> found;
    for (int32_t id : ids)
        if (id != -1) found.push_back(id);
    return found;
}

void cNewVersionMessagePopup::buildRewards() {
    const stServerCheckReward& reward = gDataFileMan->getServerCheckRewardInfo();
    int32_t stock[3];
    std::memcpy(stock, reward.stock, sizeof(stock));
    // Only the ids that name a reward fill the slots: (5, -1, 7) shows 5 and 7.
    const std::vector<int> ids = rewardIds(stock);
    RondelItemManager* items = gGlobal->getRondelItemManager();
    SkillManager* skills = gGlobal->getSkillManager();
    // The layout is chosen by how many ids remain: two load "Update_item2". With none there is no
    // block, but the date below is still filled in.
    CCZqUILayer* block =
        ids.empty() ? nullptr : CCZqUILayer::simpleUI(kNoticeFile, ("Update_item" + std::to_string(ids.size())).c_str());
    for (size_t i = 0; block && i < ids.size(); ++i) {
        // The controls are numbered from 1, so index 0 fills "<layer>item1" and "<text>item1".
        const std::string n = std::to_string(i + 1);
        CCZqLayer* icon = block->getControlAsCCZqLayer(("<layer>item" + n).c_str());
        CCZqFont* name = block->getControlAsCCZqFont(("<text>item" + n).c_str());
        if (!icon || !name) continue;
        // The item table is asked first, so an id known to both tables is shown as an item. An id
        // neither knows leaves its slot as the layout has it.
        if (items && items->FindItemInfo(ids[i])) {
            cUtil::AddIconImage(icon, -1, ids[i], -1, 0, 0, false, false);
            cUtil::SetIconName(name, ids[i], -1, 0, 0);
        } else if (skills && skills->GetSkillStoreInfo(ids[i])) {
            cUtil::AddIconImage(icon, -1, -1, ids[i], 0, 0, false, false);
            cUtil::SetIconName(name, -1, ids[i], 0, 0);
        }
    }
    if (block) {
        if (engine::Node* target = getControl("<layer>reward")) target->addChild(block);
    }
    if (CCZqFont* date = getControlAsCCZqFont("<text>date")) {
        const time_t end = static_cast<time_t>(reward.endTime);
        // The end time is shown in the device's time zone. The year counts from 1900 and the month
        // from 0, so 125 and 0 give "2025" and "01".
        tm local{};
        localtime_r(&end, &local);
        // The label's own text is the template, so the markers are gone after one pass and a
        // second call would find nothing to replace.
        std::string text = date->getText().c_str();
        STRINGUTIL::replace(text, "##YY##", std::to_string(local.tm_year + 1900).c_str());
        STRINGUTIL::replace(text, "##MM##", twoDigits(local.tm_mon + 1).c_str());
        STRINGUTIL::replace(text, "##DD##", twoDigits(local.tm_mday).c_str());
        STRINGUTIL::replace(text, "##HH##", twoDigits(local.tm_hour).c_str());
        date->setText(text.c_str());
    }
}

void cNewVersionMessagePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>notice2")) {
        if (m_type == TYPE_CHOICE) {
            // The login continues only if the login scene is still the current one; the popup
            // closes either way.
            if (auto* login = dynamic_cast<cLoginScene*>(cSceneManager::sharedClass()->getCurScene()))
                login->LoginMasterServer();
        } else if (m_type == TYPE_COMPULSORY) {
            cUtil::Terminate();
        }
        closePopup(nullptr);
    } else if (isCommand(command, "<btn>notice1")) {
        // Both sockets are closed before the scene changes, so the intro scene starts without the
        // old connections.
        destroyUI();
        cNet* net = cNet::sharedClass();
        net->closeMasterServerSocket();
        net->closeGameServerSocket();
        cUrlLink::UrlLink(cGlobal::sharedClass()->getPackageDownloadURL());
        cSceneManager::sharedClass()->ChangeScene(SCENE_INTRO);
    }
}
