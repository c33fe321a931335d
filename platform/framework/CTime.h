#pragma once

#include "CString.h"

#include <ctime>

// A moment in local time, formatted with the C library's conversions in the
// user's locale (the application sets the locale from the environment).
class CTime
{
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}

    static CTime GetCurrentTime() { return CTime(std::time(nullptr)); }
    CString Format(const char* format) const;

private:
    std::time_t m_time = 0;
};
