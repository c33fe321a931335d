#include "PravellView.h"

#include "BoardArrows.h"
#include "CDocument.h"
#include "CWinApp.h"
#include "InstructionText.h"

IMPLEMENT_DYNCREATE(CPravell4View)
IMPLEMENT_DYNCREATE(CPravell6View)

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(92, 92, 92);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The title the first paint gives the document: a banner, the time of the
// first paint, and closing words that read on into the program's name in the
// caption ("... of - Pravell4"). The printed heading drops the final " of".
constexpr const char* kBannerTail = " (c) Larkspur Puzzle Works -- dealt ";
constexpr const char* kClosingWords = " -- a fresh star, one of";

}  // namespace

const char* const CPravellView::kDisplayRejected =
    "Pravell will not work on your PC. Perhaps your color settings are below 64K (16-bit), also known as High "
    "Color. To get out press Ctrl+Alt+Delete.";

CPravellView::CPravellView(const PravellProgram& program)
    : m_program(program)
    , m_puzzle(program.puzzle)
{
    // One seed per run: two starts within the same second deal alike.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    m_penRed2.CreatePen(PS_SOLID, 2, kRed);
    m_penGrey2.CreatePen(PS_SOLID, 2, kGrey);
    m_penRed6.CreatePen(PS_SOLID, 6, kRed);
    m_penGrey6.CreatePen(PS_SOLID, 6, kGrey);
    m_brushRed.CreateSolidBrush(kRed);

    m_strLetter[0] = "?";
    for (int l = 1; l <= program.puzzle.nNodes; ++l)
        m_strLetter[l] = CString(std::string(1, static_cast<char>('A' + l - 1)));

    SetInstructionText();
}

CPravellView::~CPravellView() = default;

void CPravellView::SetInstructionText()
{
    const auto lines = InstructionLines(m_program);
    for (int i = 0; i < kInstructionLines; ++i)
        m_strLine[i] = lines[static_cast<std::size_t>(i)];
    m_strWelcome = m_strLine[0];
    for (int i = 1; i < m_program.welcomeLines; ++i)
        m_strWelcome += "\n" + m_strLine[i];
}

BoardLayout CPravellView::Layout() const
{
    BoardLayout b;
    b.unit = m_nUnit;
    b.barWidth = m_nBarWidth;
    b.left = m_nBoardLeft;
    b.top = m_nBoardTop;
    b.right = m_nBoardRight;
    b.bottom = m_nBoardBottom;
    b.starDrop = m_nStarDrop;
    b.guideOrigin = m_nGuideOrigin;
    for (int k = 0; k < 17; ++k)
    {
        b.nodeX[static_cast<std::size_t>(k)] = m_nNodeX[k];
        b.nodeY[static_cast<std::size_t>(k)] = m_nNodeY[k];
    }
    return b;
}

void CPravellView::OnDraw(CDC* pDC)
{
    // A display that cannot show the guide's colours apart gets the message
    // again, and nothing else, on every paint after the first.
    if (m_bDisplayRejected)
    {
        AfxMessageBox(kDisplayRejected);
        return;
    }
    if (!m_bFirstPaintDone)
        FirstPaintSetUp(pDC);
    DrawBoard(pDC);
}

void CPravellView::FirstPaintSetUp(CDC* pDC)
{
    m_bFirstPaintDone = 1;
    PlaySoundResource(m_program.startSound);

    m_timeFirstPaint = CTime::GetCurrentTime();
    m_strFirstPaintTime = m_timeFirstPaint.Format("%c");
    m_strCaption = CString(m_program.name) + kBannerTail + m_strFirstPaintTime + kClosingWords;
    if (CDocument* doc = GetDocument())
        doc->SetTitle(m_strCaption);

    GetClientRect(&m_rcClient);
    m_nUnit = ChooseUnit(m_program, m_rcClient.right, m_rcClient.bottom);
    const BoardLayout layout = LayoutBoard(m_program, m_nUnit, m_rcClient.right, m_rcClient.bottom);
    m_nBoardTop = layout.top;
    m_nBoardBottom = layout.bottom;
    m_nBoardLeft = layout.left;
    m_nBoardRight = layout.right;
    m_nStarDrop = layout.starDrop;
    m_nBarWidth = layout.barWidth;

    const int slots = m_program.puzzle.nGuideSize;
    for (int i = 0; i < slots; ++i)
    {
        const COLORREF shown = pDC->GetNearestColor(m_program.palette[static_cast<std::size_t>(i)]);
        m_nGuideRed[i] = GetRValue(shown);
        m_nGuideGreen[i] = GetGValue(shown);
        m_nGuideBlue[i] = GetBValue(shown);
    }
    CheckDisplay();
    for (int i = 0; i < slots; ++i)
        m_pens[i].CreatePen(PS_SOLID, m_nBarWidth, RGB(m_nGuideRed[i], m_nGuideGreen[i], m_nGuideBlue[i]));

    for (int k = 0; k < PuzzleState::kSlots; ++k)
        m_puzzle.m_nLetterAt[k] = k;
    m_puzzle.NewDeal();
}

