#include "game/npc/serifu.h"

#include "engine/core/random.h"
#include "game/npc/serifu_lines.h"
#include "game/shell/com.h"
#include "game/shell/stored_settings.h"
#include "game/shell/string_tables.h"

namespace Serifu {

namespace {

std::vector<std::string> BuildTable(SerifuLines::Table table) {
  std::vector<std::string> out;
  for (const SerifuLines::Line& line : SerifuLines::All())
    if (line.table == table) out.emplace_back(Com::_isEn ? line.en : line.jp);
  return out;
}

}  // namespace

void Init() {
  using enum SerifuLines::Table;
  _i = _i_animal = _i_boy = _i_girl = 0;
  std::vector<std::string> boy = BuildTable(Boy);
  std::vector<std::string> girl = BuildTable(Girl);
  std::vector<std::string> animal = BuildTable(Animal);
  std::vector<std::string> general = BuildTable(General);
  if (Com::LoadLocalInt("toukouCount", 0) >= kLateLineSchoolDay)
    for (std::string& line : BuildTable(GeneralLate)) general.push_back(std::move(line));
  _serifuArray = Com::ShufflStringArray(general);
  _serifuArray_animal = Com::ShufflStringArray(animal);
  _serifuArray_boy = Com::ShufflStringArray(boy);
  _serifuArray_girl = Com::ShufflStringArray(girl);
}

std::string GetRandomSerifu(bool isAnimal, bool isBoy) {
  if (_serifuArray.empty()) Init();
  const std::string& general = _serifuArray[static_cast<size_t>(_i) % _serifuArray.size()];
  float r = engine::random::Value();
  std::vector<std::string>& kind = isAnimal ? _serifuArray_animal
                                   : isBoy  ? _serifuArray_boy
                                            : _serifuArray_girl;
  int& c = isAnimal ? _i_animal : isBoy ? _i_boy : _i_girl;
  int n = static_cast<int>(kind.size());
  // A kind line comes about as often as its table is long against the general one; the last line of
  // each kind table is never reached, so each kind hands out one fewer than it holds.
  if (r < static_cast<float>(n) / static_cast<float>(_serifuArray.size()) && c < n - 1) {
    return kind[static_cast<size_t>(c++ % n)];
  }
  _i++;
  return general;
}

}  // namespace Serifu
