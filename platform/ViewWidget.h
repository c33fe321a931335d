#pragma once

// Private to the platform layer: includes Qt.

#include <QWidget>

class CView;

// Shows a view's surface and passes the left button to the view. It never
// draws the game itself: the paint event only copies the surface.
class ViewWidget : public QWidget
{
public:
    explicit ViewWidget(CView* view, QWidget* parent = nullptr);

    CView* View() const { return m_pView; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CView* m_pView;
};
