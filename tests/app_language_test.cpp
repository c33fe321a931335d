// The programs in other languages: every text from the catalogue (a
// pseudo-language whose every text is bracketed finds any that is not), the
// German and Arabic catalogues in use, room for longer texts, and right to
// left without mirroring the board.
#include "AfxTesting.h"
#include "BoardWords.h"
#include "CDialog.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "Catalogue.h"
#include "InstructionText.h"
#include "LineWrap.h"
#include "Language.h"
#include "PravellApp.h"
#include "PravellView.h"
#include "ProgramResources.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

// The program in a language, as a player whose desktop speaks it starts it;
// English again afterwards.
class InLanguage
{
public:
    explicit InLanguage(const char* locale, const char* languages = nullptr)
    {
        ::setenv("LC_ALL", locale, 1);
        if (languages)
            ::setenv("LANGUAGE", languages, 1);
        text::ChooseLanguage({PRAVELL_LOCALE_DIR});
        AfxApplyLanguageToQt();
    }
    ~InLanguage()
    {
        ::unsetenv("LC_ALL");
        ::unsetenv("LANGUAGE");
        text::ChooseLanguage({});
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// One program started, with what it showed and said on the way.
struct Started
{
    explicit Started(const AfxResourceModule& resources)
    {
        AfxSetResourceModule(&resources);
        seams.messageBox = [this](const CString& text, const CString&) {
            boxes.push_back(text.Str());
            return 1;
        };
        seams.sound = [](const void*, std::size_t) {};
        if (&resources == &kPravell4Resources)
            app = std::make_unique<CPravell4App>();
        else
            app = std::make_unique<CPravell6App>();
        CString title;
        AfxLoadString(AFX_IDS_APP_TITLE, title);
        app->m_pszAppName = title;
        EXPECT_TRUE(app->InitInstance());
        AfxTestPumpMessages();
        frame = app->m_pMainWnd;
        view = dynamic_cast<CPravellView*>(frame->GetActiveView());
        // pravell6 paints once it is shown.
        if (view && !view->State().m_bFirstPaintDone)
        {
            view->UpdateWindow();
            AfxTestPumpMessages();
        }
    }
    ~Started()
    {
        app->GetDocTemplate()->CloseAll();
        app.reset();
    }
    AfxTestSeams seams;
    std::vector<std::string> boxes;
    std::unique_ptr<CPravellApp> app;
    CFrameWnd* frame = nullptr;
    CPravellView* view = nullptr;
};

bool Bracketed(const std::string& text)
{
    return text.find('[') != std::string::npos || text.find(']') != std::string::npos;
}

// The lines of a text, each of which the pseudo-language brackets (a wrapped
// line keeps one of its two brackets).
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0;;)
    {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        if (end == std::string::npos)
            return lines;
        at = end + 1;
    }
}

