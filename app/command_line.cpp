#include "app/command_line.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>
#include <limits>

namespace {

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
    "Dazu nimmt das Programm die Optionen von Qt an, etwa -platform NAME und -style NAME.\n";

struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
  QCommandLineOption seed{QStringLiteral("seed"), QString(), QStringLiteral("N")};
};

// Parses the arguments; Qt's options are unknown to this parser.
bool Parse(QCommandLineParser& parser, const Options& options, const QStringList& arguments) {
  // "-platform" is one option, not eight letters, and "-reverse" no "-v" among others.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions({options.help, options.version, options.seed});
  return parser.parse(arguments);
}

int WrongUse(const QString& what) {
  std::fprintf(stderr, "nachlasswaage: %s\n\n%s", what.toUtf8().constData(), kHelp);
  return kWrongUse;
}

QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

// A seed is a decimal number from 0 to 4294967295, without sign or spaces.
std::optional<std::uint32_t> SeedOf(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  bool inRange = false;
  const qulonglong value = text.toULongLong(&inRange);
  if (!inRange || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<int> CommandLine::AnswerBeforeStart(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  const bool parsed = Parse(parser, options, arguments);
  if (parser.isSet(options.help)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (parser.isSet(options.version)) {
    std::puts("nachlasswaage " NACHLASSWAAGE_VERSION);
    return 0;
  }
  // Unknown options may be Qt's, known only once the QApplication has taken them out; any
  // other fault is with the program's own options.
  if (!parsed && parser.unknownOptionNames().isEmpty()) {
    return WrongUse(QStringLiteral("--seed braucht einen Startwert von 0 bis 4294967295"));
  }
  if (parser.isSet(options.seed)) {
    const QStringList values = parser.values(options.seed);
    if (values.size() > 1) return WrongUse(QStringLiteral("--seed ist mehrfach angegeben"));
    seed_ = SeedOf(values.first());
    if (!seed_) {
      return WrongUse(Quoted(values.first()) +
                      QStringLiteral(" ist kein Startwert von 0 bis 4294967295 (--seed)"));
    }
  }
  return std::nullopt;
}

std::optional<int> CommandLine::CheckAfterStart(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  Parse(parser, options, arguments);
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const QString& name = unknown.first();
    return WrongUse(QStringLiteral("unbekannte Option ") +
                    Quoted((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return WrongUse(QStringLiteral("unerwartetes Argument ") +
                    Quoted(parser.positionalArguments().first()));
  }
  return std::nullopt;
}
