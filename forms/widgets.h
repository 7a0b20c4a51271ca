#pragma once
// The few widget kinds the windows are made of, where Qt's own differ from
// what the learner expects: labels and pictures that answer a click, buttons
// that Enter presses as Space does, and editable lists that keep exactly what
// was picked or typed.

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QPushButton>

namespace keld {

// A label or a picture view: takes no focus, reports a left click released
// over it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// Qt presses a push button with Enter only inside dialogs; these windows are
// plain widgets, so Enter (and the keypad's Enter) press it here.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An editable drop-down list whose text is exactly what the learner picked or
// typed: no completer re-casing the typing, and Enter adds nothing to the list.
//
// A combo box gives an edit field that comes without a completer a
// completer of its own over the list, only for this list to throw it away.
// `idleCompleter` stands in while the edit field is installed and is taken
// off again; one per window serves all its lists.
class RoleList : public QComboBox {
    Q_OBJECT
public:
    RoleList(QCompleter* idleCompleter, QWidget* parent);
};

}  // namespace keld
