#pragma once

#include <dlfcn.h>

#include <type_traits>

// A shared library looked up while the program runs, for what only some runs
// need: the program then never maps it (nor what it brings along) where it is
// not wanted, and starts where it is missing. Never closed: what is found in
// it stays in use for the rest of the run.
class LoadedLibrary
{
public:
    explicit LoadedLibrary(const char* soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

    // Points `symbol` (a function pointer, or a pointer to data) at the
    // library's symbol of that name; false where it has none.
    template <typename Pointer>
    bool Find(Pointer& symbol, const char* name) const
    {
        static_assert(std::is_pointer_v<Pointer>);
        symbol = m_handle ? reinterpret_cast<Pointer>(dlsym(m_handle, name)) : nullptr;
        return symbol != nullptr;
    }

private:
    void* m_handle;
};
