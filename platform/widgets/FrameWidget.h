#pragma once

// Private to the platform layer: includes Qt.

#include "WindowHosts.h"

#include <QMainWindow>

class CFrameWnd;
class QMenu;
class QMenuBar;

// The Qt window behind a frame. Close requests go to the frame, which ends the
// program without a question; menus ask the frame which commands are handled.
class FrameWidget : public QMainWindow, public AfxFrameHost
{
public:
    explicit FrameWidget(CFrameWnd* frame);
    QWidget* Widget() override { return this; }
    void BuildMenu(UINT menuId) override;
    void BuildAccelerators(UINT accelId) override;
    void SetClient(QWidget* client) override { setCentralWidget(client); }
    void SetClientSizes(CSize restored, CSize minimum) override;
    void RefreshEnabled(QMenu* menu);
    void PostCommand(unsigned command);
    QMenuBar* MenuBar() const { return m_pMenuBar; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CFrameWnd* m_pFrame;
    QMenuBar* m_pMenuBar;
};
