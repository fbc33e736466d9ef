// The zip library's calls that reading a zipped word list makes. The library is opened on the
// first call: most runs read no archive and need not load it.
#pragma once

#include <zip.h>

namespace verbalist::zip {

struct Calls {
  decltype(&zip_error_init) error_init = nullptr;
  decltype(&zip_error_fini) error_fini = nullptr;
  decltype(&zip_error_strerror) error_strerror = nullptr;
  decltype(&zip_source_buffer_create) source_buffer_create = nullptr;
  decltype(&zip_source_free) source_free = nullptr;
  decltype(&zip_open_from_source) open_from_source = nullptr;
  decltype(&zip_discard) discard = nullptr;
  decltype(&zip_strerror) archive_strerror = nullptr;
  decltype(&zip_name_locate) name_locate = nullptr;
  decltype(&zip_stat_init) stat_init = nullptr;
  decltype(&zip_stat_index) stat_index = nullptr;
  decltype(&zip_fopen_index) fopen_index = nullptr;
  decltype(&zip_fread) file_read = nullptr;
  decltype(&zip_fclose) file_close = nullptr;
};

// The library's calls, the library loaded on the first use. Throws std::runtime_error when it
// cannot be loaded.
const Calls& library();

}  // namespace verbalist::zip
