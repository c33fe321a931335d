#include "Icons.h"

#include "Resources.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The icon's XPM text as the array of its quoted strings, which QImage reads
// itself. Handing the text to an image reader instead makes Qt load every
// image format plugin it has (TIFF, WebP, JPEG...) to ask each whether the
// data is its own, about 1.2 MB at start for an icon it could always read.
QImage ReadXpm(const char* text, std::size_t size)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < size; ++i)
    {
        if (text[i] == '/' && i + 1 < size && text[i + 1] == '*')
        {
            // A comment may hold quotes of its own.
            const std::string_view rest(text + i, size - i);
            const std::size_t end = rest.find("*/");
            if (end == std::string_view::npos)
                break;
            i += end + 1;
            continue;
        }
        if (text[i] != '"')
            continue;
        const std::size_t start = ++i;
        while (i < size && text[i] != '"')
            ++i;
        if (i >= size)
            return {};  // unterminated: not an icon
        lines.emplace_back(text + start, i - start);
    }
    if (lines.empty())
        return {};
    std::vector<const char*> array;
    array.reserve(lines.size() + 1);
    for (const std::string& line : lines)
        array.push_back(line.c_str());
    array.push_back(nullptr);
    return QImage(array.data());
}

}  // namespace

QPixmap AfxLoadIconPixmap(UINT id, int size)
{
    const AfxDataResource* data = AfxFindResource(id, size <= 16 ? "ICON16" : "ICON");
    if (!data)
        return {};
    return QPixmap::fromImage(ReadXpm(reinterpret_cast<const char*>(data->data), data->size));
}
QIcon AfxLoadIcon(UINT id)
{
    QIcon icon;
    for (int size : {16, 32})
    {
        const QPixmap pixmap = AfxLoadIconPixmap(id, size);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}
