/*
 * Creates the popup by handing a new instance to finishNode.
 */
#include "InGame/Popup/CSelectSpecialBlockPopup.h"

CSelectSpecialBlockPopup* CSelectSpecialBlockPopup::node() {
    return finishNode(new CSelectSpecialBlockPopup);
}
