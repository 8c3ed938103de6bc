// Pictures and GIFs of the unbounded plane from the real window: the PNG at
// one pixel per cell is the pattern's box of live and fading cells in their
// colours, wherever the plane keeps them; the PNG as shown is the screen;
// a GIF's picture frames every box the pattern had while it was recorded,
// each frame read back with Qt's GIF reader equal to the plane at that
// generation. A recording whose pattern outgrows the bound keeps what it
// had and says so; a file that cannot be written leaves the old one.

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "control/ShownUniverse.h"
#include "display/CellColours.h"
#include "engine/universe/UniverseCopy.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/TemporaryFolderTest.h"
#include "ui/dialogs/RecordGifDialog.h"
#include "ui/files/PlaneGifRecording.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

const std::string_view kSouthEastGlider[] = {".O.", "..O", "OOO"};
const std::string_view kNorthWestGlider[] = {"OOO", "O..", ".O."};
const std::string_view kRPentomino[] = {".OO", "OO.", ".O."};
constexpr std::int64_t kFar = std::int64_t{1} << 40;

// The cells of a universe at one generation that are not dead, by place.
struct Snapshot {
  PlaneBox box;
  std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t> cells;
};

Snapshot SnapshotOf(const Universe& universe) {
  Snapshot shot{universe.OccupiedBox(), {}};
  universe.ForEachCellIn(shot.box, [&](std::int64_t x, std::int64_t y, std::int32_t value) { shot.cells[{x, y}] = value; });
  return shot;
}

// A copy of `start` run `generations` on, a snapshot every `step` from generation 0.
std::vector<Snapshot> RunOfCopy(const Universe& start, int generations, int step) {
  ShownUniverse copy = MakeTailedPlane(start.CurrentRule(), start.TailLength());
  CopyCells(start, *copy.universe);
  std::vector<Snapshot> shots{SnapshotOf(*copy.universe)};
  for (int done = step; done <= generations; done += step) {
    copy.universe->Step(static_cast<std::uint64_t>(step));
    shots.push_back(SnapshotOf(*copy.universe));
  }
  return shots;
}

PlaneBox UnionOf(const std::vector<Snapshot>& shots) {
  PlaneBox all;
  for (const Snapshot& shot : shots) {
    if (shot.box.Empty()) continue;
    all = all.Empty() ? shot.box
                      : PlaneBox{std::min(all.left, shot.box.left), std::min(all.top, shot.box.top),
                                 std::max(all.right, shot.box.right), std::max(all.bottom, shot.box.bottom)};
  }
  return all;
}

// Every frame of the GIF is its snapshot inside the box that holds them all,
// each cell a square of `side` pixels, and there are no more frames.
void ExpectFramesOf(const QString& path, const std::vector<Snapshot>& shots, int side, int tailLength) {
  const PlaneBox all = UnionOf(shots);
  const ColourTable colours(tailLength);
  QImageReader reader(path);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const QImage frame = reader.read();
    ASSERT_FALSE(frame.isNull()) << "frame " << i << ": " << reader.errorString().toStdString();
    ASSERT_EQ(frame.size(), QSize(static_cast<int>(all.right - all.left + 1) * side,
                                  static_cast<int>(all.bottom - all.top + 1) * side));
    int wrong = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        const auto found = shots[i].cells.find({all.left + x / side, all.top + y / side});
        const std::int32_t value = found == shots[i].cells.end() ? 0 : found->second;
        wrong += (frame.pixel(x, y) | 0xFF000000u) != colours.Pixel(value);
      }
    }
    ASSERT_EQ(wrong, 0) << "frame " << i;
  }
  EXPECT_FALSE(reader.canRead()) << "more frames than recorded";
}

