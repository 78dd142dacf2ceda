#include "qt/window.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "game/game.h"
#include "qt/lists.h"
#include "qt/paint.h"
#include "qt/style.h"

namespace qtfront {

namespace {

using Kind = ui::Control::Kind;

QStringList toQStrings(const std::vector<std::string>& items) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& s : items) out << toQString(s);
    return out;
}

// What the player types reaches the model after every edit.
template <class Model>
void forwardTyping(Window& window, QLineEdit* edit, Model& model) {
    QObject::connect(edit, &QLineEdit::textEdited, &window, [&window, &model](const QString& typed) {
        window.dispatch([&model, t = typed.toStdString()] { model.type(t); });
    });
}

}  // namespace

struct Window::Bound {
    ui::Control* control = nullptr;
    QWidget* widget = nullptr;
    std::vector<std::string> items;  // the items the widget holds now
    // A mouse press on a list picks through the row change it causes; the
    // click that follows must not pick a second time.
    bool pickedByPress = false;
};

Window::Window(game::Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setWindowTitle(QString::fromUtf8(platform::kTitle));
    setWindowIcon(gameIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    resize(ui::kLayoutWidth, ui::kLayoutHeight);
    sync();
}

Window::~Window() = default;

ui::Screen* Window::shown() const { return game_.desktop.top(); }

Fit Window::fit() const { return Fit(size()); }

QWidget* Window::widgetFor(const ui::Control& control) const {
    auto it = bound_.find(&control);
    return it == bound_.end() ? nullptr : it->second->widget;
}

bool Window::dispatch(const std::function<void()>& handler) {
    if (ended_) return false;
    bool alive = true;
    {
        // While a handler runs, a box it shows spins an event loop of its
        // own; timers wait for the handler to finish rather than cut into it.
        ++depth_;
        const auto leave = qScopeGuard([this] { --depth_; });
        std::optional<std::string> fault;
        try {
            alive = game_.dispatch(handler);
        } catch (const std::exception& e) {
            fault = e.what();
        } catch (...) {
            fault = "an unknown error";
        }
        if (fault) {
            alive = !game_.ended();
            if (alive) {
                sync();
                if (!onError) {
                    std::fprintf(stderr, "brawlhaven: a handler failed: %s\n", fault->c_str());
                    std::abort();
                }
                onError(*fault);
            }
        }
    }
    if (!alive) {
        end();
        return false;
    }
    sync();
    return true;
}

void Window::end() {
    if (ended_) return;
    ended_ = true;
    for (auto& [t, qt] : timers_) qt->stop();
    close();
    emit programEnded();
}

// ---- model to widgets ----

Window::Bound& Window::bind(ui::Control& control) {
    auto& slot = bound_[&control];
    if (!slot) {
        slot = std::make_unique<Bound>();
        slot->control = &control;
        makeWidget(*slot);
        if (slot->widget) boundWidgets_[slot->widget] = slot.get();
    }
    return *slot;
}

void Window::makeWidget(Bound& b) {
    ui::Control* c = b.control;
    switch (c->kind()) {
    case Kind::ListBox: {
        auto& model = static_cast<ui::ListBox&>(*c);
        auto* list = new WholeRowsList(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->viewport()->installEventFilter(this);
        // Arrow keys and mouse presses both move the row; each move is a pick.
        connect(list, &QListWidget::currentRowChanged, this, [this, &b, &model](int row) {
            if (row < 0) return;
            b.pickedByPress = true;
            dispatch([&model, row] { model.pick(row); });
        });
        // A click on the row already chosen moves nothing, yet picks it again.
        connect(list, &QListWidget::itemClicked, this, [this, &b, &model, list](QListWidgetItem* item) {
            const int row = list->row(item);
            const bool again = !b.pickedByPress;
            b.pickedByPress = false;
            if (again && row >= 0) dispatch([&model, row] { model.pick(row); });
        });
        b.widget = list;
        break;
    }
    case Kind::ComboBox: {
        // Made fixed; syncWidget makes it editable when the model is.
        auto& model = static_cast<ui::ComboBox&>(*c);
        auto* combo = new QComboBox(this);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(16);
        // Only the player's own pick runs the handler, the same item again included.
        connect(combo, &QComboBox::activated, this,
                [this, &model](int i) { dispatch([&model, i] { model.pick(i); }); });
        b.widget = combo;
        break;
    }
    case Kind::TextBox: {
        auto* edit = new QLineEdit(this);
        forwardTyping(*this, edit, static_cast<ui::TextBox&>(*c));
        b.widget = edit;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, c] { dispatch([c] { c->click(); }); });
        b.widget = button;
        break;
    }
    default:
        return;
    }
    b.widget->installEventFilter(this);
    b.widget->hide();
}

