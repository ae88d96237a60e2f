/*
 * Feeds property list text to FileUtils and checks the value map that comes out. parse passes a
 * string to the reader by pointer and length, and plist wraps a body in the XML header and root
 * element, so most tests spell out only the body. The last test goes through files and the search
 * paths instead. Malformed input is expected to give an empty map, not the part read before the
 * error, and one log line for each failed call.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/ServiceTestSupport.h"
#include "engine/platform/FileUtils.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine_test::LogCapture;

namespace {

ValueMap parse(const std::string& text)
{
    return FileUtils::getInstance()->getValueMapFromData(text.data(), text.size());
}

// An empty body leaves a plist element without a root value, which one of the malformed cases
// relies on.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

TEST(PropertyList, EveryValueTypeIsRead)
{
    const ValueMap map = parse(plist(R"(<dict>
    <key>name</key><string>grandma &amp; "bin" ✓</string>
    <key>empty</key><string/>
    <key>count</key><integer>42</integer>
    <key>negative</key><integer> -7 </integer>
    <key>big</key><integer>8589934592</integer>
    <key>speed</key><real>-1.5e2</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>texture</key><data>
        SGVs
        bG8=
    </data>
    <key>made</key><date>2024-01-02T03:04:05Z</date>
    <key>list</key><array><integer>1</integer><string>two</string><array/><dict><key>k</key><real>0.5</real></dict></array>
    <key>nested</key><dict><key>inner</key><dict><key>deep</key><true/></dict></dict>
    <key>remainCount</key><string>12</string>
</dict>)"));

    // Only the top-level keys count; those inside "list" and "nested" belong to their own maps.
    ASSERT_EQ(map.size(), 13u);
    EXPECT_EQ(map.at("name"), Value("grandma & \"bin\" ✓"));
    EXPECT_EQ(map.at("empty"), Value(""));
    EXPECT_EQ(map.at("count"), Value(42));
    // The spaces around the number in the text are ignored.
    EXPECT_EQ(map.at("negative").asInt(), -7);
    EXPECT_EQ(map.at("big").getType(), Value::Type::Integer);
    // 8589934592 is 2 to the power of 33, too large for a 32-bit int. asInt stops at the largest
    // int, where cutting off the upper bits would give 0, and asDouble still returns the full
    // number.
    EXPECT_EQ(map.at("big").asInt(), INT_MAX);
    EXPECT_EQ(map.at("big").asDouble(), 8589934592.0);
    EXPECT_EQ(map.at("speed"), Value(-150.0));
    EXPECT_EQ(map.at("on"), Value(true));
    EXPECT_EQ(map.at("off"), Value(false));
    // Data is not decoded: the value is the text of the element with its spaces and line breaks
    // taken out, "SGVs" joined to "bG8=". A date likewise stays a string.
    EXPECT_EQ(map.at("texture"), Value("SGVsbG8="));
    EXPECT_EQ(map.at("made"), Value("2024-01-02T03:04:05Z"));
    const ValueVector& list = map.at("list").asValueVector();
    // The empty array is an element like the others, so the list has four.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1], Value("two"));
    EXPECT_EQ(list[2], Value(ValueVector{}));
    EXPECT_EQ(list[3].asValueMap().at("k"), Value(0.5));
    EXPECT_TRUE(map.at("nested").asValueMap().at("inner").asValueMap().at("deep").asBool());
    // Level readers read numbers stored as strings.
    EXPECT_EQ(map.at("remainCount").asInt(), 12);
}

TEST(PropertyList, ADictionaryWithoutThePlistElementIsRead)
{
    const ValueMap map = parse("<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("a"), Value(2)) << "a repeated key keeps its last value";
}

TEST(PropertyList, AMalformedListGivesAnEmptyMapAndOneLogLine)
{
    // Some cases are nearly valid. "1.2.3" begins with a good number, so the whole text has to be
    // checked, and the bad real inside a dictionary in an array must discard the outer map too.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not XML", "just some text"},
        {"unclosed element", plist("<dict><key>a</key><string>x</dict>")},
        {"root is an array", plist("<array><string>x</string></array>")},
        {"empty plist", plist("")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"value without key", plist("<dict><string>x</string></dict>")},
        {"unknown element", plist("<dict><key>a</key><number>1</number></dict>")},
        {"integer that is no number", plist("<dict><key>a</key><integer>abc</integer></dict>")},
        {"real that is no number", plist("<dict><key>a</key><real>1.2.3</real></dict>")},
        {"bad value deep inside", plist("<dict><key>a</key><array><dict><key>b</key><real>x</real></dict></array></dict>")},
        {"nothing at all", ""},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // A new capture for each case makes the count of one apply to that case alone.
        LogCapture log;
        EXPECT_TRUE(parse(text).empty());
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(PropertyList, AFileIsFoundThroughTheSearchPaths)
{
    engine_test::ScratchFolder folder;
    engine_test::writeFile(folder.file("level_3.xml"),
                           plist("<dict><key>star</key><string>100, 200 300</string></dict>"));
    FileUtils& files = *FileUtils::getInstance();
    files.setSearchPaths({folder.path()});
    // A string holding several numbers is kept as it stands, with its comma and spaces.
    EXPECT_EQ(files.getValueMapFromFile("level_3.xml").at("star"), Value("100, 200 300"));

    LogCapture log;
    EXPECT_TRUE(files.getValueMapFromFile("level_4.xml").empty());
    engine_test::writeFile(folder.file("broken.plist"), "<plist><dict><key>");
    EXPECT_TRUE(files.getValueMapFromFile("broken.plist").empty());
    // One line for the missing file and one for the list that breaks off. The missing file must
    // not be logged a second time as empty, malformed text.
    EXPECT_EQ(log.lines().size(), 2u);
    // The search paths belong to the shared object and would otherwise still point at this test's
    // folder in later tests.
    files.setSearchPaths({});
}

} // namespace
