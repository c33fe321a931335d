/*
 * Formats the stored time as local time with strftime; a failed conversion, or a result too long
 * for 256 bytes, gives empty text.
 */
#include "CTime.h"

CString CTime::Format(const char* format) const
{
    std::tm local{};
    if (localtime_r(&m_time, &local) == nullptr)
        return CString();
    char buffer[256];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return CString(buffer, static_cast<int>(n));
}
