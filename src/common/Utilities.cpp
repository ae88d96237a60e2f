#include "common/Utilities.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/Clock.h"

std::vector<std::string> splitString(std::string text, const std::string& delimiters, bool dropEmpty)
{
    if (delimiters.empty()) {
        throw std::out_of_range("splitString: empty delimiter set");
    }
    // Every delimiter acts as the first one; one pass over the text instead of a search and an
    // erase from the front per piece, which made long level files quadratic.
    std::array<bool, 256> isDelimiter{};
    for (unsigned char c : delimiters) {
        isDelimiter[c] = true;
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && !isDelimiter[static_cast<unsigned char>(text[i])]) {
            continue;
        }
        if (!(dropEmpty && i == start)) {
            pieces.emplace_back(text, start, i - start);
        }
        start = i + 1;
    }
    return pieces;
}

int notInArray(int value, const int* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (values[i] == value) {
            return 0;
        }
    }
    return 1;
}

void drawDistinctRandoms(int* values, int count, int modulus)
{
    if (count <= 0) {
        return;
    }
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const long long milliseconds = now.seconds * 1000 + now.microseconds / 1000;
    std::srand(static_cast<unsigned>(milliseconds));

    // Numbers 1..modulus-1 are all there are: asking for more used to loop for ever.
    const int drawable = std::clamp(modulus - 1, 0, count);
    int stored = 0;
    while (stored < drawable) {
        const int r = std::rand() % modulus;
        if (r != 0 && notInArray(r, values, stored)) {
            values[stored++] = r;
        }
    }
    std::fill(values + drawable, values + count, 0);
}
