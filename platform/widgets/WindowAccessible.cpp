/*
 * Exposes a view's window to Qt's accessibility layer as a canvas whose children are the view's
 * parts, and answers every query by asking the view through its GetAccessible methods. A factory,
 * installed once, makes a ViewAccessible for each ViewWidget. That object registers a
 * PartAccessible for each part when one is first asked for, and deletes those registrations when
 * it is destroyed. Part numbers count from one: child index i is part i + 1, and part 0 is the
 * window itself. NotifyAccessible turns the view's events into Qt accessibility events on the
 * window or on one part.
 */
#include "WindowAccessible.h"

#include "CView.h"
#include "ViewWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {

QString ToQt(const CString& text)
{
    return QString::fromUtf8(text.GetString());
}

QAccessible::Role ToQt(AccRole role)
{
    switch (role)
    {
    case AccRole::Client: return QAccessible::Canvas;
    case AccRole::Button: return QAccessible::Button;
    // A notification: what screen readers (Orca) speak as it starts showing.
    case AccRole::Notice: return QAccessible::Notification;
    default: return QAccessible::StaticText;
    }
}

// A part reads as focused only while the view widget has the keyboard, so a part the view marks
// focused is reported unfocused while another window has it; every focusable part is also reported
// selectable.
QAccessible::State ToQt(UINT flags, bool windowHasKeyboard)
{
    QAccessible::State state;
    state.focusable = (flags & ACC_STATE_FOCUSABLE) != 0;
    state.focused = windowHasKeyboard && (flags & ACC_STATE_FOCUSED) != 0;
    state.selectable = state.focusable;
    state.selected = (flags & ACC_STATE_SELECTED) != 0;
    state.invisible = (flags & ACC_STATE_INVISIBLE) != 0;
    return state;
}

// Only the top-left corner is mapped to the screen; width and height come straight from the client
// rectangle, so (10,20)-(40,30) becomes a 30 by 10 rectangle at the mapped corner.
QRect ScreenRect(const QWidget* widget, const CRect& client)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(client.left, client.top));
    return QRect(topLeft, QSize(client.right - client.left, client.bottom - client.top));
}

// One part of a view's window: not a QObject of its own, so it answers
// through the view for everything.
class PartAccessible : public QAccessibleInterface
{
public:
    PartAccessible(ViewWidget* widget, int part)
        : m_widget(widget)
        , m_part(part)
    {
    }

    // A part stays valid while its widget lives and its number does not exceed the view's current
    // part count; once the count shrinks below it, text, rect and role come back empty and state
    // reports invalid.
    bool isValid() const override { return m_widget && m_part <= m_widget->View()->GetAccessibleChildCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_widget); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t)
        {
        case QAccessible::Name: return ToQt(m_widget->View()->GetAccessibleName(m_part));
        case QAccessible::Description: return ToQt(m_widget->View()->GetAccessibleDescription(m_part));
        default: return {};
        }
    }
    QRect rect() const override
    {
        return isValid() ? ScreenRect(m_widget, m_widget->View()->GetAccessibleLocation(m_part)) : QRect();
    }
    QAccessible::Role role() const override
    {
        return isValid() ? ToQt(m_widget->View()->GetAccessibleRole(m_part)) : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        if (!isValid())
        {
            QAccessible::State gone;
            gone.invalid = true;
            return gone;
        }
        return ToQt(m_widget->View()->GetAccessibleState(m_part), m_widget->hasFocus());
    }

private:
    // Becomes null when the widget is destroyed, which isValid and window check before any use.
    QPointer<ViewWidget> m_widget;
    int m_part;
};

