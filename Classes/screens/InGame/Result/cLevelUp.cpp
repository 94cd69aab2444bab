/*
 * Fills the level-up popup with the new level, its bonus and reward, and a preview of the next
 * level. InitLevelUp has to come first because it loads the layout whose controls SetLevelUpInfo
 * looks up. Both compare the level with the same maximum, so the layout choice and the hidden
 * next-level parts agree. The buttons share or close, and closing in the lobby resumes its
 * tutorial guide.
 */
#include "cLevelUp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "screens/InGame/Framework/CInGameData.h"
#include "cResultPopups.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "screens/Lobby/cLobbyScene.h"
#include "shell/SceneID.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/CLocalizeManager.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cUtil.h"

namespace {
constexpr int kShareKind = 1;
const resultpopups::ShareTexts kShare{"gs1063", "tr1065", 5, "v61_gs6003"};

int maxLevel() { return CLocalizeManager::sharedClass()->getMaxPlayerLevel(); }

// Does nothing when the layer is null, the control is absent or it isn't an image number, so
// callers needn't check which layout is loaded.
void animateNumber(CCZqUILayer* layer, const char* control, int value) {
    if (auto* number = layer ? dynamic_cast<cImgNumber*>(layer->getControl(control)) : nullptr)
        number->SetAnimateNumber1(std::to_string(value).c_str(), 1.5f);
}

std::string formatted(const char* key, const std::string& value) {
    std::string out;
    SafeFormat::format(out, resultpopups::text(key).c_str(), "s", value.c_str());
    return out;
}
}  // namespace

cLevelUp* cLevelUp::node() {
    auto* popup = new (std::nothrow) cLevelUp();
    if (!popup) return nullptr;
    popup->autorelease();
    return popup;
}

