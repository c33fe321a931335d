/*
 * Builds font descriptions: CreateFont packs its arguments into a LOGFONT for CreateFontIndirect,
 * which stores a copy for GetLogFont.
 */
#include "GdiObjects.h"

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // A null face name is stored as an empty one.
    lf.lfFaceName = faceName ? faceName : "";
    return CreateFontIndirect(lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT& lf)
{
    // A font needs a size to be drawn at; everything else has a fallback.
    if (lf.lfHeight == 0 && lf.lfWidth == 0)
        return FALSE;
    // Only height and width both zero are refused; a negative or one-sided size is kept as given,
    // and a refusal leaves the earlier font untouched.
    m_logFont = lf;
    return TRUE;
}
