// The badges of the playing-piece shop: "NewPieceInfo.ini" lists the rows seen, as "id.signature," entries.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Shop/cNewPieceEventStoreInfo.h"
#include "model/Shop/cNewPieceShop.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "CNewSignManager.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/ShopTableRecords.h"
#include "ui/Text/StringUtil.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {

constexpr const char* kPieceFile = "NewPieceInfo.ini";
// The file is one short line per shop visit; anything larger is not ours.
constexpr unsigned long kPieceFileCap = 1UL << 20;
// A category has to stay a single digit: UpdateSaveData recognises its entries by the first
// character of the signature, so a category 10 would be mixed up with category 1.
constexpr int kPieceCategories = 3;

// Limit kinds of a piece-store row.
constexpr int kLimitCount = 1;
constexpr int kLimitPeriod = 2;
constexpr int kLimitCountAndPeriod = 3;
constexpr int kLimitCountPerCycle = 4;

std::string pieceFilePath() { return ZqFileUtils::GetCDNDataPath() + kPieceFile; }

// The file's bytes: true with an empty line when it is absent or empty; false when it exists but
// cannot be read whole (the caller then changes nothing).
bool readPieceFile(std::string& line) {
    line.clear();
    const std::string path = pieceFilePath();
    if (!ZqFileUtils::IsFileExist(path.c_str())) return true;
    const int64_t size = ZqFileUtils::GetFileSize(path.c_str());
    // The sign is tested before the cast, because a negative size would turn into a huge unsigned
    // number.
    if (size < 0 || static_cast<unsigned long>(size) > kPieceFileCap) {
        engine::log("new marks: %s is %lld bytes, left unread", kPieceFile, static_cast<long long>(size));
        return false;
    }
    if (size == 0) return true;
    unsigned long got = 0;
    unsigned char* bytes = ZqFileUtils::GetFileDataQuiet(path.c_str(), "rb", &got);
    if (!bytes) {
        engine::log("new marks: %s could not be read", kPieceFile);
        return false;
    }
    // The bytes carry no terminator to rely on, so the length comes from the count the reader
    // reported. They are copied before the buffer is released, which is this function's job.
    line.assign(reinterpret_cast<const char*>(bytes), got);
    delete[] bytes;
    return true;
}

// The entries in file order; an entry without both a key and a signature is skipped, a repeated
// key keeps its first signature.
std::vector<std::pair<std::string, std::string>> pieceEntries(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::set<std::string> keys;
    std::vector<std::string> items;
    StringSplit(line, ",", items);
    for (const std::string& item : items) {
        std::vector<std::string> fields;
        StringSplit(item, ".", fields);
        // The size test comes first, so an entry without a signature does not claim its key. From
        // "12.11a,7,12.21b" only the pair 12 and "11a" comes out: "7" has no signature and the
        // second 12 is a repeat.
        if (fields.size() < 2 || !keys.insert(fields[0]).second) continue;
        entries.emplace_back(fields[0], fields[1]);
    }
    return entries;
}

// A fixed text field up to its terminator, never past its width.
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    // A text that fills the whole field has no terminator, and building the string from the bare
    // pointer would then read into the next member.
    return std::string(field, strnlen(field, N));
}

// The map still belongs to the item manager. Null means that the inventory or its tables are not
// there yet, and both callers then leave the badges and the file as they are.
const std::map<int, _NEW_PIECE_STORE>* pieceStoreRows() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    return items ? &items->GetPieceStoreMap() : nullptr;
}

}  // namespace

void CNewSignManager::LoadNewPieceItemInfo() {
    std::string line;
    if (!readPieceFile(line)) return;
    // With nothing recorded, no category has been seen, so all of them are marked without
    // consulting the rows.
    if (line.empty()) {
        for (bool& b : m_newPiece) b = true;
        return;
    }
    std::set<std::string> keys;
    for (const auto& entry : pieceEntries(line)) keys.insert(entry.first);
    const std::map<int, _NEW_PIECE_STORE>* rows = pieceStoreRows();
    if (!rows) return;
    for (const auto& e : *rows) {
        const _NEW_PIECE_STORE& row = e.second;
        const int id = row.iStore_Index;
        // UpdateSaveData writes the map key as the id, so this lookup relies on iStore_Index being
        // equal to that key. One unlisted row is enough to mark its category; this loop only
        // raises marks and does not clear them.
        if (keys.count(std::to_string(id)) == 0) SetNewPieceShopCagetory(row.iStore_Category, true);
    }
}

