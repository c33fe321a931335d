// The text catalogue: catalogues read from gettext's .mo files, the plural
// rules of their headers, the language the environment asks for, and
// sentences with named places.
#include "Catalogue.h"
#include "MoFile.h"
#include "PluralRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One language's plural expression, with pairs of a count and the form index it must choose.
struct Rule
{
    const char* language;
    const char* expression;
    std::vector<std::pair<unsigned long, unsigned long>> forms;  // n, form
};

// The Plural-Forms rules of the languages the program ships, as their
// catalogues write them.
const Rule kRules[] = {
    {"en", "n != 1", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
    {"fr", "n > 1", {{0, 0}, {1, 0}, {2, 1}}},
    {"ja", "0", {{1, 0}, {2, 0}, {21, 0}}},
    {"ru",
     "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2",
     {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}}},
    {"pl", "n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2",
     {{1, 0}, {2, 1}, {5, 2}, {21, 2}, {22, 1}, {112, 2}}},
    {"ar", "n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5",
     {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {21, 4}, {100, 5}, {102, 5}, {103, 3}}},
    {"unreadable: English", "n ==== 1 ?", {{1, 0}, {2, 1}}},
};

// Each expression is parsed and checked at every listed count. Russian at 21 gives form 0 (21%10
// is 1 and 21%100 is not 11), while 111 gives form 2. The unreadable expression must behave like
// English, giving form 0 for 1 and form 1 for 2.
TEST(PluralRule, ChoosesEachLanguagesForm)
{
    for (const Rule& rule : kRules)
    {
        const PluralRule plural(rule.expression);
        for (const auto& [n, form] : rule.forms)
            EXPECT_EQ(plural.Form(n), form) << rule.language << " n=" << n;
    }
}

// Writes a .mo file of these texts (English, translation), header first.
void WriteMo(const fs::path& path, std::vector<std::pair<std::string, std::string>> texts)
{
    // The pairs are sorted by English text, since the .mo format expects its originals table in
    // sorted order.
    std::sort(texts.begin(), texts.end());
    const auto n = static_cast<std::uint32_t>(texts.size());
    std::string tables, strings;
    // The strings start after the 28-byte header and two tables of n entries of 8 bytes each (a
    // length and an offset). With four texts this is 28 + 64 = 92.
    const std::uint32_t stringsAt = 28 + 16 * n;
    std::vector<std::uint32_t> originals, translations;
    // The comma operator keeps the body in one statement. The stored length leaves out the
    // terminating NUL, which is still appended.
    for (const auto& [english, translated] : texts)
        originals.push_back(static_cast<std::uint32_t>(english.size())),
            originals.push_back(stringsAt + static_cast<std::uint32_t>(strings.size())), strings += english + '\0';
    // Translations are placed after all the originals, with offsets continuing where the originals
    // ended.
    for (const auto& [english, translated] : texts)
        translations.push_back(static_cast<std::uint32_t>(translated.size())),
            translations.push_back(stringsAt + static_cast<std::uint32_t>(strings.size())),
            strings += translated + '\0';
    // The header holds the .mo magic number, revision 0, the count, and the offsets of the
    // originals and translations tables. A hash table size and offset of 0 mean there is no hash
    // table.
    const std::uint32_t header[] = {0x950412de, 0, n, 28, 28 + 8 * n, 0, 0};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(originals.data()), static_cast<std::streamsize>(originals.size() * 4));
    out.write(reinterpret_cast<const char*>(translations.data()), static_cast<std::streamsize>(translations.size() * 4));
    // The string area follows both tables, exactly where stringsAt put it.
    out << strings;
}

// This is the same rule as the Russian entry of kRules, so the catalogue test and the rule test
// agree.
const char* const kRussianHeader = "Language: ru\nPlural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : "
                                   "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;\n";

class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps runs that happen at the same time out of each other's folders.
        folder = fs::temp_directory_path() / ("pravell-text-" + std::to_string(::getpid()));
        for (const char* language : {"de", "ru", "pt"})
            fs::create_directories(folder / language / "LC_MESSAGES");
        // A text with a context is keyed as the context, a '\4', then the text, following the
        // gettext convention.
        WriteMo(folder / "de/LC_MESSAGES/pravell.mo",
                {{"", "Language: de\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
                 {"&File", "&Datei"},
                 {std::string("menu") + '\4' + "Open", "Öffnen"},
                 {"{letters} swapped", "{letters} getauscht"}});
        // A plural entry's key is the singular and plural joined by a NUL. Its translation holds
        // the three Russian forms, separated by NULs.
        WriteMo(folder / "ru/LC_MESSAGES/pravell.mo",
                {{"", kRussianHeader},
                 {std::string("one step") + '\0' + "{count} steps",
                  std::string("{count} шаг") + '\0' + "{count} шага" + '\0' + "{count} шагов"}});
        // The Portuguese header has no Plural-Forms line.
        WriteMo(folder / "pt/LC_MESSAGES/pravell.mo", {{"", "Language: pt\n"}, {"&File", "&Arquivo"}});
        // All four variables are cleared, so the environment the tests run in cannot choose a
        // language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            ::unsetenv(name);
    }
    void TearDown() override
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            ::unsetenv(name);
        // The language is chosen again with no folders to search before the folder is removed.
        text::ChooseLanguage({});
        fs::remove_all(folder);
    }
    // Chooses the language from these variables (name, value) and says which.
    std::string With(std::vector<std::pair<const char*, const char*>> variables)
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            ::unsetenv(name);
        for (const auto& [name, value] : variables)
            ::setenv(name, value, 1);
        // The first folder does not exist, so the search must pass over it to reach the real one.
        text::ChooseLanguage({(folder / "missing").string(), folder.string()});
        return text::Language();
    }
    fs::path folder;
};

