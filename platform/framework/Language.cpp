#include "Language.h"

#include "Catalogue.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <unistd.h>

namespace {

std::string ProgramFolder()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.find_last_of('/'));
}

}  // namespace

void AfxChooseLanguage()
{
    const std::string folder = ProgramFolder();
    if (folder.empty())
        text::ChooseLanguage({});
    else
        text::ChooseLanguage({folder + "/../share/locale", folder + "/../locale"});
}

void AfxApplyLanguageToQt()
{
    // Set, not left to Qt: its own guess follows its translations, which
    // may be missing where ours are not, or there where ours are not.
    QApplication::setLayoutDirection(text::RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const std::string language = text::Language();
    if (language.empty())
        return;  // English: Qt's texts are English already
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
