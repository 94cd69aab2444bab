// Board-wide effects, part five: the chat, emoticon and recommendation bubbles at the HUDs, and
// the deed paper that flies from one HUD to another when a city changes hands. Bubble texts are
// other players' input: they are copied within their length, never used as a format, and the
// numbers in them are read strictly.
#include <cctype>
#include <cstring>

#include "BoardWideSupport.h"
#include "CObjectBoard.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CUIHud.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Chat/cChatUiPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {

// Asset paths and limits shared by the functions of this file. kHudFile is only a base name, since
// putBubble passes it through GetFileNameByMap before loading, while kEmoticonFile is used as it
// stands both for the icons and for the popups that supply their sizes.
constexpr const char* kHudFile = "spr/hud.zqspr";
constexpr const char* kEmoticonFile = "spr/pop_imoticon.zqspr";
constexpr float kBubbleMaxWidth = 190.0f;
// Four digits bound a group or icon number to 0..9999, so the std::atoi calls in
// BOARD_ALARM_EMOTICON cannot overflow.
constexpr int kMaxEmoticonDigits = 4;

// A text of at most length bytes (stopping at a terminator).
std::string bounded(const char* text, int length) {
    // A null pointer or a length of zero or less gives an empty string, and this test must come
    // first because a negative length cast to size_t would become a huge count.
    if (!text || length <= 0) return std::string();
    // The search for the terminator stops after length bytes, so a fixed array that is filled to
    // its last byte is never read past its end. With length 8 and the bytes "abc" plus a
    // terminator the result has 3 characters; with no terminator among them it has all 8.
    const void* end = std::memchr(text, 0, static_cast<size_t>(length));
    return std::string(text, end ? static_cast<size_t>(static_cast<const char*>(end) - text) : static_cast<size_t>(length));
}

// Accepts an optional leading minus and then one to maxDigits decimal digits, nothing else. The
// minus does not count as a digit, so "-123" passes with maxDigits 3 while "1234", "-", "+5" and
// the empty token fail. Callers that want no negative numbers must test for the sign themselves.
bool isNumber(const std::string& token, size_t maxDigits) {
    // Reading token[0] of an empty std::string yields a null character, so an empty token gets i =
    // 0 and is turned away by the size test below.
    size_t i = token[0] == '-' ? 1 : 0;
    if (token.size() <= i || token.size() - i > maxDigits) return false;
    for (; i < token.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) return false;
    return true;
}

// The non-empty tokens of a bubble text: the script separators, then blanks.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    // scriptParser cuts the text at its separators first. The loop below then cuts each part at
    // white space, so one part can yield several words or none.
    for (const ZqString& part : CStateMachine::scriptParser(ZqString(text.c_str()), false)) {
        std::string word;
        // The blank added to each part makes its last word end like any other, which saves a
        // second push after the loop and keeps words of neighbouring parts from running together.
        for (char ch : part.str() + " ") {
            // The cast to unsigned char is needed because std::isspace is undefined for negative
            // values, which bytes above 127 have where char is signed.
            if (std::isspace(static_cast<unsigned char>(ch))) {
                if (!word.empty()) out.push_back(word);
                word.clear();
            } else {
                word += ch;
            }
        }
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// the bubble

CCZqResizablePopupEx* CObjectBoard::putBubble(int slot, bool touch) {
    (void)touch;
    // Each link from the HUD to its emoticon layer may be absent, and a null at any step ends in
    // the same null result, which callers have to test.
    CUIHud* hud = getUIHud(slot);
    CCZqPopupX* popup = hud ? hud->getHudPopup() : nullptr;
    engine::Node* layer = popup ? popup->getControlX("<layer>emotiLayer") : nullptr;
    if (!layer) return nullptr;
    // The scene follows the HUD's place on the screen and not the player slot: position 0 uses
    // "chat_1", position 3 uses "chat_4".
    const int corner = GetGamePositionByPNum(slot);
    const std::string file = CCZqSpriteACT::GetFileNameByMap(kHudFile);
    CCZqResizablePopupEx* bubble =
        CCZqResizablePopupEx::simplePopup(file.c_str(), boardwide::sceneName("chat_%d", corner + 1).c_str(), false);
    if (!bubble) return nullptr;
    // The previous bubble is removed only once the new one exists, so a failed load leaves the old
    // one standing. Sharing tagBUBBLE keeps each HUD to one bubble at a time.
    layer->removeChildByTag(tagBUBBLE, true);
    bubble->setPosition(engine::Vec2(layer->getContentSize().width / 2, layer->getContentSize().height / 2));
    layer->addChild(bubble, 0, tagBUBBLE);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    bubble->setMaxPopupSize(engine::Size(kBubbleMaxWidth, win.height));
    // The bubble starts almost invisible and springs up to 0.9 in 0.4 s, stays for 5 s, fades for
    // 0.5 s and is then hidden. It stays in the layer under its tag until the next bubble of that
    // HUD replaces it.
    bubble->setScale(0.01f);
    bubble->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, 0.9f), 0.4f), engine::DelayTime::create(5.0f),
        engine::FadeTo::create(0.5f, 0), engine::Hide::create(), nullptr));
    return bubble;
}

