#pragma once
// Reports named player actions to the edition's tracking partner through the app's Java side.
#include <string>

class PellaxManager {
public:
    static PellaxManager* getInstance();
    static void purgeInstance();

    // "trackAction" "(Ljava/lang/String;)V" of the tracking class.
    void trackAction(const std::string& name);
    void actionLevelComplete() { trackAction("LEVELCOMPLETE"); }
    // The action name of an achievement row the server reported a step of.
    void actionAchievement(const std::string& name) { trackAction(name); }

private:
    PellaxManager() = default;
};
