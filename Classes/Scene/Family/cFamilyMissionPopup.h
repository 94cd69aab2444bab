#pragma once
// The family mission panel, whose receiver the scene manager's fan-out offers every message in
// every scene. The panel and the family mission messages it acts on (8249 to 8253) are not
// built: each of those messages is logged as not handled, one line each.
class cFamilyMissionPopup {
public:
    static void OnReceive(int id, char* body, int length);
};
