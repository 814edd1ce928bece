/*
 * Runs the command-line parser on literal argument lists and checks the chosen action, the options
 * and the text it prints. Parse supplies the program name, the defaults and string streams, so no
 * test touches the real terminal. The tables cover refused values, accepted values and the action
 * of each mode. The display check is separate: it takes the options and the two display settings
 * and returns an error text, empty when a window can be opened or none is needed.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace gorvo::app {
namespace {

// What one parse produced: the command and everything written to the two streams.
struct Parsed {
  Command command;
  std::string out;
  std::string err;
};

Parsed Parse(std::vector<const char*> args) {
  // argv[0] is the program name by convention, so the cases list only what follows it.
  args.insert(args.begin(), "gorvo");
  AppOptions defaults;
  // A recognisable value, so a test can tell that an option without a flag keeps its default.
  defaults.assetsDir = "default-assets";
  std::ostringstream out, err;
  Command command = ParseCommandLine(static_cast<int>(args.size()), args.data(), "Gorvo Defend 9", defaults, out, err);
  return {std::move(command), out.str(), err.str()};
}

TEST(CommandLine, BadValuesAreRefusedInPlainWords) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  // Several values sit just past a limit: 18446744073709551616 is one more than the largest 64-bit
  // unsigned number, while 3000000000 fits in 64 bits but exceeds the int limit of 2147483647.
  // Others are numbers in a form the flag does not take, such as 1.5 and 0x10.
  const Case cases[] = {
      {{"--frames", "abc"}, "--frames: expected a whole number ≥ 0, got 'abc'"},
      {{"--frames", "-1"}, "--frames: expected a whole number ≥ 0, got '-1'"},
      {{"--frames", "1.5"}, "--frames: expected a whole number ≥ 0, got '1.5'"},
      {{"--frames", "0x10"}, "--frames: expected a whole number ≥ 0, got '0x10'"},
      {{"--frames", "3000000000"}, "--frames: expected a whole number from 0 to 2147483647, got '3000000000'"},
      {{"--seed", "-1"}, "--seed: expected a whole number ≥ 0, got '-1'"},
      {{"--seed", "18446744073709551616"},
       "--seed: expected a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
      {{"--seed", ""}, "--seed: expected a whole number ≥ 0, got ''"},
      {{"--width", "5"}, "--width: expected a whole number from 180 to 8192, got '5'"},
      {{"--height", "tall"}, "--height: expected a whole number from 320 to 8192, got 'tall'"},
      {{"--log-level", "loud"}, "--log-level: 'loud' is not a level; expected one of debug, info, warning, error, off"},
      {{"--scenario", "../horde"},
       "--scenario: expected a scenario name (letters, digits, - and _) or 'list', got '../horde'"},
      {{"--scenario", ""}, "--scenario: expected a scenario name (letters, digits, - and _) or 'list', got ''"},
      {{"--scenario", "horde", "--profile-dir", "p"}, "--profile-dir excludes --scenario"},
      // What the user typed is quoted escaped: a terminal sequence in it never runs.
      {{"--frames", "\x1b[2J"}, "--frames: expected a whole number ≥ 0, got '\\u001B[2J'"},
      {{"save", "import", "/tmp/\x1b]0;t\x07.json"}, "File does not exist: /tmp/\\u001B]0;t\\u0007.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Parsed p = Parse(c.args);
    EXPECT_EQ(p.command.action, Command::Action::Exit);
    // Help and version also end in Exit, so the nonzero code is what marks a refusal.
    EXPECT_NE(p.command.exitCode, 0);
    // Searches for a fragment, so the parser may print more around the message.
    EXPECT_NE(p.err.find(c.message), std::string::npos) << p.err;
    // Fails if a limit is printed as a very long number with a run of zeros in place of a readable
    // range.
    EXPECT_EQ(p.err.find("0000000000000000000000"), std::string::npos) << "no endless range: " << p.err;
  }
}

TEST(CommandLine, GoodValuesAreReadAsWritten) {
  const Parsed p = Parse(
      {"--frames", "007", "--seed", "18446744073709551615", "--width", "180", "--log-level", "WARNING", "--headless"});
  // Stops the test here on a refusal, since the options checked below matter only for a command
  // that plays.
  ASSERT_EQ(p.command.action, Command::Action::Play) << p.err;
  const AppOptions& o = p.command.options;
  EXPECT_EQ(o.frames, 7) << "decimal, not octal";
  // The largest seed must survive exactly; passing through a signed or floating type would change
  // it.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  // 180 is the lowest width allowed, so this also shows that the limit itself is accepted.
  EXPECT_EQ(o.width, 180);
  // The level was typed in capitals, so names match regardless of case.
  EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.assetsDir, "default-assets") << "defaults stay where no flag is given";
  // Zero is a valid seed and must not be refused as a missing value.
  EXPECT_EQ(Parse({"--seed", "0"}).command.options.seed, 0u);
}

TEST(CommandLine, EachModeIsOneAction) {
  struct Case {
    std::vector<const char*> args;
    Command::Action action;
  };
  // No arguments at all means play. The scenario flag leads to two actions: the word list prints
  // the scenarios, and another valid name starts a game.
  const Case cases[] = {
      {{}, Command::Action::Play},
      {{"--check-data"}, Command::Action::CheckData},
      {{"--report"}, Command::Action::Report},
      {{"save", "export", "backup.json"}, Command::Action::SaveExport},
      {{"save", "export"}, Command::Action::Exit},  // FILE is required
      {{"--scenario", "list"}, Command::Action::ListScenarios},
      {{"--scenario", "late-horde_2", "--headless"}, Command::Action::Play},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    EXPECT_EQ(p.command.action, c.action) << p.err;
  }
  // A profile directory may accompany a save command, although it is refused together with a
  // scenario.
  EXPECT_EQ(Parse({"save", "export", "backup.json", "--profile-dir", "p"}).command.saveFile, "backup.json");
  EXPECT_EQ(Parse({"--scenario", "bosses"}).command.options.scenario, "bosses");

  const Parsed help = Parse({"--help"});
  EXPECT_EQ(help.command.action, Command::Action::Exit);
  EXPECT_EQ(help.command.exitCode, 0);
  EXPECT_NE(help.out.find("debug, info, warning, error, off"), std::string::npos) << help.out;
  const Parsed version = Parse({"--version"});
  EXPECT_EQ(version.command.exitCode, 0);
  // The title comes from the string Parse hands in, not from the parser itself.
  EXPECT_NE(version.out.find("Gorvo Defend 9"), std::string::npos);
}

TEST(CommandLine, AWindowNeedsADisplay) {
  struct Case {
    bool headless;
    const char* display;
    const char* wayland;
    bool refused;
  };
  // An empty setting counts as unset, either display setting is enough alone, and a headless run
  // needs neither.
  const Case cases[] = {
      {false, nullptr, nullptr, true},      {false, "", "", true},           {false, ":0", nullptr, false},
      {false, nullptr, "wayland-0", false}, {true, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    AppOptions options;
    options.headless = c.headless;
    const std::string error = NoDisplayError(options, c.display, c.wayland);
    EXPECT_EQ(!error.empty(), c.refused) << c.headless << " " << (c.display ? c.display : "-");
    if (c.refused) {
      // The refusal has to name the flag that lets the program run without a display.
      EXPECT_NE(error.find("--headless"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace gorvo::app