void Window::syncWidget(Bound& b, bool onTop) {
    QWidget* w = b.widget;
    if (!w) return;
    ui::Control& c = *b.control;
    if (!onTop || !c.visible) {
        w->hide();
        return;
    }
    const QSignalBlocker block(w);
    const Fit f = fit();
    w->setGeometry(f.toWindow(c.rect));
    w->setEnabled(c.enabled);
    const QFont font = toQFont(c.font, f.scale());
    if (w->font() != font) w->setFont(font);

    QPalette pal = w->palette();
    const QColor back = toQColor(c.backColour), fore = readableOn(toQColor(c.foreColour), back);
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) pal.setColor(role, back);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) pal.setColor(role, fore);
    if (pal != w->palette()) w->setPalette(pal);

    switch (c.kind()) {
    case Kind::ListBox: {
        auto& model = static_cast<ui::ListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        // Refilled only when the items change, so the player's scroll position stays.
        if (model.items != b.items) {
            list->clear();
            list->addItems(toQStrings(model.items));
            b.items = model.items;
        }
        const int row = model.index >= 0 && model.index < list->count() ? model.index : -1;
        if (list->currentRow() != row) {
            list->setCurrentRow(row);
            if (row >= 0) list->scrollToItem(list->item(row));
        }
        if (row < 0) list->clearSelection();
        break;
    }
    case Kind::ComboBox: {
        auto& model = static_cast<ui::ComboBox&>(c);
        auto* combo = static_cast<QComboBox*>(w);
        if (combo->isEditable() != model.editable) {
            // The line edit comes and goes with editability.
            combo->setEditable(model.editable);
            if (QLineEdit* edit = combo->lineEdit()) {
                edit->installEventFilter(this);
                forwardTyping(*this, edit, model);
            }
        }
        QLineEdit* edit = combo->lineEdit();
        const QSignalBlocker blockEdit(edit);
        const int cursor = edit ? edit->cursorPosition() : 0;
        if (model.items != b.items) {
            combo->clear();
            combo->addItems(toQStrings(model.items));
            b.items = model.items;
        }
        const int index = model.index >= 0 && model.index < combo->count() ? model.index : -1;
        if (combo->currentIndex() != index) combo->setCurrentIndex(index);
        const QString text = toQString(model.text);
        if (edit) {
            if (edit->text() != text) {
                edit->setText(text);
                edit->setCursorPosition(std::min<int>(cursor, int(text.size())));
            }
        } else {
            // A fixed list with no item chosen still shows the text it holds.
            combo->setPlaceholderText(index < 0 ? text : QString());
        }
        break;
    }
    case Kind::TextBox: {
        auto* edit = static_cast<QLineEdit*>(w);
        const QString text = toQString(static_cast<ui::TextBox&>(c).text);
        if (edit->text() != text) edit->setText(text);
        break;
    }
    case Kind::Button: {
        auto* button = static_cast<QPushButton*>(w);
        QString text = toQString(static_cast<ui::Button&>(c).caption);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));  // shown as typed, never a shortcut
        if (button->text() != text) button->setText(text);
        break;
    }
    default:
        break;
    }
    w->show();
}

void Window::syncTimers() {
    for (ui::Screen* screen : game_.desktop.screens()) {
        for (ui::Timer* t : screen->timers()) {
            QTimer*& qt = timers_[t];
            if (!qt) {
                qt = new QTimer(this);
                connect(qt, &QTimer::timeout, this, [this, t] {
                    if (depth_ > 0 || ended_) return;  // the next tick comes round again
                    dispatch([t] { t->fire(); });
                });
            }
            if (t->enabled && t->interval > 0) {
                if (!qt->isActive() || qt->interval() != t->interval) qt->start(t->interval);
            } else {
                qt->stop();
            }
        }
    }
}

