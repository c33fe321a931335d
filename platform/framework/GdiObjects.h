#pragma once

#include "AfxDefs.h"
#include "CString.h"

// Pens, brushes and fonts are descriptions that a device context realises when
// it draws; creating one cannot fail except for a font with no usable face.
class CGdiObject
{
public:
    virtual ~CGdiObject() = default;
};

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color)
    {
        m_nStyle = style;
        m_nWidth = width < 1 ? 1 : width;
        m_color = color;
        return TRUE;
    }
    // Gives the pen up, so that it can be made again.
    BOOL DeleteObject()
    {
        *this = CPen();
        return TRUE;
    }
    int Width() const { return m_nWidth; }
    COLORREF Color() const { return m_color; }

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_color = RGB(0, 0, 0);
};

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color)
    {
        m_color = color;
        return TRUE;
    }
    COLORREF Color() const { return m_color; }

private:
    COLORREF m_color = RGB(255, 255, 255);
};

class CFont : public CGdiObject
{
public:
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const char* faceName);
    BOOL CreateFontIndirect(const LOGFONT& lf);
    const LOGFONT& GetLogFont() const { return m_logFont; }

private:
    LOGFONT m_logFont;
};
