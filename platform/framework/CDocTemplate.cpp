/*
 * Builds the single document, frame and view from their run-time classes on the first new or open
 * command and reuses them after that. OpenDocumentFile calls CreateWindowSet only while no
 * document exists. It then either starts an untitled document or loads a file, and makes the frame
 * the application's main window if there is none yet. CloseAll tears the set down, both when a
 * first open fails and in the destructor, so a failed first open leaves nothing half built.
 */
#include "CDocTemplate.h"

#include "Catalogue.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "PathNames.h"

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* docClass,
                                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(nIDResource)
    , m_pDocClass(docClass)
    , m_pFrameClass(frameClass)
    , m_pViewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    CloseAll();
}

bool CSingleDocTemplate::CreateWindowSet()
{
    // The document is made first; without a document class or factory the call fails before any
    // window exists.
    m_pOnlyDoc = dynamic_cast<CDocument*>(m_pDocClass ? m_pDocClass->CreateObject() : nullptr);
    if (!m_pOnlyDoc)
        return false;
    m_pOnlyDoc->SetDocTemplate(this);
    m_pFrame = dynamic_cast<CFrameWnd*>(m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr);
    CView* view = dynamic_cast<CView*>(m_pViewClass ? m_pViewClass->CreateObject() : nullptr);
    // A missing frame or view, or a frame that cannot load its resource, undoes everything: the
    // unattached view is deleted here and CloseAll deletes the frame and document.
    if (!m_pFrame || !view || !m_pFrame->LoadFrame(m_nIDResource))
    {
        delete view;
        CloseAll();
        return false;
    }
    view->CreateWindowFor(m_pFrame, m_pOnlyDoc);
    m_pFrame->SetActiveView(view);
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible)
{
    // Records whether this call built the set, so that a failure tears down only a set made here
    // and leaves an existing document in place.
    const bool created = m_pOnlyDoc == nullptr;
    if (created && !CreateWindowSet())
    {
        AfxMessageBox(text::Tr("Failed to create empty document."));
        return nullptr;
    }

    if (path == nullptr)
    {
        m_pOnlyDoc->SetPathName("");
        m_pOnlyDoc->SetTitle(text::Tr("Untitled"));
        if (!m_pOnlyDoc->OnNewDocument())
        {
            if (created)
                CloseAll();
            return nullptr;
        }
    }
    else
    {
        CString error;
        if (!AfxCheckReadable(path, error) || !m_pOnlyDoc->OnOpenDocument(path))
        {
            CString message;
            message.Format(text::Tr("Failed to open document.\n\n%s\n%s"), path, error.GetString());
            AfxMessageBox(message);
            if (created)
                CloseAll();
            return nullptr;
        }
        m_pOnlyDoc->SetPathName(path);
    }

    // The first frame made becomes the application's main window unless one is already set.
    if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd)
        app->m_pMainWnd = m_pFrame;
    if (created)
    {
        // The initial update only asks for a paint; the show command decides when it comes.
        if (CView* view = m_pFrame->GetActiveView())
            view->OnInitialUpdate();
        if (makeVisible)
            m_pFrame->ShowWindow(AfxGetApp() ? AfxGetApp()->m_nCmdShow : SW_SHOWNORMAL);
    }
    else
    {
        // A reused set is already on screen; its views are only asked to refresh.
        m_pOnlyDoc->UpdateAllViews(nullptr);
    }
    return m_pOnlyDoc;
}

void CSingleDocTemplate::CloseAll()
{
    CFrameWnd* frame = m_pFrame;
    m_pFrame = nullptr;
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == frame)
        app->m_pMainWnd = nullptr;
    delete frame;
    delete m_pOnlyDoc;
    m_pOnlyDoc = nullptr;
}
