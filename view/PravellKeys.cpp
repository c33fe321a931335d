// Play with the keyboard: the same drops as the mouse makes, with a mark to
// show which node the keys work on.
#include "BoardWords.h"
#include "NodeNavigation.h"
#include "PravellView.h"
#include "Resources.h"

#include <algorithm>
#include <string>

namespace {

// How far outside a node's rim the keyboard's rings stand, in pixels.
constexpr int kMarkGap = 4;
constexpr int kPickedGap = 9;
// The steps' text is 1.2 units high, and never under this many pixels.
constexpr int kStepTextMin = 12;

}  // namespace

void CPravellView::OnKeyDown(UINT nChar, UINT, UINT nFlags)
{
    if (!m_state.m_bFirstPaintDone || m_state.m_bLocked == 1)
        return;
    // Keys with Ctrl or Alt belong to the menu and its shortcuts.
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return;
    const bool repeated = (nFlags & KF_REPEAT) != 0;
    // The steps beside the lines come and go whether or not the keyboard
    // plays: a player of the mouse wants them as much.
    if (nChar == 'N')
    {
        if (!repeated)
        {
            m_state.m_bShowSteps = !m_state.m_bShowSteps;
            ShowOverlay();
        }
        return;
    }
    // The first play key only shows where the keyboard is.
    if (m_state.m_nKeyNode == 0 && nChar != VK_ESCAPE)
    {
        if (!repeated)
            MoveKeyNode(1);
        return;
    }
    switch (nChar)
    {
    case VK_LEFT: MoveKeyNode(StepFromNode(m_program, m_layout, m_state.m_nKeyNode, NodeStep::Left)); break;
    case VK_RIGHT: MoveKeyNode(StepFromNode(m_program, m_layout, m_state.m_nKeyNode, NodeStep::Right)); break;
    case VK_UP: MoveKeyNode(StepFromNode(m_program, m_layout, m_state.m_nKeyNode, NodeStep::Up)); break;
    case VK_DOWN: MoveKeyNode(StepFromNode(m_program, m_layout, m_state.m_nKeyNode, NodeStep::Down)); break;
    case VK_TAB:
        MoveKeyNode(StepFromNode(m_program, m_layout, m_state.m_nKeyNode,
                                 GetKeyState(VK_SHIFT) < 0 ? NodeStep::Previous : NodeStep::Next));
        break;
    case VK_SPACE:
    case VK_RETURN:
    {
        // A held key picks up or drops once.
        if (repeated)
            return;
        const int picked = m_state.m_nKeyPicked, here = m_state.m_nKeyNode;
        m_state.m_nKeyPicked = picked == 0 ? here : 0;
        ShowOverlay();
        // The node whose "picked up" came or went: the one picked up from.
        NotifyAccessible(AccEvent::DescriptionChange, picked != 0 ? picked : here);
        if (picked != 0 && picked != here)
            Drop(picked, here);
        break;
    }
    case VK_ESCAPE:
        if (const int picked = m_state.m_nKeyPicked)
        {
            m_state.m_nKeyPicked = 0;
            ShowOverlay();
            NotifyAccessible(AccEvent::DescriptionChange, picked);
        }
        else
        {
            HideKeyMarks();
            m_state.m_bKeyInspect = 0;
        }
        break;
    case 'I':
        if (repeated)
            return;
        m_state.m_bKeyInspect = !m_state.m_bKeyInspect;
        if (m_state.m_bKeyInspect)
            ShowKeyMarks();
        else
            HideKeyMarks();
        break;
    default: break;
    }
}

void CPravellView::MoveKeyNode(int node)
{
    m_state.m_nKeyNode = node;
    ShowOverlay();
    if (m_state.m_bKeyInspect)
        ShowKeyMarks();
    NotifyAccessible(AccEvent::Focus, node);
}

void CPravellView::ShowOverlay()
{
    std::vector<OverlayRing> rings;
    const auto ringAt = [&](int node, int gap, bool strong) {
        rings.push_back({m_layout.NodeCentre(node), m_layout.NodeRadius() + gap, strong});
    };
    // A locked board takes no keys, so it shows no mark.
    if (m_state.m_bLocked != 1 && m_state.m_nKeyNode > 0)
    {
        ringAt(m_state.m_nKeyNode, kMarkGap, false);
        if (m_state.m_nKeyPicked > 0)
            ringAt(m_state.m_nKeyPicked, kPickedGap, true);
    }
    std::vector<OverlayLabel> labels;
    if (m_state.m_bShowSteps)
    {
        const PuzzleVariant& v = m_program.puzzle;
        const int u = m_layout.m_nUnit;
        // Never smaller than a desktop's smallest readable text.
        const int height = std::max(kStepTextMin, 6 * u / 5);
        for (int line = 1; line <= v.nLines; ++line)
        {
            const std::string steps = GuideStepText(m_puzzle.LineSum(line) - v.nTarget);
            for (int piece = 0; piece < PiecesPerLine(m_program); ++piece)
                labels.push_back({StepLabelCentre(m_program, m_layout, line, piece), steps.c_str(), height});
        }
    }
    SetOverlay(std::move(rings), std::move(labels));
}

void CPravellView::ShowKeyMarks()
{
    HideKeyMarks();
    const PuzzleVariant& v = m_program.puzzle;
    int shown = 0;
    for (int line = 1; line <= v.nLines && shown < 2; ++line)
    {
        for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
        {
            if (v.Node(line, position) != m_state.m_nKeyNode)
                continue;
            const int slot = v.GuideIndex(m_puzzle.LineSum(line));
            m_state.m_nKeyMarks[shown++] = slot;
            SetMarker(slot, RGB(0, 0, 0));
        }
    }
}

void CPravellView::HideKeyMarks()
{
    bool erased = false;
    for (int& slot : m_state.m_nKeyMarks)
    {
        if (slot > 0)
            SetMarker(slot, RGB(255, 255, 255)), erased = true;
        slot = 0;
    }
    // The mouse's arrow may have stood where one of them was.
    if (erased && m_state.m_nGuideMark > 0)
        SetMarker(m_state.m_nGuideMark, RGB(0, 0, 0));
}
