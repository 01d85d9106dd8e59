#pragma once
// The problems found while reading one file, each on its own line that names the file. A file
// with thousands of broken entries gets a bounded number of lines and then one summary, so a bad
// file cannot flood the terminal. Every reader that complains per entry or per line reports
// through one of these. The lines quote what the file holds, so they are shown escaped
// (engine/Printable.h): no file can drive the terminal.
#include <string>

class ProblemReport {
 public:
  explicit ProblemReport(std::string path);
  /// Prints "<path>: <n> more problems not listed" when lines were held back.
  ~ProblemReport();
  ProblemReport(const ProblemReport&) = delete;
  ProblemReport& operator=(const ProblemReport&) = delete;

  /// "<path>: <where> <what>", or only counted once the limit is reached.
  void Line(const std::string& where, const std::string& what);
  /// "<path>: <what>" under the same limit.
  void Line(const std::string& what);
  /// "<path>:<number>: <what>", for a problem on a line of a text file.
  void LineAt(long number, const std::string& what);
  /// line as it is (it names its own file, one the report's file lists), under the same limit.
  void Raw(const std::string& line);

  /// Lines printed or held back so far.
  long Count() const { return shown + hidden; }

  static constexpr int kLimit = 20;

 private:
  void Print(const std::string& line);

  std::string path;
  int shown = 0;
  long hidden = 0;
};
