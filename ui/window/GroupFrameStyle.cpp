#include "ui/window/GroupFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace life {

namespace {

// The caption starts this far right of the frame's left line.
constexpr int kCaptionIndent = 8;
// The etched frame: a dark line with a light one beside it.
constexpr int kFrameWidth = 2;

}  // namespace

GroupFrameStyle::GroupFrameStyle(QStyle* base) : QProxyStyle(base) {}

GroupFrameStyle* GroupFrameStyle::ForApplication() {
  static QPointer<GroupFrameStyle> style;
  if (!style) {
    style = new GroupFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(QApplication::instance());
  }
  return style;
}

QRect GroupFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                      const QWidget* widget) const {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || group == nullptr) return QProxyStyle::subControlRect(control, option, part, widget);
  const bool captioned = !group->text.isEmpty();
  const int captionHeight = captioned ? group->fontMetrics.height() : 0;
  const QRect frame = group->rect.adjusted(0, captionHeight / 2, 0, 0);
  switch (part) {
    case SC_GroupBoxFrame:
      return frame;
    case SC_GroupBoxLabel: {
      if (!captioned) return {};
      const QRect label(kCaptionIndent, 0, group->fontMetrics.horizontalAdvance(group->text), captionHeight);
      return visualRect(group->direction, group->rect, label);
    }
    case SC_GroupBoxContents:
      return group->rect.adjusted(kFrameWidth, std::max(captionHeight, kFrameWidth), -kFrameWidth, -kFrameWidth);
    default:
      return QProxyStyle::subControlRect(control, option, part, widget);
  }
}

void GroupFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || group == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
  if (group->subControls & SC_GroupBoxFrame) {
    painter->save();
    // The line stops either side of the caption.
    painter->setClipRegion(QRegion(group->rect).subtracted(label));
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    qDrawShadeRect(painter, frame, group->palette, true, 1, 0);
    painter->restore();
  }
  if ((group->subControls & SC_GroupBoxLabel) && !group->text.isEmpty()) {
    drawItemText(painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, group->palette,
                 group->state & State_Enabled, group->text, QPalette::WindowText);
  }
}

}  // namespace life
