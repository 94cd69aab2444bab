// The UI toolkit's shared objects back to a fresh start after every test (support/SharedReset.h).
// Linked as objects into every suite that links the toolkit's layer, so the steps register
// themselves before main. The orders interleave with the other layers' steps (ModelReset.cpp,
// ClientReset.cpp, ScreensReset.cpp): what runs on its own stops first, then the screens and the
// popups, the platform bridges and the managers; the tables go last.
#include "ui/CCZqFontEx.h"
#include "ui/CCZqPopup.h"
#include "ui/CCZqTextFieldTTF.h"
#include "ui/CUrlImageCache.h"
#include "ui/cPreLoadManager.h"
#include "ui/Text/cStringTable.h"
#include "support/SharedReset.h"

namespace {

// The preload workers and the picture downloads run on their own.
void resetWorkers() {
    cPreLoadManager::purgeSharedClass();
    CUrlImageCache::purgeSharedManager();
}

// The keyboard's focus, and the popups' class switch for the back key (the popup manager turns it
// on when it is made) back to its start.
void resetInput() {
    CCZqTextFieldTTF::CCZqIMEDelegate::destroyInstance();
    CCZqPopup::setIsKeypad_allPopupEnabled(false, kKeypadProcessTypeDefault);
}

// The fonts known to fail and the string table.
void resetTables() {
    CCZqFontEx::IgnoreFontNames.clear();
    cStringTable::purgeSharedClass();
}

[[maybe_unused]] const bool kAdded = testsupport::addSharedReset(&resetWorkers, 300) &&
                                     testsupport::addSharedReset(&resetInput, 600) &&
                                     testsupport::addSharedReset(&resetTables, 2100);

}  // namespace
