#pragma once

#include <istream>
#include <sstream>
#include <string>
#include <vector>

// The lines of the maker's text tables (the design table and the calibration): words apart by
// blanks, '#' to the end of a line a comment, lines without words skipped.
class TableLines {
public:
    explicit TableLines(std::istream& input) : _input(input) {}

    // The words of the next line that has any; false at the end.
    bool next(std::vector<std::string>* words)
    {
        std::string line;
        while (std::getline(_input, line)) {
            ++_number;
            line = line.substr(0, line.find('#'));
            std::istringstream stream(line);
            words->clear();
            for (std::string word; stream >> word;) {
                words->push_back(word);
            }
            if (!words->empty()) {
                return true;
            }
        }
        return false;
    }
    int number() const { return _number; }

private:
    std::istream& _input;
    int _number = 0;
};