void CPravellView::CheckDisplay()
{
    // Inspection tells lines apart by colour alone, so every guide entry must
    // show in a colour of its own. One message per entry that has a twin.
    const int slots = m_program.puzzle.nGuideSize;
    for (int i = 0; i < slots - 1; ++i)
    {
        for (int j = i + 1; j < slots; ++j)
        {
            if (m_nGuideRed[i] == m_nGuideRed[j] && m_nGuideGreen[i] == m_nGuideGreen[j] &&
                m_nGuideBlue[i] == m_nGuideBlue[j])
            {
                m_bDisplayRejected = 1;
                AfxMessageBox(kDisplayRejected);
                break;
            }
        }
    }
}

void CPravellView::DrawBoard(CDC* pDC)
{
    const PuzzleVariant& puzzle = m_program.puzzle;
    const int u = m_nUnit;

    pDC->SelectObject(&m_penRed2);
    pDC->Rectangle(m_nBoardLeft, m_nBoardTop, m_nBoardRight, m_nBoardBottom);

    BoardLayout layout = Layout();
    PlaceGuideAndStar(m_program, layout);
    m_nGuideOrigin = layout.guideOrigin;
    for (int j = 1; j < puzzle.nGuideSize; ++j)
    {
        const int x = layout.BarX(j);
        pDC->SelectObject(&m_pens[j]);
        pDC->MoveTo(x, m_nBoardTop + u);
        pDC->LineTo(x, m_nBoardTop + 4 * u);
        if (j == puzzle.nCentre)
        {
            for (const ArrowPixel& p : kTargetArrow)
                pDC->SetPixel(x + p.dx, m_nBoardTop + 3 * u + p.dy, kWhite);
        }
    }
    for (int k = 0; k < 17; ++k)
    {
        m_nNodeX[k] = layout.nodeX[static_cast<std::size_t>(k)];
        m_nNodeY[k] = layout.nodeY[static_cast<std::size_t>(k)];
    }

    DrawStar();
    // A solved board shows its solved display on every paint, without the sound.
    if (m_bLocked == 1)
        UpdateAfterSwap();

    if (!m_bWelcomeShown)
    {
        m_bWelcomeShown = 1;
        if (!m_bDisplayRejected || m_program.welcomeAfterRejection)
            AfxMessageBox(m_strWelcome);
    }
}

void CPravellView::DrawLine(CDC& dc, int line, int unit, int x0, int y0, const int* nodeX, const int* nodeY)
{
    const PuzzleVariant& puzzle = m_program.puzzle;
    if (m_program.shape == LineShape::TwoSegments)
    {
        const int a = puzzle.Node(line, 0), b = puzzle.Node(line, 1), c = puzzle.Node(line, 2), d = puzzle.Node(line, 3);
        dc.MoveTo(nodeX[a], nodeY[a]);
        dc.LineTo(nodeX[b], nodeY[b]);
        dc.MoveTo(nodeX[c], nodeY[c]);
        dc.LineTo(nodeX[d], nodeY[d]);
        return;
    }
    const ArcBox& arc = m_program.arcs[static_cast<std::size_t>(line - 1)];
    dc.Arc(StarCoordinate(x0, arc.topLeft.x, unit), StarCoordinate(y0, arc.topLeft.y, unit),
           StarCoordinate(x0, arc.bottomRight.x, unit), StarCoordinate(y0, arc.bottomRight.y, unit),
           nodeX[arc.startNode], nodeY[arc.startNode], nodeX[arc.endNode], nodeY[arc.endNode]);
}

void CPravellView::DrawStar()
{
    CClientDC dc(this);
    DrawStarOn(dc, 0, m_penGrey2, m_nUnit, m_nNodeX, m_nNodeY);
}

void CPravellView::DrawStarOn(CDC& dc, int penBase, CPen& rim, int u, const int* nodeX, const int* nodeY)
{
    const PuzzleVariant& puzzle = m_program.puzzle;
    for (int line = 1; line <= puzzle.nLines; ++line)
    {
        const int g = puzzle.GuideIndex(m_puzzle.LineSum(line));
        if (g < 0 || g >= puzzle.nGuideSize)
            continue;  // cannot happen with a dealt star; never index past the pens
        dc.SelectObject(&m_pens[penBase + g]);
        DrawLine(dc, line, u, nodeX[0], nodeY[0], nodeX, nodeY);
    }

    // White discs over the line ends, grey rims; they also wipe the old letters.
    dc.SelectObject(&rim);
    for (int k = 1; k <= puzzle.nNodes; ++k)
        dc.Ellipse(nodeX[k] - 2 * u, nodeY[k] - 2 * u, nodeX[k] + 2 * u, nodeY[k] + 2 * u);

    CFont font;
    if (font.CreateFont(2 * u, 0, 0, 0, 500, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                        PROOF_QUALITY, DEFAULT_PITCH, "Arial Bold"))
        dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    for (int k = 1; k <= puzzle.nNodes; ++k)
    {
        const int letter = m_puzzle.m_nLetterAt[k];
        if (letter >= 0 && letter < 17)
            dc.TextOut(nodeX[k] - u / 2, nodeY[k] - u, m_strLetter[letter], 1);
    }
    dc.SelectObject(static_cast<CFont*>(nullptr));  // the font goes with this pass
}
