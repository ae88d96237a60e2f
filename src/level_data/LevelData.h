#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/BubbleColors.h"
#include "board/BubbleData.h"
#include "level_data/BubbleConfigData.h"
#include "level_data/BubbleTopData.h"
#include "level_data/CardData.h"
#include "level_data/DefeatData.h"
#include "level_data/DefeatThrowData.h"
#include "engine/base/Value.h"

struct cJSON;

// The definition of the one bubble level being played, the player's current level number and the
// price ladders that depend on it. Static members only: every reader of a level file writes into
// the same statics and the play layer, the node factories, the shooter and the HUD read them.
//
// A reader resets the statics of its own format and sets what its file names; the others keep the
// values of the level read before, but for the boss and villain data, which every level reader
// clears. The XML and JSON readers change nothing when their file does not
// parse. Readers store what a file says, values out of any sensible range included: sizes, rows
// and columns of cells outside the field, fewer than three star scores, ragged keyword rows. The
// board's set-up guards them where it uses them.
class LevelData {
public:
    // Level-file sources, chosen by level band.
    static constexpr int kSourceLine = 0;
    static constexpr int kSourceKeyword = 1;
    static constexpr int kSourceLineAlt = 2;
    static constexpr int kSourceJson = 3;
    static constexpr int kSourceXml = 4;

    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 3000;

    // A repeated section may ask for any number of copies; no level comes near this many cells, and
    // a corrupt count must not ask for more memory than the phone has.
    static constexpr std::size_t kMaxRepeatedCells = 1000000;
    // No genuine level comes near these either; the readers keep what a file says, and the code
    // that lays a field out takes them as its bounds.
    static constexpr int kMaxFieldColumns = 64;
    static constexpr int kMaxFieldRows = 1000;

    static constexpr int kRandomGroupCount = 13;

    // --- the level definition -------------------------------------------------------------
    inline static int levelSource = 0;
    // JSON and XML levels come from the configuration editor and have looks of their own.
    static bool isConfigSource() { return levelSource == kSourceJson || levelSource == kSourceXml; }
    inline static int mode = 0;
    inline static int cx = 0;
    inline static int cy = 0;
    inline static int startLine = 0;
    inline static int difficulty = 0;
    inline static int bottomBubbleCounts = 0; // the move limit
    inline static int& moveLimit = bottomBubbleCounts;
    inline static std::vector<int> starScores;
    inline static std::vector<float> boosterFills;
    // Keyword format: cell codes and their layer codes, one inner vector per row, top row first,
    // each row as long as the file's line.
    inline static std::vector<std::vector<int>> bubbles;
    inline static std::vector<std::vector<int>> bubbleExtras;
    inline static std::vector<BubbleData> bubbleDatas;
    inline static std::vector<BubbleConfigData> bubbleConfigDatas;
    inline static std::vector<BubbleColors> randomColors;
    inline static std::deque<BubbleColors> orderColors;
    inline static std::vector<BubbleColors> tmpColors;
    inline static std::array<std::vector<int>, kRandomGroupCount> lumoTapRandomColors;
    inline static std::array<bool, kRandomGroupCount> lumoTapRandomIsGlobal{};
    inline static std::set<int> randomIds;
    inline static int colorLimited = 0;
    inline static DefeatData defeatData;
    inline static DefeatThrowData defeatThrowData;

    // --- prices and the card layout ----------------------------------------------------------
    inline static std::vector<int> bottomCardCost;
    inline static std::vector<int> cancelCost;
    inline static std::vector<CardData> cards;
    inline static int bottomNum = 0;
    inline static int bottomCardRewardCoins = 0;
    inline static int cardSendInterval = 0;
    inline static int cardFlyInterval = 0;
    inline static int sendCardPosY = 0;
    inline static float passRate = 0.0f;
    inline static int wildCost = 0;
    inline static std::vector<int> bottomCardRewardScores;
    inline static std::vector<int> continuousRewardScores;
    inline static std::vector<int> continuousRewardCoins;
    inline static std::vector<int> boosterCost;
    inline static std::vector<int> boosterType;

