/*
 * Line and LineAt prefix the path, Raw does not; all end in Print, whose shared limit leaves the
 * excess to the destructor's summary.
 */
#include "engine/ProblemReport.h"

#include <iostream>
#include <utility>

#include "engine/Printable.h"

ProblemReport::ProblemReport(std::string path_) : path(std::move(path_)) {}

ProblemReport::~ProblemReport() {
  if (hidden > 0) {
    std::cout << Printable(path) << ": " << hidden << " more problems not listed" << std::endl;
  }
}

void ProblemReport::Line(const std::string& where, const std::string& what) {
  Line(where + " " + what);
}

void ProblemReport::Line(const std::string& what) { Print(path + ": " + what); }

void ProblemReport::LineAt(long number, const std::string& what) {
  Print(path + ":" + std::to_string(number) + ": " + what);
}

void ProblemReport::Raw(const std::string& line) { Print(line); }

void ProblemReport::Print(const std::string& line) {
  // The 21st line leaves shown at 20 and makes hidden 1.
  if (shown >= kLimit) {
    ++hidden;
    return;
  }
  ++shown;
  // Text must arrive here unescaped, or its backslashes would be escaped twice.
  std::cout << Printable(line) << std::endl;
}
