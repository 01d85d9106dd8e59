// The main of every test program. Each program runs on a virtual X server of its own when one can
// be started: test programs run in parallel, and on a shared display a window that appears in one
// program takes the keyboard focus from another program's window, which the game rightly treats
// as a request to pause. CRITTER_TEST_SHARED_DISPLAY=1 keeps the display the program was given.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/LeakCheckDefaults.h"

/// Registers what the program's libraries offer; made by the build for each test program.
void RegisterTestTypes();

namespace {

class PrivateDisplay {
 public:
  PrivateDisplay() {
    const char* shared = std::getenv("CRITTER_TEST_SHARED_DISPLAY");
    if (shared && std::string(shared) == "1") return;
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t parent = getpid();
    pid_t child = fork();
    if (child == 0) {
      // The server goes when this program goes, even when a test crashes it.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(1);
      close(fds[0]);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (child < 0) {
      close(fds[0]);
      return;
    }
    pid = child;
    std::string number;
    pollfd waitFor{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&waitFor, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
      std::printf("No private virtual display could be started; using DISPLAY as given\n");
      Stop();
      return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }

  ~PrivateDisplay() { Stop(); }

 private:
  void Stop() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // A server that does not go within five seconds (seen once on a heavily loaded machine, with
    // the program's tests all passed) is killed, so the program can never hang at its exit.
    for (int i = 0; i < 500; ++i) {
      if (waitpid(pid, nullptr, WNOHANG) != 0) {
        pid = -1;
        return;
      }
      usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }

  pid_t pid = -1;
};

/// The user's folders (settings, the editor's scratch and autosave files) point into a fresh
/// folder of this program's own, removed at exit: no test reads or changes the real user's files,
/// and test programs running side by side never share one.
class PrivateUserFolders {
 public:
  PrivateUserFolders() {
    char made[] = "/tmp/critter-tests-XXXXXX";
    if (!mkdtemp(made)) return;
    base = made;
    setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
  }
  ~PrivateUserFolders() {
    if (base.empty()) return;
    const std::string remove = "rm -rf '" + base + "'";
    if (std::system(remove.c_str()) != 0) std::printf("%s was left behind\n", base.c_str());
  }

 private:
  std::string base;
};

/// Keeps Mesa's driver loaded until the process ends. Unloaded at exit, the blocks it still holds
/// would be reported as leaks with no library to name (so none to suppress); kept, they stay
/// reachable, and every report left is a leak of the game's own.
void KeepGraphicsDriverLoaded() {
#ifdef CRITTER_LEAK_CHECKED
  for (const char* library : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_NODELETE);
  }
#endif
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The factories and components of the libraries this program tests, as the game registers them
  // at start-up (each program defines this from the table in tests/CMakeLists.txt).
  RegisterTestTypes();
  // Mesa's software renderer draws in the calling thread: its worker threads gain nothing on the
  // tests' small frames with test programs running side by side, and LeakSanitizer's tracer now
  // and then crashes stopping them at exit.
  setenv("LP_NUM_THREADS", "0", 0);
  KeepGraphicsDriverLoaded();
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  PrivateDisplay display;
  PrivateUserFolders folders;
  return RUN_ALL_TESTS();
}
