#pragma once
// The program's one window: borderless, black, covering the monitor, with the
// world panel under everything and the control panel floating on top. It owns
// the world and reads like a list of bindings: controls in, commands out.

#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "control/AutoRun.h"
#include "control/PlacementChoice.h"
#include "control/ShownUniverse.h"
#include "view/PlaneViewport.h"
#include "control/SelectionCommands.h"
#include "control/Simulation.h"
#include "display/WorldImage.h"
#include "engine/patterns/Creatures.h"
#include "engine/patterns/GridRect.h"
#include "engine/wraparound/World.h"
#include "files/Pattern.h"
#include "ui/window/ControlPanel.h"
#include "ui/window/MonitorSizing.h"
#include "ui/commands/CopyPasteCommands.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/IdentifyCommand.h"
#include "ui/commands/PictureCommands.h"
#include "ui/commands/PlacingCommands.h"
#include "ui/commands/PopulationGraphCommand.h"
#include "ui/commands/RecordGifCommand.h"
#include "ui/commands/StatusLineCommand.h"
#include "ui/commands/SelectionMenu.h"
#include "ui/commands/UniverseCommands.h"
#include "ui/commands/ViewCommands.h"
#include "ui/commands/WindowParts.h"
#include "ui/commands/WorldSizeCommand.h"
#include "ui/files/FileDialogs.h"
#include "ui/files/GifRecording.h"
#include "ui/dialogs/FillRandomDialog.h"
#include "ui/view/PaintBox.h"
#include "ui/dialogs/RuleDialog.h"

namespace life {

class TForm1 : public QWidget, public SimulationView {
  Q_OBJECT

 public:
  TForm1();
  ~TForm1() override;

  World& GetWorld() { return *world_; }
  Simulation& GetSimulation() { return simulation_; }
  AutoRun& GetAutoRun() { return autoRun_; }
  ControlPanel& Panel() { return panel_; }
  WorldImage& Image() { return worldImage_; }
  // The side of a cell on screen, in device pixels (1 when zoomed out).
  int CellSize() const { return PaintBox1->CellSize(); }
  int CreatureIndex() const { return placement_.Index(); }
  // What a left click places, turned as the user turned it.
  const PlacementChoice& Placement() const { return placement_; }
  // How the screen shows the world: zoom, pan, device pixels to cells.
  const Viewport& View() const { return PaintBox1->View(); }
  FileDialogs& Dialogs() { return fileDialogs_; }

  // The file commands behind the four buttons, without their dialogs. Both
  // saves write RLE under a name ending in .rle, a world file otherwise.
  void OpenCurrentWorld(const QString& path, FileCommands::OpenOn on = FileCommands::OpenOn::WhatTheFileNames) {
    files_->OpenCurrentWorld(path, on);
  }
  void SaveCurrentWorld(const QString& path) { files_->SaveCurrentWorld(path); }
  // Hyper speed: its commands, and whether the hashed plane is shown.
  class HyperSpeed& Hyper() { return *hyper_; }
  void OpenBeginningWorld(const QString& path) { files_->OpenBeginningWorld(path); }
  void SaveBeginningWorld(const QString& path) { files_->SaveBeginningWorld(path); }

  // A new world size, the picture kept in the middle (one undoable edit).
  void ResizeWorld(int columns, int rows) { simulation_.ResizeWorld(columns, rows); }
  // Start-up at another size than the monitor's: a new random world of it.
  void StartWithWorldSize(int columns, int rows);

  // Makes `rule` the world's rule and shows it on the panel.
  void ChangeRule(const Rule& rule);
  // The pattern commands behind the right-click menu. A pasted or opened
  // pattern becomes the creature list's entry kPlacedPatternIndex.
  static constexpr int kPlacedPatternIndex = PlacementChoice::kPatternIndex;
  void PastePattern() { copyPaste_->PastePattern(); }
  void OpenPatternToPlace(const QString& path) { copyPaste_->OpenPatternToPlace(path); }
  // The selection as RLE, or the whole world when nothing is selected.
  void CopyWorldAsRle() { copyPaste_->CopyWorldAsRle(); }
  // PNG pictures: the world panel as the screen shows it, or a pixel per cell.
  void SavePictureAsShown(const QString& path) { pictures_->SaveAsShown(path); }
  void SavePictureOfCells(const QString& path) { pictures_->SaveOfCells(path); }
  // Records the generations the world runs from now into a GIF: `generations`
  // of them, or all until the run stops; the world starts running.
  void StartGifRecording(const QString& path, const GifSettings& settings, std::optional<int> generations) {
    gifRecording_->Start(path, settings, generations);
  }
  bool RecordingGif() const { return gifRecording_->Recording(); }

