/*
 * Builds a fixed-size Qt dialog from a resource template and runs it modally. Dialog units become
 * pixels through base units taken from the dialog's font; each control becomes an icon label, a
 * text label or a push button, and for a translation the layout is widened to fit the texts. The
 * same dialog is shown to the test seams through AfxDialogProbe, which can read its controls and
 * close it. DoModal finds the template, chooses the owner window, runs the dialog and maps its
 * result to IDOK or IDCANCEL.
 */
#include "CDialog.h"

#include "AfxSeams.h"
#include "Catalogue.h"

#include "CWinApp.h"
#include "CFrameWnd.h"
#include "Desktop.h"
#include "Icons.h"
#include "Resources.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The dialog's own font: the request names a Windows face; the nearest sans
// face at that size stands in for it.
QFont DialogFont(const AfxDialogTemplate& t)
{
    QFont font(QStringLiteral("Sans Serif"));
    // A template without a positive point size gets 8 points.
    font.setPointSize(t.fontPoints > 0 ? t.fontPoints : 8);
    return font;
}

// Pixels per 4 horizontal and 8 vertical dialog units: the font's average
// character width and its height.
QSize BaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average width of the 52 letters, rounded: an advance of 380 gives 380/26 = 14, then
    // (14+1)/2 = 7. Both base units are at least 1, so dialog units never collapse to zero pixels.
    const int width = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return QSize(std::max(width, 1), std::max(metrics.height(), 1));
}

