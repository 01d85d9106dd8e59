// The whole game played through as a player does, with keys only, in a real window: the opening
// picture, the main menu, the character screen (two animals, a computer side), the level select,
// a whole match between two computer players on each of the four arenas with the match-end
// panel's rematch, next level and main menu, the options, the editor opened and closed, and the
// main menu's quit, which ends the game's own frame loop. Each step is checked in the game's
// state and in a captured frame, and nothing the game prints on a failure may appear on standard
// output or standard error from start-up to shut-down. Set CRITTER_FRAME_DIR to keep the frames
// as PNGs for a look by eye.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/Settings.h"
#include "editor/HImGui.h"
#include "game/GameFlow.h"
#include "gameplay/CpuPlayer.h"
#include "gameplay/InputStage.h"
#include "gameplay/RoundScore.h"
#include "graphics/FrameCapture.h"
#include "graphics/FrameReadback.h"
#include "graphics/Graphics.h"
#include "objects/EditorVisibility.h"
#include "objects/LoadedLevel.h"
#include "objects/MatchEnd.h"

namespace {

using namespace flow;

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

/// The pixel showing world point (x, y) in a frame of any size: the canvas runs from -10 to 10
/// both ways, scaled to the window.
Rgb WorldPixel(const FrameImage& image, float x, float y) {
  const int px = static_cast<int>((x + 10.0f) / 20.0f * static_cast<float>(image.width));
  const int py = static_cast<int>((y + 10.0f) / 20.0f * static_cast<float>(image.height));
  if (px < 0 || py < 0 || px >= image.width || py >= image.height) return {};
  const std::size_t row = static_cast<std::size_t>(image.height - 1 - py);
  const std::size_t at =
      (row * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(px)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

/// The share (0 ... 1) of the points of the world rectangle around (x, y), half sizes hx, hy,
/// sampled about every 20 pixels of image, for which test(wx, wy) holds.
template <typename Test>
float SampledShare(const FrameImage& image, float x, float y, float hx, float hy, Test test) {
  int all = 0;
  int hits = 0;
  const float stepX = 20.0f / static_cast<float>(image.width);
  const float stepY = 20.0f / static_cast<float>(image.height);
  for (float wy = y - hy; wy <= y + hy; wy += stepY) {
    for (float wx = x - hx; wx <= x + hx; wx += stepX) {
      ++all;
      hits += test(wx, wy) ? 1 : 0;
    }
  }
  return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

/// The share of the pixels of the world rectangle whose colour passes test.
template <typename Test>
float Share(const FrameImage& image, float x, float y, float hx, float hy, Test test) {
  return SampledShare(image, x, y, hx, hy,
                      [&](float wx, float wy) { return test(WorldPixel(image, wx, wy)); });
}

// Hues rather than exact colours: every sprite but a screen's backdrop is drawn with a breathing
// grey tint.
bool Orange(const Rgb& c) { return c.r > 130 && c.r > c.g + 30 && c.g > c.b + 40; }
bool Golden(const Rgb& c) { return c.r > 120 && c.r > c.b + 70 && c.g > c.b + 30; }
bool Cyan(const Rgb& c) { return c.b > 110 && c.b > c.r + 60 && c.g > c.r + 40; }
bool Green(const Rgb& c) { return c.g > 80 && c.g > c.r + 25 && c.g > c.b + 15; }
bool Blue(const Rgb& c) { return c.b > 90 && c.b > c.r + 40 && c.b > c.g + 20; }
bool Red(const Rgb& c) { return c.r > 110 && c.r > c.g + 60 && std::abs(c.g - c.b) < 40; }
bool Paper(const Rgb& c) { return c.r > 120 && c.g > 110 && c.b > 80 && c.r >= c.b; }
bool Brown(const Rgb& c) { return c.r > 50 && c.r < 140 && c.r > c.g + 18 && c.g > c.b + 5; }
/// The editor's dark panels.
bool Panel(const Rgb& c) { return c.r < 80 && c.g < 80 && c.b < 110; }

/// The share of the pixels of the world rectangle that differ clearly between two frames.
float Changed(const FrameImage& a, const FrameImage& b, float x, float y, float hx, float hy) {
  return SampledShare(a, x, y, hx, hy, [&](float wx, float wy) {
    const Rgb p = WorldPixel(a, wx, wy);
    const Rgb q = WorldPixel(b, wx, wy);
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
  });
}

/// Each arena's sky over the top of the canvas.
bool Sky(int level, const Rgb& c) {
  switch (level) {
    case 1:  // the meadow's light blue
      return c.b > 180 && c.b > c.r + 60 && c.g > c.r + 30;
    case 2:  // the islands' violet dusk
      return c.b > c.g + 60 && c.r > c.g + 10;
    case 3:  // the deep sea's dark teal
      return c.r + c.g + c.b < 360 && c.g > c.r + 30 && c.b > c.r + 40;
    default:  // the snow field's pale grey-blue
      return c.r > 190 && c.g > 195 && c.b > 200;
  }
}

/// Each arena's thumbnail on the level select, drawn dimmer than the arena.
bool Thumbnail(int level, const Rgb& c) {
  switch (level) {
    case 1:
      return c.b > c.r + 50 && c.g > c.r + 25 && c.r + c.g + c.b > 350;
    case 4:
      return c.r > 130 && c.b > c.r + 15 && c.b < c.r + 45 && c.g > c.r + 8;
    default:
      return Sky(level, c);
  }
}

// Output capture and error lines.
// -------------------------------------------------------------------------------------------

/// Sends everything written to file descriptors 1 and 2 (the game's std::cout and std::cerr,
/// SDL's and Mesa's complaints alike) into a file until Stop, then hands the text back and shows
/// it on the real standard output, so a failing run still has its log.
class CapturedOutput {
 public:
  CapturedOutput() {
    std::string name = (std::filesystem::temp_directory_path() / "critter-output-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) return;
    path_ = name;
    Flush();
    savedOut_ = dup(1);
    savedErr_ = dup(2);
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
  }
  ~CapturedOutput() { Stop(); }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  bool active() const { return savedOut_ >= 0; }

  /// Puts the descriptors back; the text written meanwhile.
  std::string Stop() {
    if (savedOut_ < 0) return text_;
    Flush();
    dup2(savedOut_, 1);
    dup2(savedErr_, 2);
    close(savedOut_);
    close(savedErr_);
    savedOut_ = savedErr_ = -1;
    std::ifstream in(path_);
    std::stringstream all;
    all << in.rdbuf();
    text_ = all.str();
    std::remove(path_.c_str());
    std::cout << text_ << std::flush;
    return text_;
  }

 private:
  static void Flush() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
  }

  std::string path_;
  std::string text_;
  int savedOut_ = -1;
  int savedErr_ = -1;
};

/// Whether a line of the run's output reports a failure. The game prints a few progress notes as
/// it goes (the path of each level and settings file it opens, the graphics' start-up, the
/// power-up pattern in use and the health pick-up's moves); every other line, whoever writes it
/// (the game's complaints, SDL, the GL driver, a sanitizer, a failed check of this test), counts
/// as an error line.
bool IsErrorLine(const std::string& line) {
  static const std::regex notes(
      "Source Files/Assets/Json File/[A-Za-z0-9_]+\\.json|Creating Graphics|Initialize Graphics|"
      "INITIALIZE PARTICLESYSTEM|Current BuffPattern : [0-9]+|health buff reset|"
      "Health Buff New Pos: -?[0-9.e+-]+, -?[0-9.e+-]+");
  return !line.empty() && !std::regex_match(line, notes);
}

/// Keeps the lines of every failure this test reports: they reach the captured output too, and
/// are the test's own, reported already.
class FailureLines : public testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.file_name()) {
      lines.insert(std::string(result.file_name()) + ":" + std::to_string(result.line_number()) +
                   ": Failure");
    }
    std::istringstream message(result.message());
    for (std::string line; std::getline(message, line);) lines.insert(line);
  }
  std::set<std::string> lines;
};

std::vector<std::string> ErrorLines(const std::string& text, const std::set<std::string>& own) {
  std::vector<std::string> errors;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (IsErrorLine(line) && !own.count(line)) errors.push_back(line);
  }
  return errors;
}

