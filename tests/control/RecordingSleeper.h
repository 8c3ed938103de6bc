#pragma once
// A pause that waits for nothing and writes down what it was asked:
// "37 ms" for a sleep of whole milliseconds, "1500 us" otherwise, "yield".

#include <chrono>
#include <string>
#include <vector>

#include "control/Sleeper.h"

namespace life {

class RecordingSleeper : public Sleeper {
 public:
  void Sleep(std::chrono::nanoseconds duration) override {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
    Pauses.push_back(micros % 1000 == 0 ? std::to_string(micros / 1000) + " ms" : std::to_string(micros) + " us");
  }
  void Yield() override { Pauses.emplace_back("yield"); }

  std::vector<std::string> Pauses;
};

}  // namespace life
