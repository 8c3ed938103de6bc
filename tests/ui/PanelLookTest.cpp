// How the panel draws its controls: group frames with the caption on the top
// line, the whole of long names and numbers, and tooltips.

#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>
#include <memory>

#include "tests/ui/ShownWindow.h"
#include "ui/GroupFrameStyle.h"

namespace life {
namespace {

QStyleOptionGroupBox GroupOption(const QGroupBox* group) {
  QStyleOptionGroupBox option;
  option.initFrom(group);
  option.text = group->title();
  option.textAlignment = group->alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return option;
}

class PanelLookTest : public ShownWindow {
 protected:
  std::vector<QGroupBox*> CaptionedGroups() {
    return {panel().GroupBoxReset, panel().GroupBox2, panel().GroupBox1, panel().RadioGroup1};
  }
};

// The frame geometry the group's style reports, and the pixels it paints.
void ExpectCaptionOnTheTopLine(QGroupBox* group) {
  SCOPED_TRACE(group->objectName().toStdString() + " in " + group->style()->name().toStdString());
  const QStyleOptionGroupBox option = GroupOption(group);
  QStyle* style = group->style();
  const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
  const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
  const int captionHeight = group->fontMetrics().height();

  EXPECT_EQ(frame.top(), captionHeight / 2);
  EXPECT_EQ(frame.bottom(), group->height() - 1);
  EXPECT_EQ(label.top(), 0);
  EXPECT_GE(label.height(), captionHeight);
  EXPECT_GE(label.width(), group->fontMetrics().horizontalAdvance(group->title()));
  // Near the left end, over the line.
  EXPECT_GT(label.left(), frame.left() + 2);
  EXPECT_LT(label.left(), frame.left() + 16);
  EXPECT_LT(label.right(), frame.right() - 2);
  for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(child->objectName().toStdString());
    // Below the caption with a gap, clear of every frame line.
    EXPECT_GT(child->geometry().top(), label.bottom() + 1);
    EXPECT_TRUE(frame.adjusted(2, 2, -2, -2).contains(child->geometry()));
  }

  // On screen: the top line is drawn right of the caption and nothing is
  // drawn above it there; the line leaves a gap for the caption.
  const QImage shown = group->grab().toImage();
  const qreal ratio = shown.devicePixelRatio();
  const QRgb background = shown.pixel(QPoint(frame.right() - 5, 1) * ratio);
  int lineAt = -1;
  for (int y = 0; y < frame.top() + 3 && lineAt < 0; ++y) {
    if (shown.pixel(QPoint(frame.right() - 5, y) * ratio) != background) lineAt = y;
  }
  EXPECT_EQ(lineAt, frame.top());
  bool lineUnderCaption = true;
  for (int x = label.left(); x <= label.right(); ++x) {
    lineUnderCaption = lineUnderCaption && shown.pixel(QPoint(x, frame.top()) * ratio) != background;
  }
  EXPECT_FALSE(lineUnderCaption);
}

TEST_F(PanelLookTest, GroupCaptionsSitOnTheFrameLineAndTheControlsInsideIt) {
  for (QGroupBox* group : CaptionedGroups()) ExpectCaptionOnTheTopLine(group);
}

TEST_F(PanelLookTest, GroupFramesLookTheSameOverEveryBaseStyle) {
  for (const char* base : {"Fusion", "Windows"}) {
    GroupFrameStyle style(QStyleFactory::create(base));
    for (QGroupBox* group : CaptionedGroups()) {
      QStyle* own = group->style();
      group->setStyle(&style);
      ExpectCaptionOnTheTopLine(group);
      group->setStyle(own);
    }
  }
}

}  // namespace
}  // namespace life
