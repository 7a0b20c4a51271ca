#pragma once
// One top-level window built from a FormDef. Every control carries its name
// as objectName and is reached by that name; the window remembers the tab
// order of its controls so that the first show can give the focus to the
// first control that can take it.

#include "forms/utf8.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

namespace keld {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // The control called `name`; nullptr when the window has none.
    QWidget* control(QStringView name) const;

    template <class T>
    T* get(QStringView name) const
    {
        return qobject_cast<T*>(control(name));
    }

    // Run instead of closing when the learner closes the window from its
    // title bar. Without it the window closes as Qt does by default.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // After this, closes are accepted whatever the handler: the program is ending.
    void allowClose() { closeHandler_ = nullptr; }

    // Hiding or disabling the control that has the focus makes Qt hand the
    // focus on to the next control, which a second Space or Enter would then
    // press. Called first, this leaves the focus with the window itself.
    void keepFocusFrom(QWidget* control);

    void addControl(QWidget* widget);
    // The focusable controls in ascending tab index; the first show focuses
    // the first of them that is visible and enabled.
    void setTabOrderList(std::vector<QWidget*> order) { tabOrder_ = std::move(order); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QHash<QString, QWidget*> controls_;
    std::vector<QWidget*> tabOrder_;
    std::function<void()> closeHandler_;
    bool shownBefore_ = false;
};

// The control `name` of `form`, as a T. Windows resolve the controls their
// handlers touch once, as they are built: a name the table lacks, or a
// control of another kind, stops the program there rather than at a click.
template <class T>
T* resolveControl(const Form& form, std::string_view name)
{
    T* control = form.get<T>(toQString(name));
    if (!control)
        qFatal("%s has no %s named %.*s", qPrintable(form.objectName()), T::staticMetaObject.className(),
               static_cast<int>(name.size()), name.data());
    return control;
}

}  // namespace keld
