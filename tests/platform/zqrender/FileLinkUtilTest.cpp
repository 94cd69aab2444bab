/*
 * Follows a sprite link from its text to a file path. The resolve helper checks the script with
 * CMetaParser and the address with CUrlParser, splits both paths with CPathParser and joins them
 * with combine. The tests cover links that resolve, links that are refused, and the path splitter
 * alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "zqrender/FileLinkUtil.h"

namespace {

// What a UI layer does with a link track: meta value into the file name, then the address
// resolved against the layer's own file.
bool resolve(const char* layerFile, const char* script, const char* text, std::string* out,
             FileLinkUtil::CUrlParser* url) {
    FileLinkUtil::CMetaParser meta;
    if (!meta.Parse(script) || !url->Parse(text)) return false;
    FileLinkUtil::CPathParser base, link;
    if (!base.Parse(layerFile) || !link.Parse(url->GetPath().c_str())) return false;
    // The suffix goes before the extension: "_en" turns common.zqspr into common_en.zqspr.
    if (!meta.GetValue().empty()) link.InsertIntoSecond(meta.GetValue());
    if (!FileLinkUtil::combine(base, link, out, '/')) return false;
    // Written back so the url carries the resolved path beside the scene name it parsed earlier.
    url->SetPath(*out);
    return true;
}

TEST(FileLinkUtil, LinkResolvesBesideTheLayerFileOrFromTheRoot) {
    FileLinkUtil::CUrlParser url;
    std::string out;
    // The folder spr/ui/ comes from the layer's file and its name lobby.zqspr drops out, which
    // gives spr/ui/ plus btn/ok.zqspr.
    ASSERT_TRUE(resolve("spr/ui/lobby.zqspr", "<link>", "zqspr:btn/ok.zqspr?scene=ok_n", &out, &url));
    EXPECT_EQ(out, "spr/ui/btn/ok.zqspr");
    EXPECT_EQ(url.GetPath(), out);
    EXPECT_EQ(url.GetSceneName(), "ok_n");
    EXPECT_FALSE(url.IsMultiScene());
    // The leading slash drops the layer's folder, the script matches in upper case too, and mscene
    // in place of scene sets IsMultiScene.
    ASSERT_TRUE(resolve("spr/ui/lobby.zqspr", "<LINK>_en", "zqspr:/spr/common.zqspr?mscene=frame", &out, &url));
    EXPECT_EQ(out, "spr/common_en.zqspr");
    EXPECT_TRUE(url.IsMultiScene());
}

TEST(FileLinkUtil, RefusesWhatIsNotALinkOrClimbsOut) {
    struct Case {
        const char* script;
        const char* text;
    } cases[] = {
        {"<bound>", "zqspr:a.zqspr?scene=x"},     // not a link script
        {nullptr, "zqspr:a.zqspr?scene=x"},
        {"<link>", "http://a.zqspr?scene=x"},     // not our address
        {"<link>", "zqspr:a.zqspr"},              // no scene
        {"<link>", "zqspr:a.zqspr?scene="},       // empty name
        {"<link>", "zqspr:a.zqspr?frame=x"},
        {"<link>", "zqspr:../../etc/a?scene=x"},  // climbs out
        {"<link>/x", "zqspr:a.zqspr?scene=x"},    // a suffix may not hold a folder
        {"<link>", nullptr},
    };
    for (const Case& c : cases) {
        FileLinkUtil::CUrlParser url;
        std::string out;
        EXPECT_FALSE(resolve("spr/ui.zqspr", c.script, c.text, &out, &url)) << (c.text ? c.text : "(null)");
    }
}

TEST(FileLinkUtil, PathSplitsIntoFolderAndName) {
    FileLinkUtil::CPathParser p;
    // Backslashes come back as slashes, and the folder keeps its last slash, so first plus second
    // is the whole path.
    ASSERT_TRUE(p.Parse("spr\\ui\\a.zqspr"));
    EXPECT_EQ(p.GetFirst(), "spr/ui/");
    EXPECT_EQ(p.GetSecond(), "a.zqspr");
    ASSERT_TRUE(p.Parse("plain"));
    EXPECT_EQ(p.GetFirst(), "");
    // With no dot in the name the suffix lands at the end.
    p.InsertIntoSecond("_x");
    EXPECT_EQ(p.GetSecond(), "plain_x");
    EXPECT_FALSE(p.Parse(""));
    EXPECT_FALSE(p.Parse(std::string(300, 'a').c_str()));
}

}  // namespace