class TemplateDialog : public CentredDialog<QDialog>, public AfxDialogProbe
{
public:
    // The order matters: the font is set before m_base is measured, and m_base must be set before
    // the first call to X or Y.
    TemplateDialog(const AfxDialogTemplate& t, QWidget* parent)
        : CentredDialog<QDialog>(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
        , m_template(t)
    {
        setWindowTitle(QString::fromUtf8(text::Tr(t.caption)));
        setFont(DialogFont(t));
        m_base = BaseUnits(font());
        // Each widget with its pixel rectangle, in template order; the loop below indexes it in
        // step with t.controls.
        std::vector<std::pair<QWidget*, QRect>> placed;
        for (std::size_t i = 0; i < t.controlCount; ++i)
        {
            const AfxDialogControl& c = t.controls[i];
            QWidget* w = nullptr;
            switch (c.kind)
            {
            case AfxDialogControl::Icon:
            {
                auto* label = new QLabel(this);
                label->setPixmap(AfxLoadIconPixmap(c.icon, 32));
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = label;
                break;
            }
            case AfxDialogControl::Static:
            {
                // Ampersands are shown as they are: plain text, no mnemonics.
                auto* label = new QLabel(QString::fromUtf8(text::Tr(c.text)), this);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = label;
                break;
            }
            case AfxDialogControl::Button:
            {
                auto* button = new QPushButton(QString::fromUtf8(text::Tr(c.text)), this);
                button->setDefault(c.isDefault);
                const int id = c.id;
                // Every button other than one with the id IDOK ends the dialog as IDCANCEL.
                connect(button, &QPushButton::clicked, this, [this, id] { done(id == IDOK ? IDOK : IDCANCEL); });
                w = button;
                break;
            }
            }
            // X converts horizontal positions and widths, and Y converts vertical ones.
            placed.emplace_back(w, QRect(X(c.x), Y(c.y), X(c.cx), Y(c.cy)));
        }
        QSize size(X(t.cx), Y(t.cy));
        // The template's sizes are English's; a translation is given room.
        if (!text::Language().empty())
            size = FitToTexts(placed, size);
        setFixedSize(size);
        for (std::size_t i = 0; i < placed.size(); ++i)
        {
            const AfxDialogControl& c = t.controls[i];
            const QRect r = placed[i].second;
            placed[i].first->setGeometry(r);
            // The probe sees the translated text and the rectangle after fitting; the last field
            // tells whether an icon's pixmap loaded.
            m_controls.push_back({c.kind, CString(c.text ? text::Tr(c.text) : ""), r.x(), r.y(), r.width(), r.height(),
                                  c.kind == AfxDialogControl::Icon && !AfxLoadIconPixmap(c.icon, 32).isNull()});
        }
    }

    // Widens the texts that do not fit their boxes, moves what stands to
    // their right along with them, and widens the dialog to hold it all.
    static QSize FitToTexts(std::vector<std::pair<QWidget*, QRect>>& placed, QSize size)
    {
        // stretch is never negative: it is the largest amount by which a non-empty label's
        // preferred width exceeds its box, or 0.
        int stretch = 0, labelsRight = 0, before = 0;
        for (const auto& [w, r] : placed)
        {
            before = std::max(before, r.right());
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            {
                // All non-empty labels are widened by the same amount, so texts that lined up in
                // the template still line up.
                stretch = std::max(stretch, label->sizeHint().width() - r.width());
                labelsRight = std::max(labelsRight, r.right());
            }
        }
        int after = 0;
        for (auto& [w, r] : placed)
        {
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
                r.setWidth(r.width() + stretch);
            else if (r.left() > labelsRight)
                r.translate(stretch, 0);
            // A button is never left narrower than its own text needs.
            if (qobject_cast<QPushButton*>(w))
                r.setWidth(std::max(r.width(), w->sizeHint().width()));
            after = std::max(after, r.right());
        }
        // The template's margin on the right stays as it was.
        return QSize(size.width() + std::max(0, after - before), size.height());
    }

    // Integer division truncates: with a base width of 7, 10 dialog units give 70/4 = 17 pixels.
    int X(int dlu) const { return dlu * m_base.width() / 4; }
    int Y(int dlu) const { return dlu * m_base.height() / 8; }

    CString Caption() const override { return CString(windowTitle().toUtf8().toStdString()); }
    std::vector<Control> Controls() const override { return m_controls; }
    CSize DialogUnit() const override { return CSize(m_base.width(), m_base.height()); }
    bool IsModal() const override { return isModal(); }
    // Every way of closing ends in exec's result. The escape and close-box paths end the dialog
    // without IDOK, so DoModal reports IDCANCEL.
    void Close(const char* how) override
    {
        const std::string h(how);
        if (h == "ok")
        {
            // Clicks each default button, which runs the same handler a user's click would.
            for (QPushButton* b : findChildren<QPushButton*>())
                if (b->isDefault())
                    b->click();
        }
        else if (h == "escape")
        {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            keyPressEvent(&escape);
        }
        else
            close();  // the close box
    }

private:
    const AfxDialogTemplate& m_template;
    QSize m_base;
    std::vector<Control> m_controls;
};

}  // namespace

// The constructor only stores its arguments; the template is looked up when DoModal runs.
CDialog::CDialog(UINT nIDTemplate, CWnd* parent)
    : m_nIDTemplate(nIDTemplate)
    , m_pParent(parent)
{
}

int CDialog::DoModal()
{
    const AfxDialogTemplate* t = AfxFindDialog(m_nIDTemplate);
    // A template id that is not found gives -1 without showing anything.
    if (!t)
        return -1;
    // Without a parent of its own the dialog belongs to the main frame.
    CWnd* owner = m_pParent;
    if (!owner && AfxGetApp())
        owner = AfxGetApp()->m_pMainWnd;
    TemplateDialog dialog(*t, owner ? owner->Widget() : nullptr);
    dialog.setModal(true);
    // Called once, before the dialog is shown.
    DoDataExchange();
    if (const auto& probe = AfxActiveSeams().dialog)
        QTimer::singleShot(0, &dialog, [&dialog, probe] { probe(dialog); });
    const int result = ExecOverFrame(dialog);
    // Any result other than IDOK, including a plain rejection, comes back as IDCANCEL.
    return result == IDOK ? IDOK : IDCANCEL;
}
