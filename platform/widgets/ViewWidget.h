#pragma once

// Private to the platform layer: includes Qt.

#include <QWidget>

#include <memory>

class QPainter;
class X11Presenter;

class CView;

// Shows a view's surface and passes the left button and the keyboard to the
// view. It never draws the game itself: the paint event shows the surface
// with the view's overlay rings on top, straight onto an X11 window of its
// own where it can, else through Qt's window buffer.
class ViewWidget : public QWidget
{
public:
    explicit ViewWidget(CView* view, QWidget* parent = nullptr);
    ~ViewWidget() override;

    CView* View() const { return m_pView; }

    // None while the surface goes straight to the window (Qt paints nothing).
    QPaintEngine* paintEngine() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab are the view's keys: there is nothing else to move to
    // (the menu is reached with Alt or F10).
    bool focusNextPrevChild(bool next) override;

private:
    // Whether a press is the second of a double click, by the rule the game
    // expects: within the double-click time of the last press and within the
    // double-click distance of it, wherever the pointer went between.
    bool IsSecondClick(const QMouseEvent* event);
    void Press(QMouseEvent* event);
    void PaintOverlay(QPainter& painter);
    // Repaints what changes with the window's keyboard focus: the highlight.
    void UpdateHighlight();
    void SendKey(QKeyEvent* event, bool down);

    CView* m_pView;
    // Set where the window can show the surface's own pixels: on X11 the
    // surface is then the only full-size buffer of the board.
    std::unique_ptr<X11Presenter> m_presenter;
    bool m_bFirstClick = false;  // a press that a second one may make a double click
    quint64 m_firstClickTime = 0;
    QPointF m_firstClickAt;
};