class PlanePictureGifTest : public ShownPlane {
 protected:
  Universe& Plane() { return form.GetUniverse(); }
  PlanePanel* ShownPanel() { return form.findChild<PlanePanel*>("PlanePanel1"); }
  void Place(std::int64_t x, std::int64_t y, std::span<const std::string_view> rows) {
    form.GetSimulation().PlacePattern(x, y, rows);
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) MenuItem("Step1")->trigger();
  }

  // Accepts the file dialog named `name` with `path`, as a user would.
  void ChooseFile(const char* name, const QString& path) {
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      for (QFileDialog* each : form.findChildren<QFileDialog*>(name)) {
        if (each->isVisible()) dialog = each;
      }
      return dialog != nullptr;
    }, 20000));
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  }

  // Record GIF's dialog, filled in and accepted.
  RecordGifDialog* AskGif(int generations, int frameStep, int cellPixels) {
    MenuItem("RecordGif1")->trigger();
    auto* dialog = form.findChild<RecordGifDialog*>("RecordGifDialog");
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return nullptr;
    EXPECT_TRUE(dialog->isVisible());
    dialog->CheckUntilStop->setChecked(false);
    dialog->SpinGenerations->setValue(generations);
    dialog->SpinFrameStep->setValue(frameStep);
    dialog->SpinCellPixels->setValue(cellPixels);
    return dialog;
  }

  // The text of the message box the window shows, once it shows.
  QString Message() {
    QMessageBox* box = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (box = form.findChild<QMessageBox*>("FileProblem")) != nullptr; }, 5000));
    return box == nullptr ? QString() : box->text();
  }

  QTemporaryDir folder;
};

// Gliders flying away near the origin and 2^40 cells out, and a pattern that
// spreads every way: each frame is the plane at its generation, framed by
// every box the pattern had, however the box moved.
TEST_F(PlanePictureGifTest, RecordGifFramesThePatternsBoxAsItGrows) {
  struct Case {
    const char* name;
    std::span<const std::string_view> rows;
    std::int64_t x, y;
    int generations, frameStep, cellPixels;
  };
  const std::vector<Case> cases = {
      {"south-east glider", kSouthEastGlider, 3, -2, 40, 1, 3},
      {"north-west glider far out", kNorthWestGlider, -kFar, kFar, 30, 2, 2},
      {"R-pentomino", kRPentomino, 0, 0, 60, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::keyClick(&form, Qt::Key_D);
    Place(c.x, c.y, c.rows);
    const std::vector<Snapshot> expected = RunOfCopy(Plane(), c.generations, c.frameStep);
    const std::uint64_t start = Plane().Generation();
    RecordGifDialog* dialog = AskGif(c.generations, c.frameStep, c.cellPixels);
    ASSERT_NE(dialog, nullptr);
    // The dialog names the box the frames start from and how far they may grow.
    EXPECT_TRUE(dialog->LabelFrameSize->text().contains(
        QString("now %1 x %2 cells").arg(c.rows.front().size()).arg(c.rows.size())))
        << dialog->LabelFrameSize->text().toStdString();
    EXPECT_TRUE(dialog->LabelFrameSize->text().contains("grow with it up to"));
    Click(dialog->Buttons->button(QDialogButtonBox::Ok));
    const QString path = folder.filePath(QString("%1.gif").arg(c.name));
    watchdog.Expect("the recording's end");
    ChooseFile("GifDialog", path);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.RecordingGif(); }, 20000));
    EXPECT_EQ(Plane().Generation(), start + static_cast<std::uint64_t>(c.generations));
    ExpectFramesOf(path, expected, c.cellPixels, Plane().TailLength());
  }
}

// U while a recording runs ends it there: the file holds the generations
// recorded, and no frame comes from the universe that took over.
TEST_F(PlanePictureGifTest, SwitchingUniverseEndsTheRecordingWithWhatItHas) {
  Place(0, 0, kRPentomino);
  ShownUniverse start = MakeTailedPlane(Plane().CurrentRule(), Plane().TailLength());
  CopyCells(Plane(), *start.universe);
  MenuItem("RecordGif1")->trigger();
  auto* dialog = form.findChild<RecordGifDialog*>("RecordGifDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->CheckUntilStop->setChecked(true);
  dialog->SpinCellPixels->setValue(2);
  Click(dialog->Buttons->button(QDialogButtonBox::Ok));
  const QString path = folder.filePath("switched.gif");
  watchdog.Expect("U");
  int switchedAt = 0;
  When([this] { return Plane().Generation() >= 6; }, [this, &switchedAt] {
    switchedAt = static_cast<int>(Plane().Generation());
    QTest::keyClick(&form, Qt::Key_U);
  });
  ChooseFile("GifDialog", path);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !form.RecordingGif(); }, 20000));
  EXPECT_FALSE(form.OnPlane());
  ExpectFramesOf(path, RunOfCopy(*start.universe, switchedAt, 1), 2, start.universe->TailLength());
}

