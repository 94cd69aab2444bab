/*
 * Shows a three-line notice that needs no answer. The init hands scene, command target and timed
 * close to ingamenotice::open, then writes the three texts; onCommand serves the close button.
 */
#include "CNoticePopUpMultiLine.h"

#include <strings.h>

#include "CNoticePopUp.h"

CNoticePopUpMultiLine* CNoticePopUpMultiLine::node() {
    return finishNode(new CNoticePopUpMultiLine);
}

// Texts are written only after open has built the scene that holds the controls. A null title or
// text is written as an empty string, so callers may leave lines out.
bool CNoticePopUpMultiLine::initNoticePopUpMultiLine(const char* title, const char* text1, const char* text2) {
    if (!ingamenotice::open(this, kKind, kScene, kAutoCloseSeconds)) return false;
    const char* controls[3] = {"<_text>popName", "<_text>popText_1", "<_text>popText_2"};
    const char* texts[3] = {title, text1, text2};
    for (int i = 0; i < 3; ++i)
        changeCtrlMultiScene(this, controls[i], "<text_table>", const_cast<char*>(texts[i] ? texts[i] : ""));
    return true;
}

// Other commands still reach playCommandSound but leave the notice open.
void CNoticePopUpMultiLine::onCommand(engine::Node*, void* name) {
    if (!name) return;
    playCommandSound(name);
    if (strcasecmp(static_cast<const char*>(name), "<btn>closeBtn") == 0) closeUiPopUp();
}
