// stb_image for the tests, which read PNG files (the committed card sheets,
// the runner's screenshots) apart from the layer; the program itself never
// decodes a picture, the browser does.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
// The tests run on one thread: the failure reason needs no thread-local
// storage, which needs atomics in WebAssembly.
#define STBI_NO_THREAD_LOCALS
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>
