/*
 * Finds a scene and a title in one small table, builds the notice from them and answers its
 * button. The two lookups are independent: the scene follows the card type and the title a
 * separate title kind, so they may come from different rows. The type is kept because the button
 * depends on it later: unless it is the region change, the OK command just plays a sound.
 */
#include "CChanceSelectNoticePopUp.h"

#include "ChoiceNotice.h"
#include "client/cNet.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundClose = 9;

struct Row {
    int value;
    const char* scene;
    const char* title;
};
const Row kRows[] = {{11, "popEarthquake", "earthquake"},   {13, "popSellout", "sellOut"},
                     {14, "popCityBlackout", "blackout"},   {15, "popYellowSandstorm", "yellowSand"},
                     {18, "popEpidemic", "epidemic"},       {19, "popAlieninvasion", "alien"},
                     {31, "popRgnchange", nullptr}};
}  // namespace

const char* CChanceSelectNoticePopUp::sceneOfType(int type) {
    for (const Row& row : kRows)
        if (row.value == type) return row.scene;
    return "";
}

const char* CChanceSelectNoticePopUp::titleOfKind(int titleKind) {
    for (const Row& row : kRows)
        if (row.value == titleKind) return row.title;
    return nullptr;
}

CChanceSelectNoticePopUp* CChanceSelectNoticePopUp::node() { return finishNode(new CChanceSelectNoticePopUp); }

bool CChanceSelectNoticePopUp::initChanceSelectNoticePopUp(int type, int titleKind) {
    m_PopupKind = kKind;
    m_NoticeType = type;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, sceneOfType(type), true)) return false;
    setCommandTarget(this, &CChanceSelectNoticePopUp::onCommand);
    if (engine::Node* title = getControlAsCCZqLayer("<layer>title")) {
        if (CCZqSprite* sprite = CCZqSprite::spriteWithFile(choicenotice::kNoticeFile)) {
            const char* scene = titleOfKind(titleKind);
            // Scene 0 stands in when the kind has no row, when its row has a null title, as 31
            // does, or when setSceneWithName returns false.
            if (!scene || !sprite->setSceneWithName(scene, true)) sprite->setScene(0, true);
            title->addChild(sprite);
        }
    }
    return true;
}

void CChanceSelectNoticePopUp::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (!choicenotice::is(command, "<btn>taxOk")) {
        playCommandSound(command);
        return;
    }
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundClose), false);
    if (m_NoticeType != kRegionChange) return;
    closeUiPopUp();
    // Without a turn player nothing is sent, but the squares still go back to normal.
    if (cPlayer* player = choicenotice::turnPlayer())
        cNet::sharedClass()->SendCS_ATTACK(choicenotice::userNumber(player), player->GetPlayerNum(), false, kRegionChange,
                                           0, 0, 0);
    choicenotice::squaresToNormal();
}
