/*
 * Implements three widget kinds: a label that emits clicked for a left press and release inside
 * it, a push button that Enter clicks, and an editable combo box that neither completes nor
 * inserts text.
 */
#include "forms/widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace keld {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land inside the label after a left press on it; dragging out before letting
    // go cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Return or Enter, keypad included, and no auto-repeat; anything else, Space too,
    // goes to Qt.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

RoleList::RoleList(QCompleter* idleCompleter, QWidget* parent) : QComboBox(parent)
{
    // Installing the edit field directly, rather than through setEditable(),
    // also leaves the drop-down to be built the first time it is needed.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(idleCompleter);
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
}

}  // namespace keld