// Handles one chat line in three steps: a bubble at the speaker's HUD if the conditions allow, an
// entry in the chat log, and a sign to the player that something arrived. Muting suppresses the
// first and the last, but the line is still logged.
void CObjectBoard::BOARD_ALARM_CHAT(int, CStateMachine*, long long uid, const std::string& text, int a, int b, int c) {
    if (!stageScene()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cGlobal* global = cGlobal::sharedClass();
    const int slot = helper->GetPlayerPNum(uid);
    // Only kind 1 lines from a seated, valid player get a bubble, and only when b is at least 1.
    // The slot range is tested before CheckPlayer is called with it.
    if (c == 1 && slot >= 0 && slot < kSlots && helper->CheckPlayer(slot, false) && !m_chatMuted && b >= 1) {
        if (CCZqResizablePopupEx* bubble = putBubble(slot, true)) bubble->resizeWithText(text.c_str(), "");
    }
    std::string name, id;
    // Observers are looked up first. They get a name but no id, so id stays empty for them, and a
    // sender who is neither an observer nor in a slot is logged with both empty.
    if (const JOIN_OBSERVE_GAME_PLAYER_INFO* observer = global->getObserveUserInfo(uid)) {
        name = bounded(observer->NickName, sizeof(observer->NickName));
    } else if (slot >= 0) {
        const USERINFO* user = helper->GetPlayerInfo(slot)->GetUserInfo();
        // The name and id fields are fixed arrays, so their own size is the limit passed to
        // bounded and a terminator is not required.
        name = bounded(user->NickName, sizeof(user->NickName));
        id = bounded(user->snsUID, sizeof(user->snsUID));
    }
    const cPlayer* me = global->GetMyPlayerInfoInLobby();
    // Without lobby data for the local player the line counts as someone else's.
    const bool mine = me && me->GetUserInfo()->userUID == uid;
    global->addChat(c, mine, name, text, id, a, global->getServerTime(),
                    c == 3 ? eCHAT_MSG_TYPE_SECOND : eCHAT_MSG_TYPE_FIRST);
    if (m_chatMuted) return;
    // An open chat window receives the line at once; otherwise the first HUD, if there is one,
    // shows its new-message sprite instead.
    if (cChatUiPopup* window = cChatUiPopup::get()) window->AddChat(a);
    else if (m_huds[0]) m_huds[0]->ShowNewSpr(true);
}

// Turns an emoticon text into pairs of group and icon number, all or nothing: one bad word or an
// odd number of words gives an empty list, so no partial message is drawn. The words 1, 3, 1, 12
// give the pairs (1, 3) and (1, 12). The numbers stay strings because they are pasted into scene
// names.
std::vector<std::pair<std::string, std::string>> CObjectBoard::emoticonPairs(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (text.empty() || text[0] != '(') return pairs;
    const std::vector<std::string> words = tokens(text);
    if (words.size() % 2 != 0) return pairs;
    // tokens returns no empty words, so word[0] is a real character. The sign is refused here
    // because isNumber would let it through.
    for (const std::string& word : words)
        if (word[0] == '-' || !isNumber(word, kMaxEmoticonDigits)) return pairs;
    for (size_t i = 0; i + 1 < words.size(); i += 2) pairs.emplace_back(words[i], words[i + 1]);
    return pairs;
}

// Reads an icon's size from the matching button in its group's popup, loading each group once per
// cache. An unknown group or button gives a size of zero instead of an error.
engine::Size CObjectBoard::getEmoticonSize(std::map<int, CCZqPopupX*>& cache, int group, int id) {
    auto it = cache.find(group);
    if (it == cache.end()) {
        CCZqPopupX* popup =
            CCZqPopupX::simplePopup(kEmoticonFile, boardwide::sceneName("slot_imoticon_%d", group).c_str(), false);
        // The popup is never added to a parent, so this retain is what keeps it alive while it is
        // in the cache. The caller owns that reference and must release every non-null entry when
        // done.
        if (popup) popup->retain();
        // A failed load is stored as null as well, so a missing group is not loaded again for each
        // of its icons.
        it = cache.emplace(group, popup).first;
    }
    engine::Node* button = it->second ? it->second->getControlX(boardwide::sceneName("<btn>imoticon_%d", id).c_str()) : nullptr;
    return button ? button->getContentSize() : engine::Size(0, 0);
}

void CObjectBoard::BOARD_ALARM_EMOTICON(int, CStateMachine*, int slot, const char* text, int length, int) {
    const std::string said = bounded(text, length);
    if (m_chatMuted || length <= 0 || !getUIHud(slot)) return;
    // The text is checked before putBubble runs, so a malformed message neither opens an empty
    // bubble nor replaces the one on show.
    const auto pairs = emoticonPairs(said);
    if (pairs.empty()) return;
    CCZqResizablePopupEx* bubble = putBubble(slot, false);
    engine::Node* body = bubble ? bubble->getBodyTextControl() : nullptr;
    if (!body) return;
    bubble->setTouchEnabled(false);
    std::map<int, CCZqPopupX*> cache;
    float row = 0, height = 0;
    // Icons are laid left to right, each centred in its own box, with 2 units after each. For
    // sizes 40x40 and 50x60 the centres are at x = 20 and x = 67, row ends at 94 and height at 60.
    // An icon that cannot be loaded takes no room.
    for (const auto& pair : pairs) {
        CCZqSpriteACT* icon = boardwide::looping(kEmoticonFile, "imoticon_" + pair.first + "_" + pair.second);
        if (!icon) continue;
        const engine::Size size = getEmoticonSize(cache, std::atoi(pair.first.c_str()), std::atoi(pair.second.c_str()));
        icon->setPosition(engine::Vec2(row + size.width / 2, size.height / 2));
        body->addChild(icon);
        row += size.width + 2;
        if (size.height > height) height = size.height;
    }
    // This gives back the references taken in getEmoticonSize. No return may be placed between the
    // loop above and this one, or the cached popups would leak.
    for (auto& entry : cache)
        if (entry.second) entry.second->release();
    // The size of the row is known only after the last icon, so the bubble is fitted to its
    // content at the end.
    bubble->resizeByBodyTextContentSize(engine::Size(row, height));
}

// Reads a text that begins with '<' as a square number and a value, and hands the value to that
// square's block. Words beyond the second are ignored. No bubble is made here; the HUD only has to
// exist.
void CObjectBoard::BOARD_ALARM_BLOCK_RECOME(int, CStateMachine*, int slot, const char* text, int length, int) {
    const std::string said = bounded(text, length);
    CUIHud* hud = getUIHud(slot);
    if (!hud || !hud->getHudPopup() || said.empty() || said[0] != '<') return;
    const std::vector<std::string> words = tokens(said);
    // Nine digits reach at most 999999999, which fits a 32-bit int. isNumber also accepts a minus,
    // so the square's range is tested separately below.
    if (words.size() < 2 || !isNumber(words[0], 3) || !isNumber(words[1], 9)) return;
    const int square = std::atoi(words[0].c_str());
    CObjectBlock* block = cInGameHelper::sharedClass()->GetBlock(square);
    if (!block || square < 0 || square >= boardwide::squareCount()) return;
    block->BLOCK_RECOM(0, this, std::atoi(words[1].c_str()));
}

// ---------------------------------------------------------------------------------------------
// deed paper

const char* CObjectBoard::deedPaperScene(int kind) {
    switch (kind) {
    case 1: return "Change";
    case 2: return "Give";
    case 4: return "Rent";
    default: return "Receipt";
    }
}

// Puts the old owner's and the new owner's picture at the same spot on one layer of the paper and
// swaps them after 0.7 s. Either sprite may be null and is then left out. With pivot the sprite
// stands on the middle of the lower edge, otherwise it sits at the centre.
void CObjectBoard::SetReceiptSprite(engine::Node* layer, CCZqSpriteACT* before, CCZqSpriteACT* after, int beforeColour,
                                    int afterColour, bool pivot, bool fit) {
    if (!layer) return;
    const engine::Size box = layer->getContentSize();
    auto place = [&](CCZqSpriteACT* sprite, int colour) {
        if (!sprite) return;
        if (pivot) sprite->setPosition(engine::Vec2(box.width / 2, 0));
        else sprite->setPosition(engine::Vec2(box.width / 2, box.height / 2));
        const engine::Size size = sprite->getContentSize();
        // Fitting only ever shrinks: in a box 100 wide a sprite 125 wide is scaled to 0.8, while
        // one 80 wide keeps its size.
        if (fit && size.width > box.width && size.width > 0) sprite->setScale(box.width / size.width);
        // A negative colour means the sprite already carries its colour, as the resort sprites do,
        // and the track is left alone.
        if (colour >= 0) sprite->setTrackColor("tcv", colour);
        layer->addChild(sprite);
    };
    place(before, beforeColour);
    place(after, afterColour);
    // Both sequences wait the same 0.7 s, so one picture goes as the other comes. Change the two
    // delays together, or there will be a gap or an overlap.
    if (before) before->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::Hide::create(), nullptr));
    if (after) {
        after->setVisible(false);
        after->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::Show::create(), nullptr));
    }
}

