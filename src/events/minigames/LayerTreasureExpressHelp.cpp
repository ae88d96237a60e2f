/*
 * Collects the rules texts from the event's text table, three passages of three lines each and a
 * title, and hands them to initHelp, which sets up the page from them.
 */
#include "events/minigames/LayerTreasureExpressHelp.h"

#include "common/TextTable.h"

namespace {

constexpr int kLayoutEntry = 2731;
constexpr const char* kTexts = "europe_treasure_express.csv";
constexpr int kTextRows[3] = {6, 7, 8};
constexpr int kTextLines = 3;
constexpr int kTitleRow = 5;

} // namespace

bool LayerTreasureExpressHelp::init()
{
    Texts texts;
    for (int i = 0; i < 3; ++i) {
        texts.lines[i] = TextTable::getString(kTexts, kTextRows[i]);
        texts.lineCounts[i] = kTextLines;
    }
    texts.title = TextTable::getString(kTexts, kTitleRow);
    return initHelp(kLayoutEntry, texts);
}
