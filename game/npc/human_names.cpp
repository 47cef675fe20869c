// The name tables of the human characters: given names for boys and girls and family names, each in
// kana or kanji and in the loose romanisation shown in the alternative language (no separators, long
// vowels written twice). The given-name tables are shuffled at every game start, so order is free.
#include "game/npc/human_names.h"

namespace HumanNames {

// Each row holds the two spellings of one name, so shuffling or picking whole rows keeps them
// matched. Long vowels are written out as in the kana: ユウト is "Yuuto" and リョウ is "Ryou", with no
// macron or shortened form. New rows should follow this, or names would be spelled in two styles
// side by side.
const std::vector<NameRow>& Male() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. It is const: whoever wants another order has to shuffle a copy.
  static const std::vector<NameRow> rows = {
      {"ハルト", "Haruto"},   {"ユウト", "Yuuto"},       {"ソウタ", "Souta"},     {"ミナト", "Minato"},
      {"レン", "Ren"},        {"ソウスケ", "Sousuke"},   {"ハヤト", "Hayato"},    {"リク", "Riku"},
      {"カイト", "Kaito"},    {"ユウマ", "Yuuma"},       {"タクミ", "Takumi"},    {"ダイキ", "Daiki"},
      {"ショウタ", "Shouta"}, {"コウキ", "Kouki"},       {"ケンタ", "Kenta"},     {"リョウ", "Ryou"},
      {"ツバサ", "Tsubasa"},  {"ユウキ", "Yuuki"},       {"ハルキ", "Haruki"},    {"アラタ", "Arata"},
      {"イツキ", "Itsuki"},   {"シュン", "Shun"},        {"タイガ", "Taiga"},     {"コウタ", "Kouta"},
      {"ヒロト", "Hiroto"},   {"ユウセイ", "Yuusei"},    {"ケイスケ", "Keisuke"}, {"ダイチ", "Daichi"},
      {"マサキ", "Masaki"},   {"ナオキ", "Naoki"},       {"トモヤ", "Tomoya"},    {"シンジ", "Shinji"},
      {"タケル", "Takeru"},   {"リュウセイ", "Ryuusei"}, {"ヨウスケ", "Yousuke"}, {"カズキ", "Kazuki"},
      {"たろう", "Tarou"},    {"じろう", "Jirou"},       {"けんじ", "Kenji"},     {"マコト", "Makoto"},
      {"サトシ", "Satoshi"},  {"ヒカル", "Hikaru"},      {"ジュン", "Jun"},       {"テツヤ", "Tetsuya"},
      {"アキラ", "Akira"},    {"ワタル", "Wataru"},      {"ケント", "Kento"},     {"アユム", "Ayumu"},
  };
  return rows;
}

// Holds 27 names against the 48 for boys, so an index must be limited by this table's own size.
// Drawing names without repeats also runs out sooner here. Some rows are in hiragana and others in
// katakana, and the difference matters only for display.
const std::vector<NameRow>& Female() {
  static const std::vector<NameRow> rows = {
      {"アカリ", "Akari"},   {"ハナ", "Hana"},      {"メイ", "Mei"},      {"サクラ", "Sakura"},
      {"ユイ", "Yui"},       {"ヒナ", "Hina"},      {"ミオ", "Mio"},      {"リン", "Rin"},
      {"アオイ", "Aoi"},     {"ユナ", "Yuna"},      {"ミユ", "Miyu"},     {"カエデ", "Kaede"},
      {"ツムギ", "Tsumugi"}, {"ホノカ", "Honoka"},  {"ナナミ", "Nanami"}, {"マイ", "Mai"},
      {"サキ", "Saki"},      {"ミサキ", "Misaki"},  {"アヤカ", "Ayaka"},  {"ユウカ", "Yuuka"},
      {"モモカ", "Momoka"},  {"チヒロ", "Chihiro"}, {"ここな", "Kokona"}, {"みずき", "Mizuki"},
      {"はるか", "Haruka"},  {"ノゾミ", "Nozomi"},  {"リコ", "Riko"},
  };
  return rows;
}