// Reaching the maximum level selects the layout popGameReward_Max. On a failed load it returns
// false before the command target is set, leaving the buttons unconnected.
bool cLevelUp::InitLevelUp(int newLevel) {
    const char* scene = newLevel >= maxLevel() ? "popGameReward_Max" : "popGameReward";
    if (!initWithMultiSceneOfFile(resultpopups::kFile, scene, false, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cLevelUp::OnCommand);
    preventTouchOutside(true);
    setTimeLineLayer(this);
    checkTimeLineEvent(kShareKind);
    return true;
}

std::string cLevelUp::levelBonusText(int level) {
    // Works in whole hundredths so that the remainder test is exact. An option of 26 at level 5
    // gives 130, shown as "1.3"; an option of 50 at level 4 gives 200, shown as "2". The fraction
    // is rounded to one decimal.
    const int64_t hundredths = cGlobal::sharedClass()->GetOptionData(0, 36) * level;
    char out[32];
    // The bonus is option × level / 100; whole hundredths show without a fraction.
    if (hundredths % 100 != 0)
        std::snprintf(out, sizeof out, "%.1f", static_cast<double>(hundredths) / 100.0);
    else
        std::snprintf(out, sizeof out, "%d", static_cast<int>(hundredths / 100));
    return out;
}

// The row counts from zero, so the goods of level N are in row N - 1. If the table, layer, row or
// sprite is missing, the layer stays empty.
void cLevelUp::addRewardGoods(const char* layerName, int row) {
    const CRgnInfo* table = cGlobal::sharedClass()->getRgnInfo();
    CCZqLayer* layer = getControlAsCCZqLayer(layerName);
    stLevelTableInfo info{};
    if (!table || !layer || !table->GetLevelTableInfo(row, info)) return;
    // The table field may fill its whole array without a terminator; the extra zeroed byte ends
    // the copied name.
    char scene[sizeof info.cStoreGoodsReward + 1] = {};
    std::memcpy(scene, info.cStoreGoodsReward, sizeof info.cStoreGoodsReward);
    CCZqSprite* goods = cUtil::getStoreGoodsSprite(scene);
    if (!goods) return;
    const engine::Size size = layer->getContentSize();
    const engine::Rect bounds = goods->getBoundingBox();
    goods->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // Goods are only ever shrunk, by the tighter of the two ratios, so the proportions hold. A 160
    // by 90 sprite in an 80 by 60 layer gets min(0.5, 0.67) = 0.5 and becomes 80 by 45. The inner
    // test keeps a zero-sized sprite from causing a division by zero.
    if (bounds.size.width > size.width || bounds.size.height > size.height)
        if (bounds.size.width > 0 && bounds.size.height > 0)
            goods->setScale(std::min(size.width / bounds.size.width, size.height / bounds.size.height));
    layer->addChild(goods);
}

void cLevelUp::SetLevelUpInfo(int newLevel, int oldLevel) {
    // Without game data and its game scene the popup keeps the layout's own contents, and neither
    // level is stored.
    if (!CInGameData::instanceIfAny() || !CInGameData::sharedClass()->getSceneGame()) return;
    setCurLevel(newLevel);
    setOldLevel(oldLevel);
    animateNumber(this, "<_imgNum>level", newLevel);
    if (CCZqLayer* effect = getControlAsCCZqLayer("<layer>leveleffect"))
        if (CCZqUILayer* rotate = CCZqUILayer::simpleUI(resultpopups::kFile, "Effect_LevelupRotate"))
            effect->addChild(rotate);
    // At the maximum there is no next level to compare with, so both bonus texts and their icons
    // are hidden instead of filled.
    const bool atMax = newLevel >= maxLevel();
    if (atMax) {
        for (const char* control : {"<scene>icon_ranking", "<text>levelBonus", "<scene>icon_ranking2", "<text>levelBonus2"})
            resultpopups::show(this, control, false);
    } else {
        resultpopups::setLabel(this, "<text>levelBonus", formatted("s2125", levelBonusText(newLevel)).c_str());
        resultpopups::setLabel(this, "<text>levelBonus2", formatted("s2125", levelBonusText(newLevel + 1)).c_str());
    }
    cGlobal* global = cGlobal::sharedClass();
    const CRgnInfo* table = global->getRgnInfo();
    if (!table || !getControl("<text>reward")) return;
    stLevelTableInfo row{};
    // Level N reads row N - 1 and the preview reads row N: at new level 12, row 11 fills the
    // reward and row 12 the preview for level 13. The preview is skipped at the maximum level or
    // when its row doesn't exist.
    if (table->GetLevelTableInfo(newLevel - 1, row)) {
        addRewardGoods("<layer>RewardItem", newLevel - 1);
        resultpopups::setLabel(this, "<text>reward", global->GetLevelUpItemText(newLevel).c_str());
    }
    if (!atMax && table->GetLevelTableInfo(newLevel, row)) {
        animateNumber(this, "<_imgNum>level2", newLevel + 1);
        addRewardGoods("<layer>RewardItem2", newLevel);
        resultpopups::setLabel(this, "<text>reward2", global->GetLevelUpItemText(newLevel + 1).c_str());
        std::string next;
        SafeFormat::format(next, resultpopups::text("s3658").c_str(), "i", newLevel + 1);
        resultpopups::setLabel(this, "<text>nextLevel", next.c_str());
    }
}

void cLevelUp::OnCommand(engine::Node*, void* name) {
    // The shared bonus-button handler gets the first look; if it takes the command, the names
    // below aren't tested.
    if (resultpopups::handleBonusButton(this, name)) return;
    if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>popClose")) {
        closePopup(nullptr);
    } else if (resultpopups::isName(name, "<_btn>facebookBtn")) {
        resultpopups::postFeed(this, kShare);
        closePopup(nullptr);
    } else if (resultpopups::isName(name, "<_btn>whatsappBtn")) {
        // Only the UI goes: the popup stays in the landing scene's queue, which still holds it,
        // so the layer's own destroyUI (which ends the layer) is not the tool here.
        enableUI(false);
        if (engine::Node* ui = getUINode()) ui->setVisible(false);
        resultpopups::sendWhatsApp(kShare);
    }
}

// The guide belongs to the lobby, so closing the popup in another scene has no further effect. The
// cast also guards against a current scene of a different type.
void cLevelUp::onClosePopup() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_LOBBY) return;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) {
        lobby->ShowTutorialGuide();
        lobby->ShowTutorialGuideEffect();
    }
}
