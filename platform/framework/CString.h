/*
 * Holds 8-bit text in a std::string and turns null pointers into empty text, with concatenation
 * and comparison operators.
 */
#pragma once

#include <cstddef>
#include <string>

// Plain 8-bit text, as the game keeps its letters, lines and titles.
class CString
{
public:
    CString() = default;
    // A null pointer gives empty text.
    CString(const char* text) : m_text(text ? text : "") {}
    // A negative length counts as zero; the length is not checked against the text, so it must not
    // exceed it.
    CString(const char* text, int length) : m_text(text ? std::string(text, static_cast<std::size_t>(length < 0 ? 0 : length)) : std::string()) {}
    CString(std::string text) : m_text(std::move(text)) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    // The returned pointer stays valid only until the text changes or the object is destroyed.
    operator const char*() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }

    // The first count characters; all of them when count is larger, none when negative.
    CString Left(int count) const;
    // The last count characters, clamped as in Left.
    CString Right(int count) const;

    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(char c)
    {
        m_text += c;
        return *this;
    }
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += CString(b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // A null pointer compares equal to empty text.
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }

    // printf-style formatting.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_text;
};
