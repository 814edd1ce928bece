/*
 * Parses the arguments into a Command: the settings of the run plus the one action to take. Each
 * flag is bound to a field of the options or to a local, and validators check the raw text first,
 * some rewriting it into a form the library's own conversion reads correctly. Parsing ends either
 * in an exception, which becomes Action::Exit with its code, or in a chain of tests that picks the
 * action. The display check is separate and works on values passed in, so the environment isn't
 * read here.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <utility>

#include "engine/base/Escape.h"

namespace gorvo::app {

using engine::LogLevel;

namespace {

struct LevelName {
  const char* name;
  LogLevel level;
};
// One table serves the parser, the help text and the error message, so a level added here appears
// in all three.
constexpr std::array<LevelName, 5> kLevels{{{"debug", LogLevel::Debug},
                                            {"info", LogLevel::Info},
                                            {"warning", LogLevel::Warning},
                                            {"error", LogLevel::Error},
                                            {"off", LogLevel::Off}}};

std::string LevelList() {
  std::string list;
  for (const LevelName& l : kLevels) list += list.empty() ? l.name : fmt::format(", {}", l.name);
  return list;
}

// A decimal whole number from min to max into a T, written back without leading zeros (the
// option's own conversion would read "010" as octal). Without a chosen upper limit (max is T's
// largest) the message names only the lower one.
template <typename T>
CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max = std::numeric_limits<T>::max()) {
  // For int, a limit of 2147483647 counts as not chosen; 8192 counts as chosen, and the message
  // then gives both ends.
  const bool openEnded = max == static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  // An empty result means the text is accepted; anything else is the error shown. The limits are
  // captured by value because the validator is called after this function has returned.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // On overflow from_chars still stops after the last digit, so an oversized number counts
        // as whole. "12x" fails because the scan stops early, and "-5" because an unsigned parse
        // takes no sign.
        const bool whole = !text.empty() && error != std::errc::invalid_argument && stop == end;
        if (whole && error == std::errc{} && value >= min && value <= max) {
          text = std::to_string(value);
          return {};
        }
        // A number that is too large gets the message with both limits even when the range is
        // open-ended: --frames 3000000000 is told about 2147483647, while "abc" is told only "≥
        // 0".
        const bool tooLarge = whole && (error == std::errc::result_out_of_range || value > max);
        if (openEnded && !tooLarge) return fmt::format("expected a whole number ≥ {}, got '{}'", min, text);
        return fmt::format("expected a whole number from {} to {}, got '{}'", min, max, text);
      },
      "");
}

// A level name in any case, written back as the level's number for the option's conversion.
CLI::Validator LevelByName() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::string lower = CLI::detail::to_lower(text);
        for (const LevelName& l : kLevels) {
          if (lower != l.name) continue;
          text = std::to_string(static_cast<int>(l.level));
          return {};
        }
        return fmt::format("'{}' is not a level; expected one of {}", text, LevelList());
      },
      "");
}

// A scenario's file stem (letters, digits, '-' and '_', so it never leaves the scenarios folder)
// or "list".
CLI::Validator ScenarioName() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // The parameter is unsigned char because isalnum is undefined for negative values, which a
        // plain char can hold for non-ASCII bytes. "../x" is refused at its first dot, and "list"
        // passes as an ordinary stem.
        const bool stem = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
          return std::isalnum(c) || c == '-' || c == '_';
        });
        if (stem) return {};
        return fmt::format("expected a scenario name (letters, digits, - and _) or 'list', got '{}'", text);
      },
      "");
}

}  // namespace

Command ParseCommandLine(int argc, const char* const* argv, std::string_view version, AppOptions defaults,
                         std::ostream& out, std::ostream& err) {
  Command command;
  // The defaults must be in place before the flags are bound: a flag that isn't given leaves its
  // field untouched. The bindings refer to fields of this local, so it has to stay put until
  // parsing is done.
  command.options = std::move(defaults);
  AppOptions& options = command.options;
  CLI::App cli{"Gorvo Defend"};
  cli.set_version_flag("--version", std::string(version));
  bool windowed = false;
  cli.add_flag("--headless", options.headless,
               "Run without a visible window (offscreen video, no audio device); the profile stays in memory "
               "unless --profile-dir is given");
  auto* windowedFlag = cli.add_flag("--windowed", windowed, "Run in a window (the default; needs a display)");
  // Giving both --fullscreen and --windowed is a command-line error; neither silently wins.
  cli.add_flag("--fullscreen", options.fullscreen, "Run full screen (F11 or Alt+Enter toggles)")
      ->excludes(windowedFlag);
  cli.add_option("--frames", options.frames, "Run this many frames, then exit (headless frames are 1/60 s)")
      ->transform(WholeNumber<int>(0))
      ->option_text("N");
  cli.add_option("--seed", options.seed, "Seed of the random source, 0 to 18446744073709551615")
      ->transform(WholeNumber<std::uint64_t>(0))
      ->option_text("N");
  cli.add_option("--width", options.width, "Window width in pixels, 180 to 8192")
      ->transform(WholeNumber<int>(180, 8192))
      ->option_text("N");
  cli.add_option("--height", options.height, "Window height in pixels, 320 to 8192")
      ->transform(WholeNumber<int>(320, 8192))
      ->option_text("N");
  cli.add_option("--assets", options.assetsDir, "Directory of the authored assets")->check(CLI::ExistingDirectory);
  auto* profileDir = cli.add_option("--profile-dir", options.profileDir,
                                    "Directory of the profile store (prefs.db); default: the user's data directory")
                         ->option_text("DIR");
  // A scenario keeps its profile in memory, so naming a profile directory as well is refused.
  cli.add_option("--scenario", options.scenario,
                 "Play the staged situation NAME of <assets>/scenarios/ (the profile stays in memory); "
                 "'list' prints them")
      ->transform(ScenarioName())
      ->excludes(profileDir)
      ->option_text("NAME");
  cli.add_option("--screenshot", options.screenshotPath, "Write the last frame to this PNG file");
  cli.add_option("--log-level", options.logLevel,
                 "Lowest level of log lines shown and written to the log file: " + LevelList())
      ->transform(LevelByName())
      ->option_text("LEVEL");
  bool report = false;
  cli.add_flag("--report", report, "Print the version and every path the game uses, then exit");
  bool checkData = false;
  cli.add_flag("--check-data", checkData, "Validate every data table under --assets, then exit (non-zero on error)");

  CLI::App* save = cli.add_subcommand("save", "Back up or move the profile store");
  // Exactly one of export and import must follow, so a bare "gorvo save" is an error. That also
  // lets both write the same saveFile field.
  save->require_subcommand(1);
  save->fallthrough();  // --profile-dir may follow the subcommand
  CLI::App* saveExport = save->add_subcommand(
      "export",
      "Write every key and value of the profile store to FILE; the store is only read. Exit 1: nothing written; "
      "exit 3: written without the entries named on stderr, which could not be read");
  saveExport->add_option("FILE", command.saveFile, "The JSON document to write")->required();
  // Both levels need the fallthrough: in "gorvo save export out.json --profile-dir d" the flag
  // passes from export to save and from there to the main parser, which defines it.
  saveExport->fallthrough();
  CLI::App* saveImport = save->add_subcommand(
      "import", "Replace the profile store's contents with an exported FILE, keeping the store as it was beside it");
  saveImport->add_option("FILE", command.saveFile, "A document written by 'gorvo save export'")
      ->required()
      ->check(CLI::ExistingFile);
  saveImport->fallthrough();

  try {
    // Help and version requests also arrive as ParseError. For those, exit() prints to out and
    // returns 0; for real errors it prints to the message stream and returns a non-zero code.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    command.action = Command::Action::Exit;
    // The message quotes the arguments as given: no control character reaches the terminal.
    std::ostringstream message;
    command.exitCode = cli.exit(e, out, message);
    err << engine::EscapedLines(message.str());
    return command;
  }
  // The order decides when several are given: "--check-data --report" checks the data, and
  // "--report save export f.json" exports. The list test comes last, and with no match the action
  // stays Play.
  if (checkData)
    command.action = Command::Action::CheckData;
  else if (saveExport->parsed())
    command.action = Command::Action::SaveExport;
  else if (saveImport->parsed())
    command.action = Command::Action::SaveImport;
  else if (report)
    command.action = Command::Action::Report;
  else if (options.scenario == kListScenarios)
    command.action = Command::Action::ListScenarios;
  return command;
}

std::string NoDisplayError(const AppOptions& options, const char* display, const char* waylandDisplay) {
  const auto set = [](const char* value) { return value && *value; };
  if (options.headless || set(display) || set(waylandDisplay)) return {};
  return "gorvo: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the window could not be seen; "
         "run with --headless to play without one";
}

}  // namespace gorvo::app
