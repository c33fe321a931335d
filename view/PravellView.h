#pragma once

#include "BoardLayout.h"
#include "CString.h"
#include "CTime.h"
#include "CView.h"
#include "GdiObjects.h"
#include "PravellProgram.h"
#include "PuzzleState.h"

// The view's flags and the nodes of a drag, as the game names them.
struct PlayState
{
    int m_bWelcomeShown = 0;
    int m_bLocked = 0;  // solved: the board takes no more input
    int m_bFirstPaintDone = 0;
    int m_bDblClk = 0;  // the next release ends a double-click
    int m_bSolvedSoundPlayed = 0;
    int m_bDisplayRejected = 0;
    int m_nPressNode = 0, m_nGuideMark = 0, m_nReleaseNode = 0;
    // The keyboard's play: the node its mark is on (0 until the first play
    // key), the node whose letter it has picked up, and whether it shows the
    // inspection arrows of the lines through its node (and which).
    int m_nKeyNode = 0, m_nKeyPicked = 0;
    int m_bKeyInspect = 0;
    int m_nKeyMarks[2] = {};
    // Each line's steps from the target written beside it (the N key): the
    // place on the guide without colour.
    int m_bShowSteps = 0;
};

// The guide's colours as the display shows them, read at the first paint:
// inspection tells lines apart by these.
struct ShownGuide
{
    int m_nGuideRed[kMaxGuideSlots] = {};
    int m_nGuideGreen[kMaxGuideSlots] = {};
    int m_nGuideBlue[kMaxGuideSlots] = {};

    COLORREF Colour(int slot) const { return RGB(m_nGuideRed[slot], m_nGuideGreen[slot], m_nGuideBlue[slot]); }
};

// The texts the view shows, prints and titles its document with.
struct ViewTexts
{
    CTime m_timeFirstPaint;
    CString m_strWelcome;
    CString m_strLine[50];
    int m_nLineCount = 0;  // 25 in English; a translation's wrapped lines, at most 50
    CString m_strCaption;
    CString m_strHeading;  // the printed pages' heading: the caption's words, closed for a page
    CString m_strFirstPaintTime;
    CString m_strLetter[17];
    CString m_strNews;  // for screen readers: what the last drop did
};

// The print job's memory: the page count the dialog offers, and whether the
// page pens are made (they are made with the first page and kept).
struct PrintState
{
    int m_nPageCount = 1;
    int m_bPagePensMade = 0;
};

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

    // What the view knows, for reading: the layout of the first paint, the
    // play state, the shown guide colours and the texts.
    const BoardLayout& Layout() const { return m_layout; }
    const PlayState& State() const { return m_state; }
    const ShownGuide& Guide() const { return m_guide; }
    const ViewTexts& Texts() const { return m_text; }
    const PrintState& Printing() const { return m_print; }

    void OnDraw(CDC* pDC) override;
    // A new client area after the first paint lays the board out for it: the
    // unit, the board, the guide pens. The game itself (letters, lock, solved
    // display, the keyboard's mark) stays as it is.
    void OnSize(UINT nType, int cx, int cy) override;
    // Draws every line in the colour of its sum, then the node circles and
    // their letters, on a client context of its own.
    void DrawStar();

    // The left button: press on a node and release on another to swap their
    // letters; press on anything drawn in a guide colour to see its bar marked.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

    // The keyboard: arrows and Tab move the mark between nodes, Space or
    // Enter picks up the letter on the marked node and drops it on another
    // (a drop as the mouse makes it), Esc puts it back, I shows or hides the
    // inspection arrows of the lines through the marked node, N each line's
    // steps from the target.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    // The board for screen readers: the nodes (1..N, named by their letters),
    // the lines (N+1..N+L, with their place on the guide in words) and the
    // news of the last drop (N+L+1: the letters swapped and where the lines
    // moved to, or the solve), shown after each drop.
    int GetAccessibleChildCount() const override;
    CString GetAccessibleName(int part) const override;
    CString GetAccessibleDescription(int part) const override;
    AccRole GetAccessibleRole(int part) const override;
    CRect GetAccessibleLocation(int part) const override;
    UINT GetAccessibleState(int part) const override;

    // A letter picked up on node `from` and dropped on node `to`: the swap,
    // the redrawn star, the solved test and, once solved, the solved display
    // with its sound. Ignored before the first paint, on a locked board, and
    // for anything but two different nodes.
    void Drop(int from, int to);

    // The solved display alone: the red fill inside the grey star and "OK!".
    // Every paint of a solved board draws it again.
    void DrawSolved();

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
    // The unit and the board for the client area, and the guide pens of that
    // unit's bar width in the colours the display showed at the first paint.
    void LayOutBoard();
    void MakeGuidePens();
    void CheckDisplay();
    void DrawBoard(CDC* pDC);
    void SetInstructionText();
    void Inspect(CPoint point);
    void RemoveMarker();
    void SetMarker(int slot, COLORREF colour);
    // The sound (once), the lock, and the solved display.
    void ShowSolved();
    // The keyboard's mark, picked letter and inspection arrows as they stand.
    void MoveKeyNode(int node);
    // What is drawn over the board and never into it: the keyboard's rings
    // and, when asked for, the lines' steps from the target.
    void ShowKeyMarks();
    void HideKeyMarks();
    void ShowOverlay();
    // Tells listeners what a drop changed.
    void AnnounceDrop(int from, int to);

    DECLARE_MESSAGE_MAP()

    const PravellProgram& m_program;
    PuzzleState m_puzzle;

    // Members as the game declares them, grouped by what they are for.
    CRect m_rcClient;
    CPen m_pens[202];  // 0..S-1: screen guide and line pens; from 100: the page's
    CPen m_penRed2;
    CPen m_penGrey2;
    CPen m_penGrey6;
    CPen m_penRed6;
    CBrush m_brushRed;
    BoardLayout m_layout;
    PlayState m_state;
    ShownGuide m_guide;
    ViewTexts m_text;
    PrintState m_print;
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
