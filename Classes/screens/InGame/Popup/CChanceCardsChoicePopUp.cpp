/*
 * Offers several chance cards side by side, sends the chosen one and later shows every client
 * which card was taken. The init gives each valid card its own face popup, placed over a slot of
 * the frame, and records its id in m_CardIds. The card id is also the face's child tag, which
 * getFace uses to find it again, and the tag of its answer button, from which onCommand reads the
 * choice. showSelectedCard then fades out the other faces, moves the chosen one and starts the
 * closing timer.
 */
#include "CChanceCardsChoicePopUp.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChanceCardFace.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqSpriteAction.h"
#include "model/Data/RgnRecords.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kDefaultOpenAction = 1;
constexpr const char* kSelectFile = "spr/GameEffectBoardLuckyitem.zqspr";

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }

// Slots are numbered from 1 in the layout, so callers with a zero-based index pass i + 1: index 0
// finds "<_layer>chance_card1".
CCZqLayer* slotLayer(CCZqPopup* popup, int slot) {
    char name[32];
    std::snprintf(name, sizeof(name), "<_layer>chance_card%d", slot);
    return popup->getControlAsCCZqLayer(name);
}

// The centre of a node's content in another node's space.
engine::Vec2 centreIn(engine::Node* node, engine::Node* space) {
    const engine::Size size = node->getContentSize();
    return space->convertToNodeSpace(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}
}  // namespace

CChanceCardsChoicePopUp* CChanceCardsChoicePopUp::node() { return finishNode(new CChanceCardsChoicePopUp); }

CCZqPopupEx* CChanceCardsChoicePopUp::getFace(int card) const {
    // The cast gives null when no child has the tag or the child is not a face, so callers must
    // check the result.
    return dynamic_cast<CCZqPopupEx*>(getChildByTag(card));
}

