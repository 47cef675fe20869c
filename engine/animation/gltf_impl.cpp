// The one translation unit that compiles the glTF reader and writer and the image codecs it uses.
// Every other user (clips, the renderer, the bake tool) includes tiny_gltf.h without these macros
// and links this library.
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <tiny_gltf.h>
