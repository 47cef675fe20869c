// The speech-line tables of the non-player characters, one line in both languages a row.
#pragma once

#include <string_view>
#include <vector>

namespace SerifuLines {

// The late general line joins the general table from the fourth school day on.
enum class Table { General, GeneralLate, Boy, Girl, Animal };

struct Line {
  Table table;
  std::string_view jp, en;
};

const std::vector<Line>& All();

}  // namespace SerifuLines