// The playthrough.
// -------------------------------------------------------------------------------------------

/// A small window keeps the software renderer's share of each frame low; the checks read
/// colours over areas of the canvas, whatever its size in pixels.
constexpr const char* kSmallWindow =
    R"({"Width": 160, "Height": 90, "Windows Title": "Critter Arena", "Screen Mode": 0,
        "Anti-aliasing": 0})";

/// Ends the frame loop after a number of frames, so a quit that does not end it fails the test
/// instead of hanging it.
class LoopGuard : public System {
 public:
  explicit LoopGuard(int limit_) : limit(limit_) {}
  void Update(float) override {
    if (++frames >= limit && Engine::Instance) {
      Engine::Instance->running = false;
      stopped = true;
    }
  }
  std::string GetName() override { return "LoopGuard"; }

  int limit;
  int frames = 0;
  bool stopped = false;
};

/// The animals the players choose: player 1 the monkey, player 2 the tiger.
constexpr int kAnimal[2] = {1, 3};

class Playthrough : public testing::Test {
 protected:
  Playthrough() : failures(new FailureLines) {
    testing::UnitTest::GetInstance()->listeners().Append(failures);
  }
  ~Playthrough() override {
    h.reset();
    delete testing::UnitTest::GetInstance()->listeners().Release(failures);
  }

