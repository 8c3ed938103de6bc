#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <cstdio>

#include "engine/wraparound/Resets.h"
#include "ui/commands/LibraryCommands.h"
#include "ui/commands/HyperSpeed.h"
#include "ui/dialogs/GoToGeneration.h"
#include "ui/window/Commands.h"
#include "ui/window/KeyOverview.h"
#include "ui/window/MonitorSizing.h"
#include "ui/files/MacrocellSaving.h"
#include "ui/files/PatternFileIo.h"
#include "ui/window/TypingKeys.h"
#include "ui/files/WorldFileIo.h"
#include "ui/view/PopulationGraph.h"

namespace life {

namespace {

// Presenting the image is throttled to about the display's pace during a
// run: generations get this long between presents ...
constexpr qint64 kPresentIntervalMs = 16;
// ... unless presenting itself takes long (a large world zoomed out, a busy
// machine): then a present is due this long after the last one began, so
// the screen still refreshes about 40 times a second.
constexpr qint64 kPresentPeriodMs = 25;

}  // namespace

TForm1::TForm1()
    : world_(std::make_unique<World>()),
      simulation_(*world_, *this, random_),
      autoRun_(simulation_),
      PaintBox1(new PaintBox(worldImage_, this)),
      panel_(this) {
  setObjectName("Form1");
  setWindowTitle("Life Viewer");
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  // A click on the world (or on a panel button) gives the keyboard to the
  // window, so the command keys work and no button is pressed again by them.
  setFocusPolicy(Qt::ClickFocus);
  QFont font = QApplication::font();
  font.setPointSize(8);
  setFont(font);
  setGeometry(0, 0, 500, 500);
  PaintBox1->setGeometry(0, 0, 500, 500);
  PaintBox1->lower();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(kAutoRunFirstInterval);

  BuildCommands();
  TypingKeys::Install(this);
  BuildPopupMenu();
  BindControls();
  files_ = std::make_unique<FileCommands>(*parts_, *universes_);
  files_->UseHyperSpeed(hyper_);
  ShowEditState();
  random_.SeedRandom();
  sinceLastPresent_.start();
  sincePresentBegan_.start();
}

TForm1::~TForm1() = default;

void TForm1::BuildCommands() {
  ControlPanel& p = panel_;
  Run1 = AddCommand(this, "Run1", "Run", {Qt::Key_Space}, [this] { StartRun(); });
  Step1 = AddCommand(this, "Step1", "Step", {Qt::Key_Return, Qt::Key_Enter, Qt::Key_N},
                     [this] { simulation_.Step(); });
  Stop1 = AddCommand(this, "Stop1", "Stop", {Qt::Key_Space}, [this] { simulation_.Stop(); });
  Close1 = AddCommand(this, "Close1", "Close", {Qt::Key_Escape, QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });
  ShowControls1 = AddCommand(this, "ShowControls1", "Show Controls", {Qt::Key_H}, [this] { ShowControls(true); });
  HideControls1 = AddCommand(this, "HideControls1", "Hide Controls", {Qt::Key_H}, [this] { ShowControls(false); });
  LendToggleKeys();
  FollowView();
  connect(p.ButtonRun, &QPushButton::clicked, Run1, &QAction::trigger);
  connect(p.ButtonStep, &QPushButton::clicked, Step1, &QAction::trigger);
  connect(p.ButtonStop, &QPushButton::clicked, Stop1, &QAction::trigger);
  connect(p.ButtonClose, &QPushButton::clicked, Close1, &QAction::trigger);

  auto reset = [this](const char* name, const char* caption, Qt::Key key, ResetKind kind, QPushButton* button) {
    QAction* action = AddCommand(this, name, caption, {key}, [this, kind] {
      simulation_.Reset(kind, universes_->PlaneArea());
    });
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
  };
  reset("Random1", "Random World", Qt::Key_R, ResetKind::Random, p.ButtonRandom);
  reset("Dead1", "Dead World", Qt::Key_D, ResetKind::Dead, p.ButtonDead);
  reset("Initial1", "Initial World", Qt::Key_I, ResetKind::Initial, p.ButtonRecallBeginningWorld);

  // Keys for the remaining controls act through the control itself, so its
  // own handling runs exactly as for the mouse.
  auto click = [this](const char* name, const char* caption, const QKeySequence& key, QAbstractButton* button) {
    AddCommand(this, name, caption, {key}, [button] { button->click(); });
  };
  click("Conways1", "Conway's Rules", Qt::Key_C, p.RadioConway);
  click("HighLife1", "High Life Rules", Qt::Key_L, p.RadioHighLife);
  click("AutoRun1", "Auto Run On / Off", Qt::Key_A, p.CheckBoxAutoRun);
  click("OpenCurrentWorld1", "Open Current World...", QKeySequence(Qt::CTRL | Qt::Key_O), p.ButtonOpenCurrentWorld);
  click("SaveCurrentWorld1", "Save Current World...", QKeySequence(Qt::CTRL | Qt::Key_S), p.ButtonSaveCurrentWorld);
  click("OpenInitialWorld1", "Open Initial World...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
        p.ButtonOpenBeginning);
  click("SaveInitialWorld1", "Save Initial World...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        p.ButtonSaveBeginning);

  // A slider step as the slider's own keys make it: its action handlers run.
  auto nudge = [this](const char* name, const char* caption, const QList<QKeySequence>& keys, QSlider* slider,
                      QAbstractSlider::SliderAction step) {
    AddCommand(this, name, caption, keys, [slider, step] {
      // Hidden by a run, the tail slider is out of reach, as for the mouse.
      if (!slider->isHidden()) slider->triggerAction(step);
    });
  };
  nudge("ShorterTail1", "Shorter Tail", {Qt::Key_BracketLeft}, p.TrackBarTail, QAbstractSlider::SliderSingleStepSub);
  nudge("LongerTail1", "Longer Tail", {Qt::Key_BracketRight}, p.TrackBarTail, QAbstractSlider::SliderSingleStepAdd);
  // The speed slider sets a pause: further right is slower.
  nudge("Slower1", "Slower", {Qt::Key_Minus}, p.TrackBar1, QAbstractSlider::SliderSingleStepAdd);
  nudge("Faster1", "Faster", {Qt::Key_Plus, Qt::Key_Equal}, p.TrackBar1, QAbstractSlider::SliderSingleStepSub);

  AddCommand(this, "Keys1", "Keyboard Shortcuts", {Qt::Key_F1, Qt::Key_Question}, [this] {
    ShowKeyOverview(this, QString::fromStdString(simulation_.GetUniverse().Name()));
  });
}

// A run returns only when it stops. Chosen in the right-click menu, it would
// run inside the menu's own handler, which then never returns to the menu:
// the run starts from the event loop instead, once the menu is done.
void TForm1::StartRun() {
  // At hyper speed a run that stops may bring the tail back.
  const auto run = [this] {
    simulation_.Run();
    hyper_->RunEnded();
  };
  if (!menuChoosing_) return run();
  QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void TForm1::ShowUniverseSwitched() {
  universes_->Follow();
  if (hyper_ != nullptr) hyper_->Follow();
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  parts_ = std::make_unique<WindowParts>(WindowParts{
      *this, simulation_, *world_, panel_, *PaintBox1, *PopupMenu1, fileDialogs_,
      [this](const QString& message) { ReportFileProblem(message); }, [this] { PresentNow(); }});
  // The menu hides just before it triggers the entry chosen; until the event
  // loop is back, a command knows it came from there.
  connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
    menuChoosing_ = true;
    QMetaObject::invokeMethod(this, [this] { menuChoosing_ = false; }, Qt::QueuedConnection);
  });
  PopupMenu1->addActions({Run1, Step1, Stop1, Close1, ShowControls1, HideControls1});
  PopupMenu1->addAction(AddCommand(this, "Rule1", "Rule...", {}, [this] { OpenRuleDialog(); }));
  worldSize_ = std::make_unique<WorldSizeCommand>(*parts_, [this] { return MonitorSizing(); });
  const auto showEditState = [this] { ShowEditState(); };
  placing_ = std::make_unique<PlacingCommands>(*parts_, placement_, showEditState);
  copyPaste_ = std::make_unique<CopyPasteCommands>(*parts_, *placing_, selection_, planeSelection_);
  library_ = std::make_unique<LibraryCommands>(
      *parts_, autoRun_, *Timer1, [this](const Pattern& pattern) { files_->OpenPattern(pattern); },
      [this](const Pattern& pattern) {
        copyPaste_->OfferPatternRule(pattern);
        placing_->UsePattern(pattern);
      });
  // A stop grows or flies away from where it begins: framed as the world
  // is at the start, not filling the screen.
  library_->tourStopShown = [this] {
    if (PlanePanel* plane = universes_->Plane()) plane->FitPatternNoNearerThanStart();
  };
  selectionMenu_ =
      std::make_unique<SelectionMenu>(*parts_, selection_, planeSelection_, *placing_, *copyPaste_, showEditState);
  BuildHistoryActions();
  view_ = std::make_unique<ViewCommands>(*parts_, [this]() -> UniversePanel& { return universes_->Shown(); });
  AddInsightCommands();
  // Commands that act on the wrap-around world alone, off on a plane.
  QList<QAction*> worldOnly;
  for (const char* name : {"WorldSize1", "OpenInitialWorld1"}) {
    if (auto* action = findChild<QAction*>(name)) worldOnly << action;
  }
  universes_ = std::make_unique<UniverseCommands>(*parts_, placement_, view_->FitCommand(), worldOnly);
  hyper_ = new HyperSpeed(*parts_, *universes_, [this] { StartRun(); });
  goTo_->UseHyperSpeed(hyper_);
  // A recording shows one universe: it ends with what it has.
  universes_->beforeSwitch = [this] {
    Select(std::nullopt);
    ReportFileProblem(gifRecording_->End());
  };
  pictures_->shownPlane = [this]() -> QWidget* { return universes_->Plane(); };
  statusLine_ = std::make_unique<StatusLineCommand>(*parts_, selection_, planeSelection_,
                                                    [this] { return universes_->Plane(); });
  universes_->planeViewMoved = [this] { generationPending_ = false; };
  autoRun_.SetArea([this] { return universes_->PlaneArea(); });
  universes_->planeSelectionDragged = [this](PlaneCell from, PlaneCell to) { selectionMenu_->SelectBoxDragged(from, to); };
}

// Going back, and the show's choice to move on from a still world. Going
// back starts greyed out: there is nothing to go back to yet.
void TForm1::BuildHistoryActions() {
  PopupMenu1->addSeparator();
  Undo1 = AddCommand(this, "Undo1", "Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { simulation_.Undo(); });
  Redo1 = AddCommand(this, "Redo1", "Redo",
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                     [this] { simulation_.Redo(); });
  StepBack1 = AddCommand(this, "StepBack1", "Step Back", {QKeySequence(Qt::Key_Backspace)},
                         [this] { simulation_.StepBack(); });
  for (QAction* action : {Undo1, Redo1, StepBack1}) action->setEnabled(false);
  NextSceneWhenStill1 = AddCommand(this, "NextSceneWhenStill1", "Next Scene When Still", {},
                                   [this](bool on) { autoRun_.SetNextSceneWhenStill(on); });
  NextSceneWhenStill1->setCheckable(true);
  PopupMenu1->addActions({Undo1, Redo1, StepBack1, NextSceneWhenStill1});
}

void TForm1::ShowControls(bool visible) {
  panel_.GroupBoxControls->setVisible(visible);
  LendToggleKeys();
}

// Space runs when stopped and stops when running; H hides the panel when it
// shows and shows it when hidden. The key sits on the entry it triggers now.
void TForm1::LendToggleKeys() {
  // Called before every event pump of a run: the keys move only on a change.
  const std::pair now{simulation_.Running(), panel_.GroupBoxControls->isHidden()};
  if (keysLentFor_ == now) return;
  keysLentFor_ = now;
  if (simulation_.Running()) {
    LendKeys(Stop1, Run1);
  } else {
    LendKeys(Run1, Stop1);
  }
  if (panel_.GroupBoxControls->isHidden()) {
    LendKeys(ShowControls1, HideControls1);
  } else {
    LendKeys(HideControls1, ShowControls1);
  }
}

void TForm1::BindControls() {
  ControlPanel& p = panel_;
  // Sliders report every step of a user's interaction, also one that leaves
  // the position where it was (a click on the tail slider still clears the
  // fading cells); the program's own moves go through MoveTailSlider.
  auto tailTouched = [this] { simulation_.ChangeTail(panel_.TrackBarTail->sliderPosition()); };
  connect(p.TrackBarTail, &QSlider::actionTriggered, this, tailTouched);
  connect(p.TrackBarTail, &QSlider::sliderReleased, this, tailTouched);
  auto speedTouched = [this] { simulation_.SetSpeed(panel_.TrackBar1->sliderPosition()); };
  connect(p.TrackBar1, &QSlider::actionTriggered, this, speedTouched);
  connect(p.TrackBar1, &QSlider::sliderReleased, this, speedTouched);
  connect(p.TrackBar1, &QSlider::valueChanged, this, [this](int value) { simulation_.SetSpeed(value); });

  connect(p.ComboBoxCreature, &QComboBox::currentIndexChanged, this, [this](int index) { placing_->Choose(index); });
  connect(p.Rules, &QButtonGroup::idClicked, this,
          [this](int id) { simulation_.SetRule(id == 0 ? kConwayRule : kHighLifeRule); });
  connect(p.CheckBoxAutoRun, &QCheckBox::clicked, this, [this](bool checked) {
    autoRun_.SetActive(checked);
    if (checked) {
      Timer1->start();
    } else {
      Timer1->stop();
    }
  });
  connect(Timer1, &QTimer::timeout, this, [this] { autoRun_.Tick(); });
  connect(PaintBox1, &PaintBox::LeftPressed, this, &TForm1::PaintBox1MouseDown);
  connect(PaintBox1, &PaintBox::LeftDragged, this, &TForm1::PaintBox1MouseMove);
  connect(PaintBox1, &PaintBox::LeftReleased, this, [this] { simulation_.Release(); });
  connect(PaintBox1, &PaintBox::SelectionDragged, this,
          [this](QPoint from, QPoint to) { selectionMenu_->SelectDragged(from, to); });
  connect(PaintBox1, &PaintBox::RepaintAsked, this, &TForm1::RepaintWorld);
  connect(PaintBox1, &PaintBox::ViewChanged, this, &TForm1::FollowView);
}

// Not blocking: a run goes on while the dialog is open, and the rule
// changes from the next generation on, as with the radio buttons.
void TForm1::OpenRuleDialog() {
  if (ruleDialog_ == nullptr) {
    ruleDialog_ = new RuleDialog(this);
    connect(ruleDialog_, &QDialog::accepted, this, [this] {
      // A size after the rule is the wrap-around world's: one edit with the rule.
      const std::optional<QSize> grid = ruleDialog_->ChosenGrid();
      if (grid && OnPlane()) {
        return ReportFileProblem(
            tr("The plane has no edges: a size after the rule is for the wrap-around world (U switches to it)."));
      }
      const Simulation::EditGroup edit = simulation_.GroupEdits();
      ChangeRule(ruleDialog_->ChosenRule());
      if (grid) simulation_.ResizeWorld(grid->width(), grid->height());
    });
  }
  ruleDialog_->ShowRule(simulation_.GetUniverse().CurrentRule());
  ruleDialog_->open();
}

void TForm1::ChangeRule(const Rule& rule) {
  ReportFileProblem(QString::fromStdString(simulation_.SetRule(rule)));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TForm1::FormShow() {
  setFocus();
  SizeFromMonitor();
  random_.SeedRandom();
  simulation_.Reset(ResetKind::Random);
  simulation_.ForgetHistory();
}

// The grid is sized from the monitor's device pixels, so at any scale factor
// a cell is a whole number of them.
GridSizing TForm1::MonitorSizing() const {
  const QRect monitor = screen()->geometry();
  const qreal ratio = screen()->devicePixelRatio();
  return SizeForMonitor(qRound(monitor.width() * ratio), qRound(monitor.height() * ratio));
}

void TForm1::SizeFromMonitor() {
  const QRect monitor = screen()->geometry();
  const GridSizing sizing = MonitorSizing();
  world_->SetGridSize(sizing.columns, sizing.rows);
  setGeometry(monitor);
  PaintBox1->setGeometry(0, 0, monitor.width(), monitor.height());
  if (PlanePanel* plane = universes_->Plane()) plane->setGeometry(PaintBox1->geometry());
  PaintBox1->SetWorldSize(QSize(world_->Columns, world_->Rows));
  PaintBox1->SetStartCellSize(sizing.cellSize);
}

void TForm1::StartWithWorldSize(int columns, int rows) {
  simulation_.ResizeWorld(columns, rows);
  simulation_.Reset(ResetKind::Random);
  simulation_.ForgetHistory();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing is one way to stop a recording: the file is finished, not lost.
  // No message box outlives the window, so a problem goes to standard error.
  if (const QString problem = gifRecording_->End(); !problem.isEmpty()) {
    std::fputs((problem + "\n").toLocal8Bit().constData(), stderr);
  }
  // Ends every run loop and pump; nothing is drawn after this.
  Timer1->stop();
  simulation_.Close();
  worldImage_.Release();
  event->accept();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

// The creatures as drawn and the drawing tools go through the catalogue; a
// turned creature or a brought-in pattern is stamped as its rows.
void TForm1::PaintBox1MouseDown(QPoint cell) {
  if (placement_.PlacesCatalogueEntry()) return simulation_.Press(cell.x(), cell.y(), placement_.Index());
  const std::vector<std::string_view> rows(placement_.Rows().begin(), placement_.Rows().end());
  simulation_.PlacePattern(cell.x(), cell.y(), rows);
}

void TForm1::PaintBox1MouseMove(QPoint position) {
  simulation_.DragTo(position.x(), position.y(), PaintBox1->DragFrame());
}

// During a run the counters change every generation, but like the world
// they are shown at the display's pace: each repaint of a line edit costs a
// round trip to the display, which every generation cannot afford. A present
// writes them before the next event pump, so they match the world it shows.
void TForm1::ShowIterations(int iterations) {
  pendingIterations_ = iterations;
  if (!simulation_.Running()) WriteCounters();
}

void TForm1::ShowPopulation(int population) {
  pendingPopulation_ = population;
  if (!simulation_.Running()) WriteCounters();
}

void TForm1::WriteCounters() {
  countersDue_ = false;
  if (simulation_.Closed()) return;
  if (hyper_ != nullptr && hyper_->Shown()) {
    // At hyper speed the counters are exact, whatever their size.
    const Universe& universe = simulation_.GetUniverse();
    if (pendingIterations_) panel_.EditIterations->setText(GroupedDigits(universe.Generation()));
    if (pendingPopulation_) panel_.EditPop->setText(GroupedDigits(universe.Population()));
  } else {
    if (pendingIterations_) panel_.EditIterations->setText(QString::number(*pendingIterations_));
    if (pendingPopulation_) panel_.EditPop->setText(QString::number(*pendingPopulation_));
  }
  pendingIterations_.reset();
  pendingPopulation_.reset();
}

void TForm1::ShowTailControls(bool visible) {
  panel_.Label4->setVisible(visible);
  panel_.TrackBarTail->setVisible(visible);
}

// The image is brought up to the world as it stands (never in the middle of
// a generation: paints come only from event pumps). The paint under way
// shows its part; the rest of what changed follows at the next present.
void TForm1::RepaintWorld() {
  if (simulation_.Closed()) return;
  FollowView();
  worldImage_.Draw(*world_, world_->CurrentWorld);
  generationPending_ = false;
  QMetaObject::invokeMethod(this, &TForm1::PresentNow, Qt::QueuedConnection);
}

void TForm1::DrawWorld() {
  if (simulation_.Closed()) return;
  if (PlanePanel* plane = universes_->Plane()) {
    plane->Redraw();
    generationPending_ = false;
    return PresentNow();
  }
  FollowView();
  worldImage_.Draw(*world_, world_->CurrentWorld);
  generationPending_ = false;
  PresentNow();
}

// Only a generation that reaches the screen is painted: the image is
// brought up to it when it is presented. The pixels written are the same as
// painting every generation in turn, without the work nobody sees.
void TForm1::DrawChanges() {
  if (simulation_.Closed()) return;
  if (hyper_ != nullptr) hyper_->StepEnded();
  if (gifRecording_->Recording()) gifRecording_->AfterGeneration();
  generationPending_ = true;
  if (sinceLastPresent_.elapsed() >= kPresentIntervalMs || sincePresentBegan_.elapsed() >= kPresentPeriodMs) {
    PresentNow();
  }
}

void TForm1::PresentNow() {
  if (simulation_.Closed()) return;
  sincePresentBegan_.restart();
  LendToggleKeys();
  PaintBox1->HoldOverlayChanges(simulation_.Running() && simulation_.StepDelay() < kPresentIntervalMs);
  // NextWorld holds the newest generation, before its commit and after it.
  if (PlanePanel* plane = universes_->Plane()) {
    if (generationPending_) plane->Redraw();
  } else {
    if (generationPending_) worldImage_.Draw(*world_, world_->NextWorld);
    PaintBox1->UpdateImage(worldImage_.TakeChangedCells());
  }
  generationPending_ = false;
  if (graph_ != nullptr) graph_->Refresh();
  countersDue_ = true;
  if (!simulation_.Running()) WriteCounters();
  sinceLastPresent_.restart();
}

void TForm1::ProcessEvents() {
  LendToggleKeys();
  // While generations come faster than the display's pace, the preview
  // follows the pointer with the presents, not with paints of its own.
  PaintBox1->HoldOverlayChanges(simulation_.Running() && simulation_.StepDelay() < kPresentIntervalMs);
  if (countersDue_) WriteCounters();
  QCoreApplication::processEvents();
}

void TForm1::MoveTailSlider(int position) {
  if (panel_.TrackBarTail->value() == position) return;
  {
    const QSignalBlocker quiet(panel_.TrackBarTail);
    panel_.TrackBarTail->setValue(position);
  }
  simulation_.ChangeTail(position);
}

void TForm1::SetAutoRunInterval(int milliseconds) { Timer1->setInterval(milliseconds); }

void TForm1::ShowTourStop(const TourStop& stop) { library_->ShowTourStop(stop); }

void TForm1::MoveSpeedSlider(int pauseMilliseconds) { panel_.TrackBar1->setValue(pauseMilliseconds); }

void TForm1::ShowTailLength(int tailLength) {
  const QSignalBlocker quiet(panel_.TrackBarTail);
  // The hashed plane has no tail: the slider keeps the one that comes back.
  panel_.TrackBarTail->setValue(hyper_ != nullptr && hyper_->Shown() ? hyper_->TailLength() : tailLength);
}

void TForm1::ShowRule(const Rule& rule) {
  panel_.ShowRule(rule);
  PaintBox1->SetHexagonal(rule.neighbourhood == Neighbourhood::kHexagonal);
  // Hexagons or squares: the plane's panel reads the rule as it draws.
  if (PlanePanel* plane = universes_->Plane()) plane->Redraw();
}

void TForm1::ShowHistoryAvailable(bool undo, bool redo, bool stepBack) {
  Undo1->setEnabled(undo);
  Redo1->setEnabled(redo);
  StepBack1->setEnabled(stepBack);
}

void TForm1::ReportFileProblem(const QString& message) {
  if (message.isEmpty()) return;
  // Shown without a nested event loop, so a running simulation goes on.
  auto* box = new QMessageBox(QMessageBox::Warning, "Life Viewer", message, QMessageBox::Ok, this);
  box->setObjectName("FileProblem");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// After a change of what is placed or selected: the preview, the outline,
// and which command Esc and the turning keys reach.
void TForm1::ShowEditState() {
  const bool selected = selection_.has_value() || planeSelection_.has_value();
  PaintBox1->ShowPreview(placement_.Rows());
  PaintBox1->ShowSelection(selection_);
  if (universes_ != nullptr && universes_->Plane() != nullptr) {
    universes_->Plane()->ShowPreview(placement_.Rows());
    universes_->Plane()->ShowSelection(planeSelection_);
  }
  selectionMenu_->Enable(selected);
  placing_->Cancel()->setEnabled(placement_.PatternChosen());
  copyPaste_->Copy()->setText(selected ? tr("Copy Selection as RLE") : tr("Copy World as RLE"));
  // Each way of turning has the same key for the pattern to place and for
  // the selection, held by the selection's command while there is one.
  for (int which = 0; which < PlacingCommands::kTurns; ++which) {
    if (selected) {
      LendKeys(selectionMenu_->Turn(which), placing_->Turn(which));
    } else {
      LendKeys(placing_->Turn(which), selectionMenu_->Turn(which));
    }
  }
  // Esc takes back the newest thing first: a selection, then a pattern
  // waiting to be placed; with neither it closes. (An open menu or a text
  // field takes Esc before any of these.)
  QAction* selectNone = selectionMenu_->SelectNone();
  QAction* cancel = placing_->Cancel();
  QAction* escape = selected ? selectNone : (placement_.PatternChosen() ? cancel : Close1);
  LendKey(QKeySequence(Qt::Key_Escape), escape, {selectNone, cancel, Close1});
}

}  // namespace life
