#pragma once

#include <string>
#include <vector>

// Splits a text at any character of `delimiters`. Saved configurations are "*"-joined and split
// with dropEmpty false, so an empty saved string gives one empty piece (which reads as 0).
// An empty delimiter set is a programming error: it throws std::out_of_range.
std::vector<std::string> splitString(std::string text, const std::string& delimiters, bool dropEmpty);

// 1 when `value` is none of the first `count` values, else 0.
int notInArray(int value, const int* values, int count);

// Fills values[0..count-1] with distinct numbers drawn from 1..modulus-1, reseeding the C library
// generator from the wall clock first. Only modulus - 1 such numbers exist: slots beyond them are
// set to 0 rather than drawing for ever.
void drawDistinctRandoms(int* values, int count, int modulus);
