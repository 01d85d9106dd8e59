// The character screen's control labels: the small button over each portrait that says who
// plays that side, a person or the computer at one of its three levels, and flips on a click
// (or Q for player 1, P for player 2).
//
// A sheet has twelve frames, three looks (normal, highlighted, pressed) of each choice in turn:
// 0-2 the person, 3-5 the computer at Easy, 6-8 at Normal, 9-11 at Hard.
#include <string>
#include <vector>

#include "../Recipes.h"
#include "menus/MenuKit.h"

namespace art::recipes {
namespace {

using namespace art::menus;

constexpr float kLabelX = 3.4f;
constexpr float kLabelY = 1.0f;

struct Choice {
  const char* text;
  const char* name;
};

const Choice kChoices[] = {
    {"PLAYER", "player"},
    {"CPU EASY", "cpuEasy"},
    {"CPU NORMAL", "cpuNormal"},
    {"CPU HARD", "cpuHard"},
};

void controlSheet(Output& out, int player) {
  const Rgba person = player == 1 ? colours::player1 : colours::player2;
  // The computer's levels go from a calm green to a warning red.
  const Rgba colours[] = {person, colours::green, colours::orange, colours::red};
  const std::string key = player == 1 ? "Q: " : "P: ";
  std::vector<Canvas> frames;
  std::vector<std::string> labels;
  for (int i = 0; i < 4; ++i) {
    for (Canvas& c : buttonFrames(kLabelX, kLabelY, colours[i], key + kChoices[i].text)) {
      frames.push_back(std::move(c));
    }
    for (const std::string& look : buttonLabels()) {
      std::string suffix = look;
      suffix[0] = static_cast<char>(suffix[0] - 'a' + 'A');
      labels.push_back(kChoices[i].name + suffix);
    }
  }
  const std::string p = "P" + std::to_string(player);
  write(out,
        {"Control" + p, kLabelX, kLabelY, 2,
         "Character select \"" + p + "Control\" (MenuComponent " + std::to_string(22 + player) +
             "): who plays player " + std::to_string(player) +
             "; frames 0-2 a person, 3-5 CPU Easy, 6-8 CPU Normal, 9-11 CPU Hard."},
        frames, labels);
}

}  // namespace

void controlLabels(Output& out) {
  controlSheet(out, 1);
  controlSheet(out, 2);
}

}  // namespace art::recipes
