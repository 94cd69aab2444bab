/*
 * Builds one player's result card from a scene file and plays its effects in sequence. The caller
 * makes an empty card with node() and then calls setUserInfo, which loads the scene, fills the
 * labels and schedules the like count and the marks as delayed actions. Those actions call back
 * into the card and read the flags and totals setUserInfo stored, so the fields must be set before
 * the actions run. The equipped card and its tinted frame are added by addCard, which leaves both
 * out when the item can't be found.
 */
#include "cObserveResultUserInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "cObserveResultPopup.h"
#include "cResultPopups.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqSprite.h"
#include "ui/cImgNumber.h"
#include "ui/Text/StringUtil.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/LeagueRewardInfo.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "zqrender/XSprAniData.h"

namespace {
const uint8_t kColours[6][3] = {{255, 36, 30}, {50, 122, 255}, {255, 187, 56},
                                {17, 209, 86}, {255, 99, 209}, {65, 209, 240}};
const char* const kFile = cObserveResultPopup::kFile;

void setNumber(CCZqUILayerEx* layer, const char* control, const std::string& value) {
    if (cImgNumber* number = layer->getControlAsImgNumber(control)) number->SetText(value.c_str(), false);
}

// strnlen stops at the array's size, so a text that fills its array without a closing zero is
// still read only within it.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Tints a single track of the sprite. The flag is or-ed in so that other overrides on the same
// track stay set.
void colourTrack(CCZqSprite* sprite, const char* track, int index) {
    if (!sprite || !sprite->aniGetTrack(track)) return;
    XOVERRIDETRACKINFO* info = sprite->aniGetOverrideTrackInfo(track);
    if (!info) return;
    uint8_t rgb[3];
    cObserveResultUserInfo::colourOf(index, rgb);
    info->byFlags |= kOverrideColor;
    info->color = ZqColorB(rgb[0], rgb[1], rgb[2], 255);
}

// The target is one unit smaller than the layer in each direction. A sprite whose scene has no
// clip box is not fitted, only centred.
void fitInto(engine::Node* layer, CCZqSprite* sprite, const char* scene) {
    engine::Size size = layer->getContentSize();
    size.width -= 1;
    size.height -= 1;
    engine::Rect box;
    if (cUtil::getSpriteClipBoxRect(sprite, box, scene, 0)) cUtil::updateSpriteUseClipBoxInfo(size, sprite, scene, true, 0);
    sprite->setPosition(engine::Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2));
}
}  // namespace

cObserveResultUserInfo* cObserveResultUserInfo::node() {
    auto* card = new (std::nothrow) cObserveResultUserInfo();
    if (!card) return nullptr;
    card->autorelease();
    return card;
}

void cObserveResultUserInfo::colourOf(int index, uint8_t rgb[3]) {
    if (index < 0 || index > 5) index = 0;
    std::memcpy(rgb, kColours[index], 3);
}

// Team colours 1, 2 and 3 map to entries 4, 1 and 5 of the colour table, other team colours to 0.
// Without a team the server number is returned unchecked, as colourOf turns anything outside 0 to
// 5 into 0.
int cObserveResultUserInfo::frameColourOf(const GAMEOVERUSERINFO& row) {
    if (row.stPs.Team != 0) {
        switch (row.stPs.cTeamColor) {
        case 1: return 4;
        case 2: return 1;
        case 3: return 5;
        default: return 0;
        }
    }
    return row.ServPNum;
}

