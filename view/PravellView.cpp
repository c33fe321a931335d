#include "PravellView.h"

#include "BoardDrawing.h"
#include "CDocument.h"
#include "CWinApp.h"
#include "Catalogue.h"
#include "InstructionText.h"

IMPLEMENT_DYNCREATE(CPravell4View)
IMPLEMENT_DYNCREATE(CPravell6View)

BEGIN_MESSAGE_MAP(CPravellView)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// The title the first paint gives the document: a banner, the time of the
// first paint, and closing words that read on into the program's name in the
// caption ("... of - Pravell4"). The printed heading closes without them.
constexpr const char* kCaption = N_("{program} (c) {maker} -- dealt {time} -- a fresh star, one of");
constexpr const char* kHeading = N_("{program} (c) {maker} -- dealt {time} -- a fresh star, one");

}  // namespace

const char* const CPravellView::kDisplayRejected = N_(
    "Pravell will not work on your PC. Perhaps your color settings are below 64K (16-bit), also known as High "
    "Color. To get out press Ctrl+Alt+Delete.");

CPravellView::CPravellView(const PravellProgram& program)
    : m_program(program)
    , m_puzzle(program.puzzle)
{
    // One seed per run: two starts within the same second deal alike.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    m_penRed2.CreatePen(PS_SOLID, 2, kRed);
    m_penGrey2.CreatePen(PS_SOLID, 2, kTargetGrey);
    m_penRed6.CreatePen(PS_SOLID, 6, kRed);
    m_penGrey6.CreatePen(PS_SOLID, 6, kTargetGrey);
    m_brushRed.CreateSolidBrush(kRed);

    m_text.m_strLetter[0] = "?";
    for (int l = 1; l <= program.puzzle.nNodes; ++l)
        m_text.m_strLetter[l] = CString(std::string(1, static_cast<char>('A' + l - 1)));

    SetInstructionText();
}

CPravellView::~CPravellView() = default;

void CPravellView::SetInstructionText()
{
    const InstructionText text = MakeInstructionText(m_program);
    const int room = static_cast<int>(std::size(m_text.m_strLine));
    m_text.m_nLineCount = std::min(static_cast<int>(text.lines.size()), room);
    for (int i = 0; i < m_text.m_nLineCount; ++i)
        m_text.m_strLine[i] = text.lines[static_cast<std::size_t>(i)];
    m_text.m_strWelcome = WelcomeText(text);
}

void CPravellView::OnDraw(CDC* pDC)
{
    // A display that cannot show the guide's colours apart gets the message
    // again, and nothing else, on every paint after the first.
    if (m_state.m_bDisplayRejected)
    {
        AfxMessageBox(text::Tr(kDisplayRejected));
        return;
    }
    if (!m_state.m_bFirstPaintDone)
        FirstPaintSetUp(pDC);
    DrawBoard(pDC);
}

void CPravellView::FirstPaintSetUp(CDC* pDC)
{
    m_state.m_bFirstPaintDone = 1;
    PlaySoundResource(m_program.startSound);

    m_text.m_timeFirstPaint = CTime::GetCurrentTime();
    m_text.m_strFirstPaintTime = m_text.m_timeFirstPaint.Format("%c");
    const std::initializer_list<std::pair<std::string_view, std::string_view>> values = {
        {"program", m_program.name}, {"maker", PRAVELL_MAKER}, {"time", m_text.m_strFirstPaintTime.Str()}};
    m_text.m_strCaption = text::Fill(text::Tr(kCaption), values).c_str();
    m_text.m_strHeading = text::Fill(text::Tr(kHeading), values).c_str();
    if (CDocument* doc = GetDocument())
        doc->SetTitle(m_text.m_strCaption);

    LayOutBoard();

    const int slots = m_program.puzzle.nGuideSize;
    for (int i = 0; i < slots; ++i)
    {
        const COLORREF shown = pDC->GetNearestColor(m_program.palette[static_cast<std::size_t>(i)]);
        m_guide.m_nGuideRed[i] = GetRValue(shown);
        m_guide.m_nGuideGreen[i] = GetGValue(shown);
        m_guide.m_nGuideBlue[i] = GetBValue(shown);
    }
    CheckDisplay();
    MakeGuidePens();

    for (int k = 0; k < PuzzleState::kSlots; ++k)
        m_puzzle.m_nLetterAt[k] = k;
    m_puzzle.NewDeal();
}

void CPravellView::LayOutBoard()
{
    // Every paint, the mouse, the keys and the solved display read these
    // numbers; they change only with the client area.
    GetClientRect(&m_rcClient);
    const int unit = ChooseUnit(m_program, m_rcClient.right, m_rcClient.bottom);
    m_layout = LayoutBoard(m_program, unit, m_rcClient.right, m_rcClient.bottom);
}

void CPravellView::MakeGuidePens()
{
    for (int i = 0; i < m_program.puzzle.nGuideSize; ++i)
    {
        m_pens[i].DeleteObject();
        m_pens[i].CreatePen(PS_SOLID, m_layout.m_nBarWidth, m_guide.Colour(i));
    }
}

void CPravellView::OnSize(UINT, int cx, int cy)
{
    // Before the first paint there is nothing laid out: it takes the client
    // area it finds. Afterwards only the layout follows the window; the deal,
    // the title, the sound and the display check belong to the first paint.
    if (!m_state.m_bFirstPaintDone || (cx == m_rcClient.right && cy == m_rcClient.bottom))
        return;
    const int barWidth = m_layout.m_nBarWidth;
    LayOutBoard();
    if (m_layout.m_nBarWidth != barWidth)
        MakeGuidePens();
    // The keyboard's rings stand at the nodes' new places; the paint that
    // follows draws the rest (the inspection arrows, the solved display).
    ShowOverlay();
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
            if (m_guide.Colour(i) == m_guide.Colour(j))
            {
                m_state.m_bDisplayRejected = 1;
                AfxMessageBox(text::Tr(kDisplayRejected));
                break;
            }
        }
    }
}

void CPravellView::DrawBoard(CDC* pDC)
{
    pDC->SelectObject(&m_penRed2);
    pDC->Rectangle(m_layout.m_nBoardLeft, m_layout.m_nBoardTop, m_layout.m_nBoardRight, m_layout.m_nBoardBottom);
    PaintGuide(*pDC, m_program, m_layout, m_pens);
    DrawStar();
    // A solved board shows its solved display on every paint, without the sound.
    if (m_state.m_bLocked == 1)
        DrawSolved();
    // The board's fill wiped the keyboard's inspection arrows; they stay
    // while its inspection is on.
    else if (m_state.m_bKeyInspect)
        ShowKeyMarks();
    // And the mouse's arrow while the button is held on a line: a paint
    // that comes meanwhile (the window resized) brings it back at its bar.
    if (m_state.m_nGuideMark > 0)
        SetMarker(m_state.m_nGuideMark, RGB(0, 0, 0));

    if (!m_state.m_bWelcomeShown)
    {
        m_state.m_bWelcomeShown = 1;
        if (!m_state.m_bDisplayRejected || m_program.welcomeAfterRejection)
            AfxMessageBox(m_text.m_strWelcome);
    }
}

void CPravellView::DrawStar()
{
    CClientDC dc(this);
    PaintStar(dc, m_program, m_puzzle, m_layout, m_pens, m_penGrey2, m_text.m_strLetter);
}
