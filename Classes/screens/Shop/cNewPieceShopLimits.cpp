/*
 * Decides from an offer's kind, buy count and end time whether it can still be bought, and orders
 * the side menu rows. The checks change nothing and take the time from the server clock, so they
 * can be repeated freely.
 */
#include "model/Shop/cNewPieceShop.h"

#include <cstring>

#include "model/Account/cGlobal.h"

namespace {
int64_t now() { return cGlobal::sharedClass()->getServerTime(); }
}  // namespace

// Two or more positive stock ids make a pack: ids 501, 0, 502 count two and give true, a single
// 501 gives false. A null row gives true.
bool cNewPieceShop::CheckPieceItemCount(const _NEW_PIECE_STORE* row) {
    if (!row) return true;
    int present = 0;
    for (int i = 0; i < kPieceStoreItemCount; ++i) {
        const int32_t stock = row->items[i].iStore_Item_StockID;
        if (stock > 0) ++present;
    }
    return present > 1;
}

int cNewPieceShop::CheckPieceItemLimit(const cNewPieceEventStoreInfo* offer) {
    if (!offer) return 0;
    const int kind = offer->getKind();
    const int64_t end = offer->getEndTime();
    // The buy limit is tested first, so a kind 3 offer that is both used up and past its end
    // reports 1, not 2.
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
    // An end time of 0 or less means no end, and the end second itself is still on sale.
    return kind >= 2 && kind <= 4 && offer.getEndTime() > 0 && now() > offer.getEndTime();
}

namespace {
// The slide number: the int32 after the category id.
template <class Row>
int32_t slideNumber(const Row& row) {
    int32_t slide = 0;
    // Copying the bytes avoids reading an int32 from a possibly unaligned address.
    std::memcpy(&slide, row.raw + 4, sizeof slide);
    return slide;
}
}  // namespace

int32_t cNewPieceShop::SlideNumber(const stPieceShopLayout2& row) { return slideNumber(row); }

int32_t cNewPieceShop::SlideNumber(const stPieceShopLayout3& row) { return slideNumber(row); }

bool cNewPieceShop::SortShopPieceSideMenuLayout2(const stPieceShopLayout2& a, const stPieceShopLayout2& b) {
    // Strictly less, as sorting requires; equal numbers have no order between them.
    return slideNumber(a) < slideNumber(b);
}

bool cNewPieceShop::SortShopPieceSideMenuLayout3(const stPieceShopLayout3& a, const stPieceShopLayout3& b) {
    return slideNumber(a) < slideNumber(b);
}
