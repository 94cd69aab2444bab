#pragma once
// File links: a track of a UI multi-scene may show a scene or multi-scene of another sprite
// file instead of one of its own. Such a track is a script track whose script text starts
// with "<link>" (any case); what follows the tag is a suffix for the linked file's name
// ("<link>_en" turns "btn.zqspr" into "btn_en.zqspr"). The track's text is the address:
//   zqspr:<path>?scene=<name>     a scene of the file
//   zqspr:<path>?mscene=<name>    a multi-scene of the file
// A path is taken relative to the folder of the file that holds the track, or, when it starts
// with "/", relative to the content root. Paths may not climb out ("..") and are capped.
#include <string>

class FileLinkUtil {
public:
    enum { kMaxPathBytes = 255, kMaxNameBytes = 63 };

    // The script text of a link track.
    class CMetaParser {
    public:
        bool Parse(const char* scriptText);
        const std::string& GetValue() const { return m_value; }

    private:
        std::string m_value;
    };

    // The address in a link track's text.
    class CUrlParser {
    public:
        bool Parse(const char* text);
        const std::string& GetPath() const { return m_path; }
        void SetPath(const std::string& path) { m_path = path; }
        const std::string& GetSceneName() const { return m_name; }
        bool IsMultiScene() const { return m_multiScene; }

    private:
        std::string m_path, m_name;
        bool m_multiScene = false;
    };

    // A path as its folder (first part, ending in '/' or empty) and its file name (second).
    class CPathParser {
    public:
        bool Parse(const char* path);
        const std::string& GetFirst() const { return m_first; }
        const std::string& GetSecond() const { return m_second; }
        void SetSecond(const std::string& second) { m_second = second; }
        // Puts text into the file name, before its extension.
        void InsertIntoSecond(const std::string& text);
        bool IsRooted() const { return m_rooted; }

    private:
        std::string m_first, m_second;
        bool m_rooted = false;
    };

    // The linked file's path: url resolved against the folder of base. False when the result
    // would be empty, too long or climb out of the content folders.
    static bool combine(const CPathParser& base, const CPathParser& url, std::string* out, char separator = '/');
};
