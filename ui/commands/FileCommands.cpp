#include "ui/commands/FileCommands.h"

#include <QByteArray>
#include <QDir>
#include <QPushButton>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patterns/CellSpelling.h"
#include "engine/patterns/Creatures.h"
#include "engine/rules/GridSuffix.h"
#include "engine/rules/Rule.h"
#include "engine/wraparound/Resets.h"
#include "files/PlaneRle.h"
#include "files/SparsePattern.h"
#include "files/WorldFileUniverse.h"
#include "ui/commands/HyperSpeed.h"
#include "ui/files/FileReading.h"
#include "ui/files/FileWriting.h"
#include "ui/files/MacrocellSaving.h"
#include "ui/files/PatternFileIo.h"
#include "ui/files/WorldFileIo.h"

namespace life {

namespace {

std::vector<std::string_view> RowViews(const Pattern& pattern) {
  return {pattern.Rows.begin(), pattern.Rows.end()};
}

// The world's size, grown where a pattern does not fit to the pattern's
// size with a quarter of it to spare on each side, up to the largest size.
QSize SizeFitting(int width, int height, int columns, int rows) {
  const auto grown = [](int pattern, int world, int largest) {
    return pattern <= world ? world : std::min(largest, pattern + 2 * (pattern / 4));
  };
  return {grown(width, columns, kMaxColumns), grown(height, rows, kMaxRows)};
}

}  // namespace

FileCommands::FileCommands(WindowParts& parts, UniverseCommands& universes) : parts_(parts), universes_(universes) {
  BindFileButtons();
}

void FileCommands::ChangeRule(const Rule& rule) { parts_.report(QString::fromStdString(parts_.simulation.SetRule(rule))); }

void FileCommands::BindFileButtons() {
  using Command = std::function<void(const QString&)>;
  auto ask = [this](QPushButton* button, bool save, Command command) {
    QObject::connect(button, &QPushButton::clicked, &parts_.window, [this, save, command] {
      if (save) {
        // The RLE type chosen in the dialog gives a name ending in .rle.
        parts_.dialogs.AskToSave([command](const ChosenFile& file) { command(SavePathForType(file)); },
                                 universes_.OnPlane());
      } else {
        parts_.dialogs.AskToOpen([command](const ChosenFile& file) { command(file.path); });
      }
    });
  };
  ask(parts_.panel.ButtonOpenCurrentWorld, false, [this](const QString& path) { OpenCurrentWorld(path); });
  ask(parts_.panel.ButtonSaveCurrentWorld, true, [this](const QString& path) { SaveCurrentWorld(path); });
  ask(parts_.panel.ButtonOpenBeginning, false, [this](const QString& path) { OpenBeginningWorld(path); });
  ask(parts_.panel.ButtonSaveBeginning, true, [this](const QString& path) { SaveBeginningWorld(path); });
}

void FileCommands::OpenCurrentWorld(const QString& path, OpenOn on) {
  const FileRead read = ReadRegularFile(path, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) return parts_.report(read.problem);
  Layer& world = parts_.world.CurrentWorld;
  if (StartsLikeWorldText(read.bytes) || on == OpenOn::WrapAround) {
    return OnTheWorld([&] { OpenIntoLayer(world, path); });
  }
  // What is no pattern, or too large to read whole, is told as the world's opening tells it.
  if (read.cutShort && !universes_.OnPlane()) return OpenIntoLayer(world, path);
  if (read.cutShort) return parts_.report(PatternFromFileBytes(read.bytes, true, path, 1, 1).problem);
  // A macrocell tree of more cells than the tail is kept for goes onto the hashed plane as it is.
  if (hyper_ != nullptr && on != OpenOn::WrapAround && hyper_->OpensHere(read.bytes)) {
    return hyper_->OpenMacrocell(path, read.bytes);
  }
  const SparsePatternRead reading = ReadSparsePattern(std::string_view(read.bytes.constData(), read.bytes.size()));
  if (!reading.pattern && !universes_.OnPlane()) return OpenIntoLayer(world, path);
  if (!reading.pattern) return parts_.report(QObject::tr("%1: %2").arg(path, QString::fromStdString(reading.problem)));
  const SparsePattern& pattern = *reading.pattern;
  const WorldFileUniverse named = UniverseNamedBy(pattern.Rule);
  if (named.kind == WorldFileUniverse::Kind::AsShown && !universes_.OnPlane()) return OpenIntoLayer(world, path);
  if (on != OpenOn::Plane) {
    if (named.kind == WorldFileUniverse::Kind::Refused) {
      return parts_.report(QObject::tr("The pattern \"%1\" (%2) was not opened: %3.")
                               .arg(QString::fromStdString(pattern.Name), QDir::toNativeSeparators(path),
                                    QString::fromStdString(named.note)));
    }
    if (named.kind == WorldFileUniverse::Kind::WrapAround) {
      OnTheWorld([&] { OpenIntoLayer(world, path); });
      return parts_.report(QString::fromStdString(named.note));
    }
  }
  if (universes_.OnPlane()) return OpenOntoPlane(pattern, path);
  OpenOntoNewPlane(pattern, path);
}

void FileCommands::OnTheWorld(const std::function<void()>& open) {
  if (!universes_.OnPlane()) return open();
  parts_.simulation.SwitchToWorld([&](Universe&, const Universe&) { open(); });
}

void FileCommands::OpenBeginningWorld(const QString& path) { OpenIntoLayer(parts_.world.BeginningWorld, path); }

void FileCommands::OpenWorldText(Layer& layer, const QString& path) {
  parts_.simulation.BeginEdit();
  const WorldFileOpen open = OpenWorldFileNoting(layer, parts_.world.Columns, parts_.world.Rows, parts_.world.AliveValue(), path);
  // The opened world fades from its own values, not from the world before.
  if (open.problem.isEmpty() && &layer == &parts_.world.CurrentWorld) {
    StartFadesFromCurrentWorld(parts_.world);
    parts_.world.KeepsHistory = false;
  }
  parts_.simulation.WorldEdited();
  parts_.report(open.problem.isEmpty() ? open.note : open.problem);
}

void FileCommands::SaveCurrentWorld(const QString& path) {
  if (universes_.OnPlane()) return SaveFromPlane(path, false);
  SaveLayer(parts_.world.CurrentWorld, parts_.world.Iterations, path);
}

// The initial world is the world a run started from: generation 0.
void FileCommands::SaveBeginningWorld(const QString& path) {
  if (universes_.OnPlane()) return SaveFromPlane(path, true);
  SaveLayer(parts_.world.BeginningWorld, 0, path);
}

void FileCommands::SaveLayer(const Layer& layer, int generation, const QString& path) {
  if (IsMacrocellPath(path)) {
    // The world's top-left cell at the origin.
    const int columns = parts_.world.Columns, rows = parts_.world.Rows;
    const std::int32_t alive = parts_.world.AliveValue();
    const LiveCellWalk walk = [&](const std::function<void(std::int64_t, std::int64_t)>& visit) {
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
          if (layer[x][y] == alive) visit(x, y);
        }
      }
    };
    std::uint64_t population = 0;
    walk([&](std::int64_t, std::int64_t) { ++population; });
    return parts_.report(SaveLiveCellsAsMacrocell(walk, population, RuleString(parts_.world.ConwayRules.rule),
                                                      static_cast<std::uint64_t>(generation), path));
  }
  parts_.report(IsRlePath(path) ? SaveLayerAsRle(parts_.world, layer, generation, path)
                                    : SaveWorldFile(layer, parts_.world.Columns, parts_.world.Rows, path));
}

