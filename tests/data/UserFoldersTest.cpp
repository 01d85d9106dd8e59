// The user's folders follow the XDG rules: an absolute variable wins, an empty or relative one
// falls back to the home folder's default.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "data/UserFolders.h"

namespace {

/// Sets (or with null, unsets) a variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string before the variable changes, because setenv or unsetenv
  // may invalidate the pointer that getenv returned. hadOld keeps a variable that was set but
  // empty apart from one that was not set at all.
  ScopedEnv(const char* name_, const char* value) : name(name_) {
    const char* old = std::getenv(name);
    hadOld = old != nullptr;
    if (hadOld) oldValue = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (hadOld) {
      setenv(name, oldValue.c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name;
  bool hadOld = false;
  std::string oldValue;
};

TEST(UserFolders, VariablesAndTheirFallbacks) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* config;
    const char* data;
  };
  // Both XDG variables get the same value in a case, so an absolute path gives two equal folders,
  // while the fallbacks differ: .config for the configuration and .local/share for the data.
  const Case cases[] = {
      {"/tmp/xdg", "/home/ann", "/tmp/xdg/critter-arena", "/tmp/xdg/critter-arena"},
      {nullptr, "/home/ann", "/home/ann/.config/critter-arena",
       "/home/ann/.local/share/critter-arena"},
      {"", "/home/ann", "/home/ann/.config/critter-arena", "/home/ann/.local/share/critter-arena"},
      {"relative/dir", "/home/ann", "/home/ann/.config/critter-arena",
       "/home/ann/.local/share/critter-arena"},
  };
  for (const Case& c : cases) {
    // The three guards end with each pass of the loop, so every case starts from the real
    // environment and not from the values of the case before.
    ScopedEnv home("HOME", c.home);
    ScopedEnv config("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv data("XDG_DATA_HOME", c.xdg);
    // A null pointer must not be streamed as text, hence the substitute for the unset case.
    EXPECT_EQ(UserConfigFolder(), c.config) << (c.xdg ? c.xdg : "(unset)");
    EXPECT_EQ(UserDataFolder(), c.data) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(UserFolders, EnsureFolderMakesParentsAndRefusesAFile) {
  // mkdtemp writes the generated name over the X characters, so this has to be a writable array
  // and not a pointer to a literal.
  char base[] = "/tmp/critter-folders-XXXXXX";
  ASSERT_NE(mkdtemp(base), nullptr);
  // The base is new and empty, so three levels have to be made in one call.
  const std::string deep = std::string(base) + "/a/b/critter-arena";
  EXPECT_TRUE(EnsureFolder(deep));
  struct stat seen {};
  ASSERT_EQ(stat(deep.c_str(), &seen), 0);
  EXPECT_TRUE(S_ISDIR(seen.st_mode));
  EXPECT_TRUE(EnsureFolder(deep)) << "an existing folder is fine";

  const std::string file = std::string(base) + "/plain";
  std::FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  testing::internal::CaptureStdout();
  // A regular file stands where a parent folder is needed, so the call must fail and say why on
  // standard output.
  EXPECT_FALSE(EnsureFolder(file + "/inside"));
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("is not a folder"), std::string::npos) << said;
  std::string cleanup = std::string("rm -rf '") + base + "'";
  EXPECT_EQ(std::system(cleanup.c_str()), 0);
}

}  // namespace
