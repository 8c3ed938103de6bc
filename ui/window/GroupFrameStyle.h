#pragma once
// Group boxes drawn with the frame's top line through the middle of the
// caption and the caption written over the line near its left end. The panel's
// controls are placed for this look: a button at y = 17 inside a group sits
// inside the frame, just below the caption. Set on single group boxes; the
// controls inside them keep the application's style.

#include <QProxyStyle>

namespace life {

class GroupFrameStyle : public QProxyStyle {
 public:
  // Takes ownership of `base`.
  explicit GroupFrameStyle(QStyle* base);

  // One instance over the application's style, living as long as the application.
  static GroupFrameStyle* ForApplication();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
};

}  // namespace life
