#pragma once
// What every load of a damaged save or language file must keep, for the mutation
// test and the libFuzzer targets alike. Each returns "" or what went wrong.
#include <string>

// In memory: the text parses; writing back what was read and reading it again gives
// the same sections, keys and values, and never needs mending; writing one key
// changes that key alone.
std::string check_ini_text(const std::string& text);

// Through plane.ini in `dir`: every saved field reads inside its domain, `txt` names
// a language file or nothing, and after a write every key readable before still is.
std::string check_save_file(const std::string& dir, const std::string& text);

// Through a language file in `dir`: opening it and reading texts never fails hard.
std::string check_lang_file(const std::string& dir, const std::string& text);
