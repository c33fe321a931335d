#pragma once

#include "CString.h"

// File names as the document uses them. A document reads nothing from its
// file and writes nothing into it, but a file it cannot open or write is
// reported, never taken for success.

// The name a title shows: the last component of the path.
CString AfxDisplayFileName(const char* path);

// True when path names a regular file this process can open for reading;
// otherwise error says why, in words for a message box.
bool AfxCheckReadable(const char* path, CString& error);

// Creates or empties the file at path; false with the reason otherwise.
bool AfxWriteEmptyFile(const char* path, CString& error);
