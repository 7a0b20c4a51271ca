#include "forms/form_builder.h"

#include "forms/utf8.h"
#include "forms/widgets.h"

#include <QApplication>
#include <QCompleter>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace keld {

namespace {

// A text box holds a line of any length; Qt's default stops at 32767.
constexpr int kAnyLength = std::numeric_limits<int>::max();

QColor colour(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QRect pixelRect(int x, int y, int w, int h)
{
    return {twipsToPixels(x), twipsToPixels(y), twipsToPixels(w), twipsToPixels(h)};
}

QFont fontFor(const FontDef& def, const InstalledFonts& fonts)
{
    QFont font(fonts.familyFor(toQString(def.family)));
    font.setPointSizeF(def.points);
    font.setBold(def.bold);
    return font;
}

// Sets the palette roles a kind of control paints with; nothing for a
// colour the table leaves at the default.
void applyColours(QWidget* w, const ControlDef& def, QPalette::ColorRole back, QPalette::ColorRole fore)
{
    if (!def.backColour && !def.textColour)
        return;
    QPalette palette = w->palette();
    if (def.backColour) {
        palette.setColor(back, colour(*def.backColour));
        w->setAutoFillBackground(true);
    }
    if (def.textColour) {
        // Disabled text keeps the toolkit's dimmed colour.
        palette.setColor(QPalette::Active, fore, colour(*def.textColour));
        palette.setColor(QPalette::Inactive, fore, colour(*def.textColour));
    }
    w->setPalette(palette);
}

QWidget* makeControl(const ControlDef& def, QWidget* parent, QCompleter* idleCompleter, Pictures& pictures)
{
    const QString text = toQString(def.text);
    switch (def.kind) {
    case Kind::Label: {
        auto* label = new ClickableLabel(parent);
        label->setText(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        if (def.border == Border::Single) {
            // Drawn from the palette's shades, not in the label's text colour.
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
        }
        applyColours(label, def, QPalette::Window, QPalette::WindowText);
        return label;
    }
    case Kind::Image: {
        auto* picture = new ClickableLabel(parent);
        picture->setPixmap(pictures.picture(def.picture));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case Kind::TextBox: {
        auto* box = new QLineEdit(parent);
        box->setMaxLength(kAnyLength);
        box->setText(text);
        box->setFrame(def.border != Border::None);
        applyColours(box, def, QPalette::Base, QPalette::Text);
        return box;
    }
    case Kind::ComboBox: {
        auto* list = new RoleList(idleCompleter, parent);
        list->lineEdit()->setMaxLength(kAnyLength);
        // All items in one insertion: the list settles on its first item once, not per item.
        QStringList items;
        items.reserve(static_cast<qsizetype>(def.items.size()));
        for (std::string_view item : def.items)
            items.append(toQString(item));
        list->addItems(items);
        list->setEditText(text);
        applyColours(list, def, QPalette::Base, QPalette::Text);
        return list;
    }
    case Kind::CommandButton: {
        auto* button = new CommandButton(parent);
        button->setText(text);
        applyColours(button, def, QPalette::Button, QPalette::ButtonText);
        return button;
    }
    case Kind::Frame: {
        auto* frame = new QGroupBox(text, parent);
        frame->setFocusPolicy(Qt::NoFocus);
        // A frame without a colour of its own paints the toolkit's ground,
        // not the window's colour it would otherwise show through.
        frame->setAutoFillBackground(true);
        if (!def.backColour) {
            QPalette palette = frame->palette();
            palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
            frame->setPalette(palette);
        }
        applyColours(frame, def, QPalette::Window, QPalette::WindowText);
        return frame;
    }
    }
    return nullptr;
}

bool takesFocus(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::ComboBox || kind == Kind::CommandButton;
}

}  // namespace

void buildForm(Form& target, const FormDef& def, WindowResources& resources)
{
    const WindowDef& win = def.window;
    Form* form = &target;
    form->setObjectName(toQString(win.name));
    form->setWindowTitle(toQString(win.caption));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, colour(win.background));
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    if (!win.icon.empty())
        form->setWindowIcon(resources.pictures.icon(win.icon));
    form->setGeometry(pixelRect(win.x, win.y, win.w, win.h));
    if (win.maximised)
        form->setWindowState(Qt::WindowMaximized);

    // Frames come before the controls they hold in stacking order, so one
    // pass in table order always finds a container already made.
    std::vector<QWidget*> widgets;
    widgets.reserve(def.controls.size());
    QCompleter* idleCompleter = nullptr;
    for (const ControlDef& c : def.controls) {
        QWidget* parent = c.container.empty() ? static_cast<QWidget*>(form)
                                              : form->control(toQString(c.container));
        Q_ASSERT_X(parent, "buildForm", "a control's frame must come before it in the table");
        if (c.kind == Kind::ComboBox && !idleCompleter)
            idleCompleter = new QCompleter(form);
        QWidget* w = makeControl(c, parent, idleCompleter, resources.pictures);
        w->setObjectName(toQString(c.name));
        w->setGeometry(pixelRect(c.x, c.y, c.w, c.h));
        if (c.font)
            w->setFont(fontFor(*c.font, resources.fonts));
        w->setEnabled(c.enabled);
        if (!takesFocus(c.kind))
            w->setFocusPolicy(Qt::NoFocus);
        w->setVisible(c.visible);
        form->addControl(w);
        widgets.push_back(w);
    }

    // Qt draws later siblings on top: raising from the bottom row up leaves
    // the first row topmost.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        (*it)->raise();

    std::vector<std::pair<int, QWidget*>> ordered;
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
        if (takesFocus(def.controls[i].kind) && def.controls[i].tabIndex >= 0)
            ordered.emplace_back(def.controls[i].tabIndex, widgets[i]);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> tabOrder;
    tabOrder.reserve(ordered.size());
    for (const auto& [index, w] : ordered)
        tabOrder.push_back(w);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    form->setTabOrderList(std::move(tabOrder));
}

}  // namespace keld
