#pragma once
// The panel's Open and Save buttons for the current and the initial world:
// world files and patterns into the wrap-around world's layers (the world
// growing to fit a pattern), patterns onto a plane where their file puts
// them, and the world or the plane saved as a world file, RLE or macrocell.

#include <QString>
#include <functional>

#include "engine/rules/Rule.h"
#include "engine/wraparound/World.h"
#include "files/Pattern.h"
#include "files/SparsePattern.h"
#include "ui/commands/UniverseCommands.h"
#include "ui/commands/WindowParts.h"

namespace life {

class FileCommands {
 public:
  // Binds the four buttons to their dialogs.
  FileCommands(WindowParts& parts, UniverseCommands& universes);

  // Which universe a file opened as the world opens on: the one it names
  // (world files and patterns whose rule names a wrap-around world, such as
  // B3/S23:T200,150, on the wrap-around world; other patterns on the
  // unbounded plane), or the one the command line asks for.
  enum class OpenOn { WhatTheFileNames, Plane, WrapAround };

  // The commands without their dialogs. Both saves write RLE under a name
  // ending in .rle, macrocell under .mc, a world file otherwise. Opening a
  // file as the world on the other universe than the one shown switches to
  // it, the switch and the opening one step for Undo.
  void OpenCurrentWorld(const QString& path, OpenOn on = OpenOn::WhatTheFileNames);
  void SaveCurrentWorld(const QString& path);
  void OpenBeginningWorld(const QString& path);
  void SaveBeginningWorld(const QString& path);
  // A pattern (from the library) opened as Open opens a pattern file: the
  // world starts afresh from it, centred, or a plane about its origin.
  void OpenPattern(const Pattern& pattern);
  // Macrocell files too large for the world or the tail open at hyper
  // speed, and the hashed plane saves through it.
  void UseHyperSpeed(class HyperSpeed* hyper) { hyper_ = hyper; }

 private:
  void BindFileButtons();
  void ChangeRule(const Rule& rule);
  // Opens a world or pattern file into `layer`; problems are reported.
  void OpenIntoLayer(Layer& layer, const QString& path);
  void OpenWorldText(Layer& layer, const QString& path);
  void OpenPatternInto(Layer& layer, const Pattern& pattern);
  void SaveLayer(const Layer& layer, int generation, const QString& path);
  void OpenOntoPlane(const SparsePattern& pattern, const QString& path);
  // The pattern onto a new plane shown instead of the world.
  void OpenOntoNewPlane(const SparsePattern& pattern, const QString& path);
  // The wrap-around world's opening, from the plane: the switch and the opening as one step.
  void OnTheWorld(const std::function<void()>& open);
  void PutOnPlane(Universe& plane, const SparsePattern& pattern, const QString& path);
  void SaveFromPlane(const QString& path, bool beginning);

  WindowParts& parts_;
  UniverseCommands& universes_;
  class HyperSpeed* hyper_ = nullptr;
};

}  // namespace life