TEST(Languages, EveryTextShownOrSpokenIsFromTheCatalogue)
{
    const InLanguage pseudo("en_US.UTF-8", "qps");
    ASSERT_EQ(text::Language(), "qps") << "the pseudo-language's catalogue is built into " PRAVELL_LOCALE_DIR;
    for (const AfxResourceModule* resources : {&kPravell4Resources, &kPravell6Resources})
    {
        Started p(*resources);
        ASSERT_NE(p.view, nullptr);
        SCOPED_TRACE(p.app->m_pszAppName.Str());
        ASSERT_FALSE(p.boxes.empty()) << "the welcome box";
        for (const std::string& box : p.boxes)
            for (const std::string& line : Lines(box))
                EXPECT_TRUE(line.empty() || Bracketed(line)) << line;
        for (const auto& item : AfxTestDescribeMenu(p.frame))
            EXPECT_TRUE(item.separator || Bracketed(item.text.Str())) << item.text.Str();
        EXPECT_TRUE(Bracketed(p.frame->GetWindowText().Str())) << p.frame->GetWindowText().Str();
        for (int i = 0; i < p.view->Texts().m_nLineCount; ++i)
        {
            const std::string line = p.view->Texts().m_strLine[i].Str();
            // The maker's address is a place, not a text.
            if (line != "14 Quillon Lane, Marrowby MB3 7QT")
            {
                EXPECT_TRUE(Bracketed(line)) << "printed line " << i + 1 << ": " << line;
            }
            EXPECT_LE(line.size(), 4u * kInstructionColumns);
        }
        // What a screen reader hears: the board, its lines and places, the news.
        p.view->Puzzle().m_nLetterAt[1] = 1;
        for (const AfxAccessiblePart& part : AfxTestReadAccessible(p.view))
        {
            const std::string name = part.name.Str(), description = part.description.Str();
            // A node's name is its letter.
            EXPECT_TRUE(name.size() <= 1 || Bracketed(name)) << name;
            EXPECT_TRUE(description.empty() || Bracketed(description)) << description;
        }
        // The about box: every text bracketed, and room for all of it.
        bool seen = false;
        p.seams.dialog = [&](AfxDialogProbe& probe) {
            seen = true;
            EXPECT_TRUE(Bracketed(probe.Caption().Str()));
            const CSize unit = probe.DialogUnit();
            for (const auto& control : probe.Controls())
            {
                if (control.hasIcon)
                    continue;
                EXPECT_TRUE(Bracketed(control.text.Str())) << control.text.Str();
                // The English box's texts fill their boxes; these are 40% longer.
                if (control.kind == AfxDialogControl::Static)
                {
                    EXPECT_GT(control.width, 119 * unit.cx / 4) << control.text.Str();
                }
            }
            probe.Close("ok");
        };
        p.frame->RouteCommand(ID_APP_ABOUT);
        EXPECT_TRUE(seen);
    }
}

TEST(Languages, GermanThroughout)
{
    const InLanguage german("de_DE.UTF-8");
    ASSERT_EQ(text::Language(), "de");
    Started p(kPravell4Resources);
    ASSERT_NE(p.view, nullptr);
    const auto menu = AfxTestDescribeMenu(p.frame);
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu[0].text.Str(), text::Tr("&File"));
    EXPECT_NE(menu[0].text.Str(), "&File");
    ASSERT_FALSE(p.boxes.empty());
    EXPECT_EQ(p.boxes[0].substr(0, p.boxes[0].find(' ')), "Willkommen") << p.boxes[0];
    // Longer than English, wrapped by the program to the English width.
    EXPECT_GE(p.view->Texts().m_nLineCount, 25);
    for (int i = 0; i < p.view->Texts().m_nLineCount; ++i)
    {
        const std::string line = p.view->Texts().m_strLine[i].Str();
        std::size_t characters = 0;
        for (const char c : line)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, static_cast<std::size_t>(kInstructionColumns)) << line;
    }
    // The board's words in German, with the number's plural form.
    const auto parts = AfxTestReadAccessible(p.view);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts[0].description.Str().find("lines on target"), std::string::npos) << parts[0].description.Str();
    EXPECT_NE(text::TrN("{count} step below", "{count} steps below", 1),
              text::TrN("{count} step below", "{count} steps below", 2));
    // Qt's own dialogs (the print dialog) from Qt's German translations.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
}

TEST(Languages, ArabicRightToLeftButTheBoardIsAPicture)
{
    const InLanguage arabic("ar_EG.UTF-8");
    ASSERT_EQ(text::Language(), "ar");
    ASSERT_TRUE(text::RightToLeft());
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    Started p(kPravell6Resources);
    ASSERT_NE(p.view, nullptr);
    // The view's window is not mirrored.
    const QWidget* board = static_cast<const QWidget*>(p.view->Widget());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->layoutDirection(), Qt::LeftToRight);
    // The caption's pieces (the program, the maker, the time) each isolated,
    // so that their Latin letters and numbers keep their order.
    const std::string caption = p.view->Texts().m_strCaption.Str();
    const std::string isolate = "\xE2\x81\xA8", pop = "\xE2\x81\xA9";
    EXPECT_NE(caption.find(isolate + "Pravell6" + pop), std::string::npos) << caption;
    EXPECT_NE(caption.find(isolate + "Larkspur Puzzle Works" + pop), std::string::npos) << caption;
    EXPECT_NE(caption.find(isolate + p.view->Texts().m_strFirstPaintTime.Str() + pop), std::string::npos) << caption;
}

