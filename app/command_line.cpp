/*
 * Sorts the arguments in one pass into the program's own options, Qt's options and faults, and
 * turns the outcome into output and an exit status. Answer drives the pass: Take handles the
 * argument at one index and returns the next index, leaving a seed's text to TakeSeed and what it
 * does not know to TakeQtOption. Help, version and the first fault live only in a Findings during
 * the pass, while the seed, the display flag and Qt's arguments stay in the CommandLine.
 * RefuseWithoutDisplay reads that flag, so it has to run after Answer.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A caller can tell wrong use (2) from the other failures, but not a write error from a missing
// display, as both end with 1.
constexpr int kWriteError = 1;
constexpr int kNoDisplay = 1;
constexpr int kWrongUse = 2;

// Goes to standard output for --help and to standard error after a fault. The seed range in it has
// to agree with what SeedOf accepts.
const char* const kHelp =
    "Aufruf: nachlasswaage [Option …]\n"
    "\n"
    "Nachlasswaage zieht einen Nachlass aus Euro-Münzen und -Scheinen und sagt, ob die\n"
    "Schwestern Agnes und Berthe ihn erben könnten.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help      diese Hilfe zeigen und beenden\n"
    "  -v, --version   die Version zeigen und beenden\n"
    "  --seed N        die Nachlässe vom Startwert N an ziehen statt von der Uhrzeit an;\n"
    "                  N von 0 bis 4294967295, derselbe Startwert gibt dieselben Nachlässe\n"
    "\n"
    "Dazu nimmt das Programm die Optionen von Qt an, etwa -platform NAME. Das Fenster hat\n"
    "aber immer sein klassisches Aussehen und liest sich von links nach rechts: -style,\n"
    "-stylesheet und -reverse ändern daran nichts.\n";

// How one of Qt's options takes its value.
enum class Takes {
  Nothing,      // -reverse
  Next,         // -platform NAME
  Joined,       // -qmljsdebugger=VALUE
  NextOrJoined  // -style NAME or -style=NAME
};

struct QtOption {
  std::string_view name;  // with one dash; Qt also takes it with two
  Takes takes;
  bool changesTheLook = false;  // accepted, but not handed to Qt
};

// The options that QGuiApplication and QApplication document for Qt 6 (X11's -display and
// -geometry among them); Qt takes each with one dash or two. The Windows platform's own
// options are not among them.
constexpr QtOption kQtOptions[] = {
    {"-platform", Takes::Next},
    {"-platformpluginpath", Takes::Next},
    {"-platformtheme", Takes::Next},
    {"-plugin", Takes::Next},
    {"-qmljsdebugger", Takes::Joined},
    {"-qwindowgeometry", Takes::Next},
    {"-qwindowicon", Takes::Next},
    {"-qwindowtitle", Takes::Next},
    {"-reverse", Takes::Nothing},
    {"-session", Takes::Next},
    {"-display", Takes::Next},
    {"-geometry", Takes::Next},
    {"-style", Takes::NextOrJoined, true},
    {"-stylesheet", Takes::NextOrJoined, true},
    {"-widgetcount", Takes::Nothing},
};

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

// A seed is a decimal number from 0 to 4294967295, without sign or spaces.
std::optional<std::uint32_t> SeedOf(std::string_view text) {
  std::uint32_t seed = 0;
  const char* const end = text.data() + text.size();
  // For an unsigned type from_chars takes no sign and skips no spaces, and 4294967296 comes back
  // as an out-of-range error instead of wrapping to 0.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  // Without the check on stop, "12x" would pass as 12. Empty text already fails with an error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

}  // namespace

int Say(const Reply& reply) {
  std::fputs(reply.output.c_str(), stdout);
  std::fputs(reply.errors.c_str(), stderr);
  // Standard output may be buffered, so a full disk can show only at the flush; ferror also
  // catches a write that failed earlier, in fputs.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("nachlasswaage: die Ausgabe ließ sich nicht schreiben\n", stderr);
    return kWriteError;
  }
  return reply.status;
}

// What reading the command line has found so far.
struct CommandLine::Findings {
  bool help = false;
  bool version = false;
  bool seedGiven = false;
  bool optionsEnded = false;         // after "--"
  std::optional<std::string> fault;  // the first one found

  void Found(std::string what) {
    if (!fault) fault = std::move(what);
  }
};

std::optional<Reply> CommandLine::Answer(std::span<char* const> arguments) {
  Findings findings;
  forQt_.clear();
  if (!arguments.empty()) forQt_.push_back(arguments.front());
  // The step is Take's result: one further, or two where an option used the next argument as its
  // value.
  for (std::size_t i = 1; i < arguments.size();) i = Take(arguments, i, findings);
  // The order sets the precedence: help beats version, and both beat a fault wherever they stand,
  // so "--bad --help" prints the help with status 0.
  if (findings.help) return Reply{0, kHelp, ""};
  if (findings.version) return Reply{0, "nachlasswaage " NACHLASSWAAGE_VERSION "\n", ""};
  if (findings.fault) {
    return Reply{kWrongUse, "", "nachlasswaage: " + *findings.fault + "\n\n" + kHelp};
  }
  return std::nullopt;
}

std::size_t CommandLine::Take(std::span<char* const> arguments, std::size_t i, Findings& findings) {
  const std::string_view argument = arguments[i];
  // The program has no positional arguments, so a plain word, an empty argument, a lone "-" and
  // everything after "--" are faults; "-- --help" shows no help.
  if (findings.optionsEnded || !argument.starts_with('-') || argument == "-") {
    findings.Found("unerwartetes Argument " + Quoted(argument));
  } else if (argument == "--") {
    findings.optionsEnded = true;
  } else if (argument == "-h" || argument == "--help") {
    findings.help = true;
  } else if (argument == "-v" || argument == "--version") {
    findings.version = true;
  } else if (argument == "--seed") {
    if (i + 1 == arguments.size()) {
      findings.Found("--seed braucht einen Startwert von 0 bis 4294967295");
    } else {
      // Stepping i onto the value makes the return below skip both: with --seed at 3, the value is
      // at 4 and 5 is returned. The value is taken whatever it looks like, so "--seed --help" is a
      // bad seed.
      TakeSeed(arguments[++i], findings);
    }
  } else if (argument.starts_with("--seed=")) {
    TakeSeed(argument.substr(std::string_view("--seed=").size()), findings);
  } else {
    return TakeQtOption(arguments, i, findings);
  }
  return i + 1;
}

void CommandLine::TakeSeed(std::string_view text, Findings& findings) {
  // Tested on seedGiven, not seed_, because a first seed that could not be read leaves seed_ empty
  // yet still counts as given.
  if (findings.seedGiven) return findings.Found("--seed ist mehrfach angegeben");
  findings.seedGiven = true;
  seed_ = SeedOf(text);
  if (!seed_) findings.Found(Quoted(text) + " ist kein Startwert von 0 bis 4294967295 (--seed)");
}

std::size_t CommandLine::TakeQtOption(std::span<char* const> arguments, std::size_t i,
                                      Findings& findings) {
  // Qt's options, with one dash or two.
  const std::string_view argument = arguments[i];
  // Drops one of two dashes to match the table: "--platform" becomes "-platform".
  const std::string_view name = argument.starts_with("--") ? argument.substr(1) : argument;
  // Without "=", find gives npos and bare is the whole name. For "-style=fusion" bare is "-style",
  // 6 characters against 13, which marks the value as joined.
  const std::string_view bare = name.substr(0, name.find('='));
  const auto option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                   [bare](const QtOption& known) { return known.name == bare; });
  const bool joined = bare.size() < name.size();
  // A known name in the wrong form counts as unknown too: "-platform=xcb", or "-qmljsdebugger"
  // without "=".
  if (option == std::end(kQtOptions) ||
      (joined && option->takes != Takes::Joined && option->takes != Takes::NextOrJoined) ||
      (!joined && option->takes == Takes::Joined)) {
    findings.Found("unbekannte Option " + Quoted(argument));
    return i + 1;
  }
  const bool takesNext = !joined && option->takes != Takes::Nothing;
  if (takesNext && i + 1 == arguments.size()) {
    findings.Found(std::string(argument) + " braucht einen Wert");
    return arguments.size();
  }
  if (option->name == "-platform" || option->name == "-display") namesADisplay_ = true;
  if (!option->changesTheLook) {
    // Stores the caller's pointers, not copies, so the argument strings must outlive every use of
    // forQt_. The spelling, one dash or two, is passed on as typed.
    forQt_.push_back(arguments[i]);
    if (takesNext) forQt_.push_back(arguments[i + 1]);
  }
  // The value is skipped even for an option withheld from Qt; otherwise "fusion" in "-style
  // fusion" would be reported as an unexpected argument.
  return takesNext ? i + 2 : i + 1;
}

std::optional<int> RefuseWithoutDisplay(const CommandLine& commandLine) {
  // A variable set to an empty string counts as not set.
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (commandLine.NamesADisplay() || set("WAYLAND_DISPLAY") || set("DISPLAY") ||
      set("QT_QPA_PLATFORM")) {
    return std::nullopt;
  }
  std::fputs(
      "nachlasswaage: keine Anzeige gefunden: das Programm braucht eine grafische Sitzung "
      "(DISPLAY oder WAYLAND_DISPLAY)\n",
      stderr);
  return kNoDisplay;
}