bool cObserveResultUserInfo::setUserInfo(const GAMEOVERUSERINFO* row, int maxLikes, bool uniqueBest) {
    if (!row || !cGlobal::sharedClass()->getRondelItemManager()) return false;
    const int inGame = row->iPopularPointInGame;
    // When nobody got a like, maxLikes is 0 and no card counts as best. The caller decides through
    // uniqueBest whether the maximum may be marked.
    m_best = uniqueBest && maxLikes > 0 && inGame == maxLikes;
    // Ranks count from 0, so 0 is the winner.
    m_won = row->MyRank == 0;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    m_clientSlot = helper->GetPNum_ByServPN(row->ServPNum);
    cPlayer* player = helper->CheckPlayer(m_clientSlot, false) ? helper->GetPlayerInfo(m_clientSlot) : nullptr;
    if (!player) return false;
    int colour = player->GetPlayerColor();
    // Colours 4 and 5 share the scenes of 0 and 1. A winner with colour 5 gets
    // "watch_result_1_win" and the background "watch_result_1_win_eft_bg".
    if (colour == 4) colour = 0;
    if (colour == 5) colour = 1;
    char scene[48];
    std::snprintf(scene, sizeof scene, "watch_result_%d%s", colour, m_won ? "_win" : "");
    char background[48];
    std::snprintf(background, sizeof background, "watch_result_%d_win_eft_bg", colour);
    if (!initWithMultiSceneOfFile(kFile, scene)) return false;

    const USERINFO* user = player->GetUserInfo();
    const uint8_t dual = row->stPs.cDualControl;
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addEmblem(emblem, user->lastWeek_AllRank, user->lastWeek_TotalUser, true, true,
                         static_cast<EDECK_LOW_TYPE>(dual <= 2 ? dual : 0));
    resultpopups::setLabel(this, "<text>UserName", field(row->NickName, sizeof row->NickName).c_str());
    addCard(*row);
    const int64_t gold = row->getUserGold + row->getUserGoldBooster + row->getUserGoldEvent + row->getUserGoldTeam;
    setNumber(this, "<_imgNum>money", resultpopups::money(gold));
    setNumber(this, "<_imgNum>record", resultpopups::money(row->getRankScore));
    const bool secondSeat = dual == 2;
    m_weeklyLikes = row->iWeeklyPopularPoint;
    // The card starts from the total before this match. With a weekly total of 120 and 20 likes in
    // the match it shows 100, and changeLikePoint later sets 120. A second seat shows 0 and
    // schedules no change.
    m_likes = secondSeat ? 0 : m_weeklyLikes - inGame;
    setNumber(this, "<_imgNum>like", secondSeat ? std::string("0") : resultpopups::money(m_likes));
    float delay = 0;
    if (!secondSeat)
        if (engine::Node* holder = getControl("<layer>eft_likenum"))
            if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, "eft_likenum")) {
                holder->addChild(effect);
                // The effect's script tells when the number changes. The same delay holds back the
                // most-liked mark below, so that the mark doesn't come before the new number.
                delay = effect->getScriptDelay("eft_likenum", "delayChangeNum");
                if (inGame > 0) {
                    effect->playAnimation();
                    runAction(engine::Sequence::createWithTwoActions(
                        engine::DelayTime::create(delay),
                        engine::CallFuncN::create([this](engine::Node* n) { changeLikePoint(n); })));
                } else {
                    effect->stopAnimation();
                }
            }
    for (const char* mark : {"<scene>nice_icon", "<scene>win_nice_icon", "<scene>win_icon"}) resultpopups::show(this, mark, false);
    auto playMark = [this](const char* mark) {
        if (auto* sprite = dynamic_cast<CCZqSprite*>(getControl(mark))) sprite->playAnimation();
    };
    // The icon's animation is started while the icon is still hidden; the callbacks make it
    // visible after the effect has played.
    if (m_best) {
        playMark(m_won ? "<scene>win_nice_icon" : "<scene>nice_icon");
        runAction(engine::Sequence::createWithTwoActions(
            engine::DelayTime::create(delay),
            engine::CallFuncN::create([this](engine::Node* n) { callbackPlayPopularPointAni(n); })));
    } else if (m_won) {
        resultpopups::show(this, "<scene>win_icon", true);
        playMark("<scene>win_icon");
    }
    if (m_won)
        if (engine::Node* holder = getControl("<layer>eft_bg"))
            if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(kFile, background)) {
                holder->addChild(effect);
                effect->playAnimation();
            }
    return true;
}