// Each language's plural forms, as its grammar has them for 1, 2, 5 and 21:
// which of the counts share a form of "{count} steps below", the words a
// screen reader hears for a line's place on the guide. A catalogue whose
// plural rule or forms were wrong would join or split them elsewhere.
TEST(Languages, PluralFormsAsEachGrammarHasThem)
{
    struct Case
    {
        const char* language;
        std::array<int, 4> form;  // the form for 1, 2, 5, 21: equal numbers, the same text
    };
    const Case cases[] = {
        {"ru", {0, 1, 2, 0}}, {"uk", {0, 1, 2, 0}}, {"pl", {0, 1, 2, 2}}, {"ar", {1, 2, 3, 4}},
        {"ja", {0, 0, 0, 0}}, {"zh_CN", {0, 0, 0, 0}}, {"fr", {0, 1, 1, 1}}, {"pt_BR", {0, 1, 1, 1}},
        {"de", {0, 1, 1, 1}}, {"es", {0, 1, 1, 1}}, {"it", {0, 1, 1, 1}},
        {"tr", {0, 0, 0, 0}},  // a noun after a number stays singular: one text
    };
    const std::array<int, 4> counts = {1, 2, 5, 21};
    for (const Case& c : cases)
    {
        const InLanguage language("en_US.UTF-8", c.language);
        ASSERT_EQ(text::Language(), c.language);
        std::array<std::string, 4> said;
        for (std::size_t i = 0; i < counts.size(); ++i)
            said[i] = text::TrN("{count} step below", "{count} steps below", counts[i]);
        for (std::size_t i = 0; i < counts.size(); ++i)
            for (std::size_t j = i + 1; j < counts.size(); ++j)
                EXPECT_EQ(said[i] == said[j], c.form[i] == c.form[j])
                    << c.language << ": " << counts[i] << " \"" << said[i] << "\", " << counts[j] << " \"" << said[j]
                    << "\"";
        // What a screen reader hears of a line five steps below: that form,
        // its number in words.
        const std::string five = GuidePlaceWords(-5);
        EXPECT_EQ(five, text::Fill(said[2], {{"count", text::Tr("five")}})) << c.language;
    }
}

// Chinese and Japanese break between characters, two columns each: the
// instructions keep to the English width.
TEST(Languages, JapaneseInstructionsKeepToTheWidth)
{
    const InLanguage japanese("ja_JP.UTF-8");
    ASSERT_EQ(text::Language(), "ja");
    const InstructionText text = MakeInstructionText(kPravell4);
    ASSERT_GE(text.lines.size(), 10u);
    for (const std::string& line : text.lines)
        EXPECT_LE(DisplayColumns(line), static_cast<std::size_t>(kInstructionColumns)) << line;
    EXPECT_NE(text.lines[0].substr(0, 3), "Wel") << text.lines[0];
}

TEST(Languages, ALineTooLongIsWrappedOnCharacters)
{
    struct Case
    {
        std::string line;
        std::size_t columns;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"of the star to gray.", 20, {"of the star to gray."}},  // as long as the room: kept
        {"one two three", 7, {"one two", "three"}},           // at the last space that fits
        {"one   two", 4, {"one", "two"}},                      // the spaces between go
        {"abcdefgh", 3, {"abc", "def", "gh"}},                 // no space: at the width
        // Characters, not bytes: three letters of two bytes each per line.
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6", 3, {"\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\xA4\xC3\xB6"}},
        // Japanese, no spaces: two columns a character, a break between any two.
        {"星の線", 4, {"星の", "線"}},
        {"星の線", 3, {"星", "の", "線"}},
        // Never before a closing mark or after an opening one: "。" takes the
        // character before it to the next line, "「" goes with the one after it.
        {"線です。次", 6, {"線で", "す。次"}},
        {"線は「星」", 6, {"線は", "「星」"}},
        // Latin words among wide characters: at a space or at a wide character.
        {"Ctrl+P キーを押す", 12, {"Ctrl+P キー", "を押す"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapLine(c.line, c.columns), c.lines) << c.line;
}

}  // namespace
