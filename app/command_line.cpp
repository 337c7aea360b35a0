#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int kWriteError = 1;
constexpr int kNoDisplay = 1;
constexpr int kWrongUse = 2;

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
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

}  // namespace

int Say(const Reply& reply) {
  std::fputs(reply.output.c_str(), stdout);
  std::fputs(reply.errors.c_str(), stderr);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("nachlasswaage: die Ausgabe ließ sich nicht schreiben\n", stderr);
    return kWriteError;
  }
  return reply.status;
}

std::optional<Reply> CommandLine::Answer(std::span<char* const> arguments) {
  bool help = false;
  bool version = false;
  std::optional<std::string> fault;  // the first one found
  const auto found = [&fault](std::string what) {
    if (!fault) fault = std::move(what);
  };
  bool seedGiven = false;
  const auto takeSeed = [&](std::string_view text) {
    if (seedGiven) return found("--seed ist mehrfach angegeben");
    seedGiven = true;
    seed_ = SeedOf(text);
    if (!seed_) found(Quoted(text) + " ist kein Startwert von 0 bis 4294967295 (--seed)");
  };

  forQt_.clear();
  if (!arguments.empty()) forQt_.push_back(arguments.front());
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool last = i + 1 == arguments.size();
    if (optionsEnded || !argument.starts_with('-') || argument == "-") {
      found("unerwartetes Argument " + Quoted(argument));
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "-v" || argument == "--version") {
      version = true;
    } else if (argument == "--seed") {
      if (last) {
        found("--seed braucht einen Startwert von 0 bis 4294967295");
      } else {
        takeSeed(arguments[++i]);
      }
    } else if (argument.starts_with("--seed=")) {
      takeSeed(argument.substr(std::string_view("--seed=").size()));
    } else {
      // Qt's options, with one dash or two.
      const std::string_view name = argument.starts_with("--") ? argument.substr(1) : argument;
      const std::string_view bare = name.substr(0, name.find('='));
      const auto option =
          std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                       [bare](const QtOption& known) { return known.name == bare; });
      const bool joined = bare.size() < name.size();
      if (option == std::end(kQtOptions) ||
          (joined && option->takes != Takes::Joined && option->takes != Takes::NextOrJoined) ||
          (!joined && option->takes == Takes::Joined)) {
        found("unbekannte Option " + Quoted(argument));
        continue;
      }
      const bool takesNext = !joined && option->takes != Takes::Nothing;
      if (takesNext && last) {
        found(std::string(argument) + " braucht einen Wert");
        break;
      }
      if (option->name == "-platform" || option->name == "-display") namesADisplay_ = true;
      if (!option->changesTheLook) {
        forQt_.push_back(arguments[i]);
        if (takesNext) forQt_.push_back(arguments[i + 1]);
      }
      if (takesNext) ++i;
    }
  }

  if (help) return Reply{0, kHelp, ""};
  if (version) return Reply{0, "nachlasswaage " NACHLASSWAAGE_VERSION "\n", ""};
  if (fault) return Reply{kWrongUse, "", "nachlasswaage: " + *fault + "\n\n" + kHelp};
  return std::nullopt;
}

std::optional<int> RefuseWithoutDisplay(const CommandLine& commandLine) {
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
