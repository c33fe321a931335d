/*
 * Keeps a document's title, path and the views that show it, and carries the base new, open and
 * save steps that subclasses extend.
 */
#include "CDocument.h"

#include "CFrameWnd.h"
#include "CView.h"
#include "PathNames.h"

#include <algorithm>

CDocument::CDocument() = default;

CDocument::~CDocument() = default;

void CDocument::SetTitle(const char* title)
{
    m_strTitle = title;
    // Each attached view's frame rebuilds its caption, which reads this title.
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const char* path)
{
    m_strPathName = path;
    // The title is the displayed form of the path, so setting a path replaces the title.
    SetTitle(AfxDisplayFileName(path));
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path)
{
    CString error;
    // An unreadable file fails before the old contents are deleted.
    if (!AfxCheckReadable(path, error))
        return FALSE;
    DeleteContents();
    CArchive ar(CArchive::load);
    Serialize(ar);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char*)
{
    // The file itself is written (empty) by the save command; the document
    // has nothing of its own to put in it.
    CArchive ar(CArchive::store);
    Serialize(ar);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::Serialize(CArchive&) {}

void CDocument::AddView(CView* view)
{
    // Adding a view twice keeps one entry, so UpdateAllViews notifies it once.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(CView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(CView* sender)
{
    for (CView* view : m_views)
        if (view != sender)
            view->OnUpdate(sender);
}
