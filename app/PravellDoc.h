#pragma once

#include "CDocument.h"

// The document holds no game: it carries the title the caption shows.
class CPravellDoc : public CDocument
{
public:
    void Serialize(CArchive& ar) override;

protected:
    DECLARE_MESSAGE_MAP()
};

class CPravell4Doc : public CPravellDoc
{
    DECLARE_DYNCREATE(CPravell4Doc)
};

class CPravell6Doc : public CPravellDoc
{
    DECLARE_DYNCREATE(CPravell6Doc)
};