TEST_F(PlanePictureGifTest, PicturesOfThePlane) {
  MenuItem("HideControls1")->trigger();  // the screen then shows only the plane
  Place(-kFar, kFar, kRPentomino);
  Steps(9);  // fading cells too
  MenuItem("FitWorld1")->trigger();
  const Snapshot now = SnapshotOf(Plane());

  // One pixel per cell: the box of live and fading cells, far out as it is.
  MenuItem("SaveCellPicture1")->trigger();
  const QString cells = folder.filePath("cells.png");
  ChooseFile("PictureDialog", cells);
  const QImage saved(cells);
  ASSERT_EQ(saved.size(), QSize(static_cast<int>(now.box.right - now.box.left + 1),
                                static_cast<int>(now.box.bottom - now.box.top + 1)));
  const ColourTable colours(Plane().TailLength());
  int wrong = 0, shown = 0;
  for (int y = 0; y < saved.height(); ++y) {
    for (int x = 0; x < saved.width(); ++x) {
      const auto found = now.cells.find({now.box.left + x, now.box.top + y});
      wrong += saved.pixel(x, y) != colours.Pixel(found == now.cells.end() ? 0 : found->second);
      shown += found != now.cells.end();
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(shown, static_cast<int>(now.cells.size()));

  // As shown: the screen, pixel for pixel, with the pattern on it.
  MenuItem("SavePicture1")->trigger();
  const QString asShown = folder.filePath("shown.png");
  ChooseFile("PictureDialog", asShown);
  const QImage picture(asShown);
  const QImage screen = ScreenOfWindow(form);
  ASSERT_EQ(picture.size(), screen.size());
  EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == screen);
  EXPECT_GT(WhiteOnScreen(form).pixels, 0);
}

TEST_F(PlanePictureGifTest, AnEmptyPlaneHasNoPictureAtOnePixelPerCellAndSaysSo) {
  MenuItem("SaveCellPicture1")->trigger();
  const QString path = folder.filePath("empty.png");
  ChooseFile("PictureDialog", path);
  EXPECT_TRUE(Message().contains("there are no cells to picture"));
  EXPECT_FALSE(QFile::exists(path));
}

class PlaneGifFilesTest : public TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    plane_ = MakeTailedPlane(kConwayRule, 0);
  }
  Universe& Plane() { return *plane_.universe; }
  ShownUniverse plane_;
};

// A pattern that outgrows the bound, or frames that outgrow the memory kept
// for them, end the recording there: the file holds the frames before,
// whole, and the recording says why it ended.
TEST_F(PlaneGifFilesTest, OutgrowingTheBoundEndsTheRecordingWithWhatWasRecorded) {
  struct Case {
    const char* name;
    std::span<const std::string_view> rows;
    PlaneGifBound bound;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a glider leaves a 40-pixel square", kSouthEastGlider, {40, 64 << 20}, "40 x 40 pixels"},
      {"the R-pentomino's frames pass 4 KiB", kRPentomino, {8192, 4096}, "4.00 KiB kept in memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plane().Clear();
    Plane().Stamp(0, 0, c.rows);
    Plane().StartFromHere();
    const std::vector<Snapshot> all = RunOfCopy(Plane(), 400, 1);
    const QString path = PathOf(QString("%1.gif").arg(c.name));
    PlaneGifRecording recording(Plane(), path, {.pixelsPerCell = 2}, c.bound);
    ASSERT_EQ(recording.Problem(), QString());
    int generations = 0;
    for (; generations < 400 && recording.Ended().isEmpty(); ++generations) {
      Plane().Step(1);
      recording.AfterGeneration();
    }
    EXPECT_LT(generations, 400);
    EXPECT_TRUE(recording.Ended().contains(c.says)) << recording.Ended().toStdString();
    ASSERT_EQ(recording.Finish(), QString());
    // The frames recorded, each whole: all but the generation that ended it.
    ASSERT_EQ(recording.Frames(), generations);
    ExpectFramesOf(path, std::vector<Snapshot>(all.begin(), all.begin() + generations), 2, 0);
  }
}

TEST_F(PlaneGifFilesTest, AFailureAtAnyStepKeepsTheOldFileAndSaysWhy) {
  struct Case {
    const char* step;
    WriteFaults faults;
    int error;
  };
  const std::vector<Case> cases = {
      {"create", {.atCreate = ENOSPC}, ENOSPC}, {"write", {.atWrite = ENOSPC}, ENOSPC},
      {"fsync", {.atSync = EIO}, EIO},          {"close", {.atClose = EDQUOT}, EDQUOT},
      {"rename", {.atCommit = EXDEV}, EXDEV},
  };
  const QString path = PathOf("plane.gif");
  const QByteArray old = "GIF89a: the recording that stood here before";
  Plane().Stamp(0, 0, kRPentomino);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    WriteBytes(path, old);
    QString message;
    {
      PlaneGifRecording recording(Plane(), path, {}, PlaneGifBoundFor(std::int64_t{1} << 30), c.faults);
      for (int i = 0; i < 20; ++i) {
        Plane().Step(1);
        recording.AfterGeneration();
      }
      message = recording.Finish();
    }
    EXPECT_TRUE(message.contains(std::strerror(c.error))) << message.toStdString();
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Entries(dir_.path()), QStringList{"plane.gif"});
  }
}

