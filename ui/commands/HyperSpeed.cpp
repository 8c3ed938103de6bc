#include "ui/commands/HyperSpeed.h"

#include <QAction>
#include <QCoreApplication>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "control/ShownUniverse.h"
#include "engine/plane/TailedPlaneUniverse.h"
#include "files/Macrocell.h"
#include "ui/files/HashedSaving.h"
#include "ui/window/Commands.h"

namespace life {

namespace {

// The window's events come through a running step this often.
constexpr qint64 kPumpMilliseconds = 30;

QString Tr(const char* text) { return QCoreApplication::translate("HyperSpeed", text); }

// The live cells of `universe`, where they are.
std::vector<hashlife::Cell> LiveCellsOf(const Universe& universe) {
  std::vector<hashlife::Cell> cells;
  cells.reserve(static_cast<std::size_t>(universe.Population()));
  const std::int32_t alive = universe.AliveValue();
  universe.ForEachCellIn(universe.LiveBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    if (value == alive) cells.push_back({x, y});
  });
  return cells;
}

}  // namespace

QString GroupedDigits(std::uint64_t value) {
  QString digits = QString::number(value);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
  return digits;
}

HyperSpeed::HyperSpeed(WindowParts& parts, UniverseCommands& universes, std::function<void()> run)
    : QObject(&parts.window),
      parts_(parts),
      simulation_(parts.simulation),
      universes_(universes),
      run_(std::move(run)) {
  QWidget* window = &parts.window;
  start_ = AddCommand(window, "HyperSpeed1", Tr("Hyper Speed"), {Qt::Key_J}, [this] { Start(); });
  bigger_ = AddCommand(window, "BiggerSteps1", Tr("Bigger Hyper Steps"), {Qt::Key_Asterisk}, [this] { BiggerSteps(); });
  smaller_ = AddCommand(window, "SmallerSteps1", Tr("Smaller Hyper Steps"), {Qt::Key_Slash}, [this] { SmallerSteps(); });
  parts.menu.addActions({start_, bigger_, smaller_});
  caption_ = new QLabel(window);
  caption_->setObjectName("HyperCaption");
  caption_->setStyleSheet("QLabel { color: white; background: rgba(0, 0, 0, 160); padding: 4px 8px; }");
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->hide();
  sincePump_.start();
  // The slider moved on the hashed plane sets the tail that comes back.
  QSlider* tail = parts.panel.TrackBarTail;
  const auto tailTouched = [this, tail] { TailChosen(tail->sliderPosition()); };
  connect(tail, &QSlider::actionTriggered, this, tailTouched);
  connect(tail, &QSlider::sliderReleased, this, tailTouched);
}

void HyperSpeed::TailChosen(int length) {
  if (!Shown()) return;
  tail_ = length;
  UseExponent(exponent_);
}

HashedPlaneUniverse* HyperSpeed::Hashed() const {
  return dynamic_cast<HashedPlaneUniverse*>(&simulation_.GetUniverse());
}

bool HyperSpeed::Shown() const { return Hashed() != nullptr; }

bool HyperSpeed::MoveOntoHashedPlane() {
  if (Shown()) return true;
  const Universe& now = simulation_.GetUniverse();
  if (const QString refused = Refusal(); !refused.isEmpty()) {
    caption_->setText(refused);
    caption_->adjustSize();
    caption_->show();
    return false;
  }
  ShownUniverse hashed = MakeHashedPlane(kConwayRule);
  simulation_.Stop();
  tail_ = parts_.panel.TrackBarTail->value();
  hashed.universe->SetRule(now.CurrentRule());
  auto& plane = static_cast<HashedPlaneUniverse&>(*hashed.universe);
  // A bounded world's cells keep their places on the plane.
  if (!plane.Cells().Load(LiveCellsOf(now))) return false;
  plane.StartFromHere();
  plane.Cells().SetGeneration(now.Generation());
  plane.SetPoll([this](double done) { return Poll(done); });
  Show(std::move(hashed));
  UseExponent(exponent_);
  return true;
}

