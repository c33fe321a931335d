#pragma once

#include "CObject.h"
#include "CString.h"

class CDocument;
class CFrameWnd;
class CView;

// Makes, once, the document, the frame and the view from their run-time
// classes; later new and open commands reuse all three.
class CSingleDocTemplate : public CCmdTarget
{
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                       const CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    // nullptr: a new, untitled document. Otherwise the named file becomes the
    // document; a file that cannot be opened is reported and changes nothing.
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE);
    CDocument* GetDocument() const { return m_pOnlyDoc; }
    CFrameWnd* GetFrame() const { return m_pFrame; }

    // Destroys frame, view and document, in that order.
    void CloseAll();

private:
    bool CreateWindowSet();

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CDocument* m_pOnlyDoc = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};
