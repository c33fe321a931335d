#pragma once

// Private to the platform layer: includes Qt.

#include <QWidget>

// The frame's title bar where the frame must draw its own (Wayland without
// the compositor's decorations): the window's caption and nothing else, no
// buttons and no edge to drag.
class CaptionBar : public QWidget
{
public:
    explicit CaptionBar(QWidget* window);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pWindow;
};