// World files begin with a number; anything else is read as a pattern.
void FileCommands::OpenIntoLayer(Layer& layer, const QString& path) {
  const FileRead read = ReadRegularFile(path, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) return parts_.report(read.problem);
  if (StartsLikeWorldText(read.bytes)) return OpenWorldText(layer, path);
  // Text past the bound is refused as too large, whatever its start looks like
  // (an RLE file may open with pages of comments).
  const std::string_view text(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size()));
  const bool binary = text.find('\0') != std::string_view::npos;
  if (DetectPatternFormat(text) == PatternFormat::Unknown && (!read.cutShort || binary)) {
    return parts_.report(NeitherWorldNorPatternProblem(path));
  }
  // A pattern larger than the world makes it grow, up to the largest size.
  const PatternLoad load = PatternFromFileBytes(read.bytes, read.cutShort, path, kMaxColumns, kMaxRows);
  if (!load.pattern) return parts_.report(load.problem);
  OpenPatternInto(layer, *load.pattern);
}

// Into the current world the pattern starts afresh: every layer holds it and
// the count is back at 0, so Initial returns to it. Into the initial world it
// is the world the next Initial shows. The rule comes with it either way.
void FileCommands::OpenPattern(const Pattern& pattern) {
  if (!universes_.OnPlane()) return OpenPatternInto(parts_.world.CurrentWorld, pattern);
  const Simulation::EditGroup edit = parts_.simulation.GroupEdits();
  Universe& plane = parts_.simulation.GetUniverse();
  // A grid after the rule is the wrap-around world's; the plane takes the rule alone.
  const RuleWithGrid rule = ReadRuleWithGrid(pattern.Rule);
  if (rule.ok() && plane.RuleProblem(rule.rule).empty()) ChangeRule(rule.rule);
  plane.Clear();
  const std::vector<std::string_view> rows(pattern.Rows.begin(), pattern.Rows.end());
  plane.Stamp(-pattern.Width / 2, -pattern.Height / 2, rows);
  plane.StartFromHere();
  parts_.simulation.WorldEdited();
  universes_.Plane()->FitPattern();
}

