/*
 * Builds the notice from its layout, shows the picture of the one grade concerned and writes the
 * grade's name into the promotion or the demotion line. node makes a popup without content, so
 * initChangeRPGradeNoticePopup has to succeed on it before it is shown. Closing by touch is turned
 * off, which leaves OnCommand to close it.
 */
#include "cChangeRPGradeNoticePopup.h"

#include <cstring>
#include <map>
#include <string>

#include "ui/CCZqFont.h"
#include "model/Account/cGlobal.h"
#include "ui/Text/StringUtil.h"

namespace {
constexpr const char* kFile = "spr/character_matching.zqspr";
constexpr const char* kScene = "pop_everyone_class";
const std::map<int, const char*> kGradeNames = {{0, "economy"}, {1, "business"}, {2, "first"}};

engine::Node* gradePicture(CCZqUILayer* layer, const char* name) {
    return layer->getControl((std::string("<scene>") + name).c_str());
}
}  // namespace

cChangeRPGradeNoticePopup* cChangeRPGradeNoticePopup::node() {
    auto* popup = new cChangeRPGradeNoticePopup();
    if (!popup->CCZqPopupEx::init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cChangeRPGradeNoticePopup::initChangeRPGradeNoticePopup(bool promotion, int grade) {
    if (!initWithMultiSceneOfFile(kFile, kScene, true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cChangeRPGradeNoticePopup::OnCommand);
    setTouchEnabled(true);
    enableAutoCloseByTouch(false, false);
    if (promotion) playEffectSpriteAnimation();
    // All three pictures are hidden before the grade is looked up, so no more than one is visible;
    // a grade of 3 shows none and ends in false.
    for (const auto& kv : kGradeNames)
        if (engine::Node* picture = gradePicture(this, kv.second)) picture->setVisible(false);
    auto it = kGradeNames.find(grade);
    if (it == kGradeNames.end()) return false;
    if (engine::Node* picture = gradePicture(this, it->second)) picture->setVisible(true);
    CCZqFont* shown = getControlAsCCZqFont(promotion ? "<text>promotion" : "<text>demotion");
    CCZqFont* hidden = getControlAsCCZqFont(promotion ? "<text>demotion" : "<text>promotion");
    if (shown) {
        shown->setVisible(true);
        // The sentence comes from the layout and holds the ##Class## mark, which is replaced here
        // by the channel name of the grade.
        std::string label = shown->getText().c_str();
        STRINGUTIL::replace(label, "##Class##", cGlobal::sharedClass()->GetChannelSeedName(grade).c_str());
        shown->setText(label.c_str());
    }
    if (hidden) hidden->setVisible(false);
    return true;
}

void cChangeRPGradeNoticePopup::OnCommand(engine::Node*, void* data) {
    const char* name = static_cast<const char*>(data);
    if (name && std::strcmp(name, "<btn>confirm") == 0) closePopup(nullptr);
}
