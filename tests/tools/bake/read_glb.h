// Reads a baked .glb back for checks.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <tiny_gltf.h>

#include "tools/bake/kit/picture.h"

namespace bake {

inline tinygltf::Model ReadBack(const Bytes& glb) {
  tinygltf::TinyGLTF reader;
  tinygltf::Model model;
  std::string err, warn;
  EXPECT_TRUE(reader.LoadBinaryFromMemory(&model, &err, &warn, glb.data(), static_cast<unsigned>(glb.size())))
      << err;
  return model;
}

}  // namespace bake
