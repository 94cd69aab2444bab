/*
 * Shows a row of emoticon buttons that opens and closes, and sends the pressed one as a family
 * chat line. InitOpenAndClosePopup must follow node, since it loads the layout and puts it under
 * one tag. From then on OnCommand receives the pressed control's name and opens, closes or sends,
 * while showOpen keeps m_open and the visible controls in step.
 */
#include "Scene/Family/cFamilyChattingEmoticonSlideUI.h"

#include <cstdio>
#include <cstring>

#include "Net/Client/cNet.h"
#include "Net/FamilyRecords.h"
#include "Scene/Family/cFamilyManager.h"
#include "Util/cSoundManager.h"

namespace {
constexpr const char* kFile = "spr/ChatUI.zqspr";
constexpr const char* kScene = "family_imoticon_slide";
constexpr int kClickSound = 7;
constexpr int kTagUI = 1;
}  // namespace

cFamilyChattingEmoticonSlideUI* cFamilyChattingEmoticonSlideUI::node() {
    auto* slide = new cFamilyChattingEmoticonSlideUI;
    if (!slide->init()) {
        delete slide;
        return nullptr;
    }
    slide->autorelease();
    return slide;
}

bool cFamilyChattingEmoticonSlideUI::InitOpenAndClosePopup() {
    // Dropping the earlier layout first lets this run again without two layouts under one tag; if
    // the load then fails, the slide is left with none.
    removeChildByTag(kTagUI, true);
    CCZqUILayer* ui = CCZqUILayer::simpleUI(kFile, kScene);
    if (!ui) return false;
    ui->setCommandTarget(this, &cFamilyChattingEmoticonSlideUI::OnCommand);
    addChild(ui, 0, kTagUI);
    showOpen(false);
    return true;
}

void cFamilyChattingEmoticonSlideUI::showOpen(bool open) {
    m_open = open;
    auto* ui = dynamic_cast<CCZqUILayer*>(getChildByTag(kTagUI));
    if (!ui) return;
    if (engine::Node* button = ui->getControl("<btn>open")) button->setVisible(!open);
    if (engine::Node* button = ui->getControl("<btn>close")) button->setVisible(open);
    if (engine::Node* list = ui->getControl("<layer>list")) list->setVisible(open);
}

bool cFamilyChattingEmoticonSlideUI::sendEmoticon(int index) {
    cFamilyManager* family = cFamilyManager::sharedClass();
    // A refused press leaves before the send time is added, so it does not count towards the flood
    // check itself.
    if (family->checkFamilyChatContinuousInput()) return false;
    stCS_FAM_CHAT chat{};
    chat.ChatKind = FAM_CHAT_EMOTICON;
    chat.ChatData[0] = static_cast<char>(index);
    cNet::sharedClass()->SendCS_FAM_CHAT(chat);
    family->addFamilyChatSendTime();
    return true;
}

void cFamilyChattingEmoticonSlideUI::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    if (std::strcmp(name, "<btn>open") == 0) return showOpen(true);
    if (std::strcmp(name, "<btn>close") == 0) return showOpen(false);
    int index = -1;
    char tail = 0;
    // The extra %c catches trailing text: "<btn>imoticon_3" converts one value and gives 3,
    // "<btn>imoticon_3x" converts two and is ignored. Index 8 is out of range too, as
    // kEmoticonCount is 8.
    if (std::sscanf(name, "<btn>imoticon_%d%c", &index, &tail) != 1 || index < 0 || index >= kEmoticonCount) return;
    if (sendEmoticon(index)) showOpen(false);
}
