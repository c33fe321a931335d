#pragma once

// Private to the platform layer: includes Qt.

#include <QProxyStyle>

// The desktop's own style, with its icons got without loading every image
// format plugin there is. Qt makes some standard icons from PNG files in its
// resources, and reads them by asking each plugin (TIFF, WebP, JPEG, MNG...
// about 1.2 MB) whether the file is its own: a start would pay that for the
// welcome box's OK button. Those are read here as the PNGs they are; the
// menu bar's overflow arrow, shown only when the menus do not fit on one
// row, is made when it is first painted.
//
// In a language written from right to left the accelerators' letters are
// not underlined (they still work with Alt): Qt draws an underlined letter
// as a piece of its own, which breaks the joined letters of an Arabic word.
class QuietStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
};