// Joins the row's visible properties into one text without separators. The category must stay in
// front, because UpdateSaveData sorts entries by it. Category 2, switched on, text "AB", one item
// of stock 501 without a card, sprite "p1", price 300, kind 1 and limit 5 give "21AB5011p130015".
// An id without an offer gives an empty text.
std::string CNewSignManager::MakeFileItemInfo(int itemId) {
    const cNewPieceEventStoreInfo* offer = cNewPieceShop::sharedClass()->getNewPieceEventStoreInfo(itemId);
    if (!offer) return "";
    const _NEW_PIECE_STORE& row = offer->getPieceStore();
    std::string sig = std::to_string(row.iStore_Category);
    sig += offer->getStateOnOff() ? "1" : "0";
    sig += fieldText(row.cStore_Desc);
    int present = 0;
    for (const STORE_ITEM_INFO item : row.items) {  // copied: the record is packed
        const int32_t stock = item.iStore_Item_StockID;
        // An unused slot adds nothing and is not counted.
        if (stock <= 0) continue;
        ++present;
        sig += std::to_string(stock);
        const int32_t card = item.iStore_Item_UID;
        if (card > 0) sig += std::to_string(card) + std::to_string(item.iStore_Item_Grade);
    }
    sig += std::to_string(present);
    sig += fieldText(row.cStore_Spr);
    sig += std::to_string(row.iStore_Price);
    const int32_t kind = row.iStore_Type;
    sig += std::to_string(kind);
    const std::string limit = std::to_string(offer->getBuyLimit());
    const std::string period = std::to_string(offer->getStartTime()) + std::to_string(offer->getEndTime());
    // Only the limits that apply to the kind are added: the count for 1, the period for 2, both
    // for 3 and 4. For other kinds a different limit leaves the signature as it was.
    if (kind == kLimitCount) sig += limit;
    else if (kind == kLimitPeriod) sig += period;
    else if (kind == kLimitCountAndPeriod || kind == kLimitCountPerCycle) sig += limit + period;
    return sig;
}

void CNewSignManager::UpdateSaveData(int category) {
    if (category < 1 || category > kPieceCategories) return;
    std::string line;
    if (!readPieceFile(line)) return;
    const auto entries = pieceEntries(line);
    // A file whose entries are all unreadable is not ours to overwrite.
    if (!line.empty() && entries.empty()) return;
    const std::map<int, _NEW_PIECE_STORE>* rows = pieceStoreRows();
    if (!rows) return;

    const std::string digit = std::to_string(category);
    std::string out;
    // Entries of the other categories are carried over unchanged, while those of this one are
    // dropped and rebuilt below. For category 2, "5.11x" stays and "9.21y" goes, so rows that have
    // left the shop disappear from the file too.
    for (const auto& entry : entries)
        if (entry.second.compare(0, digit.size(), digit) != 0) out += entry.first + "." + entry.second + ",";
    for (const auto& e : *rows) {
        if (e.second.iStore_Category != category) continue;
        const std::string sig = MakeFileItemInfo(e.first);
        if (!sig.empty()) out += std::to_string(e.first) + "." + sig + ",";
    }

    const std::string path = pieceFilePath();
    // Opening with "wb" empties the old file at once, which is why the whole new text is built
    // first and each earlier return leaves the file intact.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        engine::log("new marks: %s could not be written", kPieceFile);
        return;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here after
    // fwrite has succeeded. The file is closed even when the write fell short.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        engine::log("new marks: %s was not written whole", kPieceFile);
        return;
    }
    // The mark goes out only after the file is complete; after a failed write the category stays
    // marked.
    SetNewPieceShopCagetory(category, false);
}
