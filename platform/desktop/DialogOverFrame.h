#pragma once

// Private to the platform layer: includes Qt.

#include <QPointer>

class QDialog;
class QShowEvent;
class QWidget;

// Our dialogs stand centred over the main frame on every desktop.
//
// On X11 Qt centres a dialog over its parent window, and window managers keep
// that place. On Wayland a client cannot place its windows: compositors put
// dialogs where they like (Weston anywhere on the screen, once over the
// frame's caption and menu) and give them Qt's title bar with its three
// buttons. There the dialog is shown inside the frame's own window instead,
// centred on a layer over the whole frame that takes its mouse, with a caption
// bar like the frame's; the frame's menu, view and keys rest until it closes.
//
// For as long as one lives the dialog stands so; nothing changes where the
// dialog has no visible frame to stand over, or on X11.
class DialogOverFrame
{
public:
    explicit DialogOverFrame(QDialog& dialog);
    ~DialogOverFrame();
    DialogOverFrame(const DialogOverFrame&) = delete;
    DialogOverFrame& operator=(const DialogOverFrame&) = delete;

private:
    QPointer<QWidget> m_layer;
};

// Runs a dialog modally over the main frame; the dialog's result.
int ExecOverFrame(QDialog& dialog);

// Centres a dialog window over the main frame (X11). Qt's own placement
// guesses the window manager's decorations and leaves a box 10 pixels left
// of the frame's middle and 40 above it. Called as the dialog is shown, once
// it knows its size; a dialog inside the frame's window is left to its layer.
void CentreOverFrame(QWidget& dialog);

// A dialog class that centres itself over the main frame as it is shown.
template <class Dialog>
class CentredDialog : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        Dialog::showEvent(event);
        CentreOverFrame(*this);
    }
};

// True while a dialog runs inside the frame's window. The frame then takes no
// close request, as Qt refuses one to a window under a modal dialog.
bool HasDialogInside(const QWidget* frame);

// How the main frame's window is found, at the moment a dialog needs it: the
// framework's business, told once as the application is made.
void SetMainFrameFinder(QWidget* (*find)());
