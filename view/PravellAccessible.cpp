// The board in words for screen readers: the nodes with their letters and
// places, the lines with their letters and their place on the guide.
#include "BoardWords.h"
#include "Catalogue.h"
#include "PravellView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using text::Fill;
using text::Tr;

constexpr const char* kSolvedWords = N_("Solved: every line on target");

// Letters in a list ("A, B, C, D"), as the language separates them.
std::string ListOf(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : text::TrC("between the items of a list", ", ")) + item;
    return list;
}

// The part after the nodes and the lines: the news of the last drop, which a
// reader speaks as it shows.
int NewsPart(const PuzzleVariant& v)
{
    return v.nNodes + v.nLines + 1;
}

bool OnLine(const PuzzleVariant& v, int line, int node)
{
    for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
        if (v.Node(line, position) == node)
            return true;
    return false;
}

}  // namespace

int CPravellView::GetAccessibleChildCount() const
{
    // Before the first paint there is no board to describe.
    return m_state.m_bFirstPaintDone ? NewsPart(m_program.puzzle) : 0;
}

CString CPravellView::GetAccessibleName(int part) const
{
    const PuzzleVariant& v = m_program.puzzle;
    if (part == 0)
        return Fill(Tr("{program} board"), {{"program", m_program.name}}).c_str();
    if (part <= v.nNodes)
        return m_text.m_strLetter[m_puzzle.m_nLetterAt[part]];
    if (part == NewsPart(v))
        return m_text.m_strNews;
    const int line = part - v.nNodes;
    std::vector<std::string> letters;
    for (int position = 0; position < PuzzleVariant::kNodesPerLine; ++position)
        letters.push_back(m_text.m_strLetter[m_puzzle.m_nLetterAt[v.Node(line, position)]].Str());
    // Translators: "Line 2: A, F, C, H", the line's number and the letters on it.
    return Fill(Tr("Line {number}: {letters}"), {{"number", std::to_string(line)}, {"letters", ListOf(letters)}}).c_str();
}

CString CPravellView::GetAccessibleDescription(int part) const
{
    const PuzzleVariant& v = m_program.puzzle;
    if (part == 0)
    {
        if (m_state.m_bLocked == 1)
            return Tr(kSolvedWords);
        int onTarget = 0;
        for (int line = 1; line <= v.nLines; ++line)
            onTarget += m_puzzle.LineSum(line) == v.nTarget;
        // Translators: "2 of 4 lines on target. ", then the sentence about the keys.
        const std::string count = Fill(text::TrN("{count} of {lines} line on target.", "{count} of {lines} lines on target.",
                                                 static_cast<unsigned long>(v.nLines)),
                                       {{"count", std::to_string(onTarget)}, {"lines", std::to_string(v.nLines)}});
        return (count + " " + KeysSentence()).c_str();
    }
    if (part == NewsPart(v))
        return {};
    if (part <= v.nNodes)
    {
        CString place = NodePlaceWords(m_program, m_layout, part).c_str();
        return part == m_state.m_nKeyPicked ? CString(Fill(Tr("{place}, picked up"), {{"place", place.Str()}})) : place;
    }
    return GuidePlaceWords(m_puzzle.LineSum(part - v.nNodes) - v.nTarget).c_str();
}

AccRole CPravellView::GetAccessibleRole(int part) const
{
    if (part == 0)
        return AccRole::Client;
    if (part == NewsPart(m_program.puzzle))
        return AccRole::Notice;
    return part <= m_program.puzzle.nNodes ? AccRole::Button : AccRole::Label;
}

CRect CPravellView::GetAccessibleLocation(int part) const
{
    const PuzzleVariant& v = m_program.puzzle;
    const auto disc = [&](int node) { return m_layout.NodeBox(node); };
    if (part == 0 || part >= NewsPart(v))
        return CView::GetAccessibleLocation(0);
    if (part <= v.nNodes)
        return disc(part);
    // A line: the box around the discs of its nodes.
    const int line = part - v.nNodes;
    CRect box = disc(v.Node(line, 0));
    for (int position = 1; position < PuzzleVariant::kNodesPerLine; ++position)
    {
        const CRect d = disc(v.Node(line, position));
        box = CRect(std::min(box.left, d.left), std::min(box.top, d.top), std::max(box.right, d.right),
                    std::max(box.bottom, d.bottom));
    }
    return box;
}

UINT CPravellView::GetAccessibleState(int part) const
{
    if (part == NewsPart(m_program.puzzle))
        return m_text.m_strNews.IsEmpty() ? ACC_STATE_INVISIBLE : 0;
    if (part < 1 || part > m_program.puzzle.nNodes)
        return 0;
    UINT state = ACC_STATE_FOCUSABLE;
    // A locked board takes no keys: its mark is gone, and no node has them.
    if (part == m_state.m_nKeyNode && m_state.m_bLocked != 1)
        state |= ACC_STATE_FOCUSED;
    if (part == m_state.m_nKeyPicked)
        state |= ACC_STATE_SELECTED;
    return state;
}

void CPravellView::AnnounceDrop(int from, int to)
{
    // The notices cost nothing while no reader listens; the news is kept
    // for one that asks later.
    const PuzzleVariant& v = m_program.puzzle;
    NotifyAccessible(AccEvent::NameChange, from);
    NotifyAccessible(AccEvent::NameChange, to);
    // The news a reader speaks: the letters that moved and where each line
    // that moved stands now ("A and C swapped; line 1 two steps below").
    std::vector<std::string> moved;
    for (int line = 1; line <= v.nLines; ++line)
    {
        if (!OnLine(v, line, from) && !OnLine(v, line, to))
            continue;
        NotifyAccessible(AccEvent::NameChange, v.nNodes + line);
        NotifyAccessible(AccEvent::DescriptionChange, v.nNodes + line);
        // A line through both keeps its sum.
        if (OnLine(v, line, from) && OnLine(v, line, to))
            continue;
        // Translators: "line 1 two steps below", a line and its place on the guide.
        moved.push_back(Fill(Tr("line {number} {place}"), {{"number", std::to_string(line)},
                                                            {"place", GuidePlaceWords(m_puzzle.LineSum(line) - v.nTarget)}}));
    }
    const std::string swapped = Fill(Tr("{first} and {second} swapped"),
                                     {{"first", m_text.m_strLetter[m_puzzle.m_nLetterAt[to]].Str()},
                                      {"second", m_text.m_strLetter[m_puzzle.m_nLetterAt[from]].Str()}});
    // Translators: the letters swapped, then the lines that moved: "A and C swapped; line 1 on target, line 3 one step above".
    CString news = (moved.empty() ? swapped : Fill(Tr("{swap}; {lines}"), {{"swap", swapped}, {"lines", ListOf(moved)}})).c_str();
    NotifyAccessible(AccEvent::DescriptionChange, 0);
    if (m_state.m_bLocked == 1)
    {
        // The keyboard's node is gone with the mark: the board has the focus,
        // and the news is the solve.
        news = Tr(kSolvedWords);
        NotifyAccessible(AccEvent::Focus, 0);
    }
    m_text.m_strNews = news;
    // Its new text first: readers keep the names they have read.
    NotifyAccessible(AccEvent::NameChange, NewsPart(v));
    NotifyAccessible(AccEvent::Show, NewsPart(v));
}