// The free order noted above is stated for the given names only, so before moving rows here check
// how the callers pick them. Many of these kanji have more than one reading, and the second column
// settles on one: 中島 is "Nakajima" and 河野 is "Kouno". An initial long o is doubled too, as in 大野
// "Oono" and 太田 "Oota".
const std::vector<NameRow>& Family() {
  // Some names are contained in others: 林 in 小林, 森 in 森田, and 原 in 原田, 藤原 and 菅原. A family name
  // should therefore be compared as a whole, since a substring search would match the wrong rows.
  // The same happens in the second column, where "Hara" begins "Harada".
  static const std::vector<NameRow> rows = {
      {"佐藤", "Satou"},      {"鈴木", "Suzuki"},    {"高橋", "Takahashi"}, {"田中", "Tanaka"},
      {"伊藤", "Itou"},       {"渡辺", "Watanabe"},  {"山本", "Yamamoto"},  {"中村", "Nakamura"},
      {"小林", "Kobayashi"},  {"加藤", "Katou"},     {"吉田", "Yoshida"},   {"山田", "Yamada"},
      {"佐々木", "Sasaki"},   {"山口", "Yamaguchi"}, {"松本", "Matsumoto"}, {"井上", "Inoue"},
      {"木村", "Kimura"},     {"林", "Hayashi"},     {"斎藤", "Saitou"},    {"清水", "Shimizu"},
      {"山崎", "Yamazaki"},   {"森", "Mori"},        {"池田", "Ikeda"},     {"橋本", "Hashimoto"},
      {"阿部", "Abe"},        {"石川", "Ishikawa"},  {"山下", "Yamashita"}, {"中島", "Nakajima"},
      {"石井", "Ishii"},      {"小川", "Ogawa"},     {"前田", "Maeda"},     {"岡田", "Okada"},
      {"長谷川", "Hasegawa"}, {"藤田", "Fujita"},    {"後藤", "Gotou"},     {"近藤", "Kondou"},
      {"村上", "Murakami"},   {"遠藤", "Endou"},     {"青木", "Aoki"},      {"坂本", "Sakamoto"},
      {"西村", "Nishimura"},  {"福田", "Fukuda"},    {"太田", "Oota"},      {"三浦", "Miura"},
      {"藤井", "Fujii"},      {"岡本", "Okamoto"},   {"松田", "Matsuda"},   {"中川", "Nakagawa"},
      {"中野", "Nakano"},     {"原田", "Harada"},    {"小野", "Ono"},       {"田村", "Tamura"},
      {"竹内", "Takeuchi"},   {"金子", "Kaneko"},    {"和田", "Wada"},      {"中山", "Nakayama"},
      {"石田", "Ishida"},     {"上田", "Ueda"},      {"森田", "Morita"},    {"原", "Hara"},
      {"柴田", "Shibata"},    {"酒井", "Sakai"},     {"工藤", "Kudou"},     {"横山", "Yokoyama"},
      {"宮崎", "Miyazaki"},   {"宮本", "Miyamoto"},  {"内田", "Uchida"},    {"高木", "Takagi"},
      {"安藤", "Andou"},      {"谷口", "Taniguchi"}, {"大野", "Oono"},      {"丸山", "Maruyama"},
      {"今井", "Imai"},       {"高田", "Takada"},    {"藤原", "Fujiwara"},  {"河野", "Kouno"},
      {"小島", "Kojima"},     {"村田", "Murata"},    {"武田", "Takeda"},    {"上野", "Ueno"},
      {"杉山", "Sugiyama"},   {"増田", "Masuda"},    {"平野", "Hirano"},    {"大塚", "Ootsuka"},
      {"千葉", "Chiba"},      {"久保", "Kubo"},      {"松井", "Matsui"},    {"小山", "Koyama"},
      {"岩崎", "Iwasaki"},    {"桜井", "Sakurai"},   {"野口", "Noguchi"},   {"松尾", "Matsuo"},
      {"野村", "Nomura"},     {"木下", "Kinoshita"}, {"菊地", "Kikuchi"},   {"佐野", "Sano"},
      {"大西", "Oonishi"},    {"杉本", "Sugimoto"},  {"新井", "Arai"},      {"浜田", "Hamada"},
      {"菅原", "Sugawara"},   {"市川", "Ichikawa"},  {"水野", "Mizuno"},    {"星野", "Hoshino"},
  };
  return rows;
}

}  // namespace HumanNames