// The hashed plane has no tail, and the slider shows the universe's: the
// length the plane had when hyper speed began is the one that comes back.
int HyperSpeed::TailLength() const { return Shown() ? tail_ : parts_.panel.TrackBarTail->value(); }

void HyperSpeed::Show(ShownUniverse plane) {
  std::optional<PlaneViewport> view;
  if (universes_.Plane() != nullptr) view = universes_.Plane()->View();
  universes_.ShowPlane(std::move(plane));
  if (view) {
    universes_.Plane()->View() = *view;
    universes_.Plane()->Redraw();
  } else {
    universes_.Plane()->FitPattern();
  }
}

void HyperSpeed::Start() {
  if (!MoveOntoHashedPlane()) return;
  run_();
}

void HyperSpeed::Follow() { UseExponent(exponent_); }

void HyperSpeed::BiggerSteps() { UseExponent(std::min(exponent_ + 1, kLargestExponent)); }

void HyperSpeed::SmallerSteps() { UseExponent(std::max(exponent_ - 1, 0)); }

void HyperSpeed::UseExponent(int exponent) {
  exponent_ = exponent;
  if (HashedPlaneUniverse* hashed = Hashed()) {
    simulation_.SetStepGenerations(std::uint64_t{1} << exponent_);
    hashed->KeepBeforeEnd(static_cast<std::uint64_t>(std::max(TailLength(), 0)));
  }
  ShowCaption();
}

// A new step watches the Stop commands given from its start on.
bool HyperSpeed::Poll(double done) {
  HashedPlaneUniverse* hashed = Hashed();
  if (hashed == nullptr || simulation_.Closed()) return false;
  if (hashed->StepsBegun() != stepSeen_) {
    stepSeen_ = hashed->StepsBegun();
    stopsAtStep_ = simulation_.StopsRequested();
  }
  if (sincePump_.elapsed() >= kPumpMilliseconds) {
    sincePump_.restart();
    if (jumpWatch_ && !jumpWatch_(done)) return false;
    simulation_.View().ProcessEvents();
  }
  return !simulation_.Closed() && simulation_.StopsRequested() == stopsAtStep_;
}

