/* What pixman's configure script finds for emscripten's WebAssembly: no SIMD
 * paths and no threads, so its per-thread caches are plain statics. */
#define PACKAGE "pixman"
#define PIXMAN_NO_TLS 1
#define HAVE_BUILTIN_CLZ 1
#define HAVE_GCC_VECTOR_EXTENSIONS 1
#define SIZEOF_LONG 4
#define TOOLCHAIN_SUPPORTS_ATTRIBUTE_CONSTRUCTOR 1
