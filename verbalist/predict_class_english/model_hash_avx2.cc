// XXH3 built for AVX2, which hashes the model in less than half the time of the portable
// build; model_checksum.cc calls it only on a processor that has AVX2. This file is compiled
// with -mavx2 and so includes nothing but C headers and the hash, whose functions are all
// static here: no inline function of a shared header may come out of it built for AVX2.
#include <stddef.h>
#include <stdint.h>

#define XXH_INLINE_ALL
#define XXH_VECTOR XXH_AVX2
#include <xxhash.h>

namespace verbalist {

uint64_t model_hash_avx2(const void* bytes, size_t size) {
  return XXH3_64bits(bytes, size);
}

}  // namespace verbalist