// A box larger than the bound at the pixels per cell asked for is refused
// before anything is written, naming the most that fit.
TEST_F(PlaneGifFilesTest, ABoxBeyondTheBoundIsRefusedNamingWhatFits) {
  Plane().SetCell(0, 0, Plane().AliveValue());
  Plane().SetCell(99, 0, Plane().AliveValue());
  const QString path = PathOf("wide.gif");
  PlaneGifRecording recording(Plane(), path, {.pixelsPerCell = 8}, {400, 1 << 20});
  EXPECT_TRUE(recording.Problem().contains("100 x 1 cells")) << recording.Problem().toStdString();
  EXPECT_TRUE(recording.Problem().contains("at most 4 pixels per cell fit")) << recording.Problem().toStdString();
  EXPECT_FALSE(recording.Finish().isEmpty());
  EXPECT_EQ(Entries(dir_.path()), QStringList{});
}

struct Ran {
  int status;
  QString err;
};

Ran RunProgram(const QStringList& arguments) {
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start(LIFEVIEWER_BINARY, arguments);
  EXPECT_TRUE(program.waitForFinished(60000)) << arguments.join(' ').toStdString();
  return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}

// --gif with --plane records the file's cells where it puts them, on the
// plane, under its rule; what the plane cannot take is refused with the
// reason and nothing written.
TEST_F(PlaneGifFilesTest, TheCommandLineRecordsOnThePlane) {
  WriteBytes(PathOf("far.rle"), "#CXRLE Pos=-1099511627776,7\nx = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n");
  WriteBytes(PathOf("b0.rle"), "x = 3, y = 3, rule = B013/S23\nbo$2bo$3o!\n");
  WriteBytes(PathOf("world.txt"), "3 3\n0 1 0\n0 0 1\n1 1 1\n");
  WriteBytes(PathOf("empty.rle"), "");
  WriteBytes(PathOf("blank.rle"), " \n\n");
  const Ran ran = RunProgram({"--gif", PathOf("far.gif"), "--plane", "--generations", "24", "--frame-step", "4",
                              "--cell-pixels", "2", "--tail", "3", PathOf("far.rle")});
  ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
  ShownUniverse start = MakeTailedPlane(ReadRule("B36/S23").rule, 3);
  start.universe->Stamp(-kFar, 7, kSouthEastGlider);
  start.universe->StartFromHere();
  ExpectFramesOf(PathOf("far.gif"), RunOfCopy(*start.universe, 24, 4), 2, 3);

  struct Case {
    QStringList arguments;
    int status;
    const char* says;
  };
  // A rule the plane cannot run is a mistake on the command line (2), as for --output.
  for (const Case& c : {Case{{PathOf("b0.rle")}, 2, "B0 (birth with no live neighbour)"},
                        Case{{"--rule", "B0/S8", PathOf("far.rle")}, 2, "B0 (birth with no live neighbour)"},
                        Case{{PathOf("world.txt")}, 1, "world file"},
                        Case{{PathOf("empty.rle")}, 1, "the text is empty"},
                        Case{{PathOf("blank.rle")}, 1, "the text is empty"}}) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Ran refused = RunProgram(QStringList{"--gif", PathOf("refused.gif"), "--plane"} + c.arguments);
    EXPECT_EQ(refused.status, c.status);
    EXPECT_TRUE(refused.err.contains(c.says)) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(PathOf("refused.gif")));
  }
}

}  // namespace
}  // namespace life