    // Empties the level definition, as the library has it at load: a reader keeps what it does not
    // set from the level read before, so whoever reads one level on its own starts here.
    static void clearDefinition();

    // Never set: the class has no instance.
    inline static LevelData* instance = nullptr;
    static LevelData* getInstance() { return instance; }

    // --- the current level -----------------------------------------------------------------
    // "levelId" (default 1) clamped into 1..3000.
    static int currentLevel();
    // Stores the level under "levelId" as it stands.
    static void setCurrentLevel(int level);
    static bool isAboveLevelTen();
    // Sets and returns the source of the stored level: by level band, or XML for the first 19
    // levels of test bucket 2.
    static int chooseLevelSource();

    // Rebuilds the three continue prices of the current level's band; the entry at index, the
    // third for any other index.
    static int fillContinuePrices(int index);
    static int cancelCostAt(int index);

    // --- readers (a missing or malformed file never fails; see each format) ----------------
    static void readLineFormatLevel(int level);
    static void parseLineFormat(int level, std::string text);
    static void readKeywordFormatLevel(int level);
    static void readLineFormatLevelAlt(int level);
    static void readJsonLevel(int level);
    static void readXmlLevel(int level);
    static void readPlistLevel(int level);
    static void readCardLevel(int level);
    static void readBubbleListJson(int level);
    static void convertBubbleXmlLevel(int level);
    static void convertForeignJsonLevel(int level);

    // The same readers on text already descrambled: the file readers end in these, and the fuzzers
    // and benchmarks call them directly.
    static void parseKeywordFormat(int level, std::string_view text);
    static void parseXmlLevel(int level, const char* data, std::size_t size);
    static void parseJsonLevel(int level, std::string_view text);
    static void parseCardLevel(std::string_view text);
    static void parseBubbleListJson(int level, std::string_view text);
    // The two converters write their line-format file only when asked to.
    static void parseBubbleXmlLevel(int level, const char* data, std::size_t size, bool writeNarrowFile);
    static void parseForeignJsonLevel(int level, std::string_view text, std::string_view scoreText, bool writeFile);
    static void parsePlistLevel(const engine::ValueMap& values);

    // One XML cell code ("A", "AB", "@2", ...) as a cell record at column 0, row 0.
    static BubbleConfigData parseXmlCellCode(std::string code);
    // The same on a piece of the level text, without a copy of it.
    static BubbleConfigData xmlCellFromCode(std::string_view code);
    // One cell code of the foreign JSON format as a cell record; the caller sets the position.
    static BubbleData parseForeignCellCode(std::string code);

    // --- writers --------------------------------------------------------------------------
    // The line-format header the level editor saves before its own cell lines: mode 2 and width 12
    // whatever the level says.
    static std::string toLineFormatString();
    // The same header with the mode and width given.
    static std::string toLineFormatString(int mode, int columns);
    // The "B" line of one cell record, at its own column and row.
    static std::string toLineFormatCellLine(const BubbleData& cell);
    // Write the current level as a line-format file; false (and one log line) when the file could
    // not be written.
    static bool writeLevelDataToFile12(int level, bool secondBar, const std::vector<BubbleColors>& order);
    static bool writeNarrowLevelFile(int level);
    // The texts those two writers write.
    static std::string levelDataFile12Text(bool secondBar, const std::vector<BubbleColors>& order);
    static std::string narrowLevelFileText();

    // --- colour codes ---------------------------------------------------------------------
    static int mapFileNumber(int code);
    static int colorFromLetter(char letter);
    static int colorFromJsonIndex(int index);

    // --- level files ----------------------------------------------------------------------
    // The whole file, descrambled (empty when it is missing).
    static std::vector<unsigned char> readScrambledFile(const std::string& fileName);

private:
    static void readVillainData(const cJSON* gmp);
    // Every level reader starts from no boss and no villain: only the JSON reader fills the one
    // and only the XML reader the other, and a level of another format must not meet the last
    // one's.
    static void clearVillainData();
};
