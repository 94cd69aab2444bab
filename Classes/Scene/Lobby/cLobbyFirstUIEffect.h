#pragma once
// The effect that plays over the lobby the first time it is entered in a run. (So far what the
// lobby's entry hands it: its finish callback and the three service checks; the effect itself
// comes with its own work, so node() gives none yet and the lobby builds its content at once.)
#include <functional>

#include "RenderBridge/CCZqPopupEx.h"

class cLobbyFirstUIEffect : public CCZqPopupEx {
public:
    using ServiceCheck = std::function<bool()>;
    // Null: the effect is not built yet.
    static cLobbyFirstUIEffect* node() { return nullptr; }
    void setFinishCallback(std::function<void()> callback) { m_onFinish = std::move(callback); }
    void setServiceChecks(ServiceCheck dailyGame, ServiceCheck hiddenShop, ServiceCheck diaAttendance) {
        m_dailyGame = std::move(dailyGame);
        m_hiddenShop = std::move(hiddenShop);
        m_diaAttendance = std::move(diaAttendance);
    }
    // Builds and starts the effect (spelled so).
    void Refrash() {}

protected:
    cLobbyFirstUIEffect() = default;

private:
    std::function<void()> m_onFinish;
    ServiceCheck m_dailyGame, m_hiddenShop, m_diaAttendance;
};