  void SetUp() override {
    ASSERT_TRUE(output.active()) << "standard output cannot be captured";
    // Every frame shaded, as the player sees them (the harness shades only captured ones).
    GameOptions options = GameHarness::Options(Backend::kWindow, kSmallWindow);
    options.drawEveryFrame = true;
    h = std::make_unique<GameHarness>(options);
    auto* graphics = dynamic_cast<Graphics*>(h->FindSystem("Graphics"));
    ASSERT_NE(graphics, nullptr);
    if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
    // The editor keeps its window layout to itself: this run neither reads nor writes the
    // user's.
    auto* overlay = dynamic_cast<HImGui*>(h->FindSystem("ImGui"));
    ASSERT_NE(overlay, nullptr);
    overlay->settingsFile = nullptr;
  }

  /// The next frame as the window shows it, with whatever draws after the game (the editor).
  FrameImage Capture(const std::string& name) {
    FrameImage image;
    const std::function<void()> present = h->engine().presentFrame;
    h->engine().presentFrame = [&] {
      int width = 0;
      int height = 0;
      SDL_GL_GetDrawableSize(h->window(), &width, &height);
      ReadWindowPixels(width, height, image);
      present();
    };
    h->Step();
    h->engine().presentFrame = present;
    EXPECT_GT(image.width, 0) << name;
    if (const char* dir = std::getenv("CRITTER_FRAME_DIR")) {
      SaveFramePng(image, std::string(dir) + "/playthrough_" + name + ".png");
    }
    return image;
  }

  GameStateManager& States() { return flow::States(*h); }

  /// Holds a key long enough for the menus' gates, then lets it go long enough to act.
  void Press(int vk) {
    h->PressKey(vk);
    h->Step(20);
    h->ReleaseKey(vk);
    h->Step(40);
  }

  /// Moves a menu's highlight with key vk until it rests on the item of that type, as a player
  /// presses on until the right item lights up.
  void Highlight(MenuList& items, const std::int32_t& index, std::int32_t slot, int type, int vk) {
    const int target = IndexOf(items, slot, type);
    ASSERT_GE(target, 0) << "no item of type " << type;
    for (std::size_t i = 0; i < items.size() && index != target; ++i) Press(vk);
    ASSERT_EQ(index, target) << "the highlight does not reach item " << type;
    // Every item's look is three frames: normal, highlighted, pressed.
    EXPECT_EQ(FrameOf(items.Live(target)) % 3, 1) << "item " << type << " shows its highlight";
  }

  /// The main menu's title and buttons, each in its colour.
  void ExpectMainMenuOnScreen(const FrameImage& image) {
    EXPECT_GT(Share(image, 0.0f, 6.5f, 6.0f, 1.2f, Orange), 0.15f) << "the title";
    EXPECT_GT(Share(image, -2.4f, 2.0f, 1.0f, 0.4f, Green), 0.6f) << "play";
    EXPECT_GT(Share(image, -2.4f, -0.75f, 1.0f, 0.4f, Blue), 0.6f) << "options";
    EXPECT_GT(Share(image, -2.4f, -6.25f, 1.0f, 0.4f, Red), 0.6f) << "quit";
  }

  std::vector<Player*> Players() { return flow::Players(*h); }