TEST_F(Catalogue, TheEnvironmentChoosesTheLanguageAsGettextDoes)
{
    // The cases show the precedence: LANGUAGE comes first as a colon list, then LC_ALL,
    // LC_MESSAGES and LANG. A C locale overrides LANGUAGE entirely. An empty result means English.
    const struct
    {
        std::vector<std::pair<const char*, const char*>> variables;
        const char* language;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}}, "de"},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "de_CH.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ru:de"}}, "ru"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "xx:pt_BR:de"}}, "pt"},  // pt_BR falls back to pt
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},      // English first
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},                 // the C locale speaks English
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANG", "sw_KE.UTF-8"}}, ""},                                 // no catalogue: English
        {{{"LANG", "ru_RU.UTF-8@latin"}}, "ru"},
    };
    for (const auto& c : cases)
    {
        // The variable list is printed with any failure, so the failing case can be identified.
        std::string said;
        for (const auto& [name, value] : c.variables)
            said += std::string(name) + "=" + value + " ";
        EXPECT_EQ(With(c.variables), c.language) << said;
    }
}

TEST_F(Catalogue, TextsInTheLanguageAndEnglishWhereItHasNone)
{
    // Only the side effect of choosing the language is needed here.
    With({{"LANG", "de_DE.UTF-8"}});
    EXPECT_STREQ(text::Tr("&File"), "&Datei");
    EXPECT_STREQ(text::Tr("&Help"), "&Help");
    EXPECT_STREQ(text::TrC("menu", "Open"), "Öffnen");
    EXPECT_STREQ(text::Tr("Open"), "Open") << "a context keeps its text apart";
    EXPECT_EQ(text::Fill(text::Tr("{letters} swapped"), {{"letters", "A und C"}}), "A und C getauscht");
    EXPECT_EQ(text::Fill("{a} and {b}, {c}", {{"a", "x"}, {"b", "{a}"}}), "x and {a}, {c}")
        << "values are not read again; a place without a value stays";
    // German is written left to right.
    EXPECT_FALSE(text::RightToLeft());
}

TEST_F(Catalogue, PluralFormsByTheCataloguesRule)
{
    // The Russian rule picks the form: 1 and 21 take form 0, 2 takes form 1, and 5 takes form 2.
    With({{"LANG", "ru_RU.UTF-8"}});
    const auto steps = [](unsigned long n) { return std::string(text::TrN("one step", "{count} steps", n)); };
    EXPECT_EQ(steps(1), "{count} шаг");
    EXPECT_EQ(steps(2), "{count} шага");
    EXPECT_EQ(steps(5), "{count} шагов");
    EXPECT_EQ(steps(21), "{count} шаг");
    // With no variables set the language is English, so 1 gives the singular and any other count
    // the plural.
    With({});
    EXPECT_EQ(steps(1), "one step");
    EXPECT_EQ(steps(2), "{count} steps");
}

TEST_F(Catalogue, AFileThatIsNoCatalogueIsNotRead)
{
    // One MoFile is reused for every input, so each failed Read must also leave it empty.
    MoFile mo;
    const fs::path path = folder / "bad.mo";
    for (const std::string& bytes : {std::string("not a catalogue at all, but long enough"), std::string(),
                                     std::string("\xde\x12\x04\x95\0\0\0\0\xff\xff\xff\x7f", 12) + std::string(40, 'x')})
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Read opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_FALSE(mo.Read(path.string()));
        EXPECT_TRUE(mo.texts.empty());
    }
    // Cut short: the tables point past its end.
    WriteMo(path, {{"", "Language: de\n"}, {"&File", "&Datei"}});
    // Removing the last 4 bytes leaves the final string's offset and length reaching past the end
    // of the file.
    fs::resize_file(path, fs::file_size(path) - 4);
    EXPECT_FALSE(mo.Read(path.string()));
}

}  // namespace