void CObjectBoard::BOARD_CITY_DEED_PAPER_EFFECT(int delayMs, CStateMachine* sender, int a, int b, int c, int d) {
    if (delayMs > 0) {
        BoardArgs_CITY_DEED_PAPER_EFFECT r{};
        r.a = a;
        r.b = b;
        r.c = c;
        r.d = d;
        return post(delayMs, sender, BOARD_TEL_CITY_DEED_PAPER_EFFECT, r);
    }
    cityDeedPaper(a, b, c, d);
}

void CObjectBoard::cityDeedPaper(int kind, int from, int to, int square) {
    CStateMachine* scene = stageScene();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CObjectBlock* block = helper->GetBlock(square);
    CUIHud* fromHud = getUIHud(from);
    CUIHud* toHud = getUIHud(to);
    // The flight needs two different valid players who both have a HUD, and a block for the
    // square. All of this is checked before anything is created.
    if (!scene || !CInGameData::getMapData() || from == to || !block || !fromHud || !toHud ||
        !helper->CheckPlayer(from, false) || !helper->CheckPlayer(to, false))
        return;
    // The centre of the face is returned in world coordinates, because the two HUDs and the scene
    // have different local spaces. A HUD without a face layer answers with its own origin.
    auto faceCentre = [](CUIHud* hud) {
        CCZqPopupX* popup = hud->getHudPopup();
        engine::Node* face = popup ? popup->getControlX("<_layer>face") : nullptr;
        if (!face) return hud->convertToWorldSpace(engine::Vec2(0, 0));
        return face->convertToWorldSpace(engine::Vec2(face->getContentSize().width / 2, face->getContentSize().height / 2));
    };
    const engine::Vec2 start = scene->convertToNodeSpace(faceCentre(fromHud));
    const engine::Vec2 end = scene->convertToNodeSpace(faceCentre(toHud));
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Vec2 middle = scene->convertToNodeSpace(engine::Vec2(win.width / 2, win.height / 2));
    // Kind 1 stops halfway between the screen centre and the receiver: with the centre at (400,
    // 300) and the end at (700, 500) it pauses at (550, 400).
    if (kind == 1) middle = middle + (end - middle) * 0.5f;
    CCZqPopupX* paper = CCZqPopupX::simplePopup("spr/GameEffectReceipt.zqspr", deedPaperScene(kind), false);
    if (!paper) return;
    paper->setPosition(start);
    const int oldColour = helper->GetColorByPNum(from), newColour = helper->GetColorByPNum(to);
    const stSTRUCT_INFO& info = block->getStructInfo();
    const int pos = block->getRgnType();
    // The order of the cases matters: resort squares come first, then landmarks, and only then the
    // single buildings, so a landmark is never drawn together with villa, building or hotel.
    if (pos == 1 || pos == 2) {
        // The level is clamped to 1..3 before it is used to choose a sprite, so 0 gives 1 and 5
        // gives 3.
        const int level = block->getResortLevel() < 1 ? 1 : block->getResortLevel() > 3 ? 3 : block->getResortLevel();
        SetReceiptSprite(paper->getControlX("<_layer>resort"), block->getResortSpr(pos, oldColour, level, block->getSide()),
                         block->getResortSpr(pos, newColour, level, block->getSide()), -1, -1, false, false);
    } else if (CObjectBlock::IsStructBuild(info, PROPERTY_LANDMARK)) {
        const bool conquestFar = CInGameData::getMapData() && gGlobal && gGlobal->getRoomInfo() &&
                                 gGlobal->getRoomInfo()->mapKind == 6 && block->getSide() >= 2;
        const char* file = conquestFar ? "spr/GameStructLandMark_16-31.zqspr" : "spr/GameStructLandMark.zqspr";
        const std::string name = "00_info" + std::to_string(square);
        SetReceiptSprite(paper->getControlX("<_layer>landmark"),
                         CCZqSpriteACT::spriteMultiSceneWithFile(file, name.c_str()),
                         CCZqSpriteACT::spriteMultiSceneWithFile(file, name.c_str()), oldColour, newColour, true, true);
    } else {
        // Bare land has no layer of its own on the paper and borrows the building layer. Otherwise
        // each building present fills its own layer, so a city with a villa and a hotel shows
        // both.
        const bool bare = CObjectBlock::IsStructBuild(info, PROPERTY_LAND) &&
                          !CObjectBlock::IsStructBuild(info, PROPERTY_VILLA) &&
                          !CObjectBlock::IsStructBuild(info, PROPERTY_BUILDING) &&
                          !CObjectBlock::IsStructBuild(info, PROPERTY_HOTEL);
        struct Built {
            int kind;
            const char* effect;
            const char* layer;
        };
        static const Built kBuilt[] = {{PROPERTY_HOTEL, "Hotel", "<_layer>hotel"},
                                       {PROPERTY_BUILDING, "Building", "<_layer>building"},
                                       {PROPERTY_VILLA, "Villa", "<_layer>villa"}};
        auto keep = [block](const char* effect, int colour) {
            return block->getEffectKeepSpr(ZqString(effect), 0, colour);
        };
        if (bare) {
            SetReceiptSprite(paper->getControlX("<_layer>building"), keep("Land", oldColour), keep("Land", newColour),
                             oldColour, newColour, false, false);
        } else {
            for (const Built& built : kBuilt)
                if (CObjectBlock::IsStructBuild(info, built.kind))
                    SetReceiptSprite(paper->getControlX(built.layer), keep(built.effect, oldColour),
                                     keep(built.effect, newColour), oldColour, newColour, false, false);
        }
    }
    scene->addChildWithZorderTag(paper, 4096, 0);
    // The paper takes 0.3 s to the middle, rests for 1 s and takes 0.3 s to the receiver. The
    // change of owner at 0.7 s thus falls within the rest, which lasts from 0.3 s to 1.3 s.
    // timeToSayGoodbye gets 3 s, well beyond the 1.6 s of the flight.
    paper->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::MoveTo::create(0.3f, middle)), engine::DelayTime::create(1.0f),
        engine::EaseElasticOut::create(engine::MoveTo::create(0.3f, end)), nullptr));
    paper->timeToSayGoodbye(3.0f, nullptr);
}
