#pragma once

// Qt fetches a printer's PPD file through libcups, which first makes an empty
// temporary file for it in TMPDIR. When CUPS never answers, the call that
// would fill and remove it is abandoned, and the file would outlive the
// program. Once a call is abandoned, this removes, when the program ends, the
// files libcups made for this process.
void RemoveCupsTemporariesAtExit();