  /// Each side's HP bar (0 full ... 7 empty), player 1 first.
  std::vector<GameObject*> Bars() {
    std::vector<GameObject*> bars(2, nullptr);
    for (GameObject* object : *Objects(*h).at("HPFactory")) {
      if (auto* bar = dynamic_cast<HP*>(object)) bars[PlayerSide(bar->player)] = bar;
    }
    return bars;
  }

  void Opening();
  void MainMenu();
  void CharacterSelect();
  void LevelSelect();
  /// A whole match between the two computer players on that arena, from the countdown to the
  /// decision; the winning side (1 or 2).
  void PlayMatch(int level, int& winner);
  void MatchEndPanel(const std::string& name, int winner);
  void LeaveForTheMainMenu();
  void Options();
  void Editor();
  void Quit();

  FailureLines* failures;
  CapturedOutput output;
  std::unique_ptr<GameHarness> h;
};

void Playthrough::Opening() {
  h->Step(3);
  EXPECT_EQ(States().state, STATE_OPENING);
  EXPECT_EQ(CurrentLoadedLevel().name, "Opening");
  const FrameImage image = Capture("opening");
  EXPECT_GT(Share(image, 0.0f, 6.7f, 7.5f, 1.2f, Orange), 0.15f) << "the title";
  EXPECT_LT(Share(image, -2.4f, 2.0f, 1.0f, 0.4f, Green), 0.1f) << "no menu yet";
  EXPECT_LT(Share(image, -2.4f, -6.25f, 1.0f, 0.4f, Red), 0.1f) << "no menu yet";
}

void Playthrough::MainMenu() {
  // The picture stands four seconds, then the menu comes by itself.
  const int frames = StepUntil(*h, [&] { return States().state == STATE_MAIN_MENU; }, 400);
  ASSERT_GE(frames, 3 * 60) << "the opening picture stands its four seconds";
  h->Step(30);
  EXPECT_EQ(CurrentLoadedLevel().name, "Main_Menu");
  EXPECT_EQ(States().menuScreen, MENU_ROOT);
  EXPECT_EQ(FrameOf(Named(*h, "Play")), 1) << "play is highlighted";
  ExpectMainMenuOnScreen(Capture("main_menu"));
}

void Playthrough::CharacterSelect() {
  Press(VK_RETURN);
  h->Step(60);  // the screen's confirm gate outlasts the Enter that opened it
  ASSERT_EQ(States().state, STATE_CHARACTER_SELECT);
  EXPECT_EQ(CurrentLoadedLevel().name, "CharacterScreen");
  FrameImage image = Capture("character_select");
  EXPECT_GT(Share(image, -5.0f, 5.4f, 3.0f, 0.3f, Golden), 0.35f) << "player 1's band";
  EXPECT_GT(Share(image, 5.0f, 5.4f, 3.0f, 0.3f, Cyan), 0.35f) << "player 2's band";
  // Both start on the rooster, both played by a person.
  EXPECT_LT(Share(image, -5.0f, 0.5f, 2.0f, 2.0f, Brown), 0.08f) << "no monkey yet";
  EXPECT_LT(Share(image, 5.0f, 0.5f, 2.0f, 2.0f, Orange), 0.05f) << "no tiger yet";
  for (const float x : {-6.33f, 6.33f}) {
    EXPECT_LT(Share(image, x, 4.0f, 1.3f, 0.15f, Red), 0.05f) << "no computer at " << x;
  }

  // Player 1 browses to the monkey and locks in; player 2's side goes to the computer (P, three
  // times: easy, normal, hard), which browses back to the tiger.
  Press('A');
  Press(VK_SPACE);
  for (int i = 0; i < 3; ++i) Press('P');
  Press(VK_RIGHT);
  GameStateManager& states = States();
  EXPECT_EQ(states.p1Cursor, kAnimal[0]);
  EXPECT_EQ(states.p2Cursor, kAnimal[1]);
  EXPECT_EQ(states.p1Locked, 1);
  EXPECT_EQ(states.p2Locked, 0);
  EXPECT_EQ(states.p1Control, CONTROL_PERSON);
  EXPECT_EQ(states.p2Control, CONTROL_CPU_HARD);
  image = Capture("character_select_one_computer");
  EXPECT_GT(Share(image, -5.0f, -4.65f, 2.5f, 0.3f, Green), 0.2f) << "player 1 locked in";
  EXPECT_LT(Share(image, 5.0f, -4.65f, 2.5f, 0.3f, Green), 0.05f) << "player 2 not locked";
  EXPECT_GT(Share(image, -6.33f, 4.0f, 1.3f, 0.15f, Golden), 0.25f) << "player 1 is a person";
  EXPECT_LT(Share(image, -6.33f, 4.0f, 1.3f, 0.15f, Red), 0.05f);
  EXPECT_GT(Share(image, 6.33f, 4.0f, 1.3f, 0.15f, Red), 0.2f) << "player 2 is the computer";
  EXPECT_GT(Share(image, 5.0f, 0.5f, 2.0f, 2.0f, Orange), 0.1f) << "the tiger";

  // Both sides watch: player 1's side goes to the computer too.
  for (int i = 0; i < 3; ++i) Press('Q');
  EXPECT_EQ(states.p1Control, CONTROL_CPU_HARD);
  image = Capture("character_select_two_computers");
  EXPECT_GT(Share(image, -6.33f, 4.0f, 1.3f, 0.15f, Red), 0.2f) << "player 1 is the computer";
  EXPECT_LT(Share(image, -6.33f, 4.0f, 1.3f, 0.15f, Golden), 0.05f);
  EXPECT_GT(Share(image, -5.0f, 0.5f, 2.0f, 2.0f, Brown), 0.12f) << "the monkey";
  EXPECT_GT(Share(image, 5.0f, 0.5f, 2.0f, 2.0f, Orange), 0.1f) << "the tiger";
}