// The view's window with its parts as children. The parts are made when a
// listener first asks for them and belong to Qt's registry from then on.
class ViewAccessible : public QAccessibleWidget
{
public:
    explicit ViewAccessible(ViewWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Canvas)
    {
    }
    // Each registered part leaves Qt's registry together with the window's interface; a zero id
    // marks a slot that was never filled.
    ~ViewAccessible() override
    {
        for (const QAccessible::Id id : m_partIds)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    ViewWidget* Widget() const { return static_cast<ViewWidget*>(widget()); }
    CView* View() const { return Widget()->View(); }

    int childCount() const override { return View()->GetAccessibleChildCount(); }
    // The slots grow to the highest index asked for, padded with zero ids, and a part is
    // registered only on its first request, so repeated queries return the same interface; index 0
    // is part 1.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto at = static_cast<std::size_t>(index);
        if (m_partIds.size() <= at)
            m_partIds.resize(at + 1, 0);
        if (!m_partIds[at])
            m_partIds[at] = QAccessible::registerAccessibleInterface(new PartAccessible(Widget(), index + 1));
        return QAccessible::accessibleInterface(m_partIds[at]);
    }
    // Asking for each child in turn registers every part not yet made, and matches by pointer.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part->rect().contains(x, y))
                return part;
        return nullptr;
    }
    // Goes by the view's flags alone, whatever holds the keyboard, and returns the first part
    // marked focused.
    QAccessibleInterface* focusChild() const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (View()->GetAccessibleState(i + 1) & ACC_STATE_FOCUSED)
                return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t)
        {
        case QAccessible::Name: return ToQt(View()->GetAccessibleName(0));
        case QAccessible::Description: return ToQt(View()->GetAccessibleDescription(0));
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::Role role() const override { return ToQt(View()->GetAccessibleRole(0)); }

private:
    mutable std::vector<QAccessible::Id> m_partIds;
};

// Qt calls this for objects it needs an interface for; any object that is not a ViewWidget gets
// null, which leaves it to Qt's other factories.
QAccessibleInterface* MakeViewAccessible(const QString&, QObject* object)
{
    // Views carry no meta-object of their own, so they are told by their type.
    auto* widget = object && object->isWidgetType() ? dynamic_cast<ViewWidget*>(object) : nullptr;
    return widget ? new ViewAccessible(widget) : nullptr;
}

}  // namespace

void InstallWindowAccessibility()
{
    // The static initialiser runs the installation once per process, however many view widgets
    // call this from their constructors.
    static const bool installed = [] {
        QAccessible::installFactory(MakeViewAccessible);
        return true;
    }();
    (void)installed;
}

bool CWnd::AccessibilityActive()
{
    return QAccessible::isActive();
}

void CWnd::NotifyAccessible(AccEvent event, int part)
{
    // Only windows hosted in a ViewWidget report anything, and nothing is sent while no assistive
    // technology is listening.
    auto* widget = m_pWidget ? dynamic_cast<ViewWidget*>(m_pWidget) : nullptr;
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(widget);
    if (!window)
        return;
    // Part 3 is child index 2; a part number past the count gives no child, and the event is then
    // dropped below.
    QAccessibleInterface* target = part > 0 ? window->child(part - 1) : window;
    // Each event the switch knows sets its own type; any other keeps this one.
    QAccessible::Event type = QAccessible::NameChanged;
    switch (event)
    {
    case AccEvent::NameChange: type = QAccessible::NameChanged; break;
    case AccEvent::DescriptionChange: type = QAccessible::DescriptionChanged; break;
    // Qt's AT-SPI bridge passes its own "alert" event on to nobody, and its
    // name and description changes carry the object, not the new text (Orca
    // fails on them); a notification that starts showing is spoken.
    case AccEvent::Show: type = QAccessible::ObjectShow; break;
    case AccEvent::Focus:
        // Focus is news only for the window that has the keyboard, and is
        // told of the part the keyboard works on, else of the window.
        if (!widget->hasFocus())
            return;
        type = QAccessible::Focus;
        // A focus event for the window itself goes to the part the view marks focused when there
        // is one.
        if (part == 0)
            if (QAccessibleInterface* focused = window->focusChild())
                target = focused;
        break;
    }
    if (!target)
        return;
    QAccessibleEvent notice(target, type);
    QAccessible::updateAccessibility(&notice);
}
