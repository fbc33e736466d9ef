// Regex over PCRE2 8-bit (UTF + UCP, newline LF). The pattern is translated once from
// Python syntax (pattern_translation.cc) and compiled once; each call makes its own match
// data, so one Regex serves many threads. JIT compiling costs more than most patterns ever
// save in a short run, so a pattern is JIT-compiled only once it has scanned enough text.
// Tested by regex_test.cc (against Python's re).
#define PCRE2_CODE_UNIT_WIDTH 8
#include "text/regex/regex.h"

#include <pcre2.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "text/errors.h"
#include "text/regex/pattern_translation.h"
#include "text/regex/replacement_template.h"

namespace text {
namespace {

struct CodeDeleter {
  void operator()(pcre2_code* p) const { pcre2_code_free(p); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* p) const { pcre2_match_data_free(p); }
};
struct CompileContextDeleter {
  void operator()(pcre2_compile_context* p) const { pcre2_compile_context_free(p); }
};
using CodePtr = std::unique_ptr<pcre2_code, CodeDeleter>;
using MatchDataPtr = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;
using CompileContextPtr = std::unique_ptr<pcre2_compile_context, CompileContextDeleter>;

std::string error_message(int code) {
  PCRE2_UCHAR buffer[256];
  const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
  return n < 0 ? "PCRE2 error " + std::to_string(code)
               : std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

// Python's re.escape: a backslash before each character that is special in a pattern.
constexpr std::string_view kSpecialCharacters = "()[]{}?*+-|^$\\.&~# \t\n\r\v\f";

}  // namespace

// --- Match

std::string_view Match::group(std::size_t i) const {
  if (i >= spans_.size()) throw IndexError("no such group");
  const auto [start, end] = spans_[i];
  if (start == std::string_view::npos) return {};
  return subject_.substr(start, end - start);
}

bool Match::matched(std::size_t i) const {
  if (i >= spans_.size()) throw IndexError("no such group");
  return spans_[i].first != std::string_view::npos;
}

std::size_t Match::start(std::size_t i) const {
  if (i >= spans_.size()) throw IndexError("no such group");
  return spans_[i].first;
}

std::size_t Match::end(std::size_t i) const {
  if (i >= spans_.size()) throw IndexError("no such group");
  return spans_[i].second;
}

// --- Regex

// The work, in subject bytes scanned, after which a pattern is JIT-compiled, and what each
// match call counts on top of its bytes. Measured here: JIT-compiling one of this system's
// patterns takes as long as the interpreter takes to scan some kilobytes.
constexpr std::size_t kJitAfterBytes = 8 * 1024;
constexpr std::size_t kBytesPerCall = 32;

struct Regex::Impl {
  CodePtr code;  // interpreted; never changed once built
  std::size_t groups = 0;

  // The code to match with: the interpreted one until the pattern has done enough work, then
  // its JIT-compiled copy (or the interpreted one again where the JIT cannot compile it).
  // Once settled, a call costs one atomic load; until then the count is a relaxed load and
  // store, where a lost increment only delays the JIT a little.
  const pcre2_code* code_to_match() const {
    if (const pcre2_code* settled = settled_.load(std::memory_order_acquire)) return settled;
    return work_.load(std::memory_order_relaxed) < kJitAfterBytes ? code.get() : settle();
  }

  void count_work(std::size_t bytes) const {
    if (settled_.load(std::memory_order_relaxed)) return;
    work_.store(work_.load(std::memory_order_relaxed) + bytes + kBytesPerCall,
                std::memory_order_relaxed);
  }

  long group_of_name(std::string_view name) const {
    const std::string z(name);
    const int n =
        pcre2_substring_number_from_name(code.get(), reinterpret_cast<PCRE2_SPTR>(z.c_str()));
    return n < 0 ? -1 : n;
  }

 private:
  // JIT-compiles a copy, so that threads matching with the interpreted code meanwhile read
  // code that never changes.
  const pcre2_code* settle() const {
    std::call_once(jit_once_, [this] {
      CodePtr copy(pcre2_code_copy(code.get()));
      if (copy && pcre2_jit_compile(copy.get(), PCRE2_JIT_COMPLETE) == 0)
        jit_code_ = std::move(copy);
      settled_.store(jit_code_ ? jit_code_.get() : code.get(), std::memory_order_release);
    });
    return settled_.load(std::memory_order_acquire);
  }

