#pragma once

#include "CWnd.h"

#include <cstddef>
#include <functional>
#include <vector>

// A dialog resource: the box and its controls, in dialog units (a quarter of
// the dialog font's average character width across, an eighth of its height
// down), turned into pixels by that font's metrics when the box is built.
struct AfxDialogControl
{
    enum Kind
    {
        Icon,     // shows the icon whose id is in `icon`
        Static,   // left-aligned text
        Button,   // a push button; the default one answers Enter
    };
    Kind kind;
    const char* text;
    int id;  // -1: no id (IDC_STATIC)
    int x, y, cx, cy;
    bool isDefault;
    UINT icon;
};

struct AfxDialogTemplate
{
    UINT id;
    DWORD style;
    int x, y, cx, cy;
    const char* caption;
    const char* fontFace;
    int fontPoints;
    const AfxDialogControl* controls;
    std::size_t controlCount;
};

// A modal dialog built from a dialog resource.
class CDialog : public CWnd
{
public:
    explicit CDialog(UINT nIDTemplate, CWnd* parent = nullptr);
    // Runs the dialog until OK, Esc or its close box ends it; IDOK or IDCANCEL.
    virtual int DoModal();
    virtual void DoDataExchange() {}

private:
    UINT m_nIDTemplate;
    CWnd* m_pParent;
};

// Tests: what a dialog holds and a way to close it, once it is on the screen.
struct AfxDialogProbe
{
    struct Control
    {
        AfxDialogControl::Kind kind;
        CString text;
        int left, top, width, height;  // pixels
        bool hasIcon;
    };
    virtual ~AfxDialogProbe() = default;
    virtual CString Caption() const = 0;
    virtual std::vector<Control> Controls() const = 0;
    virtual CSize DialogUnit() const = 0;  // pixels per 4 horizontal and 8 vertical dialog units
    virtual bool IsModal() const = 0;
    // "ok" presses OK, "escape" the Esc key, "close" the close box.
    virtual void Close(const char* how) = 0;
};
