#include "CardScript.h"

#include "BodyBytes.h"

#include <algorithm>
#include <cstring>

#include "model/Account/AccountRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cMailBoxInfo.h"
#include "wire/NetProtocol.h"

namespace gamepeer {

namespace {
// A lucky-item slot's equip request (the network client sends it by number).
constexpr int kEquipSkillSlot = 2820;

template <class T>
bool takeAt(const std::vector<char>& body, size_t at, T& out) {
    if (at > body.size() || body.size() - at < sizeof out) return false;
    std::memcpy(&out, body.data() + at, sizeof out);
    return true;
}
}  // namespace

stRONDEL_ITEM CardScript::Record(const CardScriptOptions::Card& card) const {
    stRONDEL_ITEM r;
    std::memset(&r, 0, sizeof r);
    r.OwnedItemUID = card.uid;
    r.ItemInfoUID = card.itemId;
    r.gradeType = card.grade;
    r.shUseDay = -1;
    r.shUseNum = -1;
    r.isUsable = 1;
    r.EnchantExp = card.exp;
    r.MaxEnchantNum = m_options.maxLevel;
    return r;
}

std::vector<char> CardScript::CardListBody() const {
    std::vector<char> body;
    appendBytes<int32_t>(body, static_cast<int32_t>(m_options.cards.size()));
    for (const CardScriptOptions::Card& card : m_options.cards) appendBytes(body, Record(card));
    return body;
}

std::vector<char> CardScript::EnchantAnswer(const std::vector<char>& request) {
    // The target, the byte length of the list and its count, then the material uids.
    int64_t target = 0;
    int32_t listBytes = 0, count = 0;
    if (!takeAt(request, 0, target) || !takeAt(request, 8, listBytes) || !takeAt(request, 12, count) || count <= 0 ||
        listBytes != 8 * count || request.size() != 16 + static_cast<size_t>(listBytes))
        return {};
    std::vector<int64_t> materials(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) takeAt(request, 16 + 8 * static_cast<size_t>(i), materials[static_cast<size_t>(i)]);
    auto& cards = m_options.cards;
    auto find = [&cards](int64_t uid) {
        return std::find_if(cards.begin(), cards.end(), [uid](const CardScriptOptions::Card& c) { return c.uid == uid; });
    };
    if (find(target) == cards.end()) return {};
    for (int64_t uid : materials)
        if (uid == target || find(uid) == cards.end()) return {};
    for (int64_t uid : materials) cards.erase(find(uid));
    auto enchanted = find(target);
    enchanted->exp += m_options.expPerMaterial * count;

    std::vector<char> body;
    appendBytes(body, Record(*enchanted));
    stRONDEL_ITEM_SOCKET socket{};  // uid 0: the sockets stay as they were
    appendBytes(body, socket);
    OWNED_SKILL_INFO reward{};
    appendBytes(body, reward);
    _MailBoxInfo mail;
    std::memset(&mail, 0, sizeof mail);
    appendBytes(body, mail);
    appendBytes<int32_t>(body, m_options.enchantResult);
    appendBytes<int32_t>(body, listBytes);
    appendBytes<int32_t>(body, count);
    for (int64_t uid : materials) appendBytes(body, uid);
    return body;
}

OWNED_SKILL_INFO CardScript::LuckyItemRecord(const CardScriptOptions::LuckyItem& item) {
    OWNED_SKILL_INFO r;
    std::memset(&r, 0, sizeof r);
    r.ownedSkillUID = item.uid;
    r.SkillUID = item.skillId;
    r.enchantNum = item.level;
    r.ExpireDate = -1;
    r.RemainCount = -1;
    return r;
}

std::vector<char> CardScript::LuckyItemListBody() const {
    std::vector<char> body;
    appendBytes<int32_t>(body, static_cast<int32_t>(m_options.luckyItems.size()));
    for (const CardScriptOptions::LuckyItem& item : m_options.luckyItems) appendBytes(body, LuckyItemRecord(item));
    return body;
}

std::vector<char> CardScript::EquipSlotAnswer(const std::vector<char>& request) const {
    int32_t slot = -1;
    int64_t uid = 0;
    if (request.size() != 12 || !takeAt(request, 0, slot) || !takeAt(request, 4, uid) || slot < 0 || slot > 3) return {};
    const auto& items = m_options.luckyItems;
    const bool owned = std::any_of(items.begin(), items.end(), [uid](const CardScriptOptions::LuckyItem& i) { return i.uid == uid; });
    if (uid != -1 && !owned) return {};
    std::vector<char> body;
    appendBytes<int32_t>(body, slot);
    appendBytes<int64_t>(body, uid);
    return body;
}

stDECK_INFO CardScript::DeckRecord(const CardScriptOptions::Deck& deck) {
    stDECK_INFO r;
    std::memset(&r, 0, sizeof r);
    r.DeckType = 0;
    r.DeckNum = deck.number;
    r.MainDeck = deck.main ? 1 : 0;
    r.OwnedCardUID = deck.card;
    for (int i = 0; i < 4; ++i) r.OwnedSkillUID[i] = deck.luckyItems[i];
    std::strncpy(r.DeckName, deck.name.c_str(), sizeof r.DeckName - 1);
    return r;
}

std::vector<char> CardScript::DeckListBody() const {
    std::vector<char> body;
    appendBytes<uint16_t>(body, static_cast<uint16_t>(m_options.decks.size()));
    for (const CardScriptOptions::Deck& deck : m_options.decks) appendBytes(body, DeckRecord(deck));
    return body;
}

std::vector<char> CardScript::DeckEquipAnswer(const std::vector<char>& request) {
    // The deck's kind and number, the position (1 the card, 3 to 6 the lucky-item slots), the uid.
    int32_t kind = -1, number = 0, position = 0;
    int64_t uid = 0;
    if (request.size() != 20 || !takeAt(request, 0, kind) || !takeAt(request, 4, number) || !takeAt(request, 8, position) ||
        !takeAt(request, 12, uid) || kind != 0)
        return {};
    auto deck = std::find_if(m_options.decks.begin(), m_options.decks.end(),
                             [number](const CardScriptOptions::Deck& d) { return d.number == number; });
    if (deck == m_options.decks.end()) return {};
    const auto& cards = m_options.cards;
    const auto& items = m_options.luckyItems;
    if (position == 1) {
        if (!std::any_of(cards.begin(), cards.end(), [uid](const CardScriptOptions::Card& c) { return c.uid == uid; }))
            return {};
        deck->card = uid;
    } else if (position >= 3 && position <= 6) {
        if (uid > 0 &&
            !std::any_of(items.begin(), items.end(), [uid](const CardScriptOptions::LuckyItem& i) { return i.uid == uid; }))
            return {};
        deck->luckyItems[position - 3] = uid > 0 ? uid : 0;
    } else {
        return {};
    }
    std::vector<char> body;
    appendBytes(body, DeckRecord(*deck));
    return body;
}

void CardScript::Install(GamePeer& peer) {
    peer.On(netid::CS_RONDEL_ITEM_CARD_ENCHANT, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        std::vector<char> body = EnchantAnswer(m.body);
        if (!body.empty()) p.Send(netid::CSC_RONDEL_ITEM_CARD_ENCHANT, body.data(), static_cast<int>(body.size()));
    });
    peer.On(netid::CS_DECK_EQUIP, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        std::vector<char> body = DeckEquipAnswer(m.body);
        if (!body.empty()) p.Send(netid::SC_UPDATE_DECK, body.data(), static_cast<int>(body.size()));
    });
    peer.On(kEquipSkillSlot, [this](GamePeer& p, const PeerMessage& m) {
        m_requests.push_back(m);
        std::vector<char> body = EquipSlotAnswer(m.body);
        if (!body.empty()) p.Send(netid::SC_EQUIP_SKILL_SLOT, body.data(), static_cast<int>(body.size()));
    });
}

void CardScript::AddActions(GamePeer& peer, Actions& actions) {
    actions["cards"] = [this, &peer] {
        std::vector<char> body = CardListBody();
        peer.Send(netid::SC_CARD_INVENTORY, body.data(), static_cast<int>(body.size()));
    };
    actions["decks"] = [this, &peer] {
        std::vector<char> body = DeckListBody();
        peer.Send(netid::SC_DECK_LIST, body.data(), static_cast<int>(body.size()));
    };
    actions["lucky-items"] = [this, &peer] {
        std::vector<char> body = LuckyItemListBody();
        peer.Send(netid::SC_SKILL_INVENTORY, body.data(), static_cast<int>(body.size()));
    };
}

}  // namespace gamepeer