void Playthrough::LevelSelect() {
  // Enter as any other press: the level select opens on it and waits for a press of its own.
  Press(VK_RETURN);
  ASSERT_EQ(States().state, STATE_LEVEL_SELECT);
  EXPECT_EQ(CurrentLoadedLevel().name, "Level_Select");
  const Settings& settings = CurrentSettings();
  EXPECT_EQ(settings.lastAnimals[0], kAnimal[0]);
  EXPECT_EQ(settings.lastAnimals[1], kAnimal[1]);
  const FrameImage image = Capture("level_select");
  // The four thumbnails, each with its arena's sky.
  const float x[2] = {-4.0f, 4.0f};
  const float y[2] = {5.0f, -2.8f};
  for (int level = 1; level <= 4; ++level) {
    EXPECT_GT(Share(image, x[(level - 1) % 2], y[(level - 1) / 2], 1.5f, 0.5f,
                    [level](const Rgb& c) { return Thumbnail(level, c); }), 0.5f)
        << "the thumbnail of arena " << level;
  }
  EXPECT_EQ(States().gridRow, 0);
  EXPECT_EQ(States().gridColumn, 0);
  Press(VK_RETURN);
}

void Playthrough::PlayMatch(int level, int& winner) {
  winner = 0;
  GameStateManager& states = States();
  ASSERT_EQ(states.state, STATE_MATCH);
  EXPECT_EQ(CurrentGameFlags().selectedLevel, level);
  EXPECT_EQ(CurrentLoadedLevel().name, kArenaFiles[level - 1]);
  EXPECT_FALSE(CurrentMatchEnd().matchOver);
  ASSERT_TRUE(CurrentGameFlags().countdownActive) << "the match starts with its countdown";
  const std::vector<Player*> players = Players();
  const InputSources& sources = h->engine().records.Get<InputSources>();
  for (int side = 0; side < 2; ++side) {
    ASSERT_NE(players[side], nullptr) << "player " << side + 1;
    EXPECT_EQ(players[side]->type, kCharacterTypes[kAnimal[side]])
        << kCharacterFiles[kAnimal[side]];
    EXPECT_NE(dynamic_cast<CpuPlayer*>(sources.players[side]), nullptr)
        << "player " << side + 1 << " is played by the computer";
  }
  std::vector<GameObject*> bars = Bars();
  for (int side = 0; side < 2; ++side) {
    ASSERT_NE(bars[side], nullptr);
    EXPECT_EQ(FrameOf(bars[side]), 0) << "player " << side + 1 << " starts with every heart";
  }
  EXPECT_EQ(CurrentRoundScore().winner, 0);

  const std::string name = "arena_" + std::to_string(level);
  FrameImage image = Capture(name + "_countdown");
  const auto sky = [level](const Rgb& c) { return Sky(level, c); };
  EXPECT_GT(Share(image, 0.0f, 8.0f, 9.0f, 1.0f, sky), 0.5f) << "the arena's sky";
  const FrameImage countdown = image;

  // The countdown holds both computer players at their spawn points.
  const float start[2] = {players[0]->position.x, players[1]->position.x};
  while (CurrentGameFlags().countdownActive || CurrentGameFlags().countdownShowing) {
    h->Step();
    for (int side = 0; side < 2; ++side) {
      ASSERT_NEAR(players[side]->position.x, start[side], 0.01f) << "player " << side + 1;
    }
  }
  h->Step(5);
  image = Capture(name);
  EXPECT_GT(Share(image, 0.0f, 8.0f, 9.0f, 1.0f, sky), 0.5f) << "the arena's sky";
  // The digit stood in the middle; the sky above it stays as it was.
  EXPECT_GT(Changed(countdown, image, 0.0f, 1.5f, 1.0f, 1.5f), 0.4f) << "the countdown's digit";
  EXPECT_LT(Changed(countdown, image, 0.0f, 8.0f, 9.0f, 1.0f), 0.2f) << "the sky";

  // The fight, untouched, until one side's hearts are gone: every change of a bar is one heart
  // (a hit, or the health pick-up).
  int shown[2] = {0, 0};
  int hits[2] = {0, 0};
  bool moved = false;
  const int limit = 60 * 60 * 5;
  int frames = 0;
  for (; frames < limit && !CurrentMatchEnd().matchOver; ++frames) {
    h->Step();
    for (int side = 0; side < 2; ++side) {
      const int now = FrameOf(bars[side]);
      if (now == shown[side]) continue;
      EXPECT_EQ(std::abs(now - shown[side]), 1) << "player " << side + 1 << ": " << shown[side]
                                                << " to " << now;
      if (now > shown[side]) ++hits[side];
      shown[side] = now;
    }
    for (int side = 0; side < 2; ++side) {
      moved = moved || std::abs(players[side]->position.x - start[side]) > 1.0f;
    }
  }
  ASSERT_TRUE(CurrentMatchEnd().matchOver) << "no decision in five minutes of play";
  EXPECT_TRUE(moved) << "the computer players move";
  winner = CurrentRoundScore().winner;
  ASSERT_TRUE(winner == 1 || winner == 2) << winner;
  const int loser = 2 - winner;  // the losing side's index
  EXPECT_EQ(shown[loser], 7) << "the loser's hearts are all gone";
  EXPECT_GE(hits[loser], 7);
  EXPECT_LT(shown[1 - loser], 7) << "the winner has hearts left";
}

