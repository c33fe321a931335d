/*
 * Holds the seams in force as one global pointer, with an all-empty set standing in when none is.
 */
#include "AfxSeams.h"

namespace {
AfxSeams* g_seams = nullptr;
}

const AfxSeams& AfxActiveSeams()
{
    // A function-local static, so callers always get a reference that stays valid, even before any
    // seams were put in force.
    static const AfxSeams none;
    return g_seams ? *g_seams : none;
}

AfxSeams* AfxExchangeSeams(AfxSeams* seams)
{
    // The caller keeps the returned pointer to put the earlier seams back, so scopes can nest.
    AfxSeams* const was = g_seams;
    g_seams = seams;
    return was;
}
