/*
 * Lets the player pick a language and restart into it. The pick lives in m_code, which starts as
 * the current locale and changes with each flag button, while one check mark sprite moves to the
 * chosen flag. OK compares m_code with the current locale and opens a question if they differ;
 * only a yes there hands the code to the locale manager and restarts.
 */
#include "cLangSelectPopup.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "ui/CCZqSprite.h"
#include "screens/Scene/cSceneManager.h"
#include "model/CLocalizeManager.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr size_t kMaxCodeLength = 8;

}  // namespace

// For example "pt_BR" passes, while "en-US" fails on the hyphen and "zh_Hant_TW" fails because its
// 10 characters exceed the limit of 8.
bool cLangSelectPopup::isPlainLocaleCode(const std::string& code) {
    if (code.empty() || code.size() > kMaxCodeLength) return false;
    for (char c : code)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

cLangSelectPopup* cLangSelectPopup::node() {
    auto* popup = new cLangSelectPopup;
    if (!popup->initLangSelect()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cLangSelectPopup* cLangSelectPopup::ShowLangSelectPopup() {
    cLangSelectPopup* popup = node();
    if (!popup) return nullptr;
    // node() only loads the layout, so the commands and the current language are set up here,
    // before the popup goes on the scene.
    popup->InitLangSelect();
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true) < 0) return nullptr;
    return popup;
}

// Differs from InitLangSelect only by the case of its first letter: this one loads the layout and
// the check mark and can fail, the other connects the commands and marks the current locale.
bool cLangSelectPopup::initLangSelect() {
    if (!initWithMultiSceneOfFile("spr/lobby_bg.zqspr", "option_LanguageSelect", true, kPopupOpenActionType_Default))
        return false;
    m_check = CCZqSprite::spriteMultiSceneWithFile("spr/lobby_bg.zqspr", "option_LanguageSelect_check");
    if (m_check) {
        // The mark stays hidden until setLanguageSelect finds a flag layer to put it on. Without
        // the sprite the popup still works, just unmarked.
        m_check->setVisible(false);
        addChild(m_check);
    }
    return true;
}

void cLangSelectPopup::InitLangSelect() {
    setCommandTarget(this, &cLangSelectPopup::OnCommand);
    setLanguageSelect(CLocalizeManager::sharedClass()->GetLocale());
}

bool cLangSelectPopup::setLanguageSelect(const std::string& code) {
    if (!code.empty()) {
        if (!isPlainLocaleCode(code)) {
            engine::logError("cLangSelectPopup: a language code that is not a plain locale code was refused");
            // A refused code leaves the earlier choice in place, so the result may still be true.
            return !m_code.empty();
        }
        // Stored even if the layout has no flag layer for the code; the mark then stays where it
        // was.
        m_code = code;
        const std::string layer = "<_layer>lang_flag_" + code;
        engine::Node* holder = getControl(layer.c_str());
        if (m_check && holder) {
            // Removing the mark from its parent may drop its last reference, so it is held until
            // the new flag layer owns it.
            m_check->retain();
            m_check->removeFromParent();
            holder->addChild(m_check);
            m_check->release();
            m_check->setVisible(true);
        }
    }
    return !m_code.empty();
}

void cLangSelectPopup::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (!command) return;
    const char* name = static_cast<const char*>(command);
    if (uilayout::isCommand(command, "<btn>close")) {
        closePopup(nullptr);
    } else if (uilayout::isCommand(command, "<btn>okBtn")) {
        const std::string current = CLocalizeManager::sharedClass()->GetLocale();
        // Case is ignored, so "EN" against "en" counts as no change and OK simply closes the
        // popup.
        if (!m_code.empty() && strcasecmp(m_code.c_str(), current.c_str()) != 0) {
            cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(1, "gs1135", "gs1133", this,
                                                                      &cLangSelectPopup::OnCommandRestart);
            if (box) {
                box->SetBtnText("gs1136", "gs1137");
                cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, kRestartBoxTag, true);
            }
        } else {
            closePopup(nullptr);
        }
    } else if (std::strncmp(name, kButtonPrefix, std::strlen(kButtonPrefix)) == 0 &&
               name[std::strlen(kButtonPrefix)] != '\0') {
        // The rest of the name after the prefix is the code: "<btn>lang_flag_ja" selects "ja". The
        // condition above keeps out a bare prefix.
        setLanguageSelect(name + std::strlen(kButtonPrefix));
    }
}

void cLangSelectPopup::OnCommandRestart(engine::Node*, void* command) {
    if (uilayout::isCommand(command, "<btn>yesBtn")) {
        // Also stops an empty m_code from reaching the locale manager.
        if (!isPlainLocaleCode(m_code)) return;
        CLocalizeManager::sharedClass()->SetLocaleUserWant(m_code.c_str());
        cSceneManager::sharedClass()->RestartApp(nullptr, false);
    } else if (uilayout::isCommand(command, "<btn>noBtn")) {
        // Closes the question alone by its own tag; the language popup stays open with its choice.
        cPopUpManager::sharedClass()->instantPopupCloseByTag(kRestartBoxTag, true);
    }
}
