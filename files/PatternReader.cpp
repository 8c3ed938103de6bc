#include <algorithm>

#include "files/Gzip.h"
#include "files/Pattern.h"
#include "files/PatternFormats.h"
#include "files/PatternText.h"

namespace life {

using namespace pattern_text;

namespace {

bool IsPlaintextRow(std::string_view row) {
  return std::all_of(row.begin(), row.end(), [](char c) { return c == '.' || c == 'O' || c == '*'; });
}

bool IsRleHeader(std::string_view line) {
  if (!line.starts_with('x') && !line.starts_with('X')) return false;
  return TrimFront(line.substr(1)).starts_with('=');
}

// The first line that is not blank, or "" when there is none.
std::string_view FirstLine(std::string_view text) {
  LineReader lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (!Trim(line).empty()) return Trim(line);
  }
  return {};
}

}  // namespace

int Pattern::LiveCount() const {
  int live = 0;
  for (const std::string& row : Rows) live += static_cast<int>(std::count(row.begin(), row.end(), 'O'));
  return live;
}

PatternFormat DetectPatternFormat(std::string_view text) {
  if (IsGzip(text)) {
    const Inflated inflated = InflateGzip(text);
    return inflated.problem.empty() ? DetectPatternFormat(inflated.text) : PatternFormat::Unknown;
  }
  text = WithoutByteOrderMark(text);
  if (text.starts_with("[M2]")) return PatternFormat::Macrocell;
  if (FirstLine(text).starts_with("#Life 1.06")) return PatternFormat::Life106;
  if (FirstLine(text).starts_with("#Life 1.05")) return PatternFormat::Life105;
  if (FirstLine(text).starts_with("#MCell")) return PatternFormat::Mcell;
  LineReader lines(text);
  std::string_view line;
  bool comments = false;
  while (lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    if (trimmed.starts_with('!')) return PatternFormat::Plaintext;
    if (trimmed.starts_with('#')) {
      comments = true;
      continue;
    }
    if (IsRleHeader(trimmed)) return PatternFormat::Rle;
    // # lines belong to RLE, whose header must come next.
    return !comments && IsPlaintextRow(trimmed) ? PatternFormat::Plaintext : PatternFormat::Unknown;
  }
  return PatternFormat::Unknown;
}

PatternRead ReadPattern(std::string_view text, int maxColumns, int maxRows, std::string_view room) {
  Inflated inflated;
  if (IsGzip(text)) {
    inflated = InflateGzip(text);
    if (!inflated.problem.empty()) return {std::nullopt, std::move(inflated.problem)};
    text = inflated.text;
  }
  // Detected before the mark goes: detection takes one off itself, and a
  // second mark must not be taken as well.
  const PatternFormat format = DetectPatternFormat(text);
  text = WithoutByteOrderMark(text);
  switch (format) {
    case PatternFormat::Rle: return ReadRle(text, maxColumns, maxRows, room);
    case PatternFormat::Plaintext: return ReadPlaintext(text, maxColumns, maxRows, room);
    case PatternFormat::Life106: return ReadLife106(text, maxColumns, maxRows, room);
    case PatternFormat::Life105: return ReadLife105(text, maxColumns, maxRows, room);
    case PatternFormat::Macrocell: return ReadMacrocellPattern(text, maxColumns, maxRows, room);
    case PatternFormat::Mcell: return ReadMcell(text, maxColumns, maxRows, room);
    case PatternFormat::Unknown: break;
  }
  const std::string_view first = FirstLine(text);
  if (first.empty()) return {std::nullopt, "the text is empty"};
  return {std::nullopt,
          "this is not a pattern: expected an RLE header \"x = <columns>, y = <rows>\" (after any # lines), "
          "plaintext rows of '.' and 'O', \"#Life 1.06\", \"#Life 1.05\", \"#MCell\" or \"[M2]\""};
}

}  // namespace life
