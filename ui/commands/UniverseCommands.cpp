#include "ui/commands/UniverseCommands.h"

#include <QMessageBox>
#include <string>
#include <utility>
#include <vector>

#include "engine/patterns/Creatures.h"
#include "engine/universe/UniverseCopy.h"
#include "ui/window/Commands.h"
#include "ui/window/ControlTips.h"
#include "view/PlaneAxis.h"

namespace life {

namespace {

// Cells past the reach could be saved but never opened again: the pattern
// readers refuse them.
bool WithinPlaneReach(PlaneCell cell) {
  return cell.x >= -kPlaneReach && cell.x <= kPlaneReach && cell.y >= -kPlaneReach && cell.y <= kPlaneReach;
}

}  // namespace

UniverseCommands::UniverseCommands(WindowParts& parts, PlacementChoice& placement, QAction* fit,
                                   QList<QAction*> worldOnly)
    : parts_(parts), placement_(placement), fit_(fit), worldOnly_(std::move(worldOnly)) {
  switch_ = AddCommand(&parts_.window, "SwitchUniverse1", QObject::tr("Unbounded Plane"), {Qt::Key_U},
                       [this] { Switch(); });
  parts_.menu.addAction(switch_);
  ShowWhich();
}

UniversePanel& UniverseCommands::Shown() {
  if (planePanel_ != nullptr) return *planePanel_;
  return parts_.paintBox;
}

void UniverseCommands::Switch() {
  parts_.simulation.Stop();
  if (OnPlane()) {
    LeavePlane();
  } else {
    EnterPlane();
  }
}

void UniverseCommands::EnterPlane() {
  const Universe& world = parts_.simulation.GetUniverse();
  ShownUniverse plane = MakeTailedPlane(kConwayRule, world.TailLength());
  const std::string problem = plane.universe->RuleProblem(world.CurrentRule());
  if (!problem.empty()) return parts_.report(QString::fromStdString(problem));
  plane.universe->SetRule(world.CurrentRule());
  CopyCells(world, *plane.universe);
  ShowPlane(std::move(plane));
}

// One step for Undo; the panel follows (Follow) and fits the pattern.
void UniverseCommands::ShowPlane(ShownUniverse plane) { parts_.simulation.SwitchTo(std::move(plane)); }

// The panel looks at the universe it was made for: each plane shown, also
// again by Undo or Redo, gets its own, fitting the pattern.
void UniverseCommands::Follow() {
  const Universe& shown = parts_.simulation.GetUniverse();
  if (panelFor_ == &shown || (!panelFor_ && shown.Bounds())) return;
  beforeSwitch();
  DropPlanePanel();
  if (shown.Bounds()) {
    parts_.paintBox.show();
    return ShowWhich();
  }
  panelFor_ = &shown;
  tailedPlane_ = dynamic_cast<const TailedPlaneUniverse*>(&shown);
  planePanel_ = new PlanePanel(shown, &parts_.window);
  planePanel_->setObjectName("PlanePanel1");
  planePanel_->setGeometry(parts_.paintBox.geometry());
  planePanel_->SetStartCellSize(parts_.paintBox.View().StartZoom().cellPixels);
  planePanel_->SetCover(parts_.panel.GroupBoxControls);
  planePanel_->lower();
  planePanel_->ShowPreview(placement_.Rows());
  QObject::connect(planePanel_, &PlanePanel::LeftPressed, &parts_.window, [this](PlaneCell cell) { PlanePressed(cell); });
  QObject::connect(planePanel_, &PlanePanel::LeftDragged, &parts_.window,
                   [this](PlaneCell cell) {
                     if (WithinPlaneReach(cell)) parts_.simulation.DrawTo(cell.x, cell.y);
                   });
  QObject::connect(planePanel_, &PlanePanel::LeftReleased, &parts_.window, [this] { parts_.simulation.Release(); });
  QObject::connect(planePanel_, &PlanePanel::SelectionDragged, &parts_.window,
                   [this](PlaneCell from, PlaneCell to) { planeSelectionDragged(from, to); });
  QObject::connect(planePanel_, &PlanePanel::ViewChanged, &parts_.window, [this] { planeViewMoved(); });
  planePanel_->show();
  parts_.paintBox.hide();
  planePanel_->FitPattern();
  ShowWhich();
}

// The plane's cells centred on a world of its size; asks first when some
// would be left out. One step for Undo, which brings the plane back.
void UniverseCommands::LeavePlane() {
  const World& world = parts_.world;
  if (!FitsBounds(parts_.simulation.GetUniverse(), {world.Columns, world.Rows})) {
    const auto answer = QMessageBox::question(
        &parts_.window, QObject::tr("Wrap-Around World"),
        QObject::tr("The pattern is larger than the %1 x %2 world: the cells beyond its edges will be lost. Switch anyway?")
            .arg(world.Columns)
            .arg(world.Rows));
    if (answer != QMessageBox::Yes) return;
  }
  // The world takes the plane's settings with its cells.
  parts_.simulation.SwitchToWorld([](Universe& shown, const Universe& plane) {
    shown.SetRule(plane.CurrentRule());
    if (shown.TailLength() != plane.TailLength()) shown.ChangeTailLength(plane.TailLength());
    CopyCentred(plane, shown);
  });
}

void UniverseCommands::DropPlanePanel() {
  delete planePanel_;
  planePanel_ = nullptr;
  panelFor_ = nullptr;
  tailedPlane_ = nullptr;
}

void UniverseCommands::ShowWhich() {
  const bool onPlane = OnPlane();
  switch_->setText(onPlane ? QObject::tr("Wrap-Around World") : QObject::tr("Unbounded Plane"));
  fit_->setText(onPlane ? QObject::tr("Fit Pattern") : QObject::tr("Fit World"));
  for (QAction* action : worldOnly_) action->setEnabled(!onPlane);
  parts_.panel.ButtonOpenBeginning->setEnabled(!onPlane);
  parts_.panel.EditPop->setToolTip(
      onPlane ? QObject::tr("Live cells on the %1.").arg(QString::fromStdString(parts_.simulation.GetUniverse().Name()))
              : PopulationTip(parts_.world.Columns, parts_.world.Rows));
}

// As on the world: the creatures as drawn and the drawing tools go through
// the catalogue (the lines across the screen), a turned creature or a
// brought-in pattern is stamped as its rows.
void UniverseCommands::PlanePressed(PlaneCell cell) {
  if (!WithinPlaneReach(cell)) {
    return parts_.report(QObject::tr("The plane reaches 2^62 cells each way from its middle; nothing is placed beyond."));
  }
  if (placement_.PlacesCatalogueEntry()) {
    return parts_.simulation.Press(cell.x, cell.y, placement_.Index(), PlaneArea());
  }
  const std::vector<std::string>& rows = placement_.Rows();
  if (rows.empty()) return;
  const std::vector<std::string_view> views(rows.begin(), rows.end());
  parts_.simulation.PlacePattern(cell.x, cell.y, views);
}

PlaneBox UniverseCommands::PlaneArea() const {
  return planePanel_ != nullptr ? planePanel_->View().Shown() : PlaneBox{};
}

}  // namespace life
