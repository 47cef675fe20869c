// Impacts, buttons, doors, steps, shop and world sounds, each built from the synthesiser's parts.
#include <cmath>

#include "tools/bake/sounds/clips.h"
#include "tools/bake/sounds/levels.h"

namespace bake::sounds {

namespace {

// A body blow or a drop: a sine falling in pitch under a short crack of noise.
Signal Thud(double from_hz, double to_hz, double decay, double crack, uint32_t seed) {
  // The tail is cut where it has died down: a decay of 30 gives 0.2 s, and at 5 or below the 1.2 s
  // cap takes over. The decay must be positive, or the length makes no sense.
  const double len = std::min(1.2, 6 / decay);
  Signal body = Shaped(Oscillator(len, Glide({{0, from_hz}, {0.08, to_hz}})), Percussive(0.002, decay));
  // The noise decays three times as fast as the sine, so the crack marks the contact and the
  // falling pitch carries the rest.
  Signal noise = Shaped(LowPass(WhiteNoise(len, seed), Constant(2500)), Percussive(0.001, decay * 3));
  return Mixed({{&body, 1}, {&noise, crack}});
}

// Air moving past: band-passed noise swept between two centres.
Signal Whoosh(double len, double from_hz, double to_hz, uint32_t seed) {
  Signal air = BandPass(WhiteNoise(len, seed), Glide({{0, from_hz}, {len, to_hz}}), 1.6);
  // The swell peaks at 45% of the length, so a 0.3 s whoosh is loudest at 0.135 s. Callers that
  // time a blow against it need to allow for that.
  return Shaped(air, Line({{0, 0}, {len * 0.45, 1}, {len, 0}}));
}

// Struck wood: a knock with a few quickly damped, inharmonic modes.
Signal Knock(double base_hz, double decay, uint32_t seed) {
  // The modes are written as ratio, level and decay. A base of 210 Hz also sounds at about 580 and
  // 1134 Hz, and the upper two die sooner, which leaves a dull wooden tone.
  Signal modes = Modal(0.4, base_hz, {{1, 1, decay}, {2.76, 0.5, decay * 1.6}, {5.4, 0.25, decay * 2.5}});
  Signal click = Shaped(HighPass(WhiteNoise(0.02, seed), Constant(2000)), Percussive(0.0005, 300));
  return Mixed({{&modes, 1}, {&click, 0.4}});
}

// Struck metal: many inharmonic modes that ring on.
Signal Clang(double base_hz, double ring, uint32_t seed) {
  // The length grows with the ring and the decays shrink with it, so one number stretches the
  // whole sound: a ring of 0.5 gives 0.75 s, with decays from 6 for the lowest mode to 18 for the
  // highest. It must not be zero.
  Signal modes = Modal(ring * 1.5, base_hz,
                       {{1, 1, 3 / ring},
                        {1.52, 0.7, 3.5 / ring},
                        {2.31, 0.6, 4 / ring},
                        {3.17, 0.45, 5 / ring},
                        {4.43, 0.3, 7 / ring},
                        {5.91, 0.2, 9 / ring}});
  Signal hit = Shaped(BandPass(WhiteNoise(0.05, seed), Constant(base_hz * 4), 1.2), Percussive(0.0005, 90));
  return Mixed({{&modes, 1}, {&hit, 0.8}});
}

// A bell struck once: the classic minor-third hum and a bright strike.
Signal Bell(double base_hz, double ring) {
  // The partial an octave below the base has the slowest decay and outlasts the strike. For 2100
  // Hz that hum is at 1050 Hz, with the minor third near 2499 Hz.
  return Modal(ring * 1.2, base_hz,
               {{0.5, 0.35, 1 / ring},
                {1, 1, 1.5 / ring},
                {1.19, 0.45, 2 / ring},
                {1.5, 0.3, 2.5 / ring},
                {2, 0.35, 3 / ring},
                {2.74, 0.2, 5 / ring},
                {3.76, 0.12, 8 / ring}});
}

// A short clear ping for sparkles and buttons: FM with a fast-falling index.
Signal Ping(double hz, double len, double ratio = 3.5, double index = 2) {
  // The index reaches 0.2 after 40% of the length, so a bright attack settles into a nearly pure
  // tone. A ping of 0.35 s gets there at 0.14 s, with a decay of about 17.
  return Shaped(Fm(len, Constant(hz), ratio, Line({{0, index}, {len * 0.4, 0.2}})),
                Percussive(0.002, 6 / len));
}

// One hand clap: a noise burst through a hollow resonance.
Signal Clap(double centre_hz, uint32_t seed) {
  Signal burst = BandPass(WhiteNoise(0.06, seed), Constant(centre_hz), 1.4);
  return Shaped(burst, Percussive(0.0008, 70));
}

// One footfall: a soft heel thump and the scuff of the sole.
Signal Footfall(double weight, uint32_t seed) {
  // Weight is meant to run from 0 to 1, heavier being lower and longer. At 1 the heel falls from
  // 77 to 48 Hz with a decay of 14; at 0.35 it falls from about 120 to 64 Hz with a decay of about
  // 23. From 2 upwards the decay is no longer positive.
  Signal heel = Thud(110 * (1.3 - 0.6 * weight), 60 * (1.2 - 0.4 * weight), 28 - 14 * weight, 0.6, seed);
  Signal scuff = Shaped(BandPass(WhiteNoise(0.12, seed + 1), Constant(1800 - 900 * weight), 0.8),
                        Line({{0, 0}, {0.01, 1}, {0.12, 0}}));
  // Weight also moves the balance from sole to heel: at 1 the scuff is down to 0.07 against a heel
  // of 1. Above 1.2 the scuff's gain would turn negative.
  return Mixed({{&heel, 0.5 + 0.5 * weight}, {&scuff, 0.35 * (1.2 - weight)}});
}

// Water thrown up: a hiss of spray and a few rising bubbles.
Signal Splash(double len, double size, uint32_t seed) {
  // Size divides the starting frequencies, so a bigger splash sounds deeper: 1.3 starts the spray
  // near 692 Hz instead of 900. It must be above zero.
  Signal spray = Shaped(BandPass(WhiteNoise(len, seed), Glide({{0, 900 / size}, {len, 3000}}), 0.9),
                        Line({{0, 0}, {0.015, 1}, {len, 0}}));
  Signal body = Thud(180 / size, 90 / size, 14, 0.3, seed + 3);
  Signal out = Mixed({{&spray, 0.8}, {&body, 0.5 * size}});
  for (int i = 0; i < 6; i++) {
    // The remainders scatter the bubbles without a random source. As 37 and 11 share no factor,
    // the six bubbles land in six different slots. With seed 150 and a length of 0.9, the first
    // falls in slot 7, at about 0.37 s. Seeds must stay small enough for the signed sum.
    const double at = 0.03 + 0.6 * len * ((i * 37 + static_cast<int>(seed)) % 11) / 11.0;
    // The same trick picks the pitch from nine steps between 500 and 1780 Hz; seed 150 gives the
    // first bubble 1460 Hz.
    const double hz = 500 + 160.0 * ((i * 53 + static_cast<int>(seed)) % 9);
    Signal drop = Shaped(Oscillator(0.05, Glide({{0, hz}, {0.05, hz * 2.2}})), Percussive(0.002, 70));
    Place(out, drop, at, 0.25);
  }
  return out;
}

Signal Click() {
  Signal tick = Shaped(Oscillator(0.08, Glide({{0, 1500}, {0.03, 950}})), Percussive(0.001, 70));
  // This burst lasts a mere 10 ms: it sharpens the onset and leaves the pitch to the tick.
  Signal edge = Shaped(HighPass(WhiteNoise(0.01, 4), Constant(3000)), Percussive(0.0003, 500));
  return Mixed({{&tick, 1}, {&edge, 0.3}});
}

Signal MenuOpen() {
  // The last envelope argument repeats the oscillator's length, so change the two together.
  Signal out = Shaped(Oscillator(0.07, Constant(880), Wave::kTriangle), Adsr(0.003, 0.02, 0.7, 0.03, 0.07));
  Signal up = Shaped(Oscillator(0.12, Constant(1320), Wave::kTriangle), Adsr(0.003, 0.03, 0.6, 0.08, 0.12));
  // The second note, a fifth higher, enters just as the first ends at 0.07 s. The code relies on
  // Place lengthening the target, here to 0.19 s.
  Place(out, up, 0.07);
  return out;
}

Signal Pop() {
  Signal pop = Shaped(Oscillator(0.12, Glide({{0, 1100}, {0.05, 380}})), Percussive(0.001, 40));
  Signal lip = Shaped(LowPass(WhiteNoise(0.02, 9), Constant(3000)), Percussive(0.0005, 300));
  return Mixed({{&pop, 1}, {&lip, 0.2}});
}

Signal Sparkle() {
  Signal out;
  const double notes[] = {2093, 2637, 3136, 3951, 4186, 3520, 4699};
  // The pings last 0.35 s but start 60 ms apart, so they overlap into a shimmer. Their gain falls
  // from 0.8 to 0.38, which lets the run fade as it goes. The loop's count must match the array.
  for (int i = 0; i < 7; i++) Place(out, Ping(notes[i], 0.35, 3.5, 1.5), 0.06 * i, 0.8 - 0.07 * i);
  return Echoed(out, 0.11, 0.3, 0.3);
}

Signal PowerUp() {
  // The modulator ratio is not a whole number, so the sidebands fall off the harmonic series and
  // the tone rings like metal. The falling index then mellows it.
  Signal ring = Shaped(Fm(0.9, Glide({{0, 1200}, {0.15, 1800}}), 1.414, Line({{0, 6}, {0.9, 1}})),
                       Percussive(0.004, 4));
  Signal shh = Shaped(HighPass(WhiteNoise(0.5, 21), Glide({{0, 2000}, {0.3, 7000}})),
                      Line({{0, 0}, {0.02, 1}, {0.5, 0}}));
  return Mixed({{&ring, 0.8}, {&shh, 0.35}});
}

Signal Shutter() {
  auto snap = [](uint32_t seed) {
    return Shaped(BandPass(WhiteNoise(0.05, seed), Constant(3500), 1.5), Percussive(0.0005, 120));
  };
  // Two snaps 80 ms apart stand for the shutter opening and closing, with the motor's whirr
  // starting between them.
  Signal out = snap(31);
  Signal whirr =
      Shaped(Oscillator(0.12, Glide({{0, 300}, {0.12, 500}}), Wave::kSaw), Line({{0, 0.1}, {0.12, 0}}));
  Place(out, LowPass(whirr, Constant(1500)), 0.02, 0.3);
  Place(out, snap(32), 0.08, 0.8);
  Place(out, Knock(900, 60, 33), 0.085, 0.4);
  return out;
}

// Keys, the drawer sliding out, and the bell that says the sale is made.
Signal Till() {
  Signal out;
  for (int i = 0; i < 3; i++) Place(out, Knock(1400 + 200 * i, 80, 40 + i), 0.07 * i, 0.35);
  Signal drawer =
      Shaped(BandPass(Crackle(0.25, 400, 0.004, 44), Constant(700), 0.8), Line({{0, 0.4}, {0.25, 1}}));
  // The drawer slides from 0.22 to 0.47 s, so the knock and the bell at 0.46 s meet its end. If
  // its length changes, those later times must move too.
  Place(out, drawer, 0.22, 0.7);
  Place(out, Knock(160, 25, 45), 0.46, 0.9);
  Place(out, Bell(2100, 1.2), 0.46, 0.8);
  Place(out, Bell(2650, 1.0), 0.5, 0.5);
  return out;
}

// The machine's "pi" on paying, then the can dropping into the tray.
Signal VendingMachine() {
  Signal out = Shaped(Oscillator(0.14, Constant(2000), Wave::kSquare), Adsr(0.002, 0.01, 0.8, 0.01, 0.14));
  // A square wave has odd harmonics, here at 6000 Hz, 10000 Hz and up. The cut at 5000 Hz weakens
  // them and keeps the beep from being harsh.
  out = LowPass(out, Constant(5000));
  Signal fall = Shaped(Crackle(0.35, 120, 0.01, 50), Line({{0, 0.3}, {0.35, 0.8}}));
  // The tumble runs from 0.45 to 0.8 s, exactly when the can lands with a clang and a thud. The
  // lighter clang at 0.92 s is its bounce.
  Place(out, BandPass(fall, Constant(1200), 0.8), 0.45, 0.5);
  Place(out, Clang(420, 0.5, 51), 0.8, 0.5);
  Place(out, Thud(140, 70, 18, 0.8, 52), 0.8, 1);
  Place(out, Clang(610, 0.3, 53), 0.92, 0.25);
  return out;
}

Signal CanOpen() {
  Signal out = Knock(2400, 90, 60);
  Signal hiss = Shaped(HighPass(WhiteNoise(0.6, 61), Constant(3500)), Line({{0, 0}, {0.01, 1}, {0.6, 0}}));
  Signal fizz = Shaped(HighPass(Crackle(1.0, 350, 0.002, 62), Constant(2500)), Line({{0, 1}, {1.0, 0}}));
  Place(out, hiss, 0.03, 0.6);
  // The fizz is the longest layer, ending at 1.05 s, so it is left alone once the hiss stops at
  // 0.63 s.
  Place(out, fizz, 0.05, 0.5);
  return out;
}

Signal Applause() {
  constexpr double kLen = 2.6;
  constexpr int kHands = 22;
  Signal out;
  uint32_t seed = 70;
  // A linear congruential step on 32 bits, wrapping by design. The shift drops the low bits, which
  // are the least random in such a generator, and leaves 24; dividing by 2 to the 24th gives a
  // value from 0 up to but not including 1.
  auto unit = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 16777216.0;
  };
  // Everyone claps at their own pace, a little unevenly, so the claps never line up.
  for (int hand = 0; hand < kHands; hand++) {
    // The ranges are 3.6 to 5.6 claps a second, centres from 800 to 2200 Hz, and a stop between
    // 2.0 and 2.3 s. A clap lasts 0.06 s, so the last ones finish well inside the 2.6 s.
    const double rate = 3.6 + 2 * unit(), centre = 800 + 1400 * unit(), end = kLen - 0.3 - 0.3 * unit();
    // The gap varies by 15% either way: at 4.6 claps a second it lies between 0.185 and 0.25 s. It
    // stays above zero, so the loop ends.
    for (double t = 0.15 * unit(); t < end; t += (0.85 + 0.3 * unit()) / rate)
      Place(out, Clap(centre, seed), t, 0.5 + 0.5 * unit());
  }
  // Many hands blur into a steady roar; a little saturation keeps single peaks from standing out.
  return Saturated(Shaped(out, Line({{0, 0.6}, {0.3, 1}, {kLen - 0.8, 1}, {kLen, 0}})), 2.5);
}

// A burst of speed: the shoes skid off, and a quick rising "zip" says the runner is away.
Signal Dash() {
  Signal out = Whoosh(0.3, 600, 3000, 80);
  Signal skid = Shaped(BandPass(WhiteNoise(0.08, 79), Constant(2200), 2), Line({{0, 1}, {0.08, 0}}));
  Signal zip = Shaped(Oscillator(0.16, Glide({{0, 350}, {0.16, 1400}}), Wave::kTriangle),
                      Line({{0, 0}, {0.03, 1}, {0.16, 0}}));
  Place(out, skid, 0, 0.5);
  Place(out, zip, 0.02, 0.35);
  return out;
}

Signal Throw() {
  // The centre falls here, where the dash rises, as if the thing thrown were flying away.
  Signal out = Whoosh(0.45, 2800, 500, 81);
  Place(out, Whoosh(0.2, 1500, 600, 82), 0.05, 0.4);
  return out;
}

Signal JumpLight() {
  Signal boing = Shaped(Oscillator(0.2, Glide({{0, 300}, {0.16, 720}}), Wave::kTriangle),
                        Adsr(0.005, 0.05, 0.6, 0.1, 0.2));
  Signal air = Whoosh(0.18, 800, 2000, 83);
  return Mixed({{&boing, 0.7}, {&air, 0.5}});
}

Signal JumpEnd() {
  Signal out = Thud(100, 55, 16, 0.7, 84);
  Place(out, Footfall(0.5, 85), 0.05, 0.5);
  return out;
}

Signal Hit(int which) {
  // 1 picks the heavy, saturated punch; other values fall through to the sharper slap below.
  if (which == 1) {
    Signal out = Saturated(Thud(150, 65, 22, 1.2, 90), 2);
    Place(out, Whoosh(0.05, 3000, 1500, 91), 0, 0.3);
    return out;
  }
  Signal slap = Shaped(BandPass(WhiteNoise(0.15, 92), Constant(1600), 1.1), Percussive(0.0005, 45));
  Signal body = Thud(220, 110, 30, 0.5, 93);
  return Saturated(Mixed({{&slap, 1}, {&body, 0.8}}), 1.5);
}

Signal MiddleKick() {
  Signal out = Whoosh(0.12, 900, 2600, 94);
  // The blow lands at 0.1 s, while the 0.12 s swing is dying away, so the two join without a gap.
  Place(out, Saturated(Thud(120, 50, 15, 1.4, 95), 2.5), 0.1, 1.2);
  return out;
}

Signal Desk() {
  Signal out = Knock(210, 20, 96);
  Place(out, Thud(90, 60, 20, 0.3, 97), 0, 0.7);
  Place(out, Knock(330, 35, 98), 0.09, 0.35);  // the desk rocks back once
  return out;
}

Signal CarHit(int which) {
  // The variant shifts the seeds as well as the clang's pitch. The layers use 101, 103 and 105 for
  // the first, and 102, 104 and 106 for the second, so no two layers of one crash share a seed.
  Signal out = Saturated(Thud(90, 40, 9, 1.5, 100 + which), 2);
  Place(out, Clang(which == 1 ? 330 : 470, 0.6, 102 + which), 0.005, 0.6);
  Signal debris =
      Shaped(HighPass(Crackle(0.8, 60, 0.015, 104 + which), Constant(1200)), Line({{0, 1}, {0.8, 0}}));
  Place(out, debris, 0.05, 0.5);
  return out;
}

// A cartoon bite: the jaws snapping shut, then a smaller chew.
Signal Bite() {
  auto chomp = [](double hz, uint32_t seed) {
    // The pitch drops to a third in 40 ms, from 700 to about 233 Hz, which gives the snap its
    // hollow, cartoonish sound.
    Signal snap = Shaped(Oscillator(0.06, Glide({{0, hz}, {0.04, hz / 3}})), Percussive(0.001, 60));
    Signal click = Shaped(BandPass(WhiteNoise(0.02, seed), Constant(2500), 1.5), Percussive(0.0003, 300));
    return Mixed({{&snap, 1}, {&click, 0.5}});
  };
  Signal out = chomp(700, 110);
  Place(out, chomp(550, 111), 0.14, 0.6);
  return out;
}

Signal Fusion(int which) {
  if (which == 1) {
    // Rising and shimmering: two become one.
    Signal sweep = Shaped(Fm(0.9, Glide({{0, 220}, {0.7, 880}}), 2, Line({{0, 4}, {0.9, 0.5}})),
                          Line({{0, 0}, {0.1, 1}, {0.7, 0.8}, {0.9, 0}}));
    Signal out = sweep;
    // A factor of 1.26 is close to the cube root of two, so the pings climb in major thirds: 1760,
    // 2218, 2794, 3521 and 4436 Hz. The last begins at 0.71 s and rings on past the 0.9 s sweep.
    for (int i = 0; i < 5; i++) Place(out, Ping(1760 * std::pow(1.26, i), 0.3), 0.35 + 0.09 * i, 0.35);
    return out;
  }
  // Coming apart: a bouncy drop and a spring.
  Signal drop = Shaped(Oscillator(0.35, Glide({{0, 900}, {0.3, 200}}), Wave::kTriangle),
                       Adsr(0.005, 0.1, 0.6, 0.15, 0.35));
  Signal spring = Shaped(Oscillator(0.4, Vibrato(Constant(330), 14, 0.15)), Percussive(0.01, 9));
  Signal out = drop;
  Place(out, spring, 0.3, 0.7);
  return out;
}

Signal Gun() {
  Signal crack = Shaped(HighPass(WhiteNoise(0.2, 120), Constant(800)), Percussive(0.0005, 45));
  Signal boom = Thud(160, 50, 12, 0.8, 121);
  // The echo comes after the saturation, so the repeats are added to the finished shot and do not
  // push it further into distortion.
  return Echoed(Saturated(Mixed({{&crack, 1}, {&boom, 1}}), 2), 0.09, 0.25, 0.4);
}

Signal Boom(double len, double crack, uint32_t seed) {
  // The decays are divided by the length, so a longer boom also dies more slowly: 1.6 s gives the
  // rumble a decay of 2.5, and 2.4 s about 1.7. The length must be above zero.
  Signal rumble =
      Shaped(LowPass(BrownNoise(len, seed), Glide({{0, 1500}, {len, 120}})), Percussive(0.004, 4 / len));
  Signal low = Shaped(Oscillator(len, Glide({{0, 90}, {0.3, 38}})), Percussive(0.002, 5 / len));
  Signal hit = Shaped(WhiteNoise(0.3, seed + 1), Percussive(0.0005, 30));
  return Saturated(Mixed({{&rumble, 1.2}, {&low, 1}, {&hit, crack}}), 1.8);
}

Signal Cannon() {
  Signal out = Boom(1.6, 0.8, 130);
  return Echoed(out, 0.23, 0.3, 0.8);
}

Signal Explosion() {
  Signal out = Boom(2.4, 1.0, 140);
  Signal debris =
      Shaped(BandPass(Crackle(2.0, 40, 0.02, 141), Constant(1800), 0.7), Line({{0, 0}, {0.2, 1}, {2.0, 0}}));
  // The debris peaks at 0.35 s, after the blast, and ends at 2.15 s, inside the 2.4 s boom.
  Place(out, debris, 0.15, 0.6);
  return out;
}

Signal WaterJump() { return Splash(0.9, 1.3, 150); }

// Doors.
Signal DoorAuto() {
  constexpr double kLen = 1.7;
  Signal motor = LowPass(Oscillator(kLen, Glide({{0, 110}, {0.3, 190}, {1.3, 190}, {1.6, 120}}), Wave::kSaw),
                         Constant(900));
  motor = Shaped(motor, Line({{0, 0}, {0.15, 0.6}, {1.3, 0.6}, {kLen, 0}}));
  Signal slide = Shaped(BandPass(BrownNoise(kLen, 160), Constant(400), 0.7),
                        Line({{0, 0}, {0.3, 1}, {1.3, 1}, {1.5, 0}}));
  Signal out = Mixed({{&motor, 0.7}, {&slide, 0.6}});
  // The thud comes just after motor and slide begin to fade at 1.3 s, as the door reaches its
  // stop.
  Place(out, Thud(120, 80, 30, 0.3, 161), 1.35, 0.4);
  return out;
}

Signal DoorSliding() {
  Signal rattle = Shaped(BandPass(Crackle(0.7, 500, 0.006, 170), Constant(450), 0.8),
                         Line({{0, 0.4}, {0.1, 1}, {0.6, 1}, {0.7, 0}}));
  Signal rumble = Shaped(LowPass(BrownNoise(0.7, 171), Constant(300)), Line({{0, 0}, {0.1, 1}, {0.7, 0}}));
  Signal out = Mixed({{&rattle, 1}, {&rumble, 0.8}});
  // The knock comes 20 ms before the rattle ends, so the door is still moving when it hits the
  // frame.
  Place(out, Knock(180, 25, 172), 0.68, 1);
  return out;
}

Signal Pneumatic(double len, uint32_t seed) {
  // The cutoff falls from 5000 to 2500 Hz, as if the pressure were running out. The length must
  // exceed 0.02 s to keep the envelope's points in order.
  return Shaped(HighPass(WhiteNoise(len, seed), Glide({{0, 5000}, {len, 2500}})),
                Line({{0, 0}, {0.02, 1}, {len, 0}}));
}

Signal DoorMonorail() {
  Signal out;
  Place(out, Shaped(Oscillator(0.6, Constant(1175)), Percussive(0.003, 5)), 0, 0.6);    // ding
  Place(out, Shaped(Oscillator(0.8, Constant(932)), Percussive(0.003, 4)), 0.35, 0.6);  // dong
  Place(out, Pneumatic(0.5, 180), 0.95, 0.6);
  Signal slide =
      Shaped(BandPass(BrownNoise(0.7, 181), Constant(350), 0.8), Line({{0, 0}, {0.1, 1}, {0.7, 0}}));
  // The slide starts during the hiss and runs to 1.8 s, so the closing thud at 1.75 s falls on its
  // tail.
  Place(out, slide, 1.1, 0.8);
  Place(out, Thud(110, 70, 30, 0.4, 182), 1.75, 0.7);
  return out;
}

Signal DoorBulletTrain() {
  Signal out = Pneumatic(0.7, 190);
  Signal slide = Shaped(BandPass(BrownNoise(0.9, 191), Glide({{0, 250}, {0.9, 450}}), 0.9),
                        Line({{0, 0}, {0.15, 1}, {0.8, 1}, {0.9, 0}}));
  Place(out, slide, 0.2, 0.9);
  Place(out, Thud(90, 60, 20, 0.5, 192), 1.08, 0.9);
  Place(out, Clang(700, 0.2, 193), 1.08, 0.2);
  return out;
}

Signal DoorCell() {
  // The hinge creaks: stick-slip, a train of ticks whose rate wanders, ringing the bars' resonances.
  Signal ticks = Oscillator(0.8, Glide({{0, 28}, {0.25, 70}, {0.5, 45}, {0.8, 85}}), Wave::kPulse, 0.04);
  // Both filters take the same ticks, so the two resonances stay in step and are heard as one
  // creaking hinge. Their narrow bands make each tick ring.
  Signal low = BandPass(ticks, Constant(950), 9), high = BandPass(ticks, Constant(2300), 12);
  Signal creak = Shaped(Mixed({{&low, 1}, {&high, 0.6}}), Line({{0, 0}, {0.08, 0.7}, {0.7, 0.7}, {0.8, 0}}));
  Signal out = Scaled(creak, 1.5);
  Place(out, Clang(190, 1.2, 200), 0.85, 1);
  Place(out, Thud(80, 50, 12, 0.8, 201), 0.85, 0.8);
  Place(out, Clang(310, 0.5, 202), 1.0, 0.3);  // a rattle of the bars
  return out;
}

// Steps: several in a row, since the game plays the clip again only once it has ended.
Signal Running() {
  Signal out;
  // The alternating gain tells left foot from right. At this weight a step lasts about 0.26 s, the
  // same as the spacing, so the clip ends near 1.04 s and a replay roughly keeps the pace.
  for (int i = 0; i < 4; i++) Place(out, Footfall(0.35, 210 + i), 0.26 * i, i % 2 ? 0.85 : 1);
  return out;
}

Signal Hooves() {
  Signal out;
  // The second group is the first moved by 0.48 s, and the remainder by three below repeats the
  // knock pitches of 520, 580 and 640 Hz in it.
  const double beats[] = {0, 0.1, 0.22, 0.48, 0.58, 0.7};  // the three-beat gallop, twice
  for (int i = 0; i < 6; i++) {
    Place(out, Knock(520 + 60 * (i % 3), 30, 220 + i), beats[i], 0.9);
    Place(out, Thud(160, 90, 25, 0.3, 230 + i), beats[i], 0.6);
  }
  return out;
}

Signal HeavySteps() {
  Signal out;
  for (int i = 0; i < 3; i++) Place(out, Footfall(1, 240 + i), 0.4 * i, 1);
  return out;
}

Signal WaterSteps() {
  constexpr double kLoop = 1.2;
  Signal out;
  // Four steps fill the 1.2 s loop. The fifth, at 1.2 s, has the seed and gain of the first, so
  // the sound past the loop's end matches its start.
  for (int i = 0; i < 5; i++) Place(out, Splash(0.45, 0.9, 250 + i % 4), 0.3 * i, i % 2 ? 0.8 : 1);
  // This fixes the length at 1.5 s, cutting the fifth splash short and leaving 0.3 s beyond the
  // loop for the crossfade.
  out.resize(Frames(kLoop + 0.3));
  return LoopedCrossfade(out, kLoop);
}

}  // namespace