namespace {

std::vector<hashlife::Cell> SortedLiveCells(const hashlife::HashedPlane& cells) {
  std::vector<hashlife::Cell> live = cells.LiveCells();
  std::sort(live.begin(), live.end(), [](const hashlife::Cell& a, const hashlife::Cell& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  return live;
}

}  // namespace

// The pattern `tail` generations before the one now: the one kept before
// the latest step's end, brought forward on the hashed plane when a Stop
// or an edit ended a step part way. Edited when an edit since makes it the
// past of another pattern; Missing when none was kept that long before.
HyperSpeed::TailStart HyperSpeed::FindTailStart(int tail) {
  HashedPlaneUniverse& hashed = *Hashed();
  TailStart found = TailStartFrom(hashed.BeforeEnd(), tail);
  // A Stop that ended a step part way can leave too few generations kept
  // before it: the initial cells are then run forward instead.
  if (!found.pattern.Empty() || found.edited) return found;
  return TailStartFrom(hashed.Beginning(), tail);
}

HyperSpeed::TailStart HyperSpeed::TailStartFrom(const hashlife::KeptPattern& before, int tail) {
  HashedPlaneUniverse& hashed = *Hashed();
  hashlife::HashedPlane& cells = hashed.Cells();
  const std::uint64_t generation = hashed.Generation();
  const auto length = static_cast<std::uint64_t>(tail);
  TailStart found;
  if (before.Empty() || before.Population() > kMostTailedCells || before.Generation() > generation ||
      generation - before.Generation() < length) {
    return found;
  }
  const hashlife::KeptPattern now = cells.Keep();
  const std::vector<hashlife::Cell> live = SortedLiveCells(cells);
  cells.Restore(before);
  if (cells.Step(generation - length - before.Generation()).ok()) {
    found.pattern = cells.Keep();
    if (!cells.Step(length).ok()) {
      found.pattern = {};
    } else if (SortedLiveCells(cells) != live) {
      found.pattern = {};
      found.edited = true;
    }
  }
  cells.Restore(now);
  return found;
}

void HyperSpeed::RunEnded() {
  HashedPlaneUniverse* hashed = Hashed();
  if (hashed == nullptr || simulation_.Running() || hashed->Stepping()) return;
  // The cells are listed below only when few enough.
  if (hashed->Population() > kMostTailedCells) return ShowCaption();
  int tail = std::max(TailLength(), 0);
  TailStart start;
  if (tail > 0) start = FindTailStart(tail);
  if (tail > 0 && start.pattern.Empty() && !start.edited) return ShowCaption();
  // An edit since the pattern kept: the tail starts afresh from the cells now.
  if (start.edited) tail = 0;
  // The initial cells first (when not too many), then the pattern `tail`
  // generations back, stepped here with the tail.
  ShownUniverse tailed = MakeTailedPlane(hashed->CurrentRule(), std::max(TailLength(), 0));
  auto& plane = static_cast<TailedPlaneUniverse&>(*tailed.universe);
  hashlife::HashedPlane& cells = hashed->Cells();
  const hashlife::KeptPattern now = cells.Keep();
  const auto load = [&](const hashlife::KeptPattern& pattern) {
    cells.Restore(pattern);
    plane.Clear();
    for (const hashlife::Cell& cell : cells.LiveCells()) plane.SetCell(cell.x, cell.y, plane.AliveValue());
    plane.CellsChanged();
  };
  if (hashed->Beginning().Population() <= kMostTailedCells) {
    load(hashed->Beginning());
    plane.StartFromHere();
  }
  load(tail > 0 ? start.pattern : now);
  if (hashed->Beginning().Population() > kMostTailedCells) plane.StartFromHere();
  cells.Restore(now);
  plane.Restore(plane.Cells(), now.Generation() - static_cast<std::uint64_t>(tail));
  plane.Step(static_cast<std::uint64_t>(tail));
  caption_->hide();
  Show(std::move(tailed));
}

QString HyperSpeed::Refusal() const {
  if (Shown()) return {};
  const std::string problem = MakeHashedPlane(kConwayRule).universe->RuleProblem(simulation_.GetUniverse().CurrentRule());
  if (problem.empty()) return {};
  return Tr("%1 It runs a generation at a time.").arg(QString::fromStdString(problem));
}

void HyperSpeed::StepEnded() {
  const HashedPlaneUniverse* hashed = Hashed();
  if (hashed == nullptr) return;
  QString problem;
  switch (hashed->LatestOutcome()) {
    case hashlife::StepOutcome::TooFar:
      problem = Tr("Stopped: the pattern has reached 2^61 cells from the middle of the plane, beyond which it does not run.");
      break;
    case hashlife::StepOutcome::OverBudget:
      // The window's hashed plane has the default budget.
      problem = Tr("Stopped: the step needs more than the %1 MB the hashed plane may use.")
                    .arg(hashlife::kDefaultBudgetBytes >> 20);
      break;
    case hashlife::StepOutcome::OutOfMemory:
      problem = Tr("Stopped: the system ran out of memory before the hashed plane reached its %1 MB.")
                    .arg(hashlife::kDefaultBudgetBytes >> 20);
      break;
    case hashlife::StepOutcome::LastGeneration:
      problem = Tr("Stopped: generations are counted up to %1 (2^64 - 1), which the step would pass.")
                    .arg(GroupedDigits(~std::uint64_t{0}));
      break;
    case hashlife::StepOutcome::Done:
    case hashlife::StepOutcome::Cancelled:
      break;
  }
  if (!problem.isEmpty()) simulation_.Stop();
  if (problem == stepProblem_) return;
  stepProblem_ = problem;
  ShowCaption();
}

QString HyperSpeed::Caption() const { return caption_->isVisible() ? caption_->text() : QString(); }

void HyperSpeed::ShowCaption() {
  HashedPlaneUniverse* hashed = Hashed();
  if (hashed == nullptr) {
    caption_->hide();
    return;
  }
  const std::uint64_t step = std::uint64_t{1} << exponent_;
  QString text = stepProblem_.isEmpty() ? QString() : stepProblem_ + QLatin1Char(' ');
  text += Tr("Hyper speed: steps of 2^%1 = %2 generations (%3 bigger, %4 smaller)")
                     .arg(exponent_)
                     .arg(GroupedDigits(step))
                     .arg(QKeySequence(Qt::Key_Asterisk).toString(), QKeySequence(Qt::Key_Slash).toString());
  if (TailLength() > 0) {
    text += Tr(". Live cells only: the tail shows again when the run stops on %1 live cells or fewer.")
                .arg(GroupedDigits(kMostTailedCells));
  }
  caption_->setText(text);
  // One line, or wrapped to the window's width less a margin each side.
  constexpr int kMargin = 8;
  const int room = std::max(parts_.window.width() - 2 * kMargin, 1);
  caption_->setWordWrap(false);
  caption_->adjustSize();
  if (caption_->width() > room) {
    caption_->setWordWrap(true);
    caption_->resize(room, caption_->heightForWidth(room));
  }
  caption_->move((parts_.window.width() - caption_->width()) / 2, kMargin);
  caption_->raise();
  caption_->show();
}

bool HyperSpeed::OpensHere(const QByteArray& bytes) const {
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!IsMacrocell(text)) return false;
  if (Shown()) return true;
  const MacrocellRead read = ReadMacrocell(text);
  if (!read.ok()) return false;
  hashlife::HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
  if (!plane.LoadQuadtree(read.lines).empty()) return false;
  // More cells than the plane with the tail keeps when hyper speed stops.
  return plane.Population() > kMostTailedCells;
}

// A macrocell file's tree goes onto the hashed plane as it is, however many
// cells it holds; the pattern starts afresh there under its rule.
void HyperSpeed::OpenMacrocell(const QString& path, const QByteArray& bytes) {
  if (Hashed() != nullptr && Hashed()->Stepping()) {
    // A step lets events through: open once it has ended.
    simulation_.Stop();
    QTimer::singleShot(0, this, [this, path, bytes] { OpenMacrocell(path, bytes); });
    return;
  }
  const MacrocellRead read = ReadMacrocell(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!read.ok()) return parts_.report(Tr("%1: %2").arg(path, QString::fromStdString(read.problem)));
  if (!MoveOntoHashedPlane()) return;
  HashedPlaneUniverse& plane = *Hashed();
  const Simulation::EditGroup edit = simulation_.GroupEdits();
  simulation_.BeginEdit();
  if (!read.rule.empty()) {
    const RuleReading rule = ReadRule(read.rule);
    if (rule.ok() && plane.RuleProblem(rule.rule).empty()) simulation_.SetRule(rule.rule);
  }
  if (const std::string problem = plane.Cells().LoadQuadtree(read.lines); !problem.empty()) {
    parts_.report(Tr("%1: %2").arg(path, QString::fromStdString(problem)));
  }
  plane.StartFromHere();
  simulation_.WorldEdited();
  universes_.Plane()->FitPattern();
}

// The hashed plane's tree as a macrocell file, or its cells as RLE while few enough.
void HyperSpeed::Save(const QString& path, bool beginning) {
  HashedPlaneUniverse& plane = *Hashed();
  if (plane.Stepping()) return parts_.report(Tr("Stop the run to save the pattern."));
  hashlife::HashedPlane& cells = plane.Cells();
  const hashlife::KeptPattern now = cells.Keep();
  if (beginning) cells.Restore(plane.Beginning());
  const QString problem = SaveHashedPattern(cells, path, RuleString(plane.CurrentRule()));
  cells.Restore(now);
  if (!problem.isEmpty()) parts_.report(Tr("Could not save the pattern: %1.").arg(problem));
}

}  // namespace life
