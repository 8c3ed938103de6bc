#pragma once
// Rows of cells as a test can write them: '.' dead, 'O' live, '~' history,
// dying states 2 .. 9 as digits and 10 .. 35 as 'a' .. 'z'.

#include <string>
#include <vector>

#include "engine/patterns/CellSpelling.h"

namespace life::state_picture {

inline char Shown(char cell) {
  if (cell == kHistoryCell) return '~';
  const int state = DyingState(cell);
  if (state == 0) return cell;
  return state < 10 ? static_cast<char>('0' + state) : (state < 36 ? static_cast<char>('a' + state - 10) : '#');
}

inline char Spelled(char shown) {
  if (shown == '~') return kHistoryCell;
  if (shown >= '2' && shown <= '9') return DyingCell(shown - '0');
  if (shown >= 'a' && shown <= 'z') return DyingCell(shown - 'a' + 10);
  return shown;
}

// Rows joined by newlines.
inline std::string Picture(const std::vector<std::string>& rows) {
  std::string picture;
  for (const std::string& row : rows) {
    if (!picture.empty()) picture += '\n';
    for (const char cell : row) picture += Shown(cell);
  }
  return picture;
}

inline std::vector<std::string> Rows(const std::vector<std::string>& shown) {
  std::vector<std::string> rows;
  for (const std::string& row : shown) {
    std::string cells;
    for (const char c : row) cells += Spelled(c);
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace life::state_picture
