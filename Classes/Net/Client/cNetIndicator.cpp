// The wait indicators the network client shows for requests and hides for answers.
#include <algorithm>
#include <iterator>

#include "Net/Client/cNet.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"

namespace {
constexpr int kTag219 = 219;
constexpr int kTag790 = 790;

const int kFullScreenRequests[] = {3014, 3016, 3105, 6021, 6022, 6031, 6035, 6081,
                                   6086, 6123, 6166, 6167, 6169, 6170, 6172, 6175};
const int kFullScreenAnswers[] = {4238, 4400, 4501, 8019, 8020, 8031, 8040, 8125, 8130, 8162,
                                  8179, 8182, 8186, 8191, 8224, 8242, 8247, 8263, 8266, 8272};

template <std::size_t N>
bool listed(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}
}  // namespace

void cNet::ShowIndicator(int id) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (id == 2903) {
        if (!cGlobal::sharedClass()->m_bIsAutoMatchFromLosingStreak) scenes->BuildIndicatorPopup(true);
    } else if (id == 2930 || id == 3017 || id == 6034) {
        scenes->BuildIndicator(true, kTag219);
    } else if (id == 6171) {
        scenes->BuildIndicator(true, kTag790);
    } else if ((id >= 2800 && id <= 2999) || listed(kFullScreenRequests, id)) {
        scenes->BuildIndicator(true);
    }
}

void cNet::HideIndicator(int id) {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (id == -1 || (id >= 4000 && id <= 4299) || listed(kFullScreenAnswers, id)) scenes->BuildIndicator(false);
    if (id == 4100 || id == 4319 || id == 8039) scenes->BuildIndicator(false, kTag219);
    if (id == 8267) scenes->BuildIndicator(false, kTag790);
}