void Playthrough::MatchEndPanel(const std::string& name, int winner) {
  ASSERT_GE(StepUntil(*h, [&] { return States().menuScreen == MENU_MATCH_END; }, 600), 0)
      << "the match-end panel comes up";
  h->Step(30);
  const int side = winner - 1;
  const std::string animal = kCharacterFiles[kAnimal[side]];
  for (int s = 0; s < 2; ++s) {
    for (const char* a : kCharacterFiles) {
      const std::string picture = "Winner" + std::to_string(s + 1) + a;
      EXPECT_EQ(Visible(Named(*h, picture)), s == side && animal == a) << picture;
    }
  }
  GameStateManager& states = States();
  EXPECT_EQ(states.matchEndIndex, IndexOf(states.matchEndItems, COMPONENT_PAUSE_MENU, 14))
      << "rematch is highlighted";
  const FrameImage image = Capture(name + "_end");
  const auto own = winner == 1 ? Golden : Cyan;
  const auto other = winner == 1 ? Cyan : Golden;
  EXPECT_GT(Share(image, 2.5f, 4.86f, 2.0f, 0.4f, own), 0.2f) << "the winner's name in its colour";
  EXPECT_LT(Share(image, 2.5f, 4.86f, 2.0f, 0.4f, other), 0.02f);
  if (animal == "Tiger") {
    EXPECT_GT(Share(image, -4.0f, 3.0f, 1.5f, 1.5f, Orange), 0.08f) << "the tiger's picture";
  } else {
    EXPECT_GT(Share(image, -4.0f, 3.0f, 1.5f, 1.5f, Brown), 0.1f) << "the monkey's picture";
    EXPECT_LT(Share(image, -4.0f, 3.0f, 1.5f, 1.5f, Orange), 0.02f);
  }
  // Rematch, next arena and main menu side by side, each in its own colour only.
  const float x[3] = {-5.75f, 0.0f, 5.75f};
  bool (*const colours[3])(const Rgb&) = {Green, Blue, Red};
  const char* const items[3] = {"rematch", "next arena", "main menu"};
  for (int i = 0; i < 3; ++i) {
    for (int c = 0; c < 3; ++c) {
      const float share = Share(image, x[i], -3.9f, 2.3f, 0.6f, colours[c]);
      if (c == i) {
        EXPECT_GT(share, 0.4f) << items[i];
      } else {
        EXPECT_LT(share, 0.05f) << items[i] << " in another button's colour";
      }
    }
  }
}

