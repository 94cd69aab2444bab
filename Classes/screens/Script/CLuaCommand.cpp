/*
 * Opens popups from a layout file and scene and passes their button commands to a hook-script
 * function. On creation each popup makes itself its own command target; the handler turns the raw
 * command into text and hands it to the shared mix-in, which calls the referenced function.
 * Closing first stops the script timers aimed at the popup, then lets the base class close it.
 */
#include "CLuaCommand.h"

#include "ui/CCZqSprite.h"
#include "CLua.h"
#include "engine/Director.h"
#include "engine/Node.h"

void CLuaCommand::OnCommand(engine::Node* sender, const char* command) {
    // An id of 0 means no script function is set, which is also what refFunction answers for a
    // value that is no function.
    if (m_commandRefId == 0) return;
    CLua::sharedClass()->executeFunction(
        m_commandRefId, {CCLuaValue::refValue(m_commandTarget, "Ref"), CCLuaValue::refValue(sender, "Node"),
                         CCLuaValue::stringValue(command ? command : "")});
}

CLuaPopup* CLuaPopup::create(const char* file, const char* scene, bool backColor,
                             ePopupOpenActionType openType) {
    auto* popup = new CLuaPopup;
    // On failure the popup has not been autoreleased yet, so it is deleted directly.
    if (!file || !scene || !popup->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        delete popup;
        return nullptr;
    }
    popup->setCommandTarget(popup, &CLuaPopup::OnCommandTarget);
    popup->autorelease();
    return popup;
}

void CLuaPopup::OnCommandTarget(engine::Node* sender, void* command) {
    // The cast relies on the command being NUL-terminated text.
    CLuaCommand::OnCommand(sender, static_cast<const char*>(command));
}

float CLuaPopup::aniGetLength() {
    CCZqSprite* main = GetMainSpr();
    return main ? main->aniGetLength() : 0.0f;
}

void CLuaPopup::closePopup(engine::Action* action) {
    // This must come before the base close, while the popup is still a valid target. The timer
    // records are kept, so scheduling the same reference ids again answers 0.
    if (CLua::hasSharedClass()) CLua::sharedClass()->unscheduleSelector(this);
    CCZqPopupEx::closePopup(action);
}

CLuaMessageBox* CLuaMessageBox::create(const char* file, const char* scene, bool backColor,
                                       ePopupOpenActionType openType) {
    auto* box = new CLuaMessageBox;
    if (!file || !scene || !box->initWithMultiSceneOfFile(file, scene, backColor, openType)) {
        delete box;
        return nullptr;
    }
    box->setCommandTarget(box, &CLuaMessageBox::OnCommandTarget);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A window of 1000 by 600 gives a limit of 750 by 600.
    box->setMaxPopupSize(engine::Size(window.width * 0.75f, window.height));
    box->preventTouchOutside(true);
    box->setTag(kTag);
    box->autorelease();
    return box;
}

void CLuaMessageBox::OnCommandTarget(engine::Node* sender, void* command) {
    CLuaCommand::OnCommand(sender, static_cast<const char*>(command));
}

void CLuaMessageBox::closePopup(engine::Action* action) {
    if (CLua::hasSharedClass()) CLua::sharedClass()->unscheduleSelector(this);
    CCZqResizablePopupEx::closePopup(action);
}
