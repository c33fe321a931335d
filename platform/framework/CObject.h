#pragma once

#include "AfxDefs.h"

class CObject;

// What the document template needs to make a document, frame or view of a
// class it only knows by this record.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject
{
public:
    virtual ~CObject() = default;
};

#define DECLARE_DYNCREATE(class_name)                                                                       \
public:                                                                                                     \
    static const CRuntimeClass class##class_name;                                                           \
    static const CRuntimeClass* GetThisClass() { return &class##class_name; }                               \
    static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(class_name)                                                                     \
    CObject* class_name::CreateObject() { return new class_name; }                                          \
    const CRuntimeClass class_name::class##class_name = {#class_name, &class_name::CreateObject};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();

// One entry of a command table: the command id and the member that handles it.
struct AFX_CMDHANDLER
{
    UINT nID;
    AFX_PMSG pfn;
};

// The command being handled now, for handlers that serve several commands.
UINT AfxGetCurrentCommand();

// Anything that can handle commands: it lists them in a table of its own.
class CCmdTarget : public CObject
{
public:
    // Runs the handler of nID when this object has one; says whether it has.
    virtual BOOL OnCmdMsg(UINT nID, BOOL perform);

protected:
    virtual const AFX_CMDHANDLER* GetCommandMap() const { return nullptr; }
};

#define DECLARE_MESSAGE_MAP()                                                                               \
protected:                                                                                                  \
    const AFX_CMDHANDLER* GetCommandMap() const override;

#define BEGIN_MESSAGE_MAP(class_name)                                                                       \
    const AFX_CMDHANDLER* class_name::GetCommandMap() const                                                 \
    {                                                                                                       \
        static const AFX_CMDHANDLER entries[] = {

#define ON_COMMAND(id, member) {id, static_cast<AFX_PMSG>(member)},

#define END_MESSAGE_MAP()                                                                                   \
    {0, nullptr}                                                                                            \
    }                                                                                                       \
    ;                                                                                                       \
    return entries;                                                                                         \
    }
