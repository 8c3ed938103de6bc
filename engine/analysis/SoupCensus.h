#pragma once
// A census of random soups: many 16 x 16 soups, half their cells alive, run
// on the plane until each settles, and their objects added up by name.
// Soup i is the same for a seed whatever the threads or shards. Pure C++.

#include <cstdint>
#include <map>
#include <string>

#include "engine/rules/Rule.h"

namespace life {

inline constexpr int kSoupSide = 16;
// A soup still changing after this many generations is counted as unsettled.
inline constexpr int kSoupGenerations = 30'000;

struct SoupCensusTotals {
  long long soups = 0;
  long long unsettled = 0;  // did not settle within the generations, or grew too large
  std::map<std::string, long long> objects;  // by name

  SoupCensusTotals& operator+=(const SoupCensusTotals& other);
};

struct SoupCensusRequest {
  Rule rule;
  std::uint64_t seed = 1;
  long long soups = 0;  // soups 0 .. soups - 1 of the whole census
  int shard = 0;        // this run takes the soups whose number % shards == shard
  int shards = 1;
  int threads = 1;
};

// The soup numbered `index` of `seed`: rows of 'O' and '.'.
std::string SoupRows(std::uint64_t seed, long long index);

SoupCensusTotals RunSoupCensus(const SoupCensusRequest& request);

// Most common first, one a line, the counts lined up on the right:
// "66901  block", "  135  half-bakery".
std::string TotalsText(const SoupCensusTotals& totals);
// {"rule": ..., "soups": ..., "unsettled": ..., "objects": {...}}: totals
// that add up across runs.
std::string TotalsJson(const SoupCensusTotals& totals, const Rule& rule);

}  // namespace life
