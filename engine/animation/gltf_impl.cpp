// tinygltf and the stb image codecs are header-only: their implementation is compiled here, once, for
// every program that links engine_animation.
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <tiny_gltf.h>
