// Colours as the art direction writes them: hex, used as linear values with no gamma step. Every
// surface carries two colours, the lit albedo and the shade it falls to past the light's edge; the
// shade is a tinted darker colour, never grey.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace bake {

glm::vec3 Hex(uint32_t rgb);
uint32_t ToHex(glm::vec3 colour);
// Multiplies a hex colour, clamping each channel.
uint32_t Scaled(uint32_t rgb, float factor);

// Which tint the shade takes. Auto picks cool or warm from the colour itself.
enum class Tone { kAuto, kCool, kWarm, kFace, kWall, kGrass };

glm::vec3 ShadeOf(glm::vec3 albedo, Tone tone = Tone::kAuto);

float SmoothStep(float edge0, float edge1, float x);

// The palette of the look, by name.
namespace palette {
constexpr uint32_t kSkin = 0xffe6d2;
constexpr uint32_t kBlazer = 0x3e4c8a;
constexpr uint32_t kSkirt = 0xc8485c;
constexpr uint32_t kBow = 0xf04858;
constexpr uint32_t kHair = 0x9a5a44;
constexpr uint32_t kBlack = 0x464258;  // "black" is a soft violet grey-blue
constexpr uint32_t kWhite = 0xfffaf0;
constexpr uint32_t kWall = 0xfff0d8;
constexpr uint32_t kBrick = 0xe8a084;
constexpr uint32_t kRoof = 0x5c86b4;
constexpr uint32_t kGrassDark = 0x7cc25c;
constexpr uint32_t kGrassLight = 0xb2dc6c;
constexpr uint32_t kPath = 0xf8ead4;
constexpr uint32_t kWood = 0xd89c64;
constexpr uint32_t kShoe = 0x6b3d2c;
constexpr uint32_t kSock = 0x2e3252;
}  // namespace palette

}  // namespace bake
