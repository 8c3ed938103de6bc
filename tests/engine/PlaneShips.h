#pragma once
// Ships for the plane's tests: a glider and a lightweight spaceship, turned
// to fly each of the eight ways.

#include <string>
#include <utility>
#include <vector>

namespace life::test {

// Rows of 'O' (live), turned by flips and a transpose.
struct Turn {
  bool flipX = false;
  bool flipY = false;
  bool transpose = false;
};

inline const std::vector<std::string> kGlider = {".O.", "..O", "OOO"};                   // south-east
inline const std::vector<std::string> kLightShip = {".O..O", "O....", "O...O", "OOOO."};  // west

struct Ship {
  const char* name;
  const std::vector<std::string>* rows;
  Turn turn;
  int dx, dy;  // per period of 4
};

inline const Ship kShips[] = {
    {"glider south-east", &kGlider, {}, 1, 1},
    {"glider south-west", &kGlider, {true, false, false}, -1, 1},
    {"glider north-east", &kGlider, {false, true, false}, 1, -1},
    {"glider north-west", &kGlider, {true, true, false}, -1, -1},
    {"ship west", &kLightShip, {}, -2, 0},
    {"ship east", &kLightShip, {true, false, false}, 2, 0},
    {"ship north", &kLightShip, {false, false, true}, 0, -2},
    {"ship south", &kLightShip, {true, false, true}, 0, 2},
};

// Calls place(x, y) for each live cell of the turned rows, the block's
// top-left at (x0, y0).
template <typename Place>
void PlaceTurned(const std::vector<std::string>& rows, const Turn& turn, long long x0, long long y0, Place&& place) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows[0].size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (rows[y][x] != 'O') continue;
      int cx = turn.flipX ? width - 1 - x : x;
      int cy = turn.flipY ? height - 1 - y : y;
      if (turn.transpose) std::swap(cx, cy);
      place(x0 + cx, y0 + cy);
    }
  }
}

}  // namespace life::test
