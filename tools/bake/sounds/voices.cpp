// Wordless calls: the students' playful shouts and greetings, and a call for every animal that a child
// would know it by. All come from one throat model, sized and roughened per voice.
#include "tools/bake/sounds/clips.h"
#include "tools/bake/sounds/voice.h"

namespace bake::sounds {

namespace {

using V = Vowel;
using O = Onset;
// Equal to the default gap in Syllable. It is spelled out where an onset follows, since the fields
// are filled by position and the onset comes last.
constexpr double kGap = 0.04;  // the usual breath between syllables

// The scale moves every formant up by 22 %, so the first formant of kA lies at 976 Hz instead of
// 800. Growl stays at 0, which leaves growl_hz without effect.
const Throat kGirl{.formant_scale = 1.22, .breath = 0.1, .buzz = 0.7, .vibrato = 0.02};
// A little larger than the girls' throat. Most of the difference between them comes from the
// syllables, where the boys' pitches are far lower.
const Throat kBoy{.formant_scale = 1.1, .breath = 0.08, .buzz = 0.75, .vibrato = 0.015};
// More breath and less buzz than the two above, for a soft, contented sound.
const Throat kChild{.formant_scale = 1.15, .breath = 0.25, .buzz = 0.3};

// Nothing is rendered here: the recipe holds a closure that runs Call when it is invoked. The
// closure copies the throat, although it arrives by reference, so a caller may pass a temporary or
// a local.
ClipRecipe Said(const char* name, const Throat& throat, std::vector<Syllable> syllables, uint32_t seed) {
  return {name, false,
          [throat, syllables = std::move(syllables), seed] { return Call(throat, syllables, seed); }};
}

// A breath forced through the nose: snorts for horses, rhinos and bulls.
Signal Snort(double seconds, double centre_hz, uint32_t seed) {
  // With breath at 1 there is no tone, so no pitch is given. The first formant of kO is 500 Hz, so
  // dividing by 500 puts it on centre_hz: 600 gives a scale of 1.2 and formants at 600, 1020 and
  // 3000 Hz. Seconds must be above 0.03 to keep the loudness points in order.
  VoiceSpec s{.seconds = seconds,
              .loudness = Line({{0, 0}, {0.03, 1}, {seconds, 0}}),
              .vowels = {{0, V::kO}},
              .formant_scale = centre_hz / 500,
              .breath = 1,
              .growl = 0.5,
              .growl_hz = 28};
  return Voice(s, seed);
}

// A hiss through teeth: the crocodile's warning.
Signal Hiss(double seconds, uint32_t seed) {
  // Seconds must be above 0.08, the time of the peak, or the envelope's points fall out of order.
  return Shaped(HighPass(WhiteNoise(seconds, seed), Constant(2500)), Line({{0, 0}, {0.08, 1}, {seconds, 0}}));
}

// The snort's start, at_s, counts from the start of the clip and not from the end of the call, so
// it has to be changed along with the syllables' lengths.
ClipRecipe WithSnort(const char* name, const Throat& throat, std::vector<Syllable> syllables, double at_s,
                     uint32_t seed) {
  return {name, false, [=] {
            Signal out = Call(throat, syllables, seed);
            // Lengthens the clip if the snort runs past the call. The horse's greeting lasts 0.9 s
            // and its snort starts at 0.95, so the clip has 0.05 s of silence between them and
            // ends at 1.25 s. The offset on the seed gives the snort noise of its own.
            Place(out, Snort(0.3, 600, seed + 50), at_s, 0.6);
            return out;
          }};
}

// Tiny birds: clean whistled chirps that fall in pitch, "pi-yo".
Signal Chirps(int count, uint32_t seed) {
  Signal out;
  for (int i = 0; i < count; i++) {
    // The seed picks the order of three pitches here and feeds no noise. Seed 190 gives 3800, 4000
    // and then 3600 Hz.
    const double high = 3600 + 200.0 * ((seed + i) % 3);
    // Each chirp rises by 5 % in its first 0.05 s and then drops to 72 %: from 3800 Hz up to 3990
    // and down to 2736.
    Signal chirp = Shaped(Oscillator(0.13, Glide({{0, high}, {0.05, high * 1.05}, {0.13, high * 0.72}})),
                          Adsr(0.01, 0.04, 0.7, 0.05, 0.13));
    // A chirp lasts 0.13 s, so a step of 0.2 s leaves 0.07 s of silence. The gain falls by 0.1
    // each time and would reach 0 at the eleventh chirp, so count should stay at 10 or below.
    Place(out, chirp, 0.2 * i, 1 - 0.1 * i);
  }
  return out;
}

}  // namespace

// A syllable's fields go by position: seconds, start and end pitch, start and end vowel, then
// gain, gap and onset. The damage calls end lower than they start and the attack calls end higher,
// which is what tells them apart without words.
std::vector<ClipRecipe> StudentVoices() {
  // Call steps the seed once per syllable, so a clip also uses the seeds just after its own. The
  // ninth greeting writes out its throat because it differs from kGirl in vibrato alone, 0.05
  // against 0.02.
  return {
      Said("VO_girl1_damage", kGirl, {{0.28, 560, 380, V::kA, V::kA}}, 1),
      Said("VO_girl2_damage", kGirl, {{0.09, 620, 600, V::kI, V::kI, 1, 0.01}, {0.3, 650, 400, V::kI, V::kA}},
           2),
      Said("VO_girl1_attack", kGirl, {{0.2, 430, 560, V::kI, V::kA, 1, kGap, O::kBreath}}, 3),
      Said("VO_girl2_attack", kGirl, {{0.1, 480, 520, V::kE, V::kE, 1, 0.02}, {0.18, 560, 600, V::kI, V::kI}},
           4),
      Said("VO_girl_hello1", kGirl,
           {{0.14, 440, 470, V::kA, V::kA, 1, kGap, O::kBreath}, {0.3, 520, 600, V::kA, V::kI}}, 5),
      Said("VO_girl_hello2", kGirl, {{0.15, 400, 400, V::kO, V::kO}, {0.25, 530, 500, V::kO, V::kU}}, 6),
      Said("VO_girl_hello3", kGirl,
           {{0.14, 480, 520, V::kI, V::kA}, {0.32, 640, 560, V::kO, V::kU, 1, kGap, O::kBreath}}, 7),
      Said("VO_girl_hello4", kGirl, {{0.18, 380, 360, V::kM, V::kM}, {0.22, 460, 520, V::kM, V::kM}}, 8),
      Said("VO_girl_hello5", kGirl,
           {{0.12, 440, 440, V::kA, V::kA}, {0.12, 494, 494, V::kA, V::kA}, {0.2, 587, 587, V::kA, V::kA}},
           9),
      Said("VO_girl_hello6", kGirl, {{0.3, 460, 620, V::kE, V::kI, 1, kGap, O::kBreath}}, 10),
      Said("VO_girl_hello7", kGirl, {{0.35, 380, 560, V::kU, V::kO}}, 11),
      Said("VO_girl_hello8", kGirl,
           {{0.12, 560, 560, V::kA, V::kI, 1, kGap, O::kBreath},
            {0.18, 600, 640, V::kA, V::kI, 1, kGap, O::kBreath}},
           12),
      Said("VO_girl_hello9", Throat{.formant_scale = 1.22, .breath = 0.1, .buzz = 0.7, .vibrato = 0.05},
           {{0.38, 500, 700, V::kE, V::kI}}, 13),
      Said("VO_girl_hello10", kGirl,
           {{0.12, 520, 520, V::kA, V::kA}, {0.26, 660, 520, V::kA, V::kA, 1, kGap, O::kBreath}}, 14),
      Said("VO_girl_goodmorning", kGirl,
           {{0.14, 523, 523, V::kO, V::kO, 1, 0.02},
            {0.14, 659, 659, V::kA, V::kA, 1, 0.02},
            {0.14, 587, 587, V::kI, V::kO, 1, 0.02},
            {0.34, 784, 740, V::kO, V::kO}},
           15),
      Said("VO_boy1_damage", kBoy, {{0.28, 300, 200, V::kA, V::kO}}, 21),
      Said("VO_boy2_damage", kBoy, {{0.08, 340, 340, V::kU, V::kU, 1, 0.01}, {0.26, 360, 240, V::kO, V::kO}},
           22),
      Said("VO_boy1_attack", kBoy, {{0.2, 260, 330, V::kO, V::kA, 1, kGap, O::kBreath}}, 23),
      Said("VO_boy2_attack", kBoy, {{0.1, 280, 300, V::kE, V::kE, 1, 0.02}, {0.18, 320, 360, V::kA, V::kA}},
           24),
      Said("VO_boy_hello1", kBoy, {{0.3, 260, 330, V::kE, V::kI, 1, kGap, O::kBreath}}, 25),
      Said("VO_boy_hello2", kBoy, {{0.14, 250, 260, V::kI, V::kO}, {0.26, 330, 300, V::kO, V::kO}}, 26),
      Said("VO_boy_hello3", kBoy, {{0.14, 240, 240, V::kM, V::kM}, {0.2, 300, 320, V::kA, V::kA}}, 27),
      Said("VO_eat_manpuku", kChild,
           {{0.45, 300, 360, V::kM, V::kM, 1, 0.05}, {0.6, 420, 260, V::kA, V::kA, 0.8, kGap, O::kBreath}},
           28),
  };
}

// The throats are locals, which is fine because each recipe keeps its own copy. Scale sets the
// apparent size of the animal and is independent of pitch, which comes from the syllables.
std::vector<ClipRecipe> AnimalVoices() {
  // A scale of 0.7 brings the first two formants of kU down from 330 and 800 Hz to 231 and 560.
  const Throat cow{.formant_scale = 0.7, .breath = 0.1, .growl = 0.05, .buzz = 0.7, .vibrato = 0.01};
  // The cow's size with four times its growl and no vibrato, for the two attack calls.
  const Throat bull{.formant_scale = 0.7, .breath = 0.15, .growl = 0.2, .buzz = 0.8};
  // Buzz at 1 leaves only the saw wave in the tone, and the slow growl breaks it into grunts.
  const Throat pig{.formant_scale = 0.9, .breath = 0.15, .growl = 0.35, .growl_hz = 25, .buzz = 1};
  // Serves both the piglet clip and the pig's damage call, where the pitch starts at 900 Hz.
  const Throat piglet{.formant_scale = 1.5, .breath = 0.1, .growl = 0.15, .buzz = 0.9};
  // The vibrato makes the bleat: at 330 Hz the pitch swings by about 23 Hz either way, some five
  // times in the 0.7 s greeting.
  const Throat sheep{.formant_scale = 1, .breath = 0.1, .buzz = 0.8, .vibrato = 0.07, .vibrato_hz = 7.5};
  // A deeper and faster bleat than the sheep's: 44 Hz either way at 440 Hz, nine times a second.
  const Throat goat{.formant_scale = 1.05, .breath = 0.1, .buzz = 0.9, .vibrato = 0.1, .vibrato_hz = 9};
  // Vibrato follows the gliding pitch, so the whinny's swing narrows as it falls: 12 % is 108 Hz
  // at 900 but only 50 Hz at 420.
  const Throat horse{.formant_scale = 1, .breath = 0.15, .buzz = 0.6, .vibrato = 0.12, .vibrato_hz = 11};
  const Throat deer{.formant_scale = 1.4, .breath = 0.2, .buzz = 0.8};
  // Growl is measured against the flutter's RMS, so at 0.5 the voice cuts out wherever the flutter
  // dips to twice that below zero.
  const Throat bear{.formant_scale = 0.6, .breath = 0.35, .growl = 0.5, .growl_hz = 35, .buzz = 0.7};
  const Throat hippo{.formant_scale = 0.55, .breath = 0.25, .growl = 0.3, .buzz = 0.8};
  // Even at 1.8 the highest formant used, 3000 Hz for kI, reaches only 5400 Hz, far below the
  // filter's ceiling.
  const Throat racoon{.formant_scale = 1.8, .breath = 0.2, .buzz = 0.6};
  const Throat hen{.formant_scale = 1.3, .breath = 0.1, .growl = 0.2, .buzz = 1};
  // The hen's throat size with more than twice the growl, for the damage call alone.
  const Throat squawk{.formant_scale = 1.3, .breath = 0.15, .growl = 0.45, .buzz = 1};
  // Scale 1 although the animal is huge: the trumpeting comes from the high pitch and the pure saw
  // source, not from low formants.
  const Throat trunk{.formant_scale = 1, .breath = 0.25, .growl = 0.2, .buzz = 1, .vibrato = 0.03};
  // The largest scale here, so the smallest throat: it doubles every formant, and the first one of
  // kU goes from 330 to 660 Hz.
  const Throat rabbit{.formant_scale = 2, .breath = 0.3, .buzz = 0.4};
  const Throat rhino{.formant_scale = 0.6, .breath = 0.5, .growl = 0.4, .buzz = 0.8};
  // The smallest scale here halves every formant. The attack clip below writes the same values out
  // again, because its lambda captures nothing.
  const Throat croc{.formant_scale = 0.5, .breath = 0.6, .growl = 0.6, .growl_hz = 20, .buzz = 0.7};
  // Low buzz makes the source mostly triangle wave, and with no growl the long glide stays smooth.
  const Throat howl{.formant_scale = 0.9, .breath = 0.1, .buzz = 0.2, .vibrato = 0.015};
  // The strongest growl of the set: the source falls silent wherever the flutter goes below about
  // -1.4 times its RMS.
  const Throat snarl{.formant_scale = 0.8, .breath = 0.4, .growl = 0.7, .buzz = 0.8};
  const Throat pup{.formant_scale = 1.2, .breath = 0.15, .buzz = 0.5};
  const Throat zebra{.formant_scale = 1, .breath = 0.2, .growl = 0.2, .buzz = 1};
  // The gobble is vibrato: a quarter of the pitch, about 160 Hz either way at 650, nearly ten
  // times in 0.7 s.
  const Throat gobble{
      .formant_scale = 1.4, .breath = 0.1, .growl = 0.2, .buzz = 1, .vibrato = 0.25, .vibrato_hz = 14};
  // A growl_hz of 60 lets through flutter twice as fast as the default 30, which gives a rasp
  // instead of a rumble.
  const Throat duck{.formant_scale = 1.5, .breath = 0.1, .growl = 0.25, .growl_hz = 60, .buzz = 1};
  const Throat camel{.formant_scale = 0.7, .breath = 0.2, .growl = 0.4, .buzz = 0.9};
  const Throat beast{.formant_scale = 0.8, .breath = 0.4, .growl = 0.6, .buzz = 0.7};
  // Seeds are fixed so that a clip keeps its noise when others are added or moved. A gap of 0, as
  // in the cow's greeting, joins two syllables without a pause, though each still fades in and out
  // by its own envelope.
  return {
      Said("VO_cow_aisatu", cow, {{0.2, 110, 130, V::kM, V::kU, 1, 0}, {0.8, 135, 105, V::kU, V::kO}}, 101),
      Said("VO_cow_attack1", bull, {{0.6, 150, 170, V::kA, V::kO}}, 102),
      Said("VO_cow_attack2", bull, {{0.15, 140, 150, V::kM, V::kA, 1, 0}, {0.5, 170, 130, V::kA, V::kO}},
           103),
      Said("VO_cow_damage", cow, {{0.15, 200, 220, V::kM, V::kA, 1, 0}, {0.35, 230, 160, V::kA, V::kO}}, 104),
      Said("VO_pig_aisatu", pig, {{0.16, 220, 170, V::kN, V::kO, 1, 0.08}, {0.16, 210, 160, V::kN, V::kO}},
           111),
      Said("VO_pig_attack", pig, {{0.12, 240, 200, V::kN, V::kO, 1, 0.03}, {0.25, 420, 600, V::kE, V::kI}},
           112),
      Said("VO_pig_damage", piglet, {{0.45, 900, 650, V::kI, V::kE}}, 113),
      Said("VO_turtle_uribou", piglet,
           {{0.1, 700, 900, V::kU, V::kI, 1, 0.05, O::kPop},
            {0.1, 800, 950, V::kU, V::kI, 1, kGap, O::kClick}},
           114),
      Said("VO_sheep_aisatu", sheep, {{0.7, 330, 290, V::kE, V::kA}}, 121),
      Said("VO_sheep_attack",
           Throat{.formant_scale = 1,
                  .breath = 0.15,
                  .growl = 0.15,
                  .buzz = 0.9,
                  .vibrato = 0.07,
                  .vibrato_hz = 7.5},
           {{0.5, 380, 400, V::kA, V::kA}}, 122),
      Said("VO_sheep_damage", sheep, {{0.3, 500, 420, V::kE, V::kA}}, 123),
      Said("VO_goat_aisatu_attack", goat,
           {{0.18, 420, 400, V::kE, V::kE, 1, 0.02}, {0.45, 440, 360, V::kE, V::kA}}, 131),
      Said("VO_goat_damage", goat, {{0.3, 600, 480, V::kE, V::kE}}, 132),
      WithSnort("VO_horse_aisatu", horse, {{0.9, 900, 420, V::kI, V::kA}}, 0.95, 141),
      WithSnort("VO_horse_damage", horse, {{0.35, 700, 500, V::kI, V::kA}}, 0.38, 142),
      Said("VO_deer_attack", deer, {{0.35, 800, 620, V::kE, V::kI}}, 151),
      Said("VO_deer_damage", deer, {{0.25, 1000, 750, V::kI, V::kE}}, 152),
      Said("VO_bear_attack", bear, {{0.9, 110, 90, V::kA, V::kO}}, 161),
      Said("VO_bear_aisatu", bear, {{0.2, 120, 125, V::kM, V::kM, 1, 0.05}, {0.3, 140, 110, V::kO, V::kO}},
           162),
      Said("VO_bear_damage", bear, {{0.35, 200, 130, V::kA, V::kU}}, 163),
      Said("VO_hipo_attack", hippo, {{0.7, 90, 110, V::kA, V::kO}}, 171),
      Said("VO_hipo_greet", hippo,
           {{0.15, 110, 100, V::kO, V::kO, 1, 0.07},
            {0.15, 112, 102, V::kO, V::kO, 0.9, 0.07},
            {0.18, 115, 98, V::kO, V::kO, 0.8}},
           172),
      Said("VO_hipo_damage", hippo, {{0.3, 150, 100, V::kO, V::kU}}, 173),
      Said("VO_racoon", racoon,
           {{0.06, 1200, 1000, V::kI, V::kE},
            {0.06, 1300, 1050, V::kI, V::kE},
            {0.06, 1150, 950, V::kI, V::kE},
            {0.06, 1350, 1100, V::kI, V::kE},
            {0.08, 1250, 900, V::kI, V::kE}},
           181),
      {"VO_chick", false, [] { return Chirps(3, 190); }},
      Said("VO_chicken_attack_aisatu", hen,
           {{0.07, 500, 480, V::kO, V::kA, 1, 0.06, O::kPop},
            {0.07, 520, 500, V::kO, V::kA, 1, 0.1, O::kPop},
            {0.06, 500, 520, V::kO, V::kA, 1, 0.02, O::kPop},
            {0.3, 760, 600, V::kA, V::kA}},
           191),
      Said("VO_chicken_damage", squawk, {{0.4, 900, 700, V::kA, V::kE}}, 192),
      Said("VO_elephant1", trunk, {{0.9, 420, 620, V::kA, V::kE}}, 201),
      Said("VO_elephant2", trunk, {{0.6, 500, 380, V::kE, V::kA}}, 202),
      Said("VO_elephant3", trunk, {{0.25, 380, 450, V::kA, V::kA}, {0.7, 560, 600, V::kE, V::kE}}, 203),
      Said("VO_rabbit_aisatu", rabbit,
           {{0.07, 900, 950, V::kU, V::kU, 1, 0.08, O::kPop},
            {0.07, 950, 1000, V::kU, V::kU, 1, kGap, O::kPop}},
           211),
      Said("VO_rabbit_attack", rabbit, {{0.12, 1400, 1700, V::kI, V::kI}}, 212),
      Said("VO_rabbit_damage", rabbit, {{0.3, 1600, 1200, V::kI, V::kE}}, 213),
      WithSnort("VO_sai_attack", rhino, {{0.4, 95, 120, V::kO, V::kA}}, 0, 221),
      WithSnort("VO_sai_aisatu", rhino, {{0.25, 100, 90, V::kM, V::kO}}, 0.28, 222),
      Said("VO_sai_damage", rhino, {{0.5, 140, 90, V::kA, V::kU}}, 223),
      Said("VO_wani_aisatu", croc, {{1.0, 60, 55, V::kO, V::kU}}, 231),
      {"VO_wani_attack", false,
       [] {
         // The hiss leads and the growl enters at 0.3 s, while it is fading. They overlap for 0.2
         // s, and Place extends the clip from 0.5 to 0.65 s.
         Signal out = Hiss(0.5, 232);
         Place(out,
               Call(Throat{.formant_scale = 0.5, .breath = 0.6, .growl = 0.6, .growl_hz = 20, .buzz = 0.7},
                    {{0.35, 70, 60, V::kA, V::kO}}, 233),
               0.3, 1);
         return out;
       }},
      {"VO_wani_damage", false,
       [] {
         // Shorter than the attack, with the voice in sooner: it starts at 0.15 s and ends at 0.4,
         // just after the hiss.
         Signal out = Hiss(0.35, 234);
         Place(out,
               Call(Throat{.formant_scale = 0.6, .breath = 0.4, .growl = 0.5, .buzz = 0.7},
                    {{0.25, 110, 80, V::kA, V::kU}}, 235),
               0.15, 1);
         return out;
       }},
      Said("VO_wolf_aisatu", howl, {{0.4, 380, 600, V::kU, V::kO, 1, 0}, {1.0, 600, 480, V::kO, V::kU}}, 241),
      Said("VO_wolf_attack", snarl, {{0.5, 160, 180, V::kA, V::kE}}, 242),
      Said("VO_wolf_damage", pup, {{0.15, 900, 600, V::kI, V::kA, 1, 0.06}, {0.12, 820, 560, V::kI, V::kA}},
           243),
      Said("VO_zebura_aisatu", zebra,
           {{0.12, 600, 700, V::kA, V::kA, 1, 0.05, O::kClick},
            {0.2, 400, 350, V::kA, V::kO, 1, 0.1, O::kBreath},
            {0.12, 620, 720, V::kA, V::kA, 1, 0.05, O::kClick},
            {0.2, 410, 340, V::kA, V::kO, 1, kGap, O::kBreath}},
           251),
      Said("VO_zebura_attack", Throat{.formant_scale = 1, .breath = 0.25, .growl = 0.5, .buzz = 1},
           {{0.3, 700, 500, V::kA, V::kA}}, 252),
      Said("VO_zebura_damage", zebra, {{0.25, 900, 700, V::kI, V::kA}}, 253),
      Said("VO_common_bird_Turkey_Squawk1", gobble, {{0.7, 650, 500, V::kO, V::kU}}, 261),
      Said("VO_duck", duck,
           {{0.16, 380, 330, V::kA, V::kE, 1, 0.1, O::kClick},
            {0.16, 370, 320, V::kA, V::kE, 1, kGap, O::kClick}},
           262),
      Said("VO_camel_asika", camel, {{0.3, 170, 140, V::kO, V::kA, 1, 0.12}, {0.35, 180, 130, V::kO, V::kA}},
           271),
      Said("VO_animal_attack", beast, {{0.6, 150, 120, V::kA, V::kO}}, 281),
  };
}

}  // namespace bake::sounds
