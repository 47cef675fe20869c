/*
 * Turns a model file name into the garments a student wears in it, and lists the files that exist.
 * OutfitModels joins each student of the cast with that student's names from a fixed table.
 * OutfitFor works the other way: it cuts the name into an outfit word and a variant number, then
 * fills an OutfitSpec itself or hands school clothes and swimwear to helpers that start from a
 * fresh one. Variant numbers that no branch tests give the outfit's base garments, while an
 * unknown outfit word throws.
 */
#include "tools/bake/students/outfits.h"

#include <map>
#include <stdexcept>

namespace bake::students {

namespace {

constexpr uint32_t kNavy = 0x3e4c8a, kRed = 0xc8485c, kWhite = 0xfffaf0, kSock = 0x2e3252, kCream = 0xf4ead8;

// Model files by student as "outfit_variant" (prefix and "_l" added).
const std::map<std::string, std::vector<std::string>>& Files() {
  // OutfitModels looks a student up here with at(), so a cast member without an entry makes it
  // throw. The order inside each list is kept in the result; the order of the map's keys plays no
  // part.
  static const std::map<std::string, std::vector<std::string>> files = {
      {"m01",
       {"blazer_000", "schoolwear_000", "schoolwear_400", "schoolwear_420", "apron_00", "casualwear_00",
        "casualwear_01", "bathtowel_00", "jersey_00", "swimwear_00"}},
      {"f01",
       {"blazer_000", "blazer_200", "apron_00", "bathtowel_00", "casualwear_00", "casualwear_10",
        "leotard_00", "pajamas_00", "schoolwear_000", "schoolwear_200", "swimwear_00", "swimwear_10",
        "swimwear_20", "swimwear_30", "gymclothes_00"}},
      {"f05",
       {"blazer_030", "blazer_230", "schoolwear_030", "schoolwear_230", "swimwear_20", "swimwear_30",
        "swimwear_00", "swimwear_10", "apron_00", "bathtowel_00", "casualwear_00", "casualwear_10",
        "gymclothes_00", "leotard_00", "pajamas_00", "blazer_000"}},
      {"f02",
       {"blazer_000", "blazer_200", "schoolwear_000", "schoolwear_200", "leotard_00", "swimwear_10",
        "swimwear_20", "swimwear_30", "bathtowel_00", "apron_00", "casualwear_00", "pajamas_00",
        "casualwear_10", "gymclothes_00", "uniform_00", "schoolwear_010"}},
  };
  return files;
}

TopSpec Blazer(bool boy) {
  return {.colour = kNavy,
          .hem = 0.74f,
          .buttons = true,
          .lapels = true,
          .collar = Collar::kShirt,
          .accent = boy ? NeckAccent::kTie : NeckAccent::kBow,
          .accent_colour = boy ? 0xd84050u : 0xf04858u};
}

OutfitSpec School(const Student& st, const std::string& outfit, int variant) {
  OutfitSpec o;
  // The last two digits pick the socks, apart from the hundreds: 30 and 230 both give white ones.
  // 230 also counts as a second variant below.
  const bool white_socks = variant % 100 == 30;
  if (white_socks) o.socks = kWhite;
  const bool second = variant >= 200;  // the 2xx variants: sweater or short sleeves
  if (outfit == "blazer") {
    o.top = Blazer(st.boy);
    if (variant == 30) o.top.colour = 0xc8b08c;  // beige
    // Assigning a braced TopSpec replaces the whole top, so the navy colour, buttons and lapels
    // from Blazer do not carry over. Fields not named here go back to their defaults.
    if (second)
      o.top = {.colour = 0xf0d878,
               .hem = 0.76f,
               .trim = 0xe0c060,
               .collar = Collar::kShirt,
               .accent = NeckAccent::kBow};
  } else if (st.boy) {
    // The school jacket: high collar and gold buttons; short sleeves make it a white shirt.
    o.top = {.colour = 0x34344a, .hem = 0.76f, .buttons = true, .collar = Collar::kStand};
    // These tests build on each other and their order matters. Variant 420 passes this one,
    // becomes a white shirt, and is then replaced by the sports top below; with the two swapped it
    // would end as the shirt.
    if (variant >= 400) o.top = {.colour = kWhite, .sleeve = 0.4f, .buttons = true, .collar = Collar::kShirt};
    if (variant == 420)  // "shirtless": a sleeveless sports top
      o.top = {.colour = kWhite, .sleeve = 0.2f, .trim = 0x3c6ad0, .collar = Collar::kCrew};
    o.bottom = {.kind = BottomKind::kTrousers, .colour = 0x34344a, .stripe = 0};
    return o;
  } else {
    // The sailor suit: white top, navy square collar and a red scarf.
    o.top = {.colour = kWhite,
             .sleeve = second ? 0.4f : 1,
             .hem = 0.8f,
             .trim = second ? kNavy : 0u,
             .collar = Collar::kSailor,
             .collar_colour = kNavy,
             .accent = NeckAccent::kScarf,
             .accent_colour = 0xe04050};
    o.bottom = {.colour = kNavy, .stripe = kWhite};
    // Changes the colour alone and must follow the assignment above, which would overwrite it.
    if (variant == 10) o.top.colour = 0xe8ecf8;
    return o;
  }
  // Only the blazer gets this far, since both schoolwear branches have returned with a bottom of
  // their own.
  if (st.boy)
    o.bottom = {.kind = BottomKind::kTrousers, .colour = 0x8a90a4, .stripe = 0};
  else
    o.bottom = {.colour = kRed, .stripe = kWhite};
  return o;
}

// Swimwear is a rash guard with knee-length swim shorts.
OutfitSpec Swim(const Student& st, int variant) {
  OutfitSpec o;
  o.socks = st.skin;
  o.sock_top = 0;
  o.shoes = 0x5ab4e0;  // beach sandals
  o.top = {.colour = variant == 0 ? 0xf08a4a : kNavy,
           .sleeve = 0.45f,
           .hem = 0.79f,
           .trim = kWhite,
           .collar = Collar::kCrew};
  o.bottom = {.kind = BottomKind::kShorts, .colour = variant == 0 ? 0xf8c060 : kNavy, .stripe = 0};
  // Recolours the set built above for a boy, whatever the variant. It has to come before the
  // variant 30 top, which replaces the top as a whole.
  if (st.boy) o.top.colour = 0x3c8ad8, o.bottom.colour = 0x2c5cb0;
  // Puts visible socks back over the skin-coloured, zero-height ones set at the start; the navy
  // set stays as it is.
  if (variant == 20) o.socks = kWhite, o.sock_top = 0.42f;
  if (variant == 30) {
    o.top = {.colour = kWhite,
             .sleeve = 0.4f,
             .hem = 0.79f,
             .collar = Collar::kSailor,
             .collar_colour = kNavy,
             .accent = NeckAccent::kScarf,
             .accent_colour = 0xe04050};
  }
  return o;
}

}  // namespace

const std::vector<OutfitModel>& OutfitModels() {
  // Built once, on the first call, and kept for the whole run, so callers may hold references to
  // its elements. Students come in cast order, each with the files in table order.
  static const std::vector<OutfitModel> models = [] {
    std::vector<OutfitModel> out;
    for (const Student& st : Cast())
      for (const std::string& f : Files().at(st.mark)) out.push_back({st.mark, st.mark + "_" + f + "_l"});
    return out;
  }();
  return models;
}

OutfitSpec OutfitFor(const Student& st, const std::string& file) {
  // "f02_blazer_000_l" -> outfit "blazer", variant 0.
  const size_t a = file.find('_'), b = file.rfind("_l");
  const std::string middle = file.substr(a + 1, b - a - 1);
  const size_t c = middle.rfind('_');
  const std::string outfit = middle.substr(0, c);
  // Reads decimal despite leading zeros, so "030" is 30. Text that does not begin with a number
  // makes stoi throw.
  const int variant = std::stoi(middle.substr(c + 1));
  OutfitSpec o;
  o.bottom = {.kind = st.boy ? BottomKind::kTrousers : BottomKind::kSkirt, .colour = kRed};
  if (outfit == "blazer" || outfit == "schoolwear") return School(st, outfit, variant);
  if (outfit == "swimwear") return Swim(st, variant);
  if (outfit == "apron") {
    o.top = {.colour = 0xfff4e4, .sleeve = 0.45f, .collar = Collar::kCrew, .apron = 0xf4a0b4};
    // BottomSpec is spelled out on both sides because a bare braced list cannot be an operand of
    // the conditional operator.
    o.bottom = st.boy ? BottomSpec{.kind = BottomKind::kTrousers, .colour = 0x5a6a8a, .stripe = 0}
                      : BottomSpec{.colour = 0x6a8ad0, .stripe = 0};
    o.socks = kWhite, o.sock_top = 0.14f;
  } else if (outfit == "bathtowel") {
    // A hooded towel poncho to the knees.
    o.top = {.colour = kCream,
             .sleeve = 0.5f,
             .hem = 0.47f,
             .loose = 0.012f,
             .trim = 0xf4c8d0,
             .collar = Collar::kHood};
    o.bottom = {.kind = BottomKind::kShorts, .colour = kCream, .stripe = 0};
    o.socks = st.skin, o.sock_top = 0, o.shoes = 0xf4a0b4;
  } else if (outfit == "casualwear") {
    static const uint32_t tops[] = {0x68c0a8, 0xf4b0c4, 0x7aa0e0};
    // Gives the three casual variants a colour each: 00 gives index 0, 01 gives 1, and 10 gives (1
    // + 10) % 3 = 2.
    o.top = {.colour = tops[(variant / 10 + variant) % 3],
             .sleeve = 0.45f,
             .hem = 0.76f,
             .collar = Collar::kCrew,
             .collar_colour = kWhite};
    if (variant == 10 && !st.boy) o.top.stripe = kWhite;
    o.bottom = st.boy ? BottomSpec{.kind = BottomKind::kTrousers, .colour = 0x4a5a80, .stripe = 0}
                      : BottomSpec{.colour = 0xf4e8c8, .stripe = 0, .shorts = 0xe0d0b0};
    o.socks = kWhite, o.sock_top = 0.14f, o.shoes = 0xf0f0f4;
  } else if (outfit == "gymclothes" || outfit == "leotard") {
    // Sportswear: a short-sleeved top with knee-length shorts.
    const bool gym = outfit == "gymclothes";
    // Both outfits share one cut. Gym clothes are a white top with red trim and red shorts; the
    // leotard uses one pink for top and shorts, with white trim and slightly shorter sleeves.
    o.top = {.colour = gym ? kWhite : 0xf06488,
             .sleeve = gym ? 0.4f : 0.3f,
             .hem = 0.79f,
             .trim = gym ? 0xd84050u : kWhite,
             .collar = Collar::kCrew};
    o.bottom = {.kind = BottomKind::kShorts, .colour = gym ? 0xd84050u : 0xf06488u, .stripe = 0};
    o.socks = kWhite, o.sock_top = 0.13f, o.shoes = 0xf0f0f4;
  } else if (outfit == "jersey") {
    o.top = {.colour = 0x3c6ad0, .hem = 0.76f, .stripe = kWhite, .buttons = true, .collar = Collar::kStand};
    o.bottom = {.kind = BottomKind::kTrousers, .colour = 0x3c6ad0, .stripe = kWhite};
    o.shoes = 0xf0f0f4;
  } else if (outfit == "pajamas") {
    o.top = {.colour = 0xf8c8dc,
             .hem = 0.74f,
             .loose = 0.008f,
             .trim = kWhite,
             .buttons = true,
             .collar = Collar::kShirt,
             .cuff = 0};
    o.bottom = {.kind = BottomKind::kTrousers, .colour = 0xf8c8dc, .stripe = 0};
    o.shoes = 0xf4a0b4;
  } else if (outfit == "uniform") {
    // Judo clothes: a white wrap jacket with a black belt over white trousers.
    o.top = {.colour = kWhite, .sleeve = 0.8f, .hem = 0.66f, .loose = 0.01f, .belt = 0x2a2a34, .cuff = 0};
    o.bottom = {.kind = BottomKind::kTrousers, .colour = kWhite, .stripe = 0};
    // Socks and shoes both take the skin colour, so the feet look bare.
    o.socks = st.skin, o.sock_top = 0, o.shoes = st.skin;
  } else {
    throw std::invalid_argument("no garments for " + file);
  }
  return o;
}

}  // namespace bake::students
