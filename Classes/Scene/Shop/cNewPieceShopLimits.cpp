/*
 * Holds the piece shop's rules on what an offer still allows: how many items a row has, and
 * whether its buy limit or end time is reached. The offer's kind picks which limits apply, and an
 * end time of 0 or less means no end.
 */
#include <cstddef>
#include <cstring>

#include "Scene/Shop/cNewPieceShop.h"
#include "Util/Account/cGlobal.h"

namespace {
// The six item entries of a row: 32 bytes each from offset 48, the stock id at 8 within one.
constexpr std::size_t kFirstEntry = 48;
constexpr std::size_t kEntryBytes = 32;
constexpr std::size_t kStockIdAt = 8;
constexpr int kEntries = 6;

int64_t now() { return cGlobal::sharedClass()->getServerTime(); }
}  // namespace

bool cNewPieceShop::CheckPieceItemCount(const _NEW_PIECE_STORE* row) {
    if (!row) return true;
    const auto* bytes = reinterpret_cast<const unsigned char*>(row);
    int present = 0;
    for (int i = 0; i < kEntries; ++i) {
        int32_t stock = 0;
        // The entry at index 2 has its stock id at byte 48 + 32 * 2 + 8 = 120; memcpy reads it
        // whatever its alignment.
        std::memcpy(&stock, bytes + kFirstEntry + kEntryBytes * i + kStockIdAt, sizeof stock);
        if (stock > 0) ++present;
    }
    return present > 1;
}

int cNewPieceShop::CheckPieceItemLimit(const cNewPieceEventStoreInfo* offer) {
    if (!offer) return 0;
    const int kind = offer->getKind();
    const int64_t end = offer->getEndTime();
    // The count comes first, so a kind 3 offer both bought out and past its end gives 1, not 2.
    if ((kind == 1 || kind == 3) && offer->getBuyCount() >= offer->getBuyLimit()) return 1;
    if ((kind == 2 || kind == 3) && end > 0 && now() > end) return 2;
    if (kind == 4 && end > 0 && now() > end) return 4;
    return 0;
}

bool cNewPieceShop::IsBoughtOut(const cNewPieceEventStoreInfo& offer) {
    const int kind = offer.getKind();
    return (kind == 1 || kind == 3 || kind == 4) && offer.getBuyCount() >= offer.getBuyLimit();
}

bool cNewPieceShop::IsExpired(const cNewPieceEventStoreInfo& offer) {
    const int kind = offer.getKind();
    return kind >= 2 && kind <= 4 && offer.getEndTime() > 0 && now() > offer.getEndTime();
}
