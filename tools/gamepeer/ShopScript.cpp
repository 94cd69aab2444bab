/*
 * Answers a purchase by comparing its item id with the one pack on sale, then sends either the
 * pack's records or a refusal code. Install's responder uses PackAnswerBody, which in turn lays
 * out the cards PackCards makes from the options. Nothing but the request list changes between
 * purchases, so equal options give equal answers.
 */
#include "ShopScript.h"

#include "BodyBytes.h"

#include <cstring>

#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/ResultCodes.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
// The purchase request: the buyer's number, then the item id.
constexpr size_t kItemOffset = 4;
}  // namespace

// Ids restart at firstOwnedUID on every call: the default three cards get 900001, 900002 and
// 900003 each time.
std::vector<stRONDEL_ITEM> ShopScript::PackCards() const {
    std::vector<stRONDEL_ITEM> cards;
    int64_t uid = m_options.firstOwnedUID;
    for (const ShopScriptOptions::Card& c : m_options.cards) {
        stRONDEL_ITEM card;
        // The whole record is sent as raw bytes, so it is cleared first, padding included.
        std::memset(&card, 0, sizeof card);
        card.OwnedItemUID = uid++;
        card.ItemInfoUID = c.item;
        card.gradeType = c.grade;
        card.shUseDay = -1;
        card.shUseNum = -1;
        card.isUsable = 1;
        card.MaxEnchantNum = 5;
        card.BuffAbilityIndex = -1;
        cards.push_back(card);
    }
    return cards;
}

std::vector<char> ShopScript::PackAnswerBody() const {
    const std::vector<stRONDEL_ITEM> cards = PackCards();
    std::vector<char> body;
    appendBytes<int32_t>(body, 0);
    appendBytes<int32_t>(body, m_options.packItem);
    appendBytes<int32_t>(body, static_cast<int32_t>(cards.size()));
    for (const stRONDEL_ITEM& card : cards) appendBytes(body, card);
    // Sockets follow after the last card, in card order, and are tied to their card by
    // OwnedItemUID.
    for (const stRONDEL_ITEM& card : cards) {
        stRONDEL_ITEM_SOCKET socket;
        std::memset(&socket, 0, sizeof socket);
        socket.OwnedItemUID = card.OwnedItemUID;
        appendBytes(body, socket);
    }
    return body;
}

void ShopScript::Install(GamePeer& peer) {
    peer.On(netid::CS_BUY_RONDEL_ITEM, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        int32_t item = 0;
        // A body shorter than 8 bytes leaves item at 0, which is refused like any item other than
        // packItem.
        if (m.body.size() >= kItemOffset + sizeof item) std::memcpy(&item, m.body.data() + kItemOffset, sizeof item);
        if (item != m_options.packItem) {
            const int32_t refused = RC_ERROR_BUY_ITEM;
            p.Send(netid::SC_RESULT, &refused, sizeof refused);
            return;
        }
        std::vector<char> body = PackAnswerBody();
        p.Send(netid::SC_BUY_RONDEL_ITEM, body.data(), static_cast<int>(body.size()));
    });
}

}  // namespace gamepeer
