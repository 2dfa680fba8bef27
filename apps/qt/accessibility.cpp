/*
 * Provides accessibility interfaces for the window's ModelRadio radios and for combo boxes through
 * one factory, which Qt consults for each class of an object. RadioAccessible reports a checkable
 * radio button and gives it a Label relation to the smallest group box drawn around it among its
 * siblings. It turns the toggle and press actions into clicks. ListAccessible reports an
 * expandable, read-only combo box with the dropped list as its single child. It exposes the
 * current entry both as its value and as read-only text through QAccessibleTextInterface.
 */
#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>

#include "control_widgets.h"

namespace tarnvik::qt {

namespace {

// The group box drawn around widget: the smallest sibling frame whose
// rectangle holds the widget's.
QGroupBox* SurroundingGroupBox(const QWidget& widget) {
    // Only siblings under the same parent are tried, compared in that parent's coordinates; a
    // widget without a parent has no box.
    QGroupBox* best = nullptr;
    const QWidget* parent = widget.parentWidget();
    if (!parent) return nullptr;
    for (QObject* child : parent->children()) {
        auto* box = qobject_cast<QGroupBox*>(child);
        if (!box || !box->geometry().contains(widget.geometry())) continue;
        // The area is computed in 64 bits so that width times height cannot overflow an int.
        const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
        // On equal areas the box found first in child order is kept.
        if (!best || area(box->geometry()) < area(best->geometry())) best = box;
    }
    return best;
}

class RadioAccessible : public QAccessibleWidget {
  public:
    explicit RadioAccessible(ModelRadio* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        // An accessible name set on the radio wins; only an empty one falls back to the button's
        // text.
        if (t == QAccessible::Name && s.isEmpty()) s = Radio().text();
        return s;
    }

    QAccessible::State state() const override {
        // The checked and pressed flags are read from the button on every query, so they follow
        // the model's checks.
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Radio().isChecked();
        s.pressed = Radio().isDown();
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        // The group box is added only when Label relations are asked for, on top of the base's
        // relations.
        if (match & QAccessible::Label) {
            if (QGroupBox* group = SurroundingGroupBox(Radio()))
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(group))
                    rels.append({iface, QAccessible::Label});
        }
        return rels;
    }

    QStringList actionNames() const override {
        QStringList names;
        // A disabled radio lists only the base's actions, and doAction ignores every action then.
        if (Radio().isEnabled()) names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!Radio().isEnabled()) return;
        // A click, as by the mouse: the model decides what it checks.
        if (action == toggleAction() || action == pressAction())
            Radio().click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    // The static cast holds because the factory creates this interface only for a ModelRadio.
    ModelRadio& Radio() const { return *static_cast<ModelRadio*>(widget()); }
};

class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ListAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Text-interface queries get this object, so the combo box answers both as a widget and as
        // text.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Combo().currentText();
        return QAccessibleWidget::text(t);  // Name: the accessible name
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.readOnly = true;
        return s;
    }

    // The dropped list, as for Qt's own combo boxes.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Combo().view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Combo().isEnabled()) names << showMenuAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Show-menu and press both toggle the popup, depending on whether the list view is
        // visible.
        if (action == showMenuAction() || action == pressAction()) {
            if (!Combo().isEnabled()) return;
            if (Combo().view()->isVisible())
                Combo().hidePopup();
            else
                Combo().showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The current entry as read-only text, where screen readers look for
    // what a combo box shows.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    // There is no selection and the cursor stays at 0, so nothing can be selected or edited
    // through the text interface.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = Combo().currentText();
        // Bad bounds give an empty string, while an end past the text is clipped by mid: for
        // "abc", text(1, 10) gives "bc".
        if (start < 0 || end < start || start > all.size()) return {};
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Combo().currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    QComboBox& Combo() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Called for each class of the object's hierarchy, most derived first.
    if (className == QLatin1String("QRadioButton")) {
        // A QRadioButton that is not a ModelRadio gets null, which leaves it with Qt's own
        // interface.
        if (auto* radio = dynamic_cast<ModelRadio*>(object)) return new RadioAccessible(radio);
    } else if (className == QLatin1String("QComboBox")) {
        if (auto* combo = qobject_cast<QComboBox*>(object)) return new ListAccessible(combo);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(Factory);  // Qt keeps one copy however often it is given
}

}  // namespace tarnvik::qt
