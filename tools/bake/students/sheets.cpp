// Contact sheets to look at (baked with --previews): the cast, each student's outfits, and every
// clip as a strip of frames. Drawn with the kit's software renderer, the hair tinted as the game does.
#include <cmath>

#include "tools/bake/kit/preview.h"
#include "tools/bake/recipes/doll.h"
#include "tools/bake/students/clips.h"
#include "tools/bake/students/costumes.h"
#include "tools/bake/students/outfits.h"
#include "tools/bake/students/students.h"

namespace bake::students {

namespace {

constexpr uint32_t kBackdrop = 0xdcecf8;
const View kBody{{0, 0.9f, 5.4f}, {0, 0.85f, 0}, 22};
const View kFace{{0, 1.47f, 1.25f}, {0, 1.47f, 0}, 22};

// Has to run before anything is drawn on a sheet, because the paint covers the whole picture.
void Clear(Picture& p) {
  SetColour(p.Cairo(), kBackdrop);
  cairo_paint(p.Cairo());
}

// The game tints the hair material by the stored colour; the sheets show the default one.
Mesh Tinted(Mesh m, const Student& st) {
  // The mesh comes in by value, so the tint lands on a copy and the model keeps its untinted hair.
  // Albedo and shade are both multiplied, which keeps the lit and shaded colours in step.
  for (auto& v : m.vertices)
    if (v.material == kHairMaterial) {
      v.albedo *= st.hair_tint;
      v.shade *= st.hair_tint;
    }
  return m;
}

// Row per student: front, three-quarter, side, back, LOD 1, LOD 2, the face close, and faces 1-7.
Bytes CastSheet() {
  constexpr int kCell = 200, kRow = 400;
  // The sheet has a fixed size of 8 by 4 cells, 1600 by 1600 pixels. It holds four students; a
  // fifth row would fall outside the picture.
  Picture sheet(kCell * 8, kRow * 4);
  Clear(sheet);
  int row = 0;
  for (const Student& st : Cast()) {
    const Model m = StudentModel(st, st.mark + (st.mark == "f05" ? "_blazer_030_l" : "_blazer_000_l"));
    const Picture face = FacePicture(st, 0);
    const Clip* idle = FindClip(m, "idle");
    const float yaw[] = {0, 35, 90, 180};
    // Each view also takes a later moment of the idle clip, at 0, 0.5, 1 and 1.5, so one row shows
    // the movement as well as the shape.
    for (int k = 0; k < 4; k++)
      DrawPreview(sheet, Tinted(recipes::Turned(Posed(m, 0, idle, 0.5f * k), yaw[k]), st), kBody, &face,
                  {k * kCell, row * kRow, kCell, kRow});
    for (int l = 1; l < 3; l++)
      DrawPreview(sheet, Tinted(recipes::Turned(Posed(m, l, idle, 0), 20), st), kBody, &face,
                  {(3 + l) * kCell, row * kRow, kCell, kRow});
    for (int n = 0; n < 4; n++) {
      // Works out to faces 0, 3, 5 and 7 for n from 0 to 3.
      const Picture f = FacePicture(st, n * 2 + (n == 0 ? 0 : 1) - (n == 0 ? 0 : 0));
      // The faces fill columns 6 and 7 as a two by two block of half-height cells. For n = 3 in
      // the first row the corner is at x 1400, y 200.
      DrawPreview(sheet, Tinted(recipes::Turned(Posed(m, 0, idle, 0), 10), st), kFace, &f,
                  {6 * kCell + (n % 2) * kCell, row * kRow + (n / 2) * kRow / 2, kCell, kRow / 2});
    }
    row++;
  }
  return sheet.Png();
}

// Every outfit model of one student, front and back.
Bytes OutfitSheet(const Student& st) {
  std::vector<std::string> files;
  for (const OutfitModel& o : OutfitModels())
    if (o.mark == st.mark) files.push_back(o.file);
  constexpr int kCell = 160, kRow = 330, kPerRow = 8;
  // Two cells per file, rounded up to whole rows: 10 files need 20 cells, and (20 + 7) / 8 gives 3
  // rows. As kPerRow is even, the front and back of an outfit never split across two rows.
  const int rows = int((files.size() * 2 + kPerRow - 1) / kPerRow);
  Picture sheet(kCell * kPerRow, kRow * rows);
  Clear(sheet);
  const Picture face = FacePicture(st, 0);
  for (size_t k = 0; k < files.size(); k++) {
    const Model m = StudentModel(st, files[k]);
    for (int side = 0; side < 2; side++) {
      const int cell = int(k) * 2 + side;
      DrawPreview(sheet, Tinted(recipes::Turned(Posed(m, 0, FindClip(m, "idle"), 0), side ? 180 : 15), st),
                  kBody, &face, {(cell % kPerRow) * kCell, (cell / kPerRow) * kRow, kCell, kRow});
    }
    cairo_t* c = sheet.Cairo();
    SetColour(c, 0x303048);
    cairo_set_font_size(c, 13);
    // Placed in the front view's cell. Cairo takes this point as the text's baseline, hence the 16
    // pixels down from the top edge. The name is drawn after both views so that they cannot cover
    // it.
    cairo_move_to(c, (int(k) * 2 % kPerRow) * kCell + 6, (int(k) * 2 / kPerRow) * kRow + 16);
    cairo_show_text(c, files[k].c_str());
  }
  return sheet.Png();
}

// A strip of eight frames per clip, seen from the front-left so that arms and legs both read.
constexpr size_t kClipsPerPage = 6;

// The page must start within HumanClips(), or the first iterator below runs past the end; the loop
// in AddStudentSheets keeps to that.
Bytes ClipSheet(size_t page) {
  const Student& st = Cast()[0];
  Model m = StudentModel(st, "f02_blazer_000_l");
  const Picture face = FacePicture(st, 0);
  constexpr int kCell = 130, kRow = 250, kFrames = 8;
  const auto& all = HumanClips();
  // The last page may be short: with 14 clips, page 2 holds clips 12 and 13, and the sheet's
  // height follows from that count.
  const std::vector<ClipSpec> specs(all.begin() + page * kClipsPerPage,
                                    all.begin() + std::min(all.size(), (page + 1) * kClipsPerPage));
  Picture sheet(kCell * (kFrames + 1), kRow * int(specs.size()));
  Clear(sheet);
  const View view{{0, 0.8f, 6.2f}, {0, 0.75f, 0}, 24};
  for (size_t r = 0; r < specs.size(); r++) {
    const Clip clip = MakeClip(specs[r].name, *m.skeleton);
    cairo_t* c = sheet.Cairo();
    SetColour(c, 0x303048);
    cairo_set_font_size(c, 14);
    cairo_move_to(c, 8, r * kRow + kRow / 2);
    // to_string writes six decimals, so the first four characters turn 1.25 seconds into "1.25"
    // and 10 seconds into "10.0".
    cairo_show_text(c, (specs[r].name + " " + std::to_string(specs[r].seconds).substr(0, 4) + "s").c_str());
    for (int f = 0; f < kFrames; f++) {
      // A looping clip ends where it starts, so its eight frames stop one step short of the end; a
      // clip that plays once includes its last pose. For a length of 2 the last frame is at 1.75
      // or at 2.
      const float t = clip.length * f / (specs[r].loop ? kFrames : kFrames - 1);
      DrawPreview(sheet, Tinted(recipes::Turned(Posed(m, 1, &clip, t), 50), st), view, &face,
                  {(f + 1) * kCell, int(r) * kRow, kCell, kRow});
    }
  }
  return sheet.Png();
}

// The job costumes and the frog man, front and back.
Bytes CostumeSheet() {
  constexpr int kCell = 160, kRow = 330, kPerRow = 12;
  const auto& costumes = Costumes();
  const int rows = int((costumes.size() * 2 + kPerRow - 1) / kPerRow);
  Picture sheet(kCell * kPerRow, kRow * rows);
  Clear(sheet);
  for (size_t k = 0; k < costumes.size(); k++) {
    const Model m = CostumeModel(costumes[k]);
    const Picture face = FacePicture(Adult(costumes[k]), 0);
    for (int side = 0; side < 2; side++) {
      const int cell = int(k) * 2 + side;
      // Laid out like OutfitSheet, but the hair keeps its baked colour, as Tinted is not applied
      // here.
      DrawPreview(sheet, recipes::Turned(Posed(m, 0, FindClip(m, "idle"), 0), side ? 180 : 15), kBody, &face,
                  {(cell % kPerRow) * kCell, (cell / kPerRow) * kRow, kCell, kRow});
    }
    cairo_t* c = sheet.Cairo();
    SetColour(c, 0x303048);
    cairo_set_font_size(c, 12);
    cairo_move_to(c, (int(k) * 2 % kPerRow) * kCell + 6, (int(k) * 2 / kPerRow) * kRow + 16);
    cairo_show_text(c, costumes[k].file.c_str());
  }
  return sheet.Png();
}

}  // namespace

void AddStudentSheets(std::vector<Recipe>& table) {
  table.push_back(
      {"previews/cast.png", "cast sheet 2", {}, [](const RecipeInputs&) { return CastSheet(); }, true});
  // Starts a page only while clips remain: 12 clips make two pages, 13 make three, and none make
  // no page. The page number is captured by value because the function runs after the loop has
  // moved on.
  for (size_t page = 0; page * kClipsPerPage < HumanClips().size(); page++)
    table.push_back({"previews/human_clips_" + std::to_string(page) + ".png",
                     "clip sheet 2",
                     {},
                     [page](const RecipeInputs&) { return ClipSheet(page); },
                     true});
  table.push_back({"previews/costumes.png",
                   "costume sheet 2",
                   {},
                   [](const RecipeInputs&) { return CostumeSheet(); },
                   true});
  // The function keeps a reference to the cast member itself, so the list behind Cast() has to
  // outlive the recipe table.
  for (const Student& st : Cast())
    table.push_back({"previews/outfits_" + st.folder + ".png",
                     "outfit sheet 2",
                     {},
                     [&st](const RecipeInputs&) { return OutfitSheet(st); },
                     true});
}

}  // namespace bake::students
