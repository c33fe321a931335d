/*
 * Substrings and printf-style formatting for CString.
 */
#include "CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

CString CString::Left(int count) const
{
    const int n = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<std::size_t>(n)));
}

CString CString::Right(int count) const
{
    const int n = std::clamp(count, 0, GetLength());
    // Clamping keeps the start inside the text: Right(10) on "abc" starts at 0 and returns all
    // three characters.
    return CString(m_text.substr(static_cast<std::size_t>(GetLength() - n)));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A first pass with no buffer measures the output, on a copy of the arguments, because one
    // call uses up a va_list.
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0)
    {
        va_end(args);
        m_text.clear();
        return;
    }
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    m_text.assign(buffer.data(), static_cast<std::size_t>(needed));
}
