/*
 * Texts are looked up in one catalogue shared by the whole process, which ChooseLanguage fills
 * from the environment and Tr, TrC and TrN read afterwards, each falling back to the English text
 * it was given. ChooseLanguage resets the catalogue and takes the locale from LC_ALL, LC_MESSAGES
 * or LANG. It expands LANGUAGE, or else the locale, into candidate names with CatalogueNames, and
 * keeps the first .mo file that reads. Fill puts values into {name} places, each passed through
 * Isolate, whose result depends on RightToLeft and so on the chosen language. A returned
 * translation points into the catalogue's map, so it holds only until ChooseLanguage runs again.
 */
#include "Catalogue.h"

#include "MoFile.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The catalogue in use: read once as the program starts, on the main thread,
// before any other thread looks a text up.
struct Chosen
{
    MoFile file;
    // Set only when a catalogue was read; empty means English to Language and RightToLeft.
    std::string language;
};

Chosen& Current()
{
    // Never destroyed: texts are looked up until the process is gone.
    static auto* chosen = new Chosen;
    return *chosen;
}

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one are treated alike.
    return value ? value : "";
}

// "de_DE.UTF-8@euro" as the names a catalogue may have, the closest first:
// "de_DE@euro", "de_DE", "de@euro", "de".
std::vector<std::string> CatalogueNames(const std::string& locale)
{
    // The modifier is split off before the codeset, since it stands after it. A locale with
    // nothing before its '.' or '@' leaves no name and gives no candidates.
    std::string name = locale, modifier;
    if (const auto at = name.find('@'); at != std::string::npos)
        modifier = name.substr(at), name.resize(at);
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name.resize(dot);
    std::vector<std::string> names;
    if (name.empty())
        return names;
    const std::string language = name.substr(0, name.find('_'));
    if (!modifier.empty())
        names.push_back(name + modifier);
    names.push_back(name);
    // A name without '_' is already the bare language, so "de" gives only "de" and not the same
    // name twice.
    if (language != name)
    {
        if (!modifier.empty())
            names.push_back(language + modifier);
        names.push_back(language);
    }
    return names;
}

}  // namespace

namespace text {

// The result is either the caller's own pointer or a string inside the catalogue's map. An empty
// translation counts as missing. The empty text is never looked up, because its key holds the
// catalogue's header.
const char* Tr(const char* english)
{
    if (!english)
        return "";
    const auto& texts = Current().file.texts;
    if (texts.empty() || !*english)
        return english;
    const auto it = texts.find(english);
    return it == texts.end() || it->second.empty() ? english : it->second.c_str();
}

const char* TrC(const char* context, const char* english)
{
    if (!english)
        return "";
    const auto& texts = Current().file.texts;
    if (texts.empty() || !*english)
        return english;
    // The key has the same shape MoFile stores: context, byte 4, then the English text; a null
    // context is taken as the empty one.
    const auto it = texts.find(std::string(context ? context : "") + '\4' + english);
    return it == texts.end() || it->second.empty() ? english : it->second.c_str();
}

// Plural entries are keyed by the singular alone. Without a translation, English's own rule picks
// between the two texts given.
const char* TrN(const char* singular, const char* plural, unsigned long n)
{
    const Chosen& chosen = Current();
    const auto it = chosen.file.texts.find(singular ? singular : "");
    if (it == chosen.file.texts.end() || it->second.empty())
        return n == 1 ? singular : plural;
    // The forms, each ended by a NUL; a form the catalogue lacks is English's.
    const std::string& forms = it->second;
    // The form index counts NULs. For forms "A\0B\0C" and form 2, two terminators are skipped, at
    // reaches 4, and "C" is returned. Form 3 finds no third NUL and falls back to English.
    unsigned long form = chosen.file.plural.Form(n);
    std::size_t at = 0;
    while (form > 0 && at < forms.size())
    {
        const auto nul = forms.find('\0', at);
        if (nul == std::string::npos)
            return n == 1 ? singular : plural;
        at = nul + 1;
        --form;
    }
    return at < forms.size() ? forms.c_str() + at : (n == 1 ? singular : plural);
}

std::string Isolate(std::string_view piece)
{
    // An empty piece is returned without the pair of isolate marks.
    if (!RightToLeft() || piece.empty())
        return std::string(piece);
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE (U+2068, U+2069).
    return "\xE2\x81\xA8" + std::string(piece) + "\xE2\x81\xA9";
}

// The trace for "{letters} swapped" with letters = "A and C": open 0, close 8, the key "letters"
// is filled, then at = 9 and the rest is copied. A '{' with no '}' after it ends the scan, and the
// rest is copied as it is. Values are never scanned for places themselves.
std::string Fill(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t at = 0; at < text.size();)
    {
        const auto open = text.find('{', at);
        const auto close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos)
        {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open - at));
        const std::string_view key = text.substr(open + 1, close - open - 1);
        bool found = false;
        for (const auto& [name, value] : values)
            if (name == key)
            {
                out.append(Isolate(value));
                found = true;
                break;
            }
        if (!found)
            out.append(text.substr(open, close - open + 1));
        at = close + 1;
    }
    return out;
}

void ChooseLanguage(std::initializer_list<std::string> folders)
{
    Chosen& chosen = Current();
    // The reset comes first, so a call that finds no catalogue leaves English and not an earlier
    // language.
    chosen.file = MoFile();
    chosen.language.clear();
    std::string locale = Env("LC_ALL");
    if (locale.empty())
        locale = Env("LC_MESSAGES");
    if (locale.empty())
        locale = Env("LANG");
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
        return;  // English, as gettext has it in the C locale whatever LANGUAGE says
    std::vector<std::string> wanted;
    std::string list = Env("LANGUAGE");
    if (list.empty())
        list = locale;
    // "<=" also visits the piece after a trailing colon. "de:fr" gives "de" and then "fr"; empty
    // pieces add no names.
    for (std::size_t at = 0; at <= list.size();)
    {
        const auto colon = std::min(list.find(':', at), list.size());
        for (const std::string& name : CatalogueNames(list.substr(at, colon - at)))
            wanted.push_back(name);
        at = colon + 1;
    }
    for (const std::string& name : wanted)
    {
        if (name == "en" || name.rfind("en_", 0) == 0 || name.rfind("en@", 0) == 0)
            return;  // English asked for before any other: the program's own texts
        // For each name the folders are tried in order; name order wins over folder order. A
        // failed Read leaves the catalogue empty.
        for (const std::string& folder : folders)
            if (!folder.empty() && chosen.file.Read(folder + "/" + name + "/LC_MESSAGES/pravell.mo"))
            {
                chosen.language = name;
                return;
            }
    }
}

const std::string& Language()
{
    return Current().language;
}

bool RightToLeft()
{
    const std::string& language = Current().language;
    // The code is cut at '_' or '@'. An empty language, which is English, gives an empty code and
    // so false.
    const std::string code = language.substr(0, language.find_first_of("_@"));
    return code == "ar" || code == "he" || code == "fa" || code == "ur" || code == "ps" || code == "yi";
}

}  // namespace text
