#pragma once
// The problems found while reading one file, each on its own line that names the file. A file
// with thousands of broken entries gets a bounded number of lines and then one summary, so a bad
// file cannot flood the terminal.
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

  static constexpr int kLimit = 20;

 private:
  std::string path;
  int shown = 0;
  long hidden = 0;
};
