#include "ui/dialogs/GoToGeneration.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "ui/commands/HyperSpeed.h"

namespace life {

namespace {

// Each slice of a jump runs about this long before the window's events.
constexpr qint64 kSliceMilliseconds = 20;
// A jump still going after this long shows its progress.
constexpr int kShowProgressAfterMs = 300;

}  // namespace

std::variant<std::uint64_t, QString> GenerationAskedFor(const QString& text, std::uint64_t current,
                                                        std::uint64_t largest) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QString("Type a generation, or +N to go N further.");
  const bool relative = trimmed.startsWith('+') || trimmed.startsWith('-');
  bool ok = false;
  const qlonglong number = trimmed.toLongLong(&ok);
  if (!ok) return QString("'%1' is not a whole number.").arg(trimmed);
  // Both below 2^63, so the sum cannot wrap.
  const __int128 target = relative ? static_cast<__int128>(current) + number : number;
  if (target < 0) return QString("Generations are counted from 0.");
  if (target > static_cast<__int128>(largest)) return QString("The counter goes up to %1.").arg(largest);
  return static_cast<std::uint64_t>(target);
}

std::variant<int, QString> GenerationAskedFor(const QString& text, int current) {
  const auto asked = GenerationAskedFor(text, static_cast<std::uint64_t>(std::max(current, 0)),
                                        static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
  if (const QString* problem = std::get_if<QString>(&asked)) return *problem;
  return static_cast<int>(std::get<std::uint64_t>(asked));
}

GoToDialog::GoToDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("GoToDialog");
  setWindowTitle("Go to Generation");
  EditGeneration = new QLineEdit(this);
  EditGeneration->setObjectName("EditGeneration");
  LabelProblem = new QLabel(this);
  LabelProblem->setObjectName("LabelProblem");
  LabelProblem->setWordWrap(true);
  LabelNote = new QLabel(this);
  LabelNote->setObjectName("LabelNote");
  LabelNote->setWordWrap(true);
  LabelNote->hide();
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->setObjectName("Buttons");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Generation (or +N to go N further, -N to go back):", this));
  layout->addWidget(EditGeneration);
  layout->addWidget(LabelProblem);
  layout->addWidget(LabelNote);
  layout->addWidget(Buttons);
  connect(EditGeneration, &QLineEdit::textChanged, this, &GoToDialog::ReadField);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void GoToDialog::Ask(std::uint64_t current, std::uint64_t largest, const QString& note) {
  current_ = current;
  largest_ = largest;
  LabelNote->setText(note);
  LabelNote->setVisible(!note.isEmpty());
  EditGeneration->setText("+100");
  EditGeneration->selectAll();
  EditGeneration->setFocus();
  ReadField();
  open();
}

void GoToDialog::ReadField() {
  const auto asked = GenerationAskedFor(EditGeneration->text(), current_, largest_);
  const bool ok = std::holds_alternative<std::uint64_t>(asked);
  if (ok) target_ = std::get<std::uint64_t>(asked);
  LabelProblem->setText(ok ? QString() : std::get<QString>(asked));
  LabelProblem->setVisible(!ok);
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

GoToGeneration::GoToGeneration(QWidget* window, Simulation& simulation)
    : QObject(window), window_(window), simulation_(simulation) {}

bool GoToGeneration::FarJumpsHere() const {
  return hyper_ != nullptr && !simulation_.GetUniverse().Bounds().has_value() && hyper_->Refusal().isEmpty();
}

// The plane counts its generations in 64 bits; the world's counter wraps at 2^31.
std::uint64_t GoToGeneration::Current() const {
  return FarJumpsHere() ? simulation_.GetUniverse().Generation()
                        : static_cast<std::uint64_t>(std::max(simulation_.Iterations(), 0));
}

void GoToGeneration::Ask() {
  if (Jumping()) return;
  if (dialog_ == nullptr) {
    dialog_ = new GoToDialog(window_);
    connect(dialog_, &QDialog::accepted, this, [this] { GoTo(dialog_->Target()); });
  }
  const bool far = FarJumpsHere();
  // On the plane under a rule hyper speed cannot run, say why the jump is stepped.
  const QString stepped = hyper_ != nullptr && !far && !simulation_.GetUniverse().Bounds() ? hyper_->Refusal() : QString();
  dialog_->Ask(Current(), far ? std::uint64_t{1} << 62 : static_cast<std::uint64_t>(std::numeric_limits<int>::max()),
               stepped);
}

void GoToGeneration::GoTo(std::uint64_t target) {
  if (Jumping() || simulation_.Closed()) return;
  simulation_.Stop();
  const std::uint64_t current = Current();
  if (target < current) {
    const std::uint64_t back = current - target;
    const auto reach = static_cast<std::uint64_t>(simulation_.GetHistory().StepBackDepth());
    // At hyper speed a step back goes back a whole step: only single generations count here.
    const bool single = hyper_ == nullptr || !hyper_->Shown();
    if (!single || back > reach) {
      emit Problem(reach == 0 || !single
                       ? QString("Step Back reaches no generation before %1 now.").arg(current)
                       : QString("Step Back reaches back to generation %1 only (%2 generations).")
                             .arg(current - reach)
                             .arg(reach));
      return;
    }
    simulation_.StepBack(static_cast<int>(back));
    return;
  }
  if (target == current) return;
  if (FarJumpsHere() && (hyper_->Shown() || target - current > kFarJump)) {
    farJumping_ = true;
    // From the event loop: the jump lets the window's events through.
    QTimer::singleShot(0, this, [this, generations = target - current] { JumpFar(generations); });
    return;
  }
  remaining_ = static_cast<int>(target - current);
  total_ = remaining_;
  sliceGenerations_ = 1;
  sinceStart_.start();
  RunSlice();
}

void GoToGeneration::JumpFar(std::uint64_t generations) {
  if (simulation_.Closed() || !hyper_->MoveOntoHashedPlane()) {
    farJumping_ = false;
    return;
  }
  sinceStart_.start();
  constexpr int kSteps = 1000;
  hyper_->SetJumpWatch([this](double done) {
    if (progress_ && progress_->wasCanceled()) return false;
    if (progress_ || sinceStart_.elapsed() >= kShowProgressAfterMs) {
      ShowProgress(static_cast<int>(done * kSteps), kSteps);
    }
    return true;
  });
  simulation_.JumpUnseen(generations);
  hyper_->SetJumpWatch({});
  hyper_->StepEnded();
  farJumping_ = false;
  Finish();
  hyper_->RunEnded();
}

void GoToGeneration::ShowProgress(int done, int total) {
  if (!progress_) {
    progress_ = new QProgressDialog("Going to the generation...", "Cancel", 0, total, window_);
    progress_->setObjectName("GoToProgress");
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
  }
  progress_->setValue(done);
}

// Runs a slice, then lets the window's events (Cancel among them) through.
void GoToGeneration::RunSlice() {
  if (simulation_.Closed()) {
    remaining_ = 0;
    return;
  }
  if (progress_ && progress_->wasCanceled()) return Finish();
  QElapsedTimer slice;
  slice.start();
  const int generations = std::min(sliceGenerations_, remaining_);
  simulation_.RunUnseen(generations);
  remaining_ -= generations;
  // Aim each slice at kSliceMilliseconds on this world at this machine's pace.
  const qint64 spent = std::max<qint64>(slice.elapsed(), 1);
  sliceGenerations_ = std::clamp<qint64>(generations * kSliceMilliseconds / spent, 1, 1'000'000);
  if (remaining_ == 0) return Finish();
  if (progress_ || sinceStart_.elapsed() >= kShowProgressAfterMs) ShowProgress(total_ - remaining_, total_);
  QTimer::singleShot(0, this, &GoToGeneration::RunSlice);
}

void GoToGeneration::Finish() {
  remaining_ = 0;
  if (progress_) progress_->close();
  simulation_.ShowJumpEnd();
}

}  // namespace life
