/*
 * Builds the family message boxes and shows them in two ways. The ok, yes/no and notice helpers go
 * through showAt, which creates the box, fits it to its texts and adds it to the current scene as
 * an instant popup. showError takes the same first steps itself but puts the box into the order
 * queue. initFamilyMessageBox has to run before the texts and a caller's callback are set, because
 * it loads the scene and installs the default command target.
 */
#include "cFamilyMessageBox.h"

#include <cstring>

#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {
// The rows of kForms are indexed with the box type, so they must keep the order of eType.
struct Form {
    const char* scene;
    bool dimmed;
};
// By eType: ok, yes/no, error, notice.
constexpr Form kForms[] = {{"pop_ok", true}, {"pop_yesno", true}, {"pop_ok", true}, {"toast_popup", false}};

using uitext::text;
}  // namespace

cFamilyMessageBox* cFamilyMessageBox::node() {
    auto* box = new cFamilyMessageBox();
    // A direct delete fits here because the box is not yet autoreleased; after node() a failing
    // caller just returns null and leaves the box to the pool.
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool cFamilyMessageBox::initFamilyMessageBox(int type) {
    if (type < TYPE_OK || type > TYPE_NOTICE) return false;
    const Form& form = kForms[type];
    if (!initWithMultiSceneOfFile(kFile, form.scene, form.dimmed, kPopupOpenActionType_VerticalScaleIn)) {
        engine::logError("family message box: no scene %s in %s", form.scene, kFile);
        return false;
    }
    m_type = type;
    setCommandTarget(this, &cFamilyMessageBox::onCommand);
    if (type == TYPE_NOTICE) {
        enableAutoCloseByTouch(true, true);
        scheduleOnce(&cFamilyMessageBox::noticeEnd, kNoticeSeconds);
    } else {
        // Nothing behind the box reacts while it is open.
        preventTouchOutside(true);
    }
    return true;
}

void cFamilyMessageBox::onCommand(engine::Node*, void*) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    closePopup(nullptr);
}

void cFamilyMessageBox::noticeEnd(float) { closePopup(nullptr); }

cFamilyMessageBox* cFamilyMessageBox::showAt(int type, const char* bodyKey, const char* titleKey, int tag,
                                             const CommandCallback& callback) {
    cFamilyMessageBox* box = node();
    if (!box || !box->initFamilyMessageBox(type)) return nullptr;
    // This has to follow initFamilyMessageBox, which sets the closing handler as target and would
    // overwrite the callback.
    if (callback) box->m_commandTarget = callback;
    const std::string body = text(bodyKey);
    const std::string title = text(titleKey);
    box->resizeWithText(body.c_str(), title.c_str());
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tag, true) == -1) return nullptr;
    return box;
}

cFamilyMessageBox* cFamilyMessageBox::showOk(const char* bodyKey, const char* titleKey, int tag,
                                             const CommandCallback& callback) {
    return showAt(TYPE_OK, bodyKey, titleKey, tag, callback);
}

cFamilyMessageBox* cFamilyMessageBox::showYesNo(const char* bodyKey, const char* titleKey, int tag,
                                                const CommandCallback& callback) {
    return showAt(TYPE_YESNO, bodyKey, titleKey, tag, callback);
}

// The body is the text for the result code, not a key lookup, while the title does come from a
// key.
cFamilyMessageBox* cFamilyMessageBox::showError(int resultCode) {
    cFamilyMessageBox* box = node();
    if (!box || !box->initFamilyMessageBox(TYPE_ERROR)) return nullptr;
    const std::string body = cUtil::GetStringForResultCode(resultCode).c_str();
    const std::string title = text("s1829");
    box->resizeWithText(body.c_str(), title.c_str());
    cPopUpManager::sharedClass()->insertOrderPopup(box, kErrorOrder, -1, false, true);
    return box;
}

cFamilyMessageBox* cFamilyMessageBox::showNotice(const char* key) {
    return showAt(TYPE_NOTICE, key, "", kNoticeTag, CommandCallback());
}
