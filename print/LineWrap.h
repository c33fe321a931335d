#pragma once

#include <string>
#include <vector>

// A line cut into lines of at most `columns` columns: a character of the East
// Asian wide kind (Chinese, Japanese, Korean, full-width forms) takes two, any
// other one (not a byte: UTF-8). A line breaks at its last space that fits,
// the spaces there dropped, or between two characters where either is wide
// (Chinese and Japanese put no spaces between words), though never before a
// closing mark (。、」…) or after an opening one (「（); where nothing fits, at
// the width.
std::vector<std::string> WrapLine(const std::string& line, std::size_t columns);

// The columns a line takes as WrapLine counts them.
std::size_t DisplayColumns(const std::string& line);