void Playthrough::LeaveForTheMainMenu() {
  GameStateManager& states = States();
  Highlight(states.matchEndItems, states.matchEndIndex, COMPONENT_PAUSE_MENU, 15, VK_RIGHT);
  Press(VK_RETURN);
  ASSERT_EQ(states.menuScreen, MENU_CONFIRM) << "leaving is asked first";
  EXPECT_TRUE(Visible(Named(*h, "LeaveQuestion")));
  const FrameImage image = Capture("leave_question");
  EXPECT_GT(Share(image, 0.0f, -2.1f, 3.0f, 0.8f, Paper), 0.3f) << "the question";
  Highlight(states.pauseConfirmItems, states.pauseConfirmIndex, COMPONENT_PAUSE_MENU, 10,
            VK_LEFT);
  Press(VK_RETURN);
  ASSERT_GE(StepUntil(*h, [&] { return states.state == STATE_MAIN_MENU; }, 120), 0);
  h->Step(30);
  EXPECT_EQ(CurrentLoadedLevel().name, "Main_Menu");
  EXPECT_FALSE(CurrentMatchEnd().matchOver);
  EXPECT_EQ(CurrentRoundScore().winner, 0) << "the score is cleared";
  EXPECT_EQ(h->engine().records.Get<InputSources>().players[0], nullptr)
      << "the keyboard has player 1 back";
  ExpectMainMenuOnScreen(Capture("main_menu_again"));
}

void Playthrough::Options() {
  GameStateManager& states = States();
  Highlight(states.mainRootItems, states.rootIndex, COMPONENT_MENU, 1, VK_DOWN);
  Press(VK_RETURN);
  ASSERT_EQ(states.menuScreen, MENU_OPTIONS);
  FrameImage image = Capture("options");
  EXPECT_GT(Share(image, -6.0f, 1.5f, 1.5f, 0.5f, Paper), 0.5f) << "the options panel";
  EXPECT_LT(Share(image, -2.4f, -6.25f, 1.0f, 0.4f, Red), 0.1f) << "quit is covered";
  // The music's track, gold from its first step to its last at 10.
  const float right = 3.0f;
  EXPECT_GT(Share(image, right, 1.25f, 0.4f, 0.15f, Golden), 0.2f) << "music at 10";

  // Music down to 7.
  Highlight(states.optionItems, states.optionsIndex, COMPONENT_OPTION, OPTION_MUSIC_VOLUME,
            VK_DOWN);
  for (int i = 0; i < 3; ++i) Press(VK_LEFT);
  EXPECT_EQ(CurrentSettings().musicVolume, 7);
  EXPECT_EQ(CurrentSettings().effectsVolume, 10);
  image = Capture("options_music_7");
  EXPECT_LT(Share(image, right, 1.25f, 0.4f, 0.15f, Golden), 0.05f) << "the track ends lower";
  EXPECT_GT(Share(image, right, -0.45f, 0.4f, 0.15f, Golden), 0.2f) << "effects still at 10";

  // Back: up over the sound switch to the last row.
  Highlight(states.optionItems, states.optionsIndex, COMPONENT_OPTION, OPTION_BACK, VK_UP);
  Press(VK_RETURN);
  EXPECT_EQ(states.menuScreen, MENU_ROOT);
  image = Capture("options_closed");
  EXPECT_LT(Share(image, -6.0f, 1.5f, 1.5f, 0.5f, Paper), 0.1f) << "the panel is gone";
  EXPECT_GT(Share(image, -2.4f, -6.25f, 1.0f, 0.4f, Red), 0.6f) << "quit shows again";
  EXPECT_EQ(CurrentSettings().musicVolume, 7) << "the change stays";
}

