/*
 * Checks that the image is a wave, then gives it to the active seams' sound hook if one is set,
 * and otherwise plays it.
 */
#include "Sound.h"

#include "AfxSeams.h"
#include "CWinApp.h"
#include "SoundOut.h"

BOOL sndPlaySound(const void* image, std::size_t size, UINT)
{
    if (!AfxIsWave(image, size))
        return FALSE;
    if (const auto& record = AfxActiveSeams().sound)
    {
        record(image, size);
        return TRUE;
    }
    return AfxPlayWave(image, size, AfxGetAppName()) ? TRUE : FALSE;
}