void Window::sync() {
    if (ended_) return;
    ui::Screen* s = shown();
    // The game's name stands in the title whatever the screen calls itself.
    const QString name = QString::fromUtf8(platform::kTitle);
    QString title = s ? QString::fromStdString(s->caption) : name;
    if (!title.contains(name)) title = title.isEmpty() ? name : title + QStringLiteral(" - ") + name;
    if (windowTitle() != title) setWindowTitle(title);

    for (auto& [control, b] : bound_)
        if (&control->screen() != s) syncWidget(*b, false);
    if (s)
        for (ui::Control* c : s->controls())
            if (!painted(*c)) syncWidget(bind(*c), true);

    if (s != lastShown_) {
        // A new screen starts with the keys going to the screen itself.
        lastShown_ = s;
        pressed_ = nullptr;
        hovered_ = nullptr;
        setFocus(Qt::OtherFocusReason);
    }
    syncTimers();
    update();
}

void Window::paintEvent(QPaintEvent*) {
    QPainter p(this);
    ui::Screen* s = shown();
    p.fillRect(rect(), s ? toQColor(s->background) : QColor(Qt::black));
    if (s) paintControls(p, *s, fit(), hovered_);
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sync();
}

// ---- the player's input ----

ui::Control* Window::paintedControlAt(QPointF windowPos) const {
    ui::Screen* s = shown();
    if (!s) return nullptr;
    const QPointF l = fit().toLayout(windowPos);
    const int x = int(std::floor(l.x())), y = int(std::floor(l.y()));
    const auto& controls = s->controls();
    // Shapes and lines are decoration and let the mouse through.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        ui::Control* c = *it;
        if (c->visible && (c->kind() == Kind::Label || c->kind() == Kind::Image) && c->rect.contains(x, y)) return c;
    }
    return nullptr;
}

void Window::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    pressed_ = event->button() == Qt::LeftButton ? paintedControlAt(event->position()) : nullptr;
}

// A quick second click is a click of its own, not a lost one.
void Window::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void Window::mouseReleaseEvent(QMouseEvent* event) {
    ui::Control* c = pressed_;
    pressed_ = nullptr;
    if (event->button() != Qt::LeftButton || !c || paintedControlAt(event->position()) != c) return;
    dispatch([c] { c->click(); });
}

void Window::hover(ui::Control* c) {
    setCursor(c && clickable(*c) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (c == hovered_) return;
    hovered_ = c;
    update();
}

void Window::leaveEvent(QEvent* event) {
    hover(nullptr);
    QWidget::leaveEvent(event);
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    ui::Control* c = paintedControlAt(event->position());
    hover(c);
    if (!c || !c->enabled || !c->onMouseMove) return;
    const QPointF l = fit().toLayout(event->position());
    const int x = int(std::floor(l.x())) - c->rect.x, y = int(std::floor(l.y())) - c->rect.y;
    dispatch([c, x, y] { c->mouseMove(x, y); });
}

void Window::forwardKey(int qtKey) {
    ui::Screen* s = shown();
    if (!s || !s->onKeyDown) return;
    const ui::Key k = qtKey == Qt::Key_Space                                ? ui::Key::Space
                      : qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter ? ui::Key::Enter
                      : qtKey == Qt::Key_Escape                           ? ui::Key::Escape
                                                                            : ui::Key::Other;
    dispatch([s, k] { s->keyDown(k); });
}

void Window::keyPressEvent(QKeyEvent* event) { forwardKey(event->key()); }

bool Window::eventFilter(QObject* watched, QEvent* event) {
    // Filters sit on bound widgets and on their parts (a list's viewport, a
    // combo's line edit).
    Bound* b = nullptr;
    for (QObject* o = watched; o && o != this && !b; o = o->parent())
        if (auto it = boundWidgets_.find(o); it != boundWidgets_.end()) b = it->second;
    if (!b) return QWidget::eventFilter(watched, event);

    // Text boxes and choosers keep the keys typed into them.
    const Kind kind = b->control->kind();
    if (event->type() == QEvent::KeyPress && kind != Kind::TextBox && kind != Kind::ComboBox) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        forwardKey(key);
        // Space and Enter are the screen's; other keys still move through lists.
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (event->type() == QEvent::MouseButtonPress) b->pickedByPress = false;
    return QWidget::eventFilter(watched, event);
}

void Window::closeEvent(QCloseEvent* event) {
    // A handler still running (a box of its own is up) finishes first; the
    // game may refuse, or end the program itself.
    const bool allowed = ended_ || (depth_ == 0 && (!onCloseRequest || onCloseRequest()));
    if (!allowed && !ended_) {
        event->ignore();
        return;
    }
    event->accept();
    end();
}

QImage render(game::Game& game, QSize size) {
    Window window(game);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(size);
    window.show();
    window.sync();
    return window.grab().toImage();
}

}  // namespace qtfront
