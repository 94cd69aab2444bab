#pragma once
// The result popup of a watched friend's match (least form: it keeps the records).
#include <vector>

#include "InGame/CSceneGame.h"
#include "engine/Node.h"

class cObserveResultPopup : public engine::Node {
public:
    static cObserveResultPopup* node();
    void SetObserveResultInfo(const SceneGameOverRecord* records, int count);
    const std::vector<SceneGameOverRecord>& getRecords() const { return m_records; }

private:
    cObserveResultPopup() = default;
    std::vector<SceneGameOverRecord> m_records;
};
