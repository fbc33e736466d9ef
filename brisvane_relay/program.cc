// The relay's run: command line, keyword check, one client and one call, and the exit statuses.
#include "brisvane_relay/program.h"

#include <memory>
#include <set>
#include <sstream>
#include <string_view>

#include "brisvane_relay/services/deepl_translate.h"
#include "brisvane_relay/services/google_translate_v2.h"
#include "brisvane_relay/services/yandex_translate.h"
#include "text/cli/argparse.h"
#include "text/platform/console.h"

namespace brisvane_relay {
namespace {

// Exact keywords: case counts and nothing is trimmed.
const std::set<std::string, std::less<>> _supported_provider = {"googlev2", "deepl", "yandex"};

constexpr std::string_view kUnsupportedProviderLine = "不支持的供应商";
constexpr std::string_view kRateLimitLine = "rate limit";

std::unique_ptr<services::Translator> make_client(std::string_view provider) {
  if (provider == "googlev2") return std::make_unique<services::GoogleTranslateV2>();
  if (provider == "deepl") return std::make_unique<services::DeeplTranslate>();
  return std::make_unique<services::YandexTranslate>();
}

// Writes `text` to `out`; the exit status is `status`, or 1 when it could not be written.
int print(std::ostream& out, std::ostream& err, std::string_view text, int status = 0) {
  text::platform::write_with_line_separators(out, text);
  out.flush();
  if (out) return status;
  err << "OSError: the output could not be written to standard output\n";
  return 1;
}

// Prints the run's one line.
int print_line(std::ostream& out, std::ostream& err, std::string_view line) {
  return print(out, err, std::string(line) + '\n');
}

void report(std::ostream& err, const std::exception& e) {
  if (const auto* error = dynamic_cast<const text::Error*>(&e)) {
    err << text::describe(*error) << "\n";
  } else {
    err << "Error: " << e.what() << "\n";
  }
  err.flush();
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  text::cli::ArgumentParser parser(
      text::cli::program_name(args.empty() ? std::string_view("brisvane_relay") : args.front()));
  parser.add_positional("provider");
  parser.add_positional("to_lang");
  parser.add_positional("text");

  // The help text goes through the same line-separator translation as every other output.
  std::ostringstream help;
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  const auto parsed = parser.parse(rest, help, err);
  if (parsed.exit_status) return print(out, err, help.str(), *parsed.exit_status);

  const std::string& provider = parsed["provider"];
  if (!_supported_provider.contains(provider)) {
    return print_line(out, err, kUnsupportedProviderLine);
  }

  std::string translation;
  try {
    const auto client = make_client(provider);
    translation = to_string(client->translate(parsed["text"], parsed["to_lang"]));
  } catch (const std::exception& e) {
    if (IGNORED_EXCEPTIONS::matches(e)) return print_line(out, err, kRateLimitLine);
    report(err, e);
    return 1;
  }
  return print_line(out, err, translation);
}

}  // namespace brisvane_relay
