#pragma once
// Writes the live cells of a layer as RLE that other Life programs open.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/patterns/CellSpelling.h"
#include "engine/wraparound/World.h"

namespace life {

// Takes the text as it is written, a piece of a few KB at a time; false
// stops the writing (the file could not take it).
using TextSink = std::function<bool(std::string_view)>;

// RLE of the cells equal to `alive` in the columns x rows region, cropped to
// their bounding box: "#N name" (when not empty), "#C Generation n", the
// header "x = w, y = h, rule = ...", lines of at most 70 characters, "!".
// Fading cells are not part of a pattern. Written to `sink` as it goes, so a
// large world's text is never held whole; false when the sink stopped it.
bool WritePatternRle(const Layer& layer, int columns, int rows, std::int32_t alive, std::string_view name,
                     int generation, std::string_view rule, const TextSink& sink);
// The same for cells that mean more: where `cells` has more states than two
// (a Generations rule's dying cells, LifeHistory's history), they are part of
// the pattern and written with the letters of patterns with more states.
bool WritePatternRle(const Layer& layer, int columns, int rows, const CellMeaning& cells, std::string_view name,
                     int generation, std::string_view rule, const TextSink& sink);
// The same as one string.
std::string FormatPatternRle(const Layer& layer, int columns, int rows, std::int32_t alive, std::string_view name,
                             int generation, std::string_view rule);
std::string FormatPatternRle(const Layer& layer, int columns, int rows, const CellMeaning& cells,
                             std::string_view name, int generation, std::string_view rule);

// Which letters a pattern is written with: 'b' and 'o', or '.', 'A' (live),
// 'B' .. 'X' and "pA" .. "yO" for the states after.
enum class RleLetters { TwoStates, ManyStates };

// RLE of rows of cells, top first, at their full size: the header gives the
// rows' width and height even where the edges are dead. With two states only
// 'O' is live; with many, each cell's state is written (CellSpelling.h).
std::string FormatRowsRle(std::span<const std::string> rows, std::string_view name, int generation,
                          std::string_view rule, RleLetters letters = RleLetters::TwoStates);

// The rule a world's patterns are written under: LifeHistory for a world
// of history (CellMeaning), otherwise the rule's own string.
std::string PatternRule(const World& world);
std::string PatternRule(const Rule& rule, const CellMeaning& cells);

// The letters of a state among many: "." dead, "A" .. "X", then "pA" .. "yO".
std::string_view StateLetters(int state);

// The state a spelled cell is written as among many: 0 dead, 1 live, 2 history, a dying cell its state.
int WrittenState(char cell);

}  // namespace life
