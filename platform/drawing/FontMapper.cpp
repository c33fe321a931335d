#include "FontMapper.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace {

struct Request
{
    QString family;
    QString style;  // "Bold", "Italic", "Bold Italic" or empty
};

Request SplitFace(const QString& face)
{
    static const QStringList kStyles = {"Bold Italic", "Bold", "Italic", "Regular"};
    for (const QString& style : kStyles)
    {
        if (face.endsWith(QLatin1Char(' ') + style, Qt::CaseInsensitive))
            return {face.left(face.size() - style.size() - 1).trimmed(), style};
    }
    return {face.trimmed(), QString()};
}

int CellOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// Chooses the largest pixel size whose cell (ascent plus descent, in whole
// pixels) is no taller than the wanted cell height.
// Every size tried makes a font engine of its own (fontconfig asked, the face
// set up), so the search starts where the sans faces put it: their cell is
// about 1.15 times the pixel size. The walks make it exact for any face.
void SetCellHeight(QFont& font, int cellHeight)
{
    int size = std::max(1, cellHeight * 100 / 115);
    font.setPixelSize(size);
    while (size > 1 && CellOf(font) > cellHeight)
        font.setPixelSize(--size);
    while (true)
    {
        font.setPixelSize(size + 1);
        if (CellOf(font) > cellHeight)
            break;
        ++size;
    }
    font.setPixelSize(size);
}

QFont Build(const LOGFONT* request, int logPixels)
{
    QFont font;
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    font.setHintingPreference(QFont::PreferFullHinting);
    if (!request)
    {
        // The device's default font: a plain sans face of about 10 points.
        font.setFamily(QStringLiteral("Sans Serif"));
        SetCellHeight(font, std::max(1, logPixels * 16 / 96));
        return font;
    }
    const Request face = SplitFace(QString::fromLatin1(request->lfFaceName.c_str()));
    font.setFamily(face.family.isEmpty() ? QStringLiteral("Sans Serif") : face.family);
    bool bold = request->lfWeight >= 600;
    bool italic = request->lfItalic != 0;
    if (face.style.contains(QLatin1String("Bold"), Qt::CaseInsensitive))
        bold = true;
    if (face.style.contains(QLatin1String("Italic"), Qt::CaseInsensitive))
        italic = true;
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(request->lfUnderline != 0);
    font.setStrikeOut(request->lfStrikeOut != 0);
    const int height = request->lfHeight;
    if (height > 0)
        SetCellHeight(font, height);
    else if (height < 0)
        font.setPixelSize(std::max(1, -height));
    else
        SetCellHeight(font, std::max(1, logPixels * 16 / 96));
    return font;
}

}  // namespace

QFont FontMapper::Realise(const LOGFONT* request, int logPixels)
{
    // Realising a font means asking fontconfig and measuring; the same few
    // requests come on every paint, so keep what was found.
    static QHash<QString, QFont> cache;
    QString key = QString::number(logPixels);
    if (request)
    {
        key += QStringLiteral("|%1|%2|%3|%4|%5|%6|%7")
                   .arg(QString::fromLatin1(request->lfFaceName.c_str()))
                   .arg(request->lfHeight)
                   .arg(request->lfWeight)
                   .arg(request->lfItalic)
                   .arg(request->lfUnderline)
                   .arg(request->lfStrikeOut)
                   .arg(request->lfWidth);
    }
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 256)
        cache.clear();
    const QFont font = Build(request, logPixels);
    cache.insert(key, font);
    return font;
}
