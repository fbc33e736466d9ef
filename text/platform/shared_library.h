// Libraries opened while the program runs: one that only some runs need costs the others
// nothing, and the environment it reads when it is loaded can be set first.
#pragma once

#include <string>

namespace text::platform {

using LibraryHandle = void*;

// The library `name`, found the way the platform's loader finds libraries, and kept open for
// the rest of the run. Throws std::runtime_error with the loader's reason when it cannot be
// opened.
LibraryHandle open_library(const std::string& name);

// The address of `symbol` in `library`. Throws std::runtime_error when the library has none.
void* library_symbol(LibraryHandle library, const char* symbol);

// A function of `library` as a typed pointer: `bind_function(library, "f", pointer)`.
template <typename Function>
void bind_function(LibraryHandle library, const char* symbol, Function*& pointer) {
  pointer = reinterpret_cast<Function*>(library_symbol(library, symbol));
}

// Sets `name` to `value` in this process's environment, unless it is set already: a value the
// caller chose stands.
void set_environment_default(const char* name, const char* value);

}  // namespace text::platform