void cObserveResultUserInfo::addCard(const GAMEOVERUSERINFO& row) {
    CCZqLayer* layer = getControlAsCCZqLayer("<layer>Card");
    RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    const _ITEM_INFO* item = items && layer ? items->GetItemInfo(cUtil::getEquipCardItemInfoUID(&row)) : nullptr;
    if (!item) return;
    const std::string file = field(item->inGameSpr, sizeof item->inGameSpr);
    // The name comes from item data and is appended to "spr/", so one that is more than a plain
    // file name is refused. The frame is then left out too.
    if (!STRINGUTIL::isBareFileName(file)) {
        engine::logError("cObserveResultUserInfo: the card sprite \"%s\" is not a plain file name", file.c_str());
        return;
    }
    CCZqSprite* card = CCZqSprite::spriteMultiSceneWithFile(("spr/" + file).c_str(), "start");
    // A picture that can't be loaded doesn't stop the frame from being drawn.
    if (card) {
        fitInto(layer, card, "start");
        layer->addChild(card);
    }
    std::string frameScene = "Default";
    char numbered[16];
    switch (cUtil::getEquipCardItemGradeType(&row)) {
    case 4: frameScene = "S_1"; break;
    case 5: frameScene = "S+_1"; break;
    case 3:
        // lrand48() % 3 gives 0 to 2, so the scene is one of A+_1 to A+_3, picked anew for each
        // card.
        std::snprintf(numbered, sizeof numbered, "A+_%d", static_cast<int>(lrand48() % 3) + 1);
        frameScene = numbered;
        break;
    default: break;
    }
    CCZqSprite* frame = CCZqSprite::spriteMultiSceneWithFile("spr/CardHudEffect.zqspr", frameScene.c_str());
    if (!frame) {
        // frameScene has to follow the fallback, because fitInto looks up the clip box by that
        // name.
        frameScene = "Default";
        frame = CCZqSprite::spriteMultiSceneWithFile("spr/CardHudEffect.zqspr", "Default");
    }
    if (!frame) return;
    colourTrack(frame, "<scene>tcv", frameColourOf(row));
    frame->playAnimation();
    fitInto(layer, frame, frameScene.c_str());
    // Added after the picture, so the frame is drawn on top of it.
    layer->addChild(frame);
}

void cObserveResultUserInfo::changeLikePoint(engine::Node*) {
    m_likes = m_weeklyLikes;
    setNumber(this, "<_imgNum>like", resultpopups::money(m_likes));
}

void cObserveResultUserInfo::callbackPlayPopularPointAni(engine::Node*) {
    engine::Node* holder = getControl("<layer>eft_icon_nice");
    CCZqSpriteACT* effect =
        holder ? CCZqSpriteACT::spriteMultiSceneWithFile(kFile, m_won ? "eft_icon_nicewin" : "eft_icon_nice") : nullptr;
    // A missing holder also leaves effect null, so either failure ends the sequence at once,
    // without a wait.
    if (!effect) {
        callbackEndPopularPointAni(nullptr);
        return;
    }
    holder->addChild(effect);
    // The action runs on the effect, so the callback receives the effect itself and hides it when
    // the animation's length has passed.
    effect->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(effect->aniGetLength()),
        engine::CallFuncN::create([this](engine::Node* n) { m_won ? callbackWinAndPopularPointAni(n) : callbackEndPopularPointAni(n); })));
    effect->playAnimation();
}

void cObserveResultUserInfo::callbackEndPopularPointAni(engine::Node* node) {
    if (node) node->setVisible(false);
    resultpopups::show(this, "<scene>nice_icon", true);
}

void cObserveResultUserInfo::callbackWinAndPopularPointAni(engine::Node* node) {
    if (node) node->setVisible(false);
    resultpopups::show(this, "<scene>win_nice_icon", true);
}
