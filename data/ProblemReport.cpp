/*
 * Prints problems as they come until the limit is reached, then only counts them, leaving the
 * count for the destructor to print.
 */
#include "data/ProblemReport.h"

#include <iostream>
#include <utility>

ProblemReport::ProblemReport(std::string path_) : path(std::move(path_)) {}

ProblemReport::~ProblemReport() {
  if (hidden > 0) std::cout << path << ": " << hidden << " more problems not listed" << std::endl;
}

void ProblemReport::Line(const std::string& where, const std::string& what) {
  if (shown >= kLimit) {
    ++hidden;
    return;
  }
  ++shown;
  std::cout << path << ": " << where << " " << what << std::endl;
}
