/*
 * Loads icons stored as XPM resources, of type ICON16 for sizes up to 16 and ICON otherwise, and
 * merges the 16 and 32 pixel images into one QIcon.
 */
#include "Icons.h"

#include "Resources.h"

QPixmap AfxLoadIconPixmap(UINT id, int size)
{
    const AfxDataResource* data = AfxFindResource(id, size <= 16 ? "ICON16" : "ICON");
    QPixmap pixmap;
    if (data)
        pixmap.loadFromData(data->data, static_cast<uint>(data->size), "XPM");
    // Null when the resource is missing or unreadable; AfxLoadIcon leaves such sizes out.
    return pixmap;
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
