/*
 * Wraps the popup of a monopoly win in a layer and answers its buttons. InitWinTimeLinePopup picks
 * the scene, share kind and share texts from one table row, and the type it stores lets OnCommand
 * find the same row again. The close and share buttons end in SetHideAction, which starts the hide
 * action and later removes the whole layer.
 */
#include "CWinTimeLinePopup.h"

#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "cResultPopups.h"
#include "cResultShareHide.h"

namespace {
struct WinKind {
    const char* scene;
    int shareKind;
    resultpopups::ShareTexts texts;
};
// Types 1-3: tourist, line and triple monopoly.
const WinKind kKinds[] = {
    {"TourismMonopoly", 5, {"gs1069", "tr1064", 7, "v61_gs6006"}},
    {"LineMonopoly", 4, {"gs1067", "tr1063", 7, "v61_gs6004"}},
    {"TripleMonopoly", 3, {"gs1064", "tr1055", 7, "v61_gs6005"}},
};
// Types count from 1 and rows from 0, so type 3 reads kKinds[2]. Other values, the initial 0 among
// them, give null.
const WinKind* kindOf(int type) { return type >= 1 && type <= 3 ? &kKinds[type - 1] : nullptr; }
}  // namespace

CWinTimeLinePopup* CWinTimeLinePopup::createWinTimeLinePopup() {
    auto* layer = new (std::nothrow) CWinTimeLinePopup();
    if (!layer) return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CWinTimeLinePopup::InitWinTimeLinePopup(int type) {
    const WinKind* kind = kindOf(type);
    if (!kind) return false;
    setTimeLineType(type);
    m_popup = CCZqPopupX::simplePopup(resultpopups::kFile, kind->scene, false);
    if (!m_popup) return false;
    m_popup->setCommandTarget(this, &CWinTimeLinePopup::OnCommand);
    m_popup->preventTouchOutside(true);
    addChild(m_popup);
    // The layer must be set before the event check, which lays out the share controls at once and
    // would find no layer to work on.
    setTimeLineLayer(m_popup);
    checkTimeLineEvent(kind->shareKind);
    return true;
}

void CWinTimeLinePopup::SetHideAction() {
    resultpopups::runHideAction(m_popup, nullptr);
    // A second press during the hide finds the removal already scheduled and does not add another.
    if (!isScheduled(&CWinTimeLinePopup::sayGoodbye))
        scheduleOnce(&CWinTimeLinePopup::sayGoodbye, resultpopups::kHideRemoveAfter);
}

// The holder goes with its popup: the result screen's queue waits on the holder's tag.
void CWinTimeLinePopup::sayGoodbye(float) { removeFromParentAndCleanup(true); }

void CWinTimeLinePopup::OnCommand(engine::Node*, void* name) {
    const WinKind* kind = kindOf(getTimeLineType());
    // The bonus button helper is asked first; a command it handles goes no further.
    if (resultpopups::handleBonusButton(this, name)) return;
    if (resultpopups::isName(name, "<btn>ok") || resultpopups::isName(name, "<btn>popClose")) {
        SetHideAction();
    } else if (resultpopups::isName(name, "<_btn>facebookBtn")) {
        if (kind) resultpopups::postFeed(this, kind->texts);
        SetHideAction();
    } else if (resultpopups::isName(name, "<_btn>whatsappBtn")) {
        if (kind) resultpopups::sendWhatsApp(kind->texts);
        SetHideAction();
    }
}
