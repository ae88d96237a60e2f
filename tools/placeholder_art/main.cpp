// Writes placeholder art into the resource tree: one PNG for every image the game names that the
// assets do not ship, at the size its layout gives. Real art dropped into assets/ takes the
// place of its placeholder: the copy of the assets wins, this tool leaves such names alone.
//
//   placeholder_art --assets <assets dir> --sources <src dir> --out <resource dir> --font <ttf>
//                   --looks <field_looks.txt> [--looks <screen_looks.txt> ...]
//
// The looks files give the drawing of every picture of the bubble field and the play screen, and
// of the screens' pictures that must show what they are (item icons, map icons, the event
// boards' cells and tokens); a line that does not read stops the tool, so that a typo there fails
// the build.
//
// A picture is rewritten only when its bytes change, so a build that changed nothing the art
// depends on touches no file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArtCatalog.h"
#include "ArtPainter.h"

namespace fs = std::filesystem;

namespace {

bool sameBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::vector<unsigned char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

} // namespace

int main(int argc, char** argv)
{
    std::string assetsDir, sourcesDir, outDir, fontFile;
    std::vector<std::string> looksFiles;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--assets") {
            assetsDir = value;
        } else if (option == "--sources") {
            sourcesDir = value;
        } else if (option == "--out") {
            outDir = value;
        } else if (option == "--font") {
            fontFile = value;
        } else if (option == "--looks") {
            looksFiles.push_back(value);
        }
    }
    if (assetsDir.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: placeholder_art --assets DIR --sources DIR --out DIR [--font FILE] [--looks FILE]...\n");
        return 2;
    }

    ArtCatalog catalog;
    catalog.addAssets(assetsDir);
    if (!sourcesDir.empty()) {
        catalog.addSources(sourcesDir);
    }
    catalog.addStringTable();
    catalog.addComposedNames(assetsDir);
    catalog.addColourTables();
    std::string error;
    for (const std::string& looksFile : looksFiles) {
        if (!catalog.addLooks(looksFile, &error)) {
            std::fprintf(stderr, "placeholder_art: %s\n", error.c_str());
            return 2;
        }
    }
    catalog.complete();

    ArtPainter painter(fontFile);
    int written = 0, shipped = 0, failed = 0;
    for (const auto& [name, entry] : catalog.entries()) {
        if (fs::exists(fs::path(assetsDir) / name)) {
            ++shipped;
            continue;
        }
        const fs::path target = fs::path(outDir) / name;
        const std::vector<unsigned char> bytes = painter.paint(name, entry).encodePng();
        if (bytes.empty()) {
            ++failed;
            continue;
        }
        if (sameBytes(target, bytes)) {
            continue;
        }
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "placeholder_art: cannot write %s\n", target.string().c_str());
            ++failed;
            continue;
        }
        ++written;
    }
    std::printf("placeholder_art: %zu pictures, %d written, %d shipped as art\n", catalog.entries().size(), written,
                shipped);
    return failed == 0 ? 0 : 1;
}
