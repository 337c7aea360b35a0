// The program's command line, in German like the program: -h/--help, -v/--version and --seed N,
// besides the options that Qt documents for every Qt Widgets program.
//
// The whole command line is read before the QApplication exists, so that the help, the version
// and every fault in the command line need no display: Qt's own options are a fixed, documented
// list, known here without asking Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the program says, and how it ends, where its command line ends it.
struct Reply {
  int status;
  std::string output;  // for standard output
  std::string errors;  // for standard error
};

// Prints the reply and returns its status; a write error (a full disk, a closed pipe) is said in
// one line on standard error and ends the program with a failure, as GNU programs do, not with
// the success the text would claim.
int Say(const Reply& reply);

class CommandLine {
 public:
  // Reads the arguments, the program's name first. Returns what to say where the program ends
  // here: the help, the version, or the fault and the usage.
  std::optional<Reply> Answer(std::span<char* const> arguments);

  // The seed the draws start from instead of the clock, if one was given.
  std::optional<std::uint32_t> Seed() const { return seed_; }
  // Whether -platform or -display names where Qt is to show the window.
  bool NamesADisplay() const { return namesADisplay_; }
  // The arguments for the QApplication: the program's name, Qt's options and the program's own,
  // without the options that would change the window's look (-style, -stylesheet), which the
  // program accepts as every Qt program does but does not follow.
  std::vector<char*> ForQt() const { return forQt_; }

 private:
  struct Findings;
  // Takes the argument at index i and what belongs to it; returns the index of the next.
  std::size_t Take(std::span<char* const> arguments, std::size_t i, Findings& findings);
  void TakeSeed(std::string_view text, Findings& findings);
  std::size_t TakeQtOption(std::span<char* const> arguments, std::size_t i, Findings& findings);

  std::optional<std::uint32_t> seed_;
  bool namesADisplay_ = false;
  std::vector<char*> forQt_;
};

// Where none of WAYLAND_DISPLAY, DISPLAY and QT_QPA_PLATFORM is set and neither -platform nor
// -display is given, Qt can open no window and would abort the program. Says so in one line and
// returns the exit status; returns nothing where a display may be there.
std::optional<int> RefuseWithoutDisplay(const CommandLine& commandLine);
