/*
 * Turns the buttons of the guide popup into links, pages and messages. A video button stores the
 * string table key of its address and opens a yes/no question; the answer arrives in
 * OnCommandVideo, which looks the address up and opens it. The question is held with its own
 * reference, so each path that drops it goes through removeQuestion() or the destructor.
 */
#include "cGuidePopup.h"

#include <cstring>

#include "screens/Platform/cUrlLink.h"
#include "cWebViewPopup.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;

}  // namespace

cGuidePopup* cGuidePopup::node() {
    auto* popup = new cGuidePopup;
    // No layout is loaded here, so the caller must run InitGuide() next and check its result.
    popup->autorelease();
    return popup;
}

bool cGuidePopup::InitGuide() {
    if (!initWithMultiSceneOfFile("spr/lobby_bg.zqspr", "option_Movie", true, kPopupOpenActionType_Default))
        return false;
    setCommandTarget(this, &cGuidePopup::OnCommand);
    return true;
}

cGuidePopup::~cGuidePopup() {
    // The popup's children go with it; only the extra reference to the open question is ours.
    if (m_question) m_question->release();
    m_question = nullptr;
}

void cGuidePopup::removeQuestion() {
    if (m_question) {
        // The extra reference keeps the box valid while it leaves its parent; only then is it
        // given up, and the null pointer makes a second call harmless.
        m_question->removeFromParent();
        m_question->release();
        m_question = nullptr;
    }
}

void cGuidePopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    // Only the three video buttons give a key, for example "<btn>advanced" gives "gs1429"; the
    // others leave null and are told apart further down.
    const char* video = uilayout::isCommand(command, "<btn>beginner")       ? "gs1427"
                        : uilayout::isCommand(command, "<btn>intermediate") ? "gs1428"
                        : uilayout::isCommand(command, "<btn>advanced")     ? "gs1429"
                                                           : nullptr;
    if (video) {
        // Pressing another video button replaces the open question, so there is at most one.
        removeQuestion();
        m_videoKey = video;
        m_question = cMessageBox::ShowMessageBoxNotAddChild(5, "s2264", nullptr, this, &cGuidePopup::OnCommandVideo);
        if (m_question) {
            m_question->retain();
            m_question->SetBtnText("s2265", "s2266");
            addChild(m_question, 10, kQuestionTag);
        }
    } else if (uilayout::isCommand(command, "<btn>close")) {
        removeQuestion();
        closePopup(nullptr);
    } else if (uilayout::isCommand(command, "<btn>gameguide")) {
        cWebViewPopup::ShowWebViewPopup(0);
    } else if (uilayout::isCommand(command, "<btn>tutorial")) {
        cMessageBox::ShowMessageBoxTutorialPopup(false);
    }
}

void cGuidePopup::OnCommandVideo(engine::Node*, void* command) {
    // The key is copied before the member is reset, since it is still needed for the lookup below.
    // It points to a string literal, so it stays valid.
    const char* key = m_videoKey;
    removeQuestion();
    m_videoKey = "";
    if (uilayout::isCommand(command, "<btn>yesBtn") && key && *key)
        cUrlLink::OpenLink(cStringTable::sharedClass()->getText(key).c_str());
}