void FileCommands::OpenPatternInto(Layer& layer, const Pattern& pattern) {
  // The rule and the cells come back together on Undo.
  const Simulation::EditGroup edit = parts_.simulation.GroupEdits();
  // A wrap-around world the header names is the size the pattern opens in.
  QSize grid(parts_.world.Columns, parts_.world.Rows);
  if (!pattern.Rule.empty()) {
    const RuleWithGrid reading = ReadRuleWithGrid(pattern.Rule);
    if (reading.ok()) {
      ChangeRule(reading.rule);
    } else {
      parts_.report(UnreadableRuleNote(pattern, reading.error, parts_.world.ConwayRules.rule));
    }
    if (reading.grid) {
      if (const auto problem = TorusGridProblem(*reading.grid, kMaxColumns, kMaxRows)) {
        parts_.report(QObject::tr("The pattern \"%1\": %2; it opens in the world as it is.")
                              .arg(QString::fromStdString(pattern.Name), QString::fromStdString(*problem)));
      } else {
        grid = QSize(static_cast<int>(reading.grid->width), static_cast<int>(reading.grid->height));
      }
    }
  }
  parts_.world.KeepsHistory = pattern.LifeHistory;
  const std::vector<std::string_view> rows = RowViews(pattern);
  const QSize fitting = SizeFitting(pattern.Width, pattern.Height, grid.width(), grid.height());
  parts_.simulation.ResizeWorld(fitting.width(), fitting.height());
  if (&layer == &parts_.world.CurrentWorld) {
    StartFromPattern(parts_.world, rows);
  } else {
    CentrePattern(parts_.world, layer, rows);
  }
  parts_.simulation.WorldEdited();
  // The pattern shows whole, where CentrePattern put it.
  if (&layer == &parts_.world.CurrentWorld) {
    parts_.paintBox.Reveal(QRect(std::max(0, (parts_.world.Columns - pattern.Width) / 2),
                            std::max(0, (parts_.world.Rows - pattern.Height) / 2), std::min(pattern.Width, parts_.world.Columns),
                            std::min(pattern.Height, parts_.world.Rows)));
  }
}

// A pattern file opened on the plane starts it afresh where the file puts
// its cells, under the file's rule when it names one the plane can run.
void FileCommands::OpenOntoPlane(const SparsePattern& pattern, const QString& path) {
  const Simulation::EditGroup edit = parts_.simulation.GroupEdits();
  PutOnPlane(parts_.simulation.GetUniverse(), pattern, path);
  parts_.simulation.WorldEdited();
  universes_.Plane()->FitPattern();
}

