/*
 * Checks how ReadFileBytes sorts what it finds at a path into read, missing or unreadable, and how
 * Printable escapes bytes.
 */
#include "engine/FileBytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Printable.h"

namespace {

namespace fs = std::filesystem;

class FileBytesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at once out of each other's folder; the removal
    // below clears what an earlier process with the same id left.
    root = fs::temp_directory_path() / ("critter-filebytes-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(FileBytesTest, WhatStandsAtThePathDecidesTheAnswer) {
  // The explicit length keeps the zero byte, and the temporary stream closes at the semicolon, so
  // the bytes are on disk before the read.
  std::ofstream(root / "file.txt", std::ios::binary) << std::string("a\0b", 3);
  std::ofstream(root / "large.txt") << std::string(100, 'x');
  fs::create_directory(root / "folder");
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    FileRead read;
    const char* reason;
  };
  const Case cases[] = {
      {"file.txt", FileRead::kRead, ""},
      {"missing.txt", FileRead::kMissing, "cannot be opened (No such file or directory)"},
      {"file.txt/inside", FileRead::kMissing, "cannot be opened (Not a directory)"},
      {"folder", FileRead::kUnreadable, "is a folder, not a file"},
      // No writer ever comes: waiting for one would hang the game.
      {"pipe", FileRead::kUnreadable, "is not a regular file"},
      {"large.txt", FileRead::kUnreadable, "is 100 bytes, more than the 64 such a file may have"},
  };
  for (const Case& c : cases) {
    // Both start non-empty to show that the call clears them: the reason on success, the bytes on
    // failure.
    std::string bytes = "left over";
    std::string reason = "left over";
    EXPECT_EQ(ReadFileBytes((root / c.name).string(), 64, bytes, reason), c.read) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
    EXPECT_EQ(bytes, c.read == FileRead::kRead ? std::string("a\0b", 3) : "") << c.name;
  }
}

TEST(Printable, ControlBytesTheBackslashAndBytesBeyondAsciiBecomeHex) {
  // The length of 13 carries the text past its zero byte. Escaping the backslash too keeps a
  // literal \x07 in the input distinct from an escaped byte 7.
  EXPECT_EQ(Printable(std::string("a\x1b[2J\x07\r\n\0\\\x7f\xe9z", 13)),
            "a\\x1b[2J\\x07\\x0d\\x0a\\x00\\x5c\\x7f\\xe9z");
  EXPECT_EQ(Printable("Plain text, kept: 1 (2) \"3\""), "Plain text, kept: 1 (2) \"3\"");
}

}  // namespace