void Playthrough::Editor() {
  const FrameImage before = Capture("before_editor");
  const float sky = Share(before, 0.0f, 9.5f, 9.5f, 0.4f, Panel);
  h->TapKey(VK_F2);
  h->Step(4);  // auto-sized windows take two frames to be laid out
  EXPECT_TRUE(h->engine().records.Get<EditorVisibility>().visible);
  FrameImage image = Capture("editor");
  EXPECT_GT(Share(image, 0.0f, 9.5f, 9.5f, 0.4f, Panel), 0.8f) << "the editor's menu bar";
  EXPECT_LT(sky, 0.1f) << "no menu bar before";
  h->TapKey(VK_F2);
  h->Step(2);
  EXPECT_FALSE(h->engine().records.Get<EditorVisibility>().visible);
  EXPECT_EQ(States().state, STATE_MAIN_MENU) << "the menu ran on under the editor";
  image = Capture("editor_closed");
  EXPECT_LT(Share(image, 0.0f, 9.5f, 9.5f, 0.4f, Panel), 0.1f) << "the menu bar is gone";
  ExpectMainMenuOnScreen(image);
}

void Playthrough::Quit() {
  GameStateManager& states = States();
  Highlight(states.mainRootItems, states.rootIndex, COMPONENT_MENU, 3, VK_DOWN);
  Press(VK_RETURN);
  ASSERT_EQ(states.menuScreen, MENU_CONFIRM) << "quitting is asked first";
  const FrameImage image = Capture("quit_question");
  EXPECT_GT(Share(image, 0.0f, -2.1f, 3.0f, 0.8f, Paper), 0.3f) << "the question";
  Highlight(states.mainConfirmItems, states.confirmIndex, COMPONENT_MENU, 10, VK_LEFT);

  // Yes, and the game's own loop runs until the game ends it.
  auto* guard = new LoopGuard(600);
  h->engine().AddSystem(guard);
  h->PressKey(VK_RETURN);
  h->Step(20);
  ASSERT_TRUE(h->engine().running);
  h->ReleaseKey(VK_RETURN);
  h->engine().GameLoop();
  EXPECT_FALSE(guard->stopped) << "the quit did not end the frame loop";
  EXPECT_FALSE(h->engine().running);
}

TEST_F(Playthrough, FromStartUpThroughEveryArenaToQuit) {
  ASSERT_NO_FATAL_FAILURE(Opening());
  ASSERT_NO_FATAL_FAILURE(MainMenu());
  ASSERT_NO_FATAL_FAILURE(CharacterSelect());
  ASSERT_NO_FATAL_FAILURE(LevelSelect());

  // The first arena and its rematch, then on with the next arena to the fourth, and from its
  // panel back to the main menu.
  struct Leg {
    int level;
    int choice;  // the panel's item: 14 rematch, 25 next arena, 15 main menu
  };
  const Leg legs[] = {{1, 14}, {1, 25}, {2, 25}, {3, 25}, {4, 15}};
  int matches = 0;
  for (const Leg& leg : legs) {
    SCOPED_TRACE("arena " + std::to_string(leg.level));
    int winner = 0;
    ASSERT_NO_FATAL_FAILURE(PlayMatch(leg.level, winner));
    ASSERT_NO_FATAL_FAILURE(MatchEndPanel("match_" + std::to_string(++matches), winner));
    if (leg.choice == 15) {
      ASSERT_NO_FATAL_FAILURE(LeaveForTheMainMenu());
      break;
    }
    GameStateManager& states = States();
    const int loads = CurrentLoadedLevel().loads;
    ASSERT_NO_FATAL_FAILURE(
        Highlight(states.matchEndItems, states.matchEndIndex, COMPONENT_PAUSE_MENU, leg.choice,
                  VK_RIGHT));
    Press(VK_RETURN);
    EXPECT_GT(CurrentLoadedLevel().loads, loads) << "the arena is loaded afresh";
  }

  ASSERT_NO_FATAL_FAILURE(Options());
  ASSERT_NO_FATAL_FAILURE(Editor());
  ASSERT_NO_FATAL_FAILURE(Quit());

  h.reset();
  const std::string text = output.Stop();
  for (const std::string& line : ErrorLines(text, failures->lines)) {
    ADD_FAILURE() << "error line: " << line;
  }
}

}  // namespace
