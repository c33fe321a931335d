/*
 * Draws a bold, centred window title on the highlight colour, active or inactive to match the
 * window, and elides it on the right when it does not fit. A title change repaints it.
 */
#include "CaptionBar.h"

#include <QPainter>

namespace {
constexpr int kPaddingY = 6;
constexpr int kPaddingX = 8;
}  // namespace

CaptionBar::CaptionBar(QWidget* window)
    : m_pWindow(window)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(window, &QWidget::windowTitleChanged, this, [this] { update(); });
}

QSize CaptionBar::sizeHint() const
{
    // Only the height matters: a fixed font line plus 6 pixels above and below, so a 17-pixel font
    // gives 29; the layout sets the width.
    return QSize(0, fontMetrics().height() + 2 * kPaddingY);
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool active = m_pWindow->isActiveWindow();
    painter.fillRect(rect(), palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    painter.setPen(palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::HighlightedText));
    // 8 pixels kept clear at each side, also taken off the width the title is elided to.
    const QRect text = rect().adjusted(kPaddingX, 0, -kPaddingX, 0);
    painter.drawText(text, Qt::AlignCenter,
                     fontMetrics().elidedText(m_pWindow->windowTitle(), Qt::ElideRight, text.width()));
}