  // Which universe the window shows: the wrap-around world, or an
  // unbounded one (the plane).
  bool OnPlane() const { return universes_->OnPlane(); }
  Universe& GetUniverse() { return simulation_.GetUniverse(); }
  // Shows an unbounded universe, its view fitting the pattern.
  void ShowPlane(ShownUniverse plane) { universes_->ShowPlane(std::move(plane)); }
  // Start-up on the plane: the world's cells move onto it.
  void StartOnPlane() {
    universes_->EnterPlane();
    simulation_.ForgetHistory();
  }

  // The selected rectangle of cells, if any, and the commands on it.
  const std::optional<GridRect>& Selection() const { return selection_; }
  void Select(std::optional<GridRect> rect) { selectionMenu_->Select(rect); }
  // Fills the selection at random, each cell alive with this probability.
  void FillSelection(int percent) { selectionMenu_->FillSelection(percent); }

  // SimulationView
  void ShowIterations(int iterations) override;
  void ShowPopulation(int population) override;
  void ShowTailControls(bool visible) override;
  void DrawWorld() override;
  void DrawChanges() override;
  void PresentNow() override;
  // A paint the platform asked for: the whole world afresh from CurrentWorld.
  void RepaintWorld();
  void ProcessEvents() override;
  void MoveTailSlider(int position) override;
  void SetAutoRunInterval(int milliseconds) override;
  void MoveSpeedSlider(int pauseMilliseconds) override;
  void ShowTailLength(int tailLength) override;
  void ShowRule(const Rule& rule) override;
  void ShowHistoryAvailable(bool undo, bool redo, bool stepBack) override;
  void ShowTourStop(const TourStop& stop) override;
  void ShowUniverseSwitched() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();
  void SizeFromMonitor();
  void BuildCommands();
  void BuildPopupMenu();
  void StartRun();
  void ShowControls(bool visible);
  void LendToggleKeys();
  void BuildHistoryActions();
  void BindControls();
  void PaintBox1MouseDown(QPoint cell);
  void PaintBox1MouseMove(QPoint position);
  void ReportFileProblem(const QString& message);
  void WriteCounters();
  void OpenRuleDialog();
  // The world's size at start on this monitor.
  GridSizing MonitorSizing() const;
  // The world image holds the part of the world the view shows.
  void FollowView();
  // Looking at the world: identify, go to a generation, pictures, the graph.
  void AddInsightCommands();
  // After a change of what is placed or selected: the preview, the outline,
  // and which command Esc and the turning keys reach.
  void ShowEditState();

  std::unique_ptr<World> world_;
  // What the command objects share, and the objects, one for each job.
  std::unique_ptr<WindowParts> parts_;
  std::unique_ptr<PictureCommands> pictures_;
  std::unique_ptr<RecordGifCommand> gifRecording_;
  std::unique_ptr<WorldSizeCommand> worldSize_;
  std::unique_ptr<ViewCommands> view_;
  std::unique_ptr<UniverseCommands> universes_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<PlacingCommands> placing_;
  std::unique_ptr<CopyPasteCommands> copyPaste_;
  std::unique_ptr<SelectionMenu> selectionMenu_;
  std::unique_ptr<StatusLineCommand> statusLine_;
  std::unique_ptr<IdentifyCommand> identify_;
  std::unique_ptr<PopulationGraphCommand> graph_;
  std::unique_ptr<class LibraryCommands> library_;
  RandomSource random_;
  WorldImage worldImage_;
  Simulation simulation_;
  AutoRun autoRun_;
  PaintBox* PaintBox1;
  ControlPanel panel_;
  QMenu* PopupMenu1;
  QAction* Run1;
  QAction* Step1;
  QAction* Stop1;
  QAction* Close1;
  QAction* ShowControls1;
  QAction* HideControls1;
  QAction* Undo1;
  QAction* Redo1;
  QAction* StepBack1;
  QAction* NextSceneWhenStill1;
  QTimer* Timer1;
  FileDialogs fileDialogs_{this};
  RuleDialog* ruleDialog_ = nullptr;  // made on first use
  class GoToGeneration* goTo_ = nullptr;
  class HyperSpeed* hyper_ = nullptr;
  QElapsedTimer sinceLastPresent_;  // since the last present ended
  QElapsedTimer sincePresentBegan_;
  PlacementChoice placement_;
  std::optional<GridRect> selection_;
  std::optional<PlaneBox> planeSelection_;  // on a plane, in place of selection_
  QSize shownWorldSize_;  // the world's size when the image was last fitted to it
  // Counter values not yet written to their boxes, and whether a present
  // asks for them before the next event pump.
  std::optional<int> pendingIterations_;
  std::optional<int> pendingPopulation_;
  bool countersDue_ = false;
  // A generation was computed since the image was last brought up to date.
  bool generationPending_ = false;
  // Running and panel hidden, as the toggle keys were last lent for.
  std::optional<std::pair<bool, bool>> keysLentFor_;
  bool shown_ = false;
  bool menuChoosing_ = false;  // the right-click menu is handing on its choice
};

}  // namespace life
