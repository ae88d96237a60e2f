/*
 * Gathers the level design, the calibration and the names of the hand-made files, then gives out
 * the text of a level file on request, either read from disk or made on the spot. Loading has to
 * succeed first, because its last step builds the maker that every made level comes from. The set
 * of hand-made names decides between the two sources, so a requested file name must be spelled
 * exactly as loading stored it.
 */
#include "LevelSet.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EditorTwin.h"
#include "CellTable.h"
#include "FieldShape.h"
#include "KeywordLevelWriter.h"
#include "LineLevelWriter.h"
#include "XmlLevelWriter.h"

namespace {

// The folders of the files the game reads by band.
constexpr const char* kLevelFolders[] = {"worse", "airport", "candle"};

// The band whose format a level number is read in, for bucket 1.
LevelFormat bandFormat(int number)
{
    // Both limits belong to the lower band: 850 is still Keyword, 851 to 2000 are Line, and 2001
    // is the first Xml level.
    constexpr int kLastKeywordLevel = 850;
    constexpr int kLastLineLevel = 2000;
    return number <= kLastKeywordLevel ? LevelFormat::Keyword
                                       : number <= kLastLineLevel ? LevelFormat::Line : LevelFormat::Xml;
}

std::string fileText(const std::string& path)
{
    // Binary mode keeps the line endings as they are on disk on every platform.
    std::ifstream input(path, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

} // namespace

bool LevelSet::load(const std::string& designPath, const std::string& calibrationPath, const std::string& levelsDir,
                    std::string* error)
{
    std::ifstream design(designPath);
    if (!design) {
        *error = "cannot read " + designPath;
        return false;
    }
    if (!_design.read(design, error)) {
        *error = designPath + ": " + *error;
        return false;
    }
    for (const DesignStretch& stretch : _design.stretches) {
        for (const std::string& shape : stretch.shapes) {
            if (!FieldShape::isKnown(shape)) {
                *error = designPath + ": unknown shape \"" + shape + "\"";
                return false;
            }
        }
    }
    // A special first comes at a level whose format has it, so that the level where it is brought
    // in shows it.
    for (const DesignFeature& feature : _design.features) {
        // Only the format of the feature's first level is checked: one that first comes at level
        // 900 needs a code in the line format, whatever the other formats offer.
        const LevelFormat format = bandFormat(feature.first);
        const bool has = feature.isLayer ? CellTable::hasLayer(format, feature.layer) : CellTable::hasKind(format, feature.kind);
        if (!has) {
            *error = designPath + ": " + feature.name + " comes first at level " + std::to_string(feature.first) +
                     ", whose format has no code for it";
            return false;
        }
    }
    // A file that cannot be opened is skipped without an error, while one that opens but fails to
    // read stops the load.
    std::ifstream calibration(calibrationPath);
    if (calibration && !_calibration.read(calibration, error)) {
        *error = calibrationPath + ": " + *error;
        return false;
    }
    _levelsDir = levelsDir;
    for (const char* folder : kLevelFolders) {
        const std::filesystem::path path = std::filesystem::path(levelsDir) / folder;
        // Iterating a folder that does not exist would throw, so an absent one simply adds no
        // names.
        if (!std::filesystem::is_directory(path)) {
            continue;
        }
        for (const auto& file : std::filesystem::directory_iterator(path)) {
            // The key is the folder, a forward slash and the full file name, such as
            // "airport/import900", and isHandMade looks for that exact string.
            _handMade.insert(std::string(folder) + "/" + file.path().filename().string());
        }
    }
    // Every failing return comes before this line, so after a failed first load the maker is still
    // null and made() must not be called.
    _maker = std::make_unique<LevelMaker>(_design, _calibration);
    return true;
}

// Does not look at the hand-made names itself; plainText asks isHandMade first and comes here only
// for the rest.
MadeFile LevelSet::made(const LevelCatalogue::Entry& entry, bool uncapped) const
{
    const MadeLevel level = _maker->make(entry.number, entry.format, uncapped);
    switch (entry.format) {
    case LevelFormat::Keyword:
        return KeywordLevelWriter::write(level);
    case LevelFormat::Line:
        return LineLevelWriter::write(level);
    case LevelFormat::Xml:
        return XmlLevelWriter::write(level);
    }
    return {};
}

std::string LevelSet::plainText(const LevelCatalogue::Entry& entry, bool uncapped) const
{
    if (isHandMade(entry.file)) {
        return fileText((std::filesystem::path(_levelsDir) / entry.file).string());
    }
    return made(entry, uncapped).text;
}

// A hand-made twin wins. Otherwise the twin is derived from the level's plain text, so a hand-made
// level also shapes its twin.
std::string LevelSet::twinText(const LevelCatalogue::Twin& twin, bool uncapped) const
{
    if (isHandMade(twin.file)) {
        return fileText((std::filesystem::path(_levelsDir) / twin.file).string());
    }
    return EditorTwin::lineText(twin.level.format, twin.level.number, plainText(twin.level, uncapped));
}
