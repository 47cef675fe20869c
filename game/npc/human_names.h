// The name tables of the human characters.
#pragma once

#include <string>
#include <vector>

namespace HumanNames {

// One name: column 0 in kana or kanji (Japanese), column 1 romanised (the alternative language).
struct NameRow {
  std::string jp, en;
};

const std::vector<NameRow>& Male();    // 48 given names of boys
const std::vector<NameRow>& Female();  // 27 given names of girls
const std::vector<NameRow>& Family();  // 104 family names

}  // namespace HumanNames
