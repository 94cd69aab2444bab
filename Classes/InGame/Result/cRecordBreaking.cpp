/*
 * Builds the popup for a new best score, fills in the old score and removes itself when a button
 * is pressed. createRecordBreaking returns it only after its layout has loaded;
 * SetRecordBreakingInfo comes after that, since it writes to a label of the layout.
 */
#include "InGame/Result/cRecordBreaking.h"

#include <new>

#include "InGame/Result/cResultPopups.h"
#include "Util/cUtil.h"

cRecordBreaking* cRecordBreaking::createRecordBreaking() {
    auto* popup = new (std::nothrow) cRecordBreaking();
    if (!popup) return nullptr;
    if (!popup->InitRecordBreaking()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cRecordBreaking::InitRecordBreaking() {
    if (!initWithMultiSceneOfFile(resultpopups::kFile, "popMyScore", false)) return false;
    setCommandTarget(this, &cRecordBreaking::OnCommand);
    preventTouchOutside(true);
    return true;
}

void cRecordBreaking::SetRecordBreakingInfo(long long newScore, long long oldScore) {
    // The new score is only stored for getNewScore(); the label below shows the old one.
    m_newScore = newScore;
    resultpopups::setText(this, "<text>popOldScore", cUtil::NumToMoney(oldScore, -1, "_").c_str());
}

void cRecordBreaking::OnCommand(engine::Node*, void* name) {
    if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>popClose")) SetHideAction();
}
