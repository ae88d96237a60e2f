#pragma once

// The constants that scramble the shipped text tables and the built-in string table. They keep
// texts from being read or edited with a plain text editor, nothing more: anyone with the program
// can undo them. They are a file format, not a secret, and change only together with the tools
// that write the files (tools/text_scramble uses this header).

// Every byte of a text-table file is XORed with this byte.
constexpr unsigned char kTextTableKey = 0xA7;

// Every byte of the string table is stored minus this byte (mod 256) and restored by adding it.
constexpr unsigned char kStringTableAddend = 0x3B;

// The string table: entries of 64 bytes, each a zero-terminated text of at most 63 bytes.
constexpr int kStringTableEntries = 3800;
constexpr int kStringTableEntrySize = 64;
