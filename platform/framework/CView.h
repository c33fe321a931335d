#pragma once

#include "CDC.h"
#include "CWnd.h"

#include <memory>
#include <vector>

class CDocument;
class CPrintInfo;

// The client window of a frame, showing its document.
//
// A view owns a retained surface: every context of the view draws into it and
// reads from it, and the screen only shows it. A paint runs OnDraw on the
// surface (erased to the window colour first) outside Qt's own paint handling;
// paint requests that arrive during a paint are merged into one later paint.
class CView : public CWnd
{
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const override { return m_pFrame; }

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender);

    // Printing: the framework calls these from its print and preview commands.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

    // The framework's print commands: print (with the dialog, or on the
    // default printer without one for the direct command) and preview.
    void OnFilePrint();
    void OnFilePrintPreview();
    // Runs the one-page job on the printer DoPreparePrinting chose; FALSE when
    // it did not print (cancelled, or the printer failed).
    BOOL RunPrintJob(CPrintInfo* pInfo);

    void Invalidate(BOOL erase = TRUE) override;
    void UpdateWindow() override;

    DeviceSurface* Surface() const override;
    // Drawn at least once; false while the surface is still the placeholder.
    bool HasPainted() const { return m_bPaintedOnce; }
    void ShowDrawing() override;

    // Rings drawn over the window and never into its surface, so that what a
    // context reads back, fills or prints never meets them: the keyboard's
    // focus mark. A strong ring stands out more (a letter picked up).
    struct OverlayRing
    {
        CPoint centre;
        int radius = 0;
        bool strong = false;
    };
    // Short texts in a white box with a dark edge, centred on a point, the
    // text `height` pixels high: signs a player reads without colour.
    struct OverlayLabel
    {
        CPoint centre;
        CString text;
        int height = 0;
    };
    void SetOverlay(std::vector<OverlayRing> rings, std::vector<OverlayLabel> labels = {});
    const std::vector<OverlayRing>& Overlay() const { return m_overlay; }
    const std::vector<OverlayLabel>& OverlayLabels() const { return m_overlayLabels; }

    // Platform side: builds the window as the frame's client, or on its own.
    void CreateWindowFor(CFrameWnd* frame, CDocument* document);

    // While a frame waits for its final size no view paints: the first paint
    // takes its layout from the client area. Releasing runs what was held.
    static void HoldPaints(bool hold);

    // A modal box raised from inside a paint: the drawing done so far goes to
    // the screen, and until the box closes that paint counts as over, so a
    // view whose window changes size behind the box is painted anew at once
    // (the box's own event loop runs the paint) instead of showing a blank.
    class ModalBoxInPaint
    {
    public:
        ModalBoxInPaint();
        ~ModalBoxInPaint();
        ModalBoxInPaint(const ModalBoxInPaint&) = delete;
        ModalBoxInPaint& operator=(const ModalBoxInPaint&) = delete;

    private:
        std::vector<CView*> m_waiting;
    };

    // While one lives, what the view's drawing contexts draw is shown once,
    // as the last of them ends: a user's action (a key, a press, a drop)
    // that draws in several steps reaches the screen in one paint, before
    // the program waits for input again.
    class OneShowPerAction
    {
    public:
        explicit OneShowPerAction(CView* view);
        ~OneShowPerAction();
        OneShowPerAction(const OneShowPerAction&) = delete;
        OneShowPerAction& operator=(const OneShowPerAction&) = delete;

    private:
        CView* m_pView;
    };

    // For the window's host: the window has a new size (or moved to a
    // screen of another density or depth), and it has been shown and wants
    // its first paint.
    void OnWindowResized();
    void OnWindowShown() { SchedulePaint(); }

private:
    void SchedulePaint();
    // Makes the surface match the window (a placeholder before the first
    // paint); true when it was made anew.
    bool FitSurface();
    void ShowDrawingNow();
    void RunPendingPaint();

    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    CSize m_sizeClient;  // as the view was last told by OnSize
    std::unique_ptr<DeviceSurface> m_pSurface;
    std::vector<OverlayRing> m_overlay;
    std::vector<OverlayLabel> m_overlayLabels;
    bool m_bPaintPending = false;
    bool m_bPaintedOnce = false;  // the surface is a one-pixel placeholder until the first paint
    bool m_bPlaceholderSurface = false;
    bool m_bPaintQueued = false;
    bool m_bPainting = false;
    int m_nActionDepth = 0;  // OneShowPerAction scopes open
};
