#include "forms/form.h"

#include <QCloseEvent>

namespace keld {

Form::Form(QWidget* parent) : QWidget(parent) {}

QWidget* Form::control(QStringView name) const
{
    // Handlers look controls up by the dozen on every click: the key only
    // borrows the caller's characters for the lookup.
    return controls_.value(QString::fromRawData(name.data(), name.size()), nullptr);
}

void Form::keepFocusFrom(QWidget* control)
{
    QWidget* focused = focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
}

void Form::addControl(QWidget* widget)
{
    controls_.insert(widget->objectName(), widget);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (closeHandler_) {
        event->ignore();
        // The handler may end the program, which clears closeHandler_.
        const auto handler = closeHandler_;
        handler();
        return;
    }
    QWidget::closeEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    for (QWidget* w : tabOrder_) {
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

}  // namespace keld
