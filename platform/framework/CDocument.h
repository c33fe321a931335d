#pragma once

#include "CObject.h"
#include "CString.h"

#include <vector>

class CView;
class CArchive;
class CSingleDocTemplate;

// The document: here it carries a title, a path and the views that show it.
class CDocument : public CCmdTarget
{
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Sets the title and refreshes the caption of every frame showing it.
    virtual void SetTitle(const char* title);
    virtual void SetPathName(const char* path);

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const char* path);
    virtual BOOL OnSaveDocument(const char* path);
    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents() {}
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    void UpdateAllViews(CView* sender);

    CSingleDocTemplate* GetDocTemplate() const { return m_pTemplate; }

    // The save command: asks for a name (Save As) and writes the document there.
    void OnFileSave();
    void SetDocTemplate(CSingleDocTemplate* tmpl) { m_pTemplate = tmpl; }

protected:
    CString m_strTitle;
    CString m_strPathName;

private:
    std::vector<CView*> m_views;
    CSingleDocTemplate* m_pTemplate = nullptr;
    BOOL m_bModified = FALSE;
};

// What Serialize reads from or writes to.
class CArchive
{
public:
    enum Mode
    {
        load = 1,
        store = 0
    };
    explicit CArchive(Mode mode) : m_mode(mode) {}

private:
    Mode m_mode;
};
