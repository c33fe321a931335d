#include "CDialog.h"

#include "AfxSeams.h"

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
    font.setPointSize(t.fontPoints > 0 ? t.fontPoints : 8);
    return font;
}

// Pixels per 4 horizontal and 8 vertical dialog units: the font's average
// character width and its height.
QSize BaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return QSize(std::max(width, 1), std::max(metrics.height(), 1));
}

class TemplateDialog : public CentredDialog<QDialog>, public AfxDialogProbe
{
public:
    TemplateDialog(const AfxDialogTemplate& t, QWidget* parent)
        : CentredDialog<QDialog>(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
        , m_template(t)
    {
        setWindowTitle(QString::fromLatin1(t.caption));
        setFont(DialogFont(t));
        m_base = BaseUnits(font());
        setFixedSize(X(t.cx), Y(t.cy));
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
                auto* label = new QLabel(QString::fromLatin1(c.text), this);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = label;
                break;
            }
            case AfxDialogControl::Button:
            {
                auto* button = new QPushButton(QString::fromLatin1(c.text), this);
                button->setDefault(c.isDefault);
                const int id = c.id;
                connect(button, &QPushButton::clicked, this, [this, id] { done(id == IDOK ? IDOK : IDCANCEL); });
                w = button;
                break;
            }
            }
            w->setGeometry(X(c.x), Y(c.y), X(c.cx), Y(c.cy));
            m_controls.push_back({c.kind, CString(c.text ? c.text : ""), X(c.x), Y(c.y), X(c.cx), Y(c.cy),
                                  c.kind == AfxDialogControl::Icon && !AfxLoadIconPixmap(c.icon, 32).isNull()});
        }
    }

    int X(int dlu) const { return dlu * m_base.width() / 4; }
    int Y(int dlu) const { return dlu * m_base.height() / 8; }

    CString Caption() const override { return CString(windowTitle().toLatin1().toStdString()); }
    std::vector<Control> Controls() const override { return m_controls; }
    CSize DialogUnit() const override { return CSize(m_base.width(), m_base.height()); }
    bool IsModal() const override { return isModal(); }
    void Close(const char* how) override
    {
        const std::string h(how);
        if (h == "ok")
        {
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

CDialog::CDialog(UINT nIDTemplate, CWnd* parent)
    : m_nIDTemplate(nIDTemplate)
    , m_pParent(parent)
{
}

int CDialog::DoModal()
{
    const AfxDialogTemplate* t = AfxFindDialog(m_nIDTemplate);
    if (!t)
        return -1;
    // Without a parent of its own the dialog belongs to the main frame.
    CWnd* owner = m_pParent;
    if (!owner && AfxGetApp())
        owner = AfxGetApp()->m_pMainWnd;
    TemplateDialog dialog(*t, owner ? owner->Widget() : nullptr);
    dialog.setModal(true);
    DoDataExchange();
    if (const auto& probe = AfxActiveSeams().dialog)
        QTimer::singleShot(0, &dialog, [&dialog, probe] { probe(dialog); });
    const int result = ExecOverFrame(dialog);
    return result == IDOK ? IDOK : IDCANCEL;
}
