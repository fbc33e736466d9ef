// Opening the zip library on first need. Tested through english_words_test.cc.
#include "verbalist/tokenize_text_english/zip_library.h"

#include "text/platform/shared_library.h"

namespace verbalist::zip {
namespace {

// Fills the table by symbol name. The compiler cannot check a name string against its field, so a
// new call needs a matching pair here and in Calls.
Calls load() {
  const text::platform::LibraryHandle handle = text::platform::open_library(ZIP_LIBRARY_NAME);
  Calls calls;
  using text::platform::bind_function;
  bind_function(handle, "zip_error_init", calls.error_init);
  bind_function(handle, "zip_error_fini", calls.error_fini);
  bind_function(handle, "zip_error_strerror", calls.error_strerror);
  bind_function(handle, "zip_source_buffer_create", calls.source_buffer_create);
  bind_function(handle, "zip_source_free", calls.source_free);
  bind_function(handle, "zip_open_from_source", calls.open_from_source);
  bind_function(handle, "zip_discard", calls.discard);
  // Takes an open archive, while zip_error_strerror above takes a separate zip_error_t, the only
  // one usable when opening failed and there is no archive.
  bind_function(handle, "zip_strerror", calls.archive_strerror);
  bind_function(handle, "zip_name_locate", calls.name_locate);
  bind_function(handle, "zip_stat_init", calls.stat_init);
  bind_function(handle, "zip_stat_index", calls.stat_index);
  bind_function(handle, "zip_fopen_index", calls.fopen_index);
  bind_function(handle, "zip_fread", calls.file_read);
  bind_function(handle, "zip_fclose", calls.file_close);
  return calls;
}

}  // namespace

const Calls& library() {
  // Initialised once, even with several threads calling; if load() throws, the static stays unset
  // and the next call tries again.
  static const Calls calls = load();
  return calls;
}

}  // namespace verbalist::zip