// From the wrap-around world, the pattern goes onto a plane of its own
// under the world's tail, shown in one step with it; the world waits as it was.
void FileCommands::OpenOntoNewPlane(const SparsePattern& pattern, const QString& path) {
  const Universe& world = parts_.simulation.GetUniverse();
  ShownUniverse plane = MakeTailedPlane(kConwayRule, world.TailLength());
  if (plane.universe->RuleProblem(world.CurrentRule()).empty()) plane.universe->SetRule(world.CurrentRule());
  PutOnPlane(*plane.universe, pattern, path);
  if (parts_.panel.CheckBoxAutoRun->isChecked()) parts_.panel.CheckBoxAutoRun->click();
  universes_.ShowPlane(std::move(plane));
}

void FileCommands::PutOnPlane(Universe& plane, const SparsePattern& pattern, const QString& path) {
  if (!pattern.Rule.empty()) {
    const RuleAndGrid written = SplitGridSuffix(pattern.Rule);
    const RuleReading rule = ReadRule(written.rule);
    std::string problem = !written.ok() ? written.error : rule.ok() ? plane.RuleProblem(rule.rule) : rule.error;
    if (problem.empty()) {
      // The plane shown takes it as every rule change does, and shows it.
      if (&plane == &parts_.simulation.GetUniverse()) {
        parts_.simulation.SetRule(rule.rule);
      } else {
        plane.SetRule(rule.rule);
      }
    } else {
      parts_.report(QObject::tr("The rule \"%1\" of the pattern \"%2\" (%3) is not taken on the plane: %4 It opens "
                                "under %5.")
                        .arg(QString::fromStdString(pattern.Rule), QString::fromStdString(pattern.Name),
                             QDir::toNativeSeparators(path), QString::fromStdString(problem),
                             QString::fromStdString(RuleString(plane.CurrentRule()))));
    }
  }
  plane.Clear();
  parts_.world.KeepsHistory = pattern.LifeHistory;
  const CellMeaning cells = MeaningUnder(plane.CurrentRule(), plane.AliveValue(), pattern.LifeHistory);
  for (const CellRun& run : pattern.Runs) {
    const std::int32_t value = cells.Value(run.cell);
    if (value == 0) continue;
    for (std::int64_t i = 0; i < run.length; ++i) plane.SetCell(run.x + i, run.y, value);
  }
  plane.CellsChanged();
  plane.StartFromHere();
}

// The plane's live cells as RLE or a macrocell file, their place kept,
// written whole or not at all.
void FileCommands::SaveFromPlane(const QString& path, bool beginning) {
  if (hyper_ != nullptr && hyper_->Shown()) return hyper_->Save(path, beginning);
  if (universes_.TailedPlane() == nullptr) return;
  const TailedPlaneUniverse& plane = *universes_.TailedPlane();
  const TailedPlane& cells = beginning ? plane.Beginning() : plane.Cells();
  const std::uint64_t generation = beginning ? 0 : plane.Generation();
  if (IsMacrocellPath(path)) {
    const LiveCellWalk walk = [&](const std::function<void(std::int64_t, std::int64_t)>& visit) {
      cells.ForEachCellIn(cells.LiveBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
        if (value == cells.AliveValue()) visit(x, y);
      });
    };
    return parts_.report(SaveLiveCellsAsMacrocell(walk, static_cast<std::uint64_t>(cells.Population()),
                                                      RuleString(plane.CurrentRule()), generation, path));
  }
  // Under a Generations rule the dying cells are part of the pattern, and so is history.
  const CellMeaning meaning = MeaningUnder(plane.CurrentRule(), cells.AliveValue(), parts_.world.KeepsHistory);
  const std::string text = FormatPlaneRle(cells, meaning, "", static_cast<std::int64_t>(generation),
                                          PatternRule(plane.CurrentRule(), meaning));
  const FileWrite written = ReplaceFile(path, QByteArray::fromStdString(text));
  if (!written.reason.isEmpty()) parts_.report(QObject::tr("Could not save %1: %2").arg(path, written.reason));
}

}  // namespace life
