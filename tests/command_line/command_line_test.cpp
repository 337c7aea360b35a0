// The command line read as the program reads it before Qt starts: what it says and how it ends
// for each option and each kind of bad input, and what it hands on to Qt where the program runs.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kUsage = "Aufruf: nachlasswaage [Option …]";

// Reads a command line given without the program's name.
struct Read {
  explicit Read(std::vector<std::string> arguments) : texts(std::move(arguments)) {
    texts.insert(texts.begin(), "nachlasswaage");
    for (std::string& text : texts) pointers.push_back(text.data());
    reply = commandLine.Answer(pointers);
  }
  std::vector<std::string> ForQt() const {
    std::vector<std::string> handed;
    for (const char* argument : commandLine.ForQt()) handed.emplace_back(argument);
    return handed;
  }

  std::vector<std::string> texts;
  std::vector<char*> pointers;
  CommandLine commandLine;
  std::optional<Reply> reply;
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct Ending {
  std::vector<std::string> arguments;
  int status;
  std::string firstLine;  // of standard output where the status is 0, else of standard error
};

void PrintTo(const Ending& ending, std::ostream* os) {
  *os << "nachlasswaage";
  for (const std::string& argument : ending.arguments) *os << " '" << argument << "'";
}

class Endings : public testing::TestWithParam<Ending> {};

TEST_P(Endings, SayWhatTheyMustInOneStream) {
  const Ending& ending = GetParam();
  const Read read(ending.arguments);
  ASSERT_TRUE(read.reply.has_value());
  EXPECT_EQ(read.reply->status, ending.status);
  const std::string& said = ending.status == 0 ? read.reply->output : read.reply->errors;
  const std::string& silent = ending.status == 0 ? read.reply->errors : read.reply->output;
  EXPECT_EQ(FirstLine(said), ending.firstLine);
  EXPECT_EQ(silent, "");
  // A fault names itself in one line, then shows the usage.
  if (ending.status != 0) {
    EXPECT_EQ(said.substr(said.find('\n') + 1, kUsage.size() + 1), "\n" + kUsage);
  }
}

std::string BadSeed(const std::string& text) {
  return "nachlasswaage: „" + text + "“ ist kein Startwert von 0 bis 4294967295 (--seed)";
}
std::string Unknown(const std::string& option) {
  return "nachlasswaage: unbekannte Option „" + option + "“";
}
const std::string kVersion = "nachlasswaage " NACHLASSWAAGE_VERSION;

INSTANTIATE_TEST_SUITE_P(
    HelpAndVersion, Endings,
    testing::Values(Ending{{"--help"}, 0, kUsage}, Ending{{"-h"}, 0, kUsage},
                    Ending{{"--version"}, 0, kVersion}, Ending{{"-v"}, 0, kVersion},
                    Ending{{"-reverse", "--version"}, 0, kVersion},
                    Ending{{"--seed", "5", "-style", "Windows", "--help"}, 0, kUsage},
                    // The help wins over a fault anywhere on the line.
                    Ending{{"--seed", "x", "--help"}, 0, kUsage}));

INSTANTIATE_TEST_SUITE_P(
    Faults, Endings,
    testing::Values(
        Ending{{"--seed"}, 2, "nachlasswaage: --seed braucht einen Startwert von 0 bis 4294967295"},
        Ending{{"--seed="}, 2, BadSeed("")}, Ending{{"--seed", "abc"}, 2, BadSeed("abc")},
        Ending{{"--seed", "-1"}, 2, BadSeed("-1")}, Ending{{"--seed", "+1"}, 2, BadSeed("+1")},
        Ending{{"--seed", "1.5"}, 2, BadSeed("1.5")}, Ending{{"--seed", " 7"}, 2, BadSeed(" 7")},
        Ending{{"--seed", "7 "}, 2, BadSeed("7 ")}, Ending{{"--seed", "0x10"}, 2, BadSeed("0x10")},
        Ending{{"--seed", "4294967296"}, 2, BadSeed("4294967296")},
        Ending{{"--seed", "99999999999999999999"}, 2, BadSeed("99999999999999999999")},
        Ending{{"--seed", "5", "--seed", "6"}, 2, "nachlasswaage: --seed ist mehrfach angegeben"},
        Ending{{"--hilfe"}, 2, Unknown("--hilfe")}, Ending{{"-hilfe"}, 2, Unknown("-hilfe")},
        Ending{{"-help"}, 2, Unknown("-help")}, Ending{{"-x"}, 2, Unknown("-x")},
        Ending{{"-platform=offscreen"}, 2, Unknown("-platform=offscreen")},
        Ending{{"-qmljsdebugger", "port:1234"}, 2, Unknown("-qmljsdebugger")},
        Ending{{"-reverse=1"}, 2, Unknown("-reverse=1")},
        Ending{{"-platform"}, 2, "nachlasswaage: -platform braucht einen Wert"},
        Ending{{"--seed", "1", "--style"}, 2, "nachlasswaage: --style braucht einen Wert"},
        Ending{{"estate.txt"}, 2, "nachlasswaage: unerwartetes Argument „estate.txt“"},
        Ending{{"-"}, 2, "nachlasswaage: unerwartetes Argument „-“"},
        Ending{{"--", "--seed"}, 2, "nachlasswaage: unerwartetes Argument „--seed“"},
        // The first fault is named.
        Ending{{"-platform", "offscreen", "-x", "-y"}, 2, Unknown("-x")}));

struct Launch {
  std::vector<std::string> arguments;
  std::optional<std::uint32_t> seed;
  std::vector<std::string> forQt;  // after the program's name
  bool namesADisplay = false;
};

void PrintTo(const Launch& run, std::ostream* os) { PrintTo(Ending{run.arguments, 0, ""}, os); }

class Runs : public testing::TestWithParam<Launch> {};

// Qt's options, and a good seed: the program goes on to its window with the seed, and with Qt's
// options for Qt. The options that would change the window's look are taken and not handed on.
TEST_P(Runs, HandQtItsOptionsAndTheProgramItsSeed) {
  const Launch& run = GetParam();
  const Read read(run.arguments);
  ASSERT_FALSE(read.reply.has_value()) << read.reply->errors;
  EXPECT_EQ(read.commandLine.Seed(), run.seed);
  std::vector<std::string> forQt = run.forQt;
  forQt.insert(forQt.begin(), "nachlasswaage");
  EXPECT_EQ(read.ForQt(), forQt);
  EXPECT_EQ(read.commandLine.NamesADisplay(), run.namesADisplay);
}

INSTANTIATE_TEST_SUITE_P(
    QtOptionsAndSeeds, Runs,
    testing::Values(
        Launch{{}, std::nullopt, {}}, Launch{{"--seed", "0"}, 0, {}},
        Launch{{"--seed", "4294967295", "-style", "Windows"}, 4294967295U, {}},
        Launch{{"-platform", "offscreen", "--seed=007"}, 7, {"-platform", "offscreen"}, true},
        Launch{{"--platform", "offscreen"}, std::nullopt, {"--platform", "offscreen"}, true},
        Launch{{"-display", ":5"}, std::nullopt, {"-display", ":5"}, true},
        Launch{{"-style", "NoSuchStyle", "-style=Fusion", "--stylesheet", "/no/such/file.qss",
                "-reverse"},
               std::nullopt,
               {"-reverse"}},
        Launch{{"-stylesheet=/no/such/file.qss", "-widgetcount", "-qwindowtitle", "Nachlass"},
               std::nullopt,
               {"-widgetcount", "-qwindowtitle", "Nachlass"}},
        Launch{{"-qmljsdebugger=port:1234,block", "-platformtheme", "none", "-session", "x"},
               std::nullopt,
               {"-qmljsdebugger=port:1234,block", "-platformtheme", "none", "-session", "x"}},
        Launch{{"--"}, std::nullopt, {}}));

}  // namespace
