#pragma once
// The new-version notice: a compulsory update (type 1), with the maintenance reward while its
// period runs, or an optional one (type 2). Its buttons end the application or go on with the
// login, or open the package download and return to the intro.
#include <vector>

#include "ui/CCZqPopupEx.h"

class cNewVersionMessagePopup : public CCZqPopupEx {
public:
    enum TYPE { TYPE_COMPULSORY = 1, TYPE_CHOICE = 2 };
    static cNewVersionMessagePopup* node();
    bool init() override;
    void SetType(int type);
    int getType() const { return m_type; }
    void ChoiceSetting();
    void CompulsorySetting();
    void OnCommand(engine::Node* sender, void* command);
    // The reward ids of the maintenance record that name a reward, in order.
    static std::vector<int> rewardIds(const int32_t (&ids)[3]);

private:
    cNewVersionMessagePopup() = default;
    void buildRewards();
    int m_type = TYPE_COMPULSORY;
};
