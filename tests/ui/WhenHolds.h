#pragma once
// Acting from the event pump at the moment a condition holds, not after a
// fixed number of milliseconds: a busy machine only makes it happen later.

#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

namespace life {

// Runs `action` from the event pump (inside a run loop if one is active) once
// `condition` holds, looking every millisecond for as long as `context` lives.
inline void WhenHolds(QObject* context, std::function<bool()> condition, std::function<void()> action) {
  QTimer::singleShot(1, context, [context, condition = std::move(condition), action = std::move(action)]() mutable {
    if (condition()) {
      action();
    } else {
      WhenHolds(context, std::move(condition), std::move(action));
    }
  });
}

}  // namespace life
