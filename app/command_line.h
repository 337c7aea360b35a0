// The program's command line, in German like the program: -h/--help, -v/--version and
// --seed N, read with Qt's QCommandLineParser.
//
// It is read twice. Before the QApplication exists it answers --help and --version and rejects
// a bad seed, so that neither needs a display. After the QApplication has taken out Qt's own
// options (-platform, -style and the like), what is left must be the program's own.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>

class CommandLine {
 public:
  // Before the QApplication exists: the exit status if the program ends here, having printed
  // the help, the version or what was wrong with the seed.
  std::optional<int> AnswerBeforeStart(const QStringList& arguments);
  // After the QApplication has taken out Qt's own options: the exit status if anything left is
  // not the program's, having printed what was wrong.
  std::optional<int> CheckAfterStart(const QStringList& arguments);

  // The seed the draws start from instead of the clock, if one was given.
  std::optional<std::uint32_t> Seed() const { return seed_; }

 private:
  std::optional<std::uint32_t> seed_;
};