std::vector<ClipRecipe> EffectClips() {
  // Nothing is synthesised here: the entries hold functions that run when a clip is baked.
  // AddSounds builds the output path from the name and compares it with its preview list, so
  // renaming a listed clip such as SE_regi silently drops its spectrogram. Finished then
  // normalises the peak, so gains inside a clip set the balance of its layers, while its overall
  // loudness comes from the level field.
  return {
      {"SE_on_youtube", false, Click},
      {"SE_menu_on", false, MenuOpen},
      {"SE_pon", false, Pop},
      {"SE_kira", false, Sparkle},
      {"SE_syakin", false, PowerUp},
      {"SE_camera", false, Shutter},
      {"SE_regi", false, Till},
      {"SE_bending_pi_gachan", false, VendingMachine},
      {"SE_canOpen", false, CanOpen},
      {"SE_hakusyu", false, Applause},
      {"SE_dash", false, Dash},
      {"SE_nage", false, Throw},
      {"SE_jump_light", false, JumpLight},
      {"SE_jump_end", false, JumpEnd},
      {"SE_hit1", false, [] { return Hit(1); }},
      {"SE_hit2", false, [] { return Hit(2); }},
      {"SE_middle_kick", false, MiddleKick},
      {"SE_desk", false, Desk},
      {"SE_car_hit1", false, [] { return CarHit(1); }},
      {"SE_car_hit2", false, [] { return CarHit(2); }},
      {"SE_paku", false, Bite},
      {"SE_gatai1", false, [] { return Fusion(1); }},
      {"SE_gatai2", false, [] { return Fusion(2); }},
      {"SE_gun", false, Gun},
      {"SE_cannon", false, Cannon},
      {"SE_explosion", false, Explosion},
      {"SE_water_jump", false, WaterJump},
      {"SE_door_auto", false, DoorAuto},
      {"SE_door_hikido", false, DoorSliding},
      {"SE_door_monoreru", false, DoorMonorail},
      {"SE_door_sinkansen", false, DoorBulletTrain},
      {"SE_door_rouya", false, DoorCell},
      {"SE_kakeash", false, Running},
      // The game plays the hooves at four times the volume of the other steps: 12 dB.
      {"SE_horse_run", false, Hooves, -12},
      {"SE_bear_run", false, HeavySteps},
      {"SE_water_run", true, WaterSteps},
  };
}

}  // namespace bake::sounds
