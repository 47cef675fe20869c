// Shop icons pictured from the models: one per outfit row (the row's model in its tint) and one per
// character. The outfit rows are listed here as data: model file, colour word and, where the shop names
// its pictures, picture name, in shop order.
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "tools/bake/kit/preview.h"
#include "tools/bake/recipes/doll.h"
#include "tools/bake/students/costumes.h"
#include "tools/bake/students/students.h"

namespace bake::students {

namespace {

// A group is one model file with its rows. The words in `colours` and `pictures` are separated by
// spaces and pair up by position, so both lists have to keep the same order.
struct RowGroup {
  const char* file;     // model file without the prefix and "_l"
  const char* colours;  // one colour word a row, "-" for the untinted row
  // One picture name a row, for the student whose shop rows name their own pictures; null: the rows
  // are numbered.
  const char* pictures = nullptr;
};

// The shop's rows of each student, group by group.
const std::map<std::string, std::vector<RowGroup>>& ShopRows() {
  // The order here is part of the output: where a student has no picture names, a row's place in
  // the whole list becomes its file name, so inserting a word or a group renumbers every row after
  // it. A model may be listed twice, as gymclothes_00 is for f02; both groups then share one built
  // model and differ only in picture names.
  static const std::map<std::string, std::vector<RowGroup>> rows = {
      {"m01",
       {{"blazer_000", "- Red Blue Green Purple Black"},
        {"schoolwear_000", "- JacketWhite"},
        {"schoolwear_400", "- Red Blue Green Yellow Purple Black"},
        {"schoolwear_420", "- White"},
        {"apron_00", "- Red Blue Green Yellow Black"},
        {"casualwear_00", "- Red Blue Green Purple Black"},
        {"casualwear_01", "- Red Blue Green Purple Black"},
        {"bathtowel_00", "White Red Blue Green Yellow Black"},
        {"jersey_00", "- Red Green LightBlue Black"},
        {"swimwear_00", "- Red Blue Green Yellow BrightWhite"}}},
      {"f01",
       {{"blazer_000", "- BlazerRed BlazerBlue BlazerPurple Gothic"},
        {"blazer_200", "- Blue Gothic"},
        {"apron_00", "Pink Red Blue Green Orange Black"},
        {"bathtowel_00", "- Red Blue Green Yellow Black"},
        {"casualwear_00", "- Red Blue Green Yellow Black"},
        {"casualwear_10", "- Red Blue Purple Black"},
        {"leotard_00", "Red Blue Green Yellow Black"},
        {"pajamas_00", "Pink Red Blue Green Orange Black"},
        {"schoolwear_000", "-"},
        {"schoolwear_200", "White Blue"},
        {"swimwear_00", "Orange Purple Green"},
        {"swimwear_10", "- Red Blue Green"},
        {"swimwear_20", "-"},
        {"swimwear_30", "- Blue"},
        {"gymclothes_00", "Red Blue Black -"}}},
      {"f05",
       {{"blazer_030", "- BlazerRed BlazerBlue BlazerPurple Gothic"},
        {"blazer_230", "- Blue Gothic"},
        {"schoolwear_030", "-"},
        {"schoolwear_230", "- Blue"},
        {"swimwear_20", "-"},
        {"swimwear_30", "- Blue"},
        {"swimwear_00", "Pink Red Blue Green Yellow Black"},
        {"swimwear_10", "-"},
        {"apron_00", "Beige Red Green Black"},
        {"bathtowel_00", "- Red Blue Green Yellow Black"},
        {"casualwear_00", "BlueGreen Red Blue Black"},
        {"casualwear_10", "Pink Red Blue Green Black"},
        {"gymclothes_00", "- Red Blue Black"},
        {"leotard_00", "White Red Blue Green Yellow Black"},
        {"pajamas_00", "Cream Red Blue Green Yellow Black"}}},
      {"f02",
       {{"blazer_000", "Beige BlazerRed BlazerBlue BlazerPurple Gothic",
         "ClothBlazorVaz_normal ClothBlazorVaz_red ClothBlazorVaz_blue ClothBlazorVaz_purple "
         "ClothBlazorVaz_black"},
        {"blazer_200", "- Blue Gothic", "ClothSatorVaz_yellow ClothSatorVaz_blue ClothSatorVaz_black"},
        {"schoolwear_000", "-", "ClothSalorVaz_normal"},
        {"schoolwear_200", "White Blue", "ClothSalorHansodeVaz_white ClothSalorHansodeVaz_blue"},
        {"leotard_00", "White Red Blue Green Yellow Black",
         "jklgere jklgerf jklgerg jklgerh jklgeri jklgerj"},
        {"swimwear_10", "- Red Blue EmeraldGreen EmeraldBlue", "qwmvbna qwmvbnb qwmvbnc qwmvbnd qwmvbne"},
        {"swimwear_20", "-", "ClothSukumizuKneesoVaz_normal"},
        {"swimwear_30", "White Blue", "ClothSalorMizugiVaz_white ClothSalorMizugiVaz_blue"},
        {"bathtowel_00", "Beige PureRed PureBlue PureGreen Yellow Purple",
         "ClothTaoruVaz_bezu ClothTaoruVaz_red ClothTaoruVaz_blue ClothTaoruVaz_green ClothTaoruVaz_yellow "
         "ClothTaoruVaz_purple"},
        {"apron_00", "Blue Red Green Yellow",
         "ClothApronVaz_blue ClothApronVaz_red ClothApronVaz_green ClothApronVaz_yellow"},
        {"casualwear_00", "Beige Red Blue Green Yellow White Black",
         "ClothCasualVaz_bezu ClothCasualVaz_red ClothCasualVaz_blue ClothCasualVaz_green "
         "ClothCasualVaz_yellow ClothCasualVaz_white ClothCasualVaz_black"},
        {"pajamas_00", "LightBlue Azuki Blue Green",
         "ClothPajamaVaz_lightBlue ClothPajamaVaz_azuki ClothPajamaVaz_blue ClothPajamaVaz_green"},
        {"casualwear_10", "Gray Red Blue Green Yellow White Black",
         "ClothCasual2Vaz_gray ClothCasual2Vaz_red ClothCasual2Vaz_blue ClothCasual2Vaz_green "
         "ClothCasual2Vaz_yellow ClothCasual2Vaz_white ClothCasual2Vaz_black"},
        {"gymclothes_00", "Red Blue Black",
         "ClothTaisougiVaz_red ClothTaisougiVaz_blue ClothTaisougiVaz_black"},
        {"uniform_00", "White Blue Black",
         "ClothZyuudougiVaz_white ClothZyuudougiVaz_blue ClothZyuudougiVaz_black"},
        {"gymclothes_00", "Red", "ClothBurumaVaz_red"}}},
  };
  return rows;
}

// Turns a colour word into a multiplier per channel for the cloth. The match is exact and
// case-sensitive, and an unlisted word gives no error, so a misspelt colour comes out as an
// untinted icon.
vec3 Tint(const std::string& word) {
  // Factors above 1 brighten the baked colour and may push a channel past 1; OutfitIcon clamps the
  // product.
  static const std::map<std::string, vec3> tints = {
      {"Red", {1, 0.4f, 0.4f}},          {"Blue", {0.6f, 0.6f, 1.2f}},
      {"Green", {0.6f, 1, 0.6f}},        {"Yellow", {1, 1, 0.6f}},
      {"Orange", {1, 1, 0.6f}},          {"Purple", {1, 0.6f, 1}},
      {"Black", {0.5f, 0.5f, 0.5f}},     {"Gothic", {0.5f, 0.5f, 0.5f}},
      {"BlazerRed", {1, 0.5f, 0.5f}},    {"BlazerBlue", {0.5f, 0.5f, 1}},
      {"BlazerPurple", {1, 0.5f, 1}},    {"PureRed", {1, 0, 0}},
      {"PureBlue", {0, 0, 1}},           {"PureGreen", {0, 1, 0}},
      {"LightBlue", {0.6f, 0.9f, 1.2f}}, {"BlueGreen", {0.5f, 1, 1}},
      {"EmeraldGreen", {0.4f, 1, 0.7f}}, {"EmeraldBlue", {0.4f, 0.9f, 1.1f}},
      {"Gray", {0.8f, 0.8f, 0.8f}},      {"Azuki", {0.8f, 0.45f, 0.45f}},
      {"BrightWhite", {3, 3, 3}},        {"JacketWhite", {2.3f, 2.3f, 2.3f}},
  };
  auto it = tints.find(word);
  return it == tints.end() ? vec3(1) : it->second;  // pale words and the untinted rows
}

// One icon to draw, with its group's words already resolved to a full model name and a tint.
struct ShopRow {
  std::string file;
  vec3 tint;
  std::string picture;  // empty: the row's number names it
};

// Flattens a student's groups into one list in shop order, one entry per colour word. A student
// whose mark has no entry in ShopRows makes `at` throw, which stops the table from being built.
std::vector<ShopRow> RowsOf(const Student& st) {
  std::vector<ShopRow> out;
  for (const RowGroup& g : ShopRows().at(st.mark)) {
    // A null `pictures` becomes an empty stream, since a string can't be built from a null
    // pointer.
    std::istringstream words(g.colours), pictures(g.pictures ? g.pictures : "");
    std::string w, picture;
    while (words >> w) {
      // Reads one picture name per colour word. Too few names throw here; surplus names at the end
      // of the list are ignored.
      if (g.pictures && !(pictures >> picture))
        throw std::logic_error(std::string("a picture name is missing in the rows of ") + g.file);
      // For m01 and blazer_000 the file becomes "m01_blazer_000_l". This string is also the cache
      // key and, in its first three characters, carries the student's mark.
      out.push_back({st.mark + "_" + g.file + "_l", Tint(w), picture});
    }
  }
  return out;
}

// Models are shared by the icons of a group's rows: built once per process.
const Model& Cached(const std::string& key, const std::function<Model()>& build) {
  // A once_flag can be neither copied nor moved, so each entry lives behind a shared_ptr and stays
  // at one address.
  struct Entry {
    std::once_flag once;
    Model model;
  };
  // Guards the map only, not the building of models.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<Entry>> cache;
  std::shared_ptr<Entry> entry;
  {
    // Held just long enough to find or create the entry, so a slow build of one model doesn't
    // block threads asking for another.
    std::lock_guard lock(mutex);
    auto& e = cache[key];
    if (!e) e = std::make_shared<Entry>();
    entry = e;
  }
  // Threads wanting the same model wait here until the first has built it. If `build` throws, the
  // flag stays unset and the next caller tries again. Only the first successful `build` for a key
  // counts, so the key alone must determine the model.
  std::call_once(entry->once, [&] { entry->model = build(); });
  // The reference stays valid after return because the static map keeps its entries and never
  // erases them.
  return entry->model;
}

constexpr int kIconSize = 256;

// The upper body from slightly to the side, over a transparent ground.
Bytes Icon(const Model& m, const Picture& face, const std::function<void(Vertex&)>& tint) {
  // The posed mesh is this call's own, so the tint below can change its vertices while the shared
  // model stays untouched for the other rows.
  Mesh mesh = recipes::Turned(Posed(m, 0, FindClip(m, "idle"), 0), 18);
  for (auto& v : mesh.vertices) tint(v);
  Picture pic(kIconSize, kIconSize);
  const View view{{0, 1.2f, 3.3f}, {0, 1.06f, 0}, 25};
  DrawPreview(pic, mesh, view, &face);
  return pic.Png();
}

// Draws one row: the cached model in its baked colours, tinted per vertex, with the student's
// default face.
Bytes OutfitIcon(const Student& st, const ShopRow& row) {
  const Model& m = Cached(row.file, [&] { return StudentModel(st, row.file); });
  return Icon(m, FacePicture(st, 0), [&](Vertex& v) {
    // The material picks the tint: hair is baked pale and takes the student's colour, cloth takes
    // the row's, and skin, face and the rest keep their own.
    const vec3 k = v.material == kHairMaterial    ? st.hair_tint
                   : v.material == kClothMaterial ? row.tint
                                                  : vec3(1);
    // With BrightWhite, a channel of 0.5 becomes 1.5 and is cut to 1, while one of 0.2 becomes
    // 0.6.
    v.albedo = glm::min(v.albedo * k, vec3(1));
    // The shade gets the same factor, so the shadowed side changes colour along with the lit one.
    v.shade = glm::min(v.shade * k, vec3(1));
  });
}

}  // namespace

// Only lists the recipes; models are built and pictures drawn when a recipe's function runs.
void AddStudentIcons(std::vector<Recipe>& table) {
  for (const Student& st : Cast()) {
    const auto rows = RowsOf(st);
    // `r` runs on across groups: m01's six blazer rows are 0 to 5, so its schoolwear_000 rows are
    // 6 and 7.
    for (size_t r = 0; r < rows.size(); r++) {
      const std::string name = rows[r].picture.empty() ? std::to_string(r) : rows[r].picture;
      // Picture names must be unique within a student, or two recipes would write the same path.
      const std::string out = "Img/Cloth" + st.folder + "/" + name + ".png";
      // `row` is copied because `rows` ends with this turn of the loop. `st` is held by reference,
      // so the cast must outlive the table.
      table.push_back({out, "outfit icon 2", {}, [&st, row = rows[r]](const RecipeInputs&) {
                         return OutfitIcon(st, row);
                       }});
    }
  }
  // Characters: the four students in their first outfit, and the costumes the character shop sells.
  const std::pair<const char*, const char*> students[] = {{"IconGirlVaz", "f02_blazer_000_l"},
                                                          {"IconBoy", "m01_blazer_000_l"},
                                                          {"IconGirlRoraru", "f01_blazer_000_l"},
                                                          {"IconGirlZezive", "f05_blazer_000_l"}};
  // These file names must match the ones RowsOf composes, so that Cached hands both kinds of icon
  // the same model.
  for (const auto& [icon, file] : students)
    table.push_back({std::string("Img/") + icon + ".png",
                     "character icon 2",
                     {},
                     [file = std::string(file)](const RecipeInputs&) {
                       // The mark is the first three characters: "f02_blazer_000_l" gives "f02".
                       const Student& st = StudentByMark(file.substr(0, 3));
                       return OutfitIcon(st, {file, vec3(1)});
                     }});
  // The second name of each pair must equal a Costume's `file` exactly, including the case of
  // "rig" and "Rig".
  const std::pair<const char*, const char*> costumes[] = {
      {"IconFrogMan", "man-frogman_rig"}, {"IconSoldier", "man-soldier_Rig"},
      {"IconPolice", "man-police_Rig"},   {"IconDoctor", "man-doctor_Rig"},
      {"IconClown", "man-clown_Rig"},     {"IconAstronaut", "man-astronaut_Rig"}};
  for (const auto& [icon, file] : costumes)
    table.push_back({std::string("Img/") + icon + ".png",
                     "character icon 2",
                     {},
                     [file = std::string(file)](const RecipeInputs&) {
                       // The lookup happens when the recipe runs, so a wrong name shows up as the
                       // exception below during the bake, not while the table is filled. The
                       // costume is drawn in its baked colours, hence the empty tint, and is built
                       // directly without going through Cached.
                       for (const Costume& c : Costumes())
                         if (c.file == file)
                           return Icon(CostumeModel(c), FacePicture(Adult(c), 0), [](Vertex&) {});
                       throw std::invalid_argument("no costume " + file);
                     }});
}

}  // namespace bake::students