bool CChanceCardsChoicePopUp::initChanceCardsChoicePopUp(const int* cards, int clientSlot) {
    m_PopupKind = kKind;
    const bool controlled = cInGameHelper::sharedClass()->IsEnableControlByClientPnum(clientSlot);
    if (!initWithMultiSceneOfFileForIngame(chancecard::kChoiceFile, controlled ? "chance_choice_me" : "chance_choice_match",
                                           false, static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    adjustUINodeToCenter();
    // A null card list skips the loop and leaves an empty frame, which still counts as built.
    for (int i = 0; i < kOffered && cards; ++i) {
        const int card = cards[i];
        CCZqLayer* slot = slotLayer(this, i + 1);
        // Card ids of 0 or less mean an empty place; the other slots are still filled.
        if (!slot || card <= 0) continue;
        const stGoldenKeyInfo* type = chancecard::typeOf(card);
        const char* scene = type ? chancecard::faceScene(*type, controlled) : nullptr;
        if (!scene) continue;
        CCZqPopupEx* face = CCZqPopupEx::simplePopupForIngame(chancecard::kFile, scene, false,
                                                              static_cast<ePopupOpenActionType>(kDefaultOpenAction));
        if (!face) continue;
        // Recorded only once the face exists, so showSelectedCard does not search for cards that
        // were skipped here.
        m_CardIds[i] = card;
        face->setTag(card);
        if (controlled) {
            // Faces of cards that can be kept carry a get button, the others a use button. Its tag
            // must be the card id, because onCommand sends the sender's tag as the choice.
            if (CCZqMenuItemSprite* answer =
                    face->getControlAsCCZqMenuItemSprite(chancecard::keeps(*type) ? "<btn>get" : "<btn>use"))
                answer->setTag(card);
        } else if (engine::Node* close = face->getControl("<btn>close")) {
            // Hidden while the choice is open; showSelectedCard brings it back on the chosen face.
            close->setVisible(false);
        }
        chancecard::fillFace(face, card);
        face->setCommandTarget(this, &CChanceCardsChoicePopUp::onCommand);

        const engine::Size slotSize = slot->getContentSize();
        const engine::Size faceSize = face->getUIRect().size;
        // A slot 120 wide and a face 240 wide give 0.5; an empty face size keeps 1. The glow below
        // takes the same factors to match the card.
        const float sx = faceSize.width > 0 ? slotSize.width / faceSize.width : 1.0f;
        const float sy = faceSize.height > 0 ? slotSize.height / faceSize.height : 1.0f;
        face->setScaleX(sx);
        face->setScaleY(sy);
        face->setPosition(centreIn(slot, this));

        float lead = 0;
        if (CCZqSpriteACT* glow = CCZqSpriteACT::spriteMultiSceneWithFile(chancecard::kEffectFile, "Chance_Luckyitem")) {
            glow->aniSetPlayLoop(true);
            glow->playAnimation();
            glow->setScaleX(sx);
            glow->setScaleY(sy);
            slot->addChild(glow);
            // The face appears kEffectLead seconds before the glow's first pass ends. A glow
            // shorter than that gives 0 rather than a negative delay, and without a glow the face
            // fades in at once.
            lead = std::max(0.0f, glow->aniGetLength() - kEffectLead);
        }
        face->setVisible(false);
        // Starts from opacity 0, waits for the glow, and only then shows the face and fades it in
        // with its children. Without the Show step the face would stay hidden.
        face->runAction(engine::Sequence::create(engine::FadeTo::create(0, 0), engine::DelayTime::create(lead),
                                                 engine::Show::create(), CCZqRecurseFadeTo::create(kFadeIn, 255, false),
                                                 nullptr));
        addChild(face);
    }
    if (cSoundManager* sound = cSoundManager::sharedClass())
        sound->PlaySE(static_cast<SE>(chancecard::kSoundOpen), false);
    return true;
}

void CChanceCardsChoicePopUp::showSelectedCard(int card) {
    for (int i = 0; i < kOffered; ++i) {
        // An id of -1 marks a slot that holds no card.
        if (m_CardIds[i] == -1) continue;
        CCZqPopupEx* face = getFace(m_CardIds[i]);
        if (!face) continue;
        // Faces that were not chosen fade out and are then hidden; a card id that matches no slot
        // does this to all of them.
        if (m_CardIds[i] != card) {
            face->runAction(engine::Sequence::create(CCZqRecurseFadeTo::create(kSelectFadeOut, 0, false),
                                                     engine::Hide::create(), nullptr));
            continue;
        }
        if (engine::Node* close = face->getControl("<btn>close")) close->setVisible(true);
        float length = 0;
        if (CCZqLayer* slot = slotLayer(this, i + 1)) {
            if (CCZqSpriteACT* mark = CCZqSpriteACT::spriteMultiSceneWithFile(kSelectFile, "card_select")) {
                mark->setVolatilize(true);
                mark->playAnimation();
                mark->setScaleX(face->getScaleX());
                mark->setScaleY(face->getScaleY());
                slot->addChild(mark);
                // The chosen face waits for the selection mark to play through before it moves;
                // with no mark the wait is 0.
                length = mark->aniGetLength();
            }
        }
        // The spelling of this name has to match the layout, or the lookup finds nothing and the
        // card stays in its slot.
        if (CCZqLayer* last = getControlAsCCZqLayer("<_layer>last_postion"))
            face->runAction(engine::Sequence::create(engine::DelayTime::create(length),
                                                     engine::MoveTo::create(kSelectMove, centreIn(last, this)), nullptr));
    }
    if (engine::Node* title = getControl("<scene>title")) title->setVisible(false);
    // Started whether or not the card was found, so the popup closes in either case.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSelectedSeconds),
                                       engine::CallFuncN::create(this, &CUIPopUp::autoClose), nullptr));
}

void CChanceCardsChoicePopUp::onCommand(engine::Node* sender, void* name) {
    const char* command = static_cast<const char*>(name);
    // Taps after the match scene has gone are dropped without a sound or an answer.
    if (!command || !popupquery::matchSceneRuns()) return;
    playCommandSound(command);
    if (cMapBase* map = popupquery::mapProcess()) {
        // The tag comes from the tapped button, not from its face; a call without a sender gives
        // -1.
        const int card = sender ? sender->getTag() : -1;
        if (is(command, "<btn>use") || is(command, "<btn>get"))
            map->NET_CHANCE_CARD_CHOICE_DONE(0, nullptr, card, true, true);
        else if (is(command, "<btn>pass") || is(command, "<btn>ok") || is(command, "<btn>close"))
            map->NET_CHANCE_CARD_CHOICE_DONE(0, nullptr, card, false, false);
    }
    // Closes after any command, even when no map process could take the answer.
    closeUiPopUp();
}
