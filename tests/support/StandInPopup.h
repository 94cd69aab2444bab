#pragma once
// A popup without a layout, standing in under the tag of one a screen opens.
#include "ui/CCZqPopup.h"

namespace testsupport {

class StandInPopup : public CCZqPopup {
public:
    static StandInPopup* make() {
        auto* popup = new StandInPopup();
        popup->init();
        popup->autorelease();
        return popup;
    }
};

}  // namespace testsupport