  mutable std::atomic<std::size_t> work_{0};
  mutable std::once_flag jit_once_;
  mutable CodePtr jit_code_;
  mutable std::atomic<const pcre2_code*> settled_{nullptr};

 public:
  // One matching session: its own match data; checks the subject's UTF-8 once, then trusts
  // it. (A member of Impl, since Match's fields are open to Regex and its members only.)
  class Matcher {
   public:
    explicit Matcher(const Impl& impl)
        : impl_(impl), data_(pcre2_match_data_create_from_pattern(impl.code.get(), nullptr)) {
      if (!data_) throw std::bad_alloc();
    }

    std::optional<Match> find(std::string_view s, std::size_t pos, uint32_t options) {
      if (pos > s.size()) return std::nullopt;
      if (utf_checked_) options |= PCRE2_NO_UTF_CHECK;
      const auto subject = reinterpret_cast<PCRE2_SPTR>(s.data());
      const pcre2_code* code = impl_.code_to_match();
      int rc = pcre2_match(code, subject, s.size(), pos, options, data_.get(), nullptr);
      if (rc == PCRE2_ERROR_JIT_STACKLIMIT)  // the interpreter keeps its stack on the heap
        rc =
            pcre2_match(code, subject, s.size(), pos, options | PCRE2_NO_JIT, data_.get(), nullptr);
      const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_.get());
      impl_.count_work(rc < 0 ? s.size() - pos : ovector[1] > pos ? ovector[1] - pos : 0);
      if (rc == PCRE2_ERROR_NOMATCH) {
        utf_checked_ = true;
        return std::nullopt;
      }
      if (rc < 0) fail(rc, pos);
      utf_checked_ = true;
      Match m;
      m.subject_ = s;
      m.spans_.resize(impl_.groups + 1);
      for (std::size_t i = 0; i <= impl_.groups; ++i) {
        const bool set = i < static_cast<std::size_t>(rc) && ovector[2 * i] != PCRE2_UNSET;
        m.spans_[i] = set ? std::pair{ovector[2 * i], ovector[2 * i + 1]}
                          : std::pair{std::string_view::npos, std::string_view::npos};
      }
      return m;
    }

   private:
    [[noreturn]] void fail(int rc, std::size_t pos) const {
      if (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21)
        throw std::invalid_argument("invalid UTF-8 in regex subject at byte " +
                                    std::to_string(pcre2_get_startchar(data_.get())) + ": " +
                                    error_message(rc));
      if (rc == PCRE2_ERROR_BADUTFOFFSET)
        throw std::invalid_argument("regex start offset " + std::to_string(pos) +
                                    " is inside a UTF-8 character");
      throw std::runtime_error("regex matching failed: " + error_message(rc));
    }

    const Impl& impl_;
    MatchDataPtr data_;
    bool utf_checked_ = false;
  };

  // Calls `on_match` for each match of re.finditer, at most `limit` (0: all). After an empty
  // match the search goes on at the same offset, where only a non-empty match may start
  // (Python 3.7 and later).
  template <typename OnMatch>
  void for_each_match(std::string_view s, std::size_t limit, OnMatch&& on_match) const {
    Matcher matcher(*this);
    std::size_t pos = 0, found = 0;
    bool last_was_empty = false;
    while (limit == 0 || found < limit) {
      auto m = matcher.find(s, pos, last_was_empty ? PCRE2_NOTEMPTY_ATSTART : 0);
      if (!m) break;
      ++found;
      last_was_empty = m->start() == m->end();
      pos = m->end();
      on_match(*m);
    }
  }
};

Regex::Regex(std::string_view pattern, unsigned flags) : impl_(std::make_unique<Impl>()) {
  const bool ignore_case = (flags & kIgnoreCase) != 0;
  const auto in_pattern = [&] { return " in pattern '" + std::string(pattern) + "'"; };
  regex_internal::TranslatedPattern translated;
  try {
    translated = regex_internal::translate_pattern(pattern, ignore_case);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument(e.what() + in_pattern());
  }
  CompileContextPtr context(pcre2_compile_context_create(nullptr));
  if (!context) throw std::bad_alloc();
  pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
  uint32_t options = PCRE2_UTF | PCRE2_UCP;
  if (ignore_case) options |= PCRE2_CASELESS;
  int error = 0;
  PCRE2_SIZE error_offset = 0;
  impl_->code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.pcre2.data()),
                                  translated.pcre2.size(), options, &error, &error_offset,
                                  context.get()));
  if (!impl_->code) {
    const std::size_t at =
        error_offset < translated.origin.size() ? translated.origin[error_offset] : pattern.size();
    throw std::invalid_argument(error_message(error) + " at position " + std::to_string(at) +
                                in_pattern());
  }
  uint32_t captures = 0;
  pcre2_pattern_info(impl_->code.get(), PCRE2_INFO_CAPTURECOUNT, &captures);
  impl_->groups = captures;
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::size_t Regex::group_count() const {
  return impl_->groups;
}

