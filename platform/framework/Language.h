#pragma once

// The player's language, for the program's own texts and for Qt's.

// Chooses the catalogue from the environment (text::ChooseLanguage) in the
// folders beside the program: ../share/locale when installed, ../locale in
// the build tree. Once, before any text is looked up.
void AfxChooseLanguage();

// Qt's own texts (the print dialog, the file dialogs, standard buttons) in
// the same language, from Qt's translations, and the windows' direction:
// right to left for a language written so. Once the application exists.
void AfxApplyLanguageToQt();
