/*
 * Shows the olympic notice with a count in its text and sends an empty choice when the player
 * gives up. The init stores the count before building the scene, and onCommand answers in the name
 * of the player whose turn it is.
 */
#include "CCOlympicPopUp.h"

#include <string>

#include "ChoiceNotice.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"

CCOlympicPopUp* CCOlympicPopUp::node() { return finishNode(new CCOlympicPopUp); }

bool CCOlympicPopUp::initCOlympicPopUp(int count) {
    m_PopupKind = kKind;
    m_level = count;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popOlympic", true)) return false;
    setCommandTarget(this, &CCOlympicPopUp::onCommand);
    // A count of 1 is shown as 3. If the layout's format is refused, its text stays as it is.
    if (CCZqFont* text = getControlAsCCZqFont("<text>popText_2")) {
        std::string shown;
        // The layout's text is the format of the count: one integer conversion only.
        if (SafeFormat::format(shown, text->getText().c_str(), "i", count + 2)) text->setText(shown.c_str());
    }
    return true;
}

void CCOlympicPopUp::onCommand(engine::Node*, void* command) {
    cPlayer* player = choicenotice::turnPlayer();
    if (!command || !choicenotice::mapData() || !player) return;
    playCommandSound(command);
    // In the tutorial the tap is heard, but it sends nothing and the notice stays.
    if (!choicenotice::is(command, "<btn>taxOk") || choicenotice::tutorial()) return;
    choicenotice::squaresToNormal();
    cNet::sharedClass()->SendCS_CREATE_OLYMPIC(choicenotice::userNumber(player), player->GetPlayerNum(), 0, false);
    closeUiPopUp();
}
