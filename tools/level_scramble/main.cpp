// Scrambles a plain level file into the form the game ships, or unscrambles a shipped one; the
// scrambling is its own inverse, so both directions are the same operation.
//
//   level_scramble INPUT OUTPUT
//
// The build runs it on every plain level source under assets/levels/.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "level_data/LevelScrambler.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argc > 0 ? argv[0] : "level_scramble");
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::fprintf(stderr, "level_scramble: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    LevelScrambler::apply(data);

    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    output.close();
    if (!output) {
        std::fprintf(stderr, "level_scramble: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
