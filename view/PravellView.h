#pragma once

#include "BoardLayout.h"
#include "CString.h"
#include "CTime.h"
#include "CView.h"
#include "GdiObjects.h"
#include "PravellProgram.h"
#include "PuzzleState.h"

// The board view of both programs: it owns the game, every pen and text it
// draws with, and the layout that drawing, mouse handling and printing share.
// The two programs' views differ only in the table they are built with.
class CPravellView : public CView
{
public:
    explicit CPravellView(const PravellProgram& program);
    ~CPravellView() override;

    const PravellProgram& Program() const { return m_program; }
    const PuzzleState& Puzzle() const { return m_puzzle; }
    PuzzleState& Puzzle() { return m_puzzle; }

    void OnDraw(CDC* pDC) override;
    // Draws every line in the colour of its sum, then the node circles and
    // their letters, on a client context of its own.
    void DrawStar();

    // The layout of the first paint, for the mouse handling, printing and tests.
    BoardLayout Layout() const;

    // The left button: press on a node and release on another to swap their
    // letters; press on anything drawn in a guide colour to see its bar marked.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

    // Carries out a drop (swap, redraw, solved test) and, once the star is
    // solved, shows the solved display; with the board locked, only the latter.
    void UpdateAfterSwap();

    // The node whose circle holds the point strictly inside its radius, or 0.
    int NodeAt(CPoint point) const;

    // Printing: a one-page job; the page shows the instructions while the star
    // is unsolved and a picture of the solved board once it is solved.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The rejection message for a display that cannot tell the guide's colours apart.
    static const char* const kDisplayRejected;

private:
    void FirstPaintSetUp(CDC* pDC);
    void CheckDisplay();
    void DrawBoard(CDC* pDC);
    void DrawLine(CDC& dc, int line, int unit, int x0, int y0, const int* nodeX, const int* nodeY);
    // Lines in the colours of their sums (pens from slot penBase), white discs
    // with the given rim pen, and the letters, at unit u about the node centres.
    void DrawStarOn(CDC& dc, int penBase, CPen& rim, int u, const int* nodeX, const int* nodeY);
    void SetInstructionText();
    void Inspect(CPoint point);
    void RemoveMarker();
    void SetMarker(int slot, COLORREF colour);
    void ShowSolved();
    void DrawOk(CDC& dc, int x0, int y0, int unit);
    void DrawTextPage(CDC& dc, const CString& heading, int headingWidth, int right, int textUnit, int left, int boardRight);
    void DrawPicturePage(CDC& dc, const CString& heading, int headingWidth, const struct PageLayout& page);

    DECLARE_MESSAGE_MAP()

    const PravellProgram& m_program;
    PuzzleState m_puzzle;

public:
    // Members in the order the game declares them; names as the game knows them.
    CRect m_rcClient;
    CPen m_pens[202];  // 0..S-1: screen guide and line pens; from 100: the page's
    CPen m_penRed2;
    CPen m_penGrey2;
    CPen m_penGrey6;
    CPen m_penRed6;
    CBrush m_brushRed;
    int m_nBoardLeft = 0, m_nBoardRight = 0, m_nBoardTop = 0, m_nBoardBottom = 0;
    int m_nUnit = 0;
    int m_nBarWidth = 0;
    int m_bWelcomeShown = 0;
    int m_bLocked = 0;
    int m_bFirstPaintDone = 0;
    int m_bDblClk = 0;
    int m_nStarDrop = 0;
    int m_nGuideOrigin = 0;
    int m_bSolvedSoundPlayed = 0;
    int m_bDisplayRejected = 0;
    int m_nNodeX[17] = {};
    int m_nNodeY[17] = {};
    int m_nGuideRed[kMaxGuideSlots] = {};
    int m_nGuideGreen[kMaxGuideSlots] = {};
    int m_nGuideBlue[kMaxGuideSlots] = {};
    int m_nPressNode = 0, m_nGuideMark = 0, m_nReleaseNode = 0;
    CTime m_timeFirstPaint;
    CString m_strWelcome;
    CString m_strLine[50];
    CString m_strCaption;
    CString m_strFirstPaintTime;
    CString m_strLetter[17];
    int m_nPageCount = 1;
    int m_bPagePensMade = 0;
};

class CPravell4View : public CPravellView
{
    DECLARE_DYNCREATE(CPravell4View)
public:
    CPravell4View() : CPravellView(kPravell4) {}
};

class CPravell6View : public CPravellView
{
    DECLARE_DYNCREATE(CPravell6View)
public:
    CPravell6View() : CPravellView(kPravell6) {}
};

// Plays the "SOUND" resource with that id, without waiting; silence when the
// program carries no such clip or there is no sound device.
void PlaySoundResource(UINT id);