std::optional<Match> Regex::search(std::string_view s, std::size_t pos) const {
  return Impl::Matcher(*impl_).find(s, pos, 0);
}

std::optional<Match> Regex::match(std::string_view s, std::size_t pos) const {
  return Impl::Matcher(*impl_).find(s, pos, PCRE2_ANCHORED);
}

std::optional<Match> Regex::fullmatch(std::string_view s) const {
  return Impl::Matcher(*impl_).find(s, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
}

std::vector<Match> Regex::finditer(std::string_view s) const {
  std::vector<Match> out;
  impl_->for_each_match(s, 0, [&](const Match& m) { out.push_back(m); });
  return out;
}

std::vector<std::string> Regex::findall(std::string_view s) const {
  if (impl_->groups > 1)
    throw std::logic_error("findall on a pattern with several groups: use findall_groups");
  const std::size_t g = impl_->groups;
  std::vector<std::string> out;
  impl_->for_each_match(s, 0, [&](const Match& m) { out.emplace_back(m.group(g)); });
  return out;
}

std::vector<std::vector<std::string>> Regex::findall_groups(std::string_view s) const {
  const std::size_t g = impl_->groups;
  std::vector<std::vector<std::string>> out;
  impl_->for_each_match(s, 0, [&](const Match& m) {
    std::vector<std::string> row;
    if (g == 0) row.emplace_back(m.group(0));
    for (std::size_t i = 1; i <= g; ++i) row.emplace_back(m.group(i));
    out.push_back(std::move(row));
  });
  return out;
}

std::string Regex::sub(std::string_view s, std::string_view replacement, std::size_t count) const {
  const auto pieces = regex_internal::parse_template(
      replacement, impl_->groups,
      [this](std::string_view name) { return impl_->group_of_name(name); });
  std::string out;
  std::size_t last = 0;
  impl_->for_each_match(s, count, [&](const Match& m) {
    out.append(s.substr(last, m.start() - last));
    regex_internal::expand_template(pieces, m, out);
    last = m.end();
  });
  out.append(s.substr(last));
  return out;
}

std::string Regex::sub(std::string_view s, const std::function<std::string(const Match&)>& replace,
                       std::size_t count) const {
  std::string out;
  std::size_t last = 0;
  impl_->for_each_match(s, count, [&](const Match& m) {
    out.append(s.substr(last, m.start() - last));
    out += replace(m);
    last = m.end();
  });
  out.append(s.substr(last));
  return out;
}

std::vector<std::string> Regex::split(std::string_view s) const {
  std::vector<std::string> out;
  std::size_t last = 0;
  impl_->for_each_match(s, 0, [&](const Match& m) {
    out.emplace_back(s.substr(last, m.start() - last));
    for (std::size_t i = 1; i <= impl_->groups; ++i) out.emplace_back(m.group(i));
    last = m.end();
  });
  out.emplace_back(s.substr(last));
  return out;
}

std::string escape(std::string_view literal) {
  std::string out;
  out.reserve(literal.size());
  for (char c : literal) {
    if (kSpecialCharacters.find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace text
