#pragma once
// Small helpers shared by the line-based asset parsers.
#include <cstddef>
#include <string>
#include <vector>

namespace zv {

// Lines of a text without their end-of-line characters ("\n" or "\r\n").
std::vector<std::string> split_lines(const std::string& text);
// Whitespace-separated words.
std::vector<std::string> split_words(const std::string& line);
std::string trim(const std::string& s);
// Whole-string number parses: no trailing junk, finite values only.
bool parse_int(const std::string& s, int& out);
bool parse_double(const std::string& s, double& out);
// Names of sprites, sounds, instruments: letters, digits and '_'.
bool valid_name(const std::string& s);
// Reads a whole file; false when it cannot be opened or read, or is larger than
// `max_bytes` (asset sources are small: a huge one is damaged, not art).
bool read_text_file(const std::string& path, std::string& out, size_t max_bytes = 8u << 20);
// The *.txt files of a folder in sorted order; false when the folder cannot be listed.
bool list_text_files(const std::string& dir, std::vector<std::string>& paths);

}  // namespace zv
