#include "qt/window.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "game/game.h"
#include "qt/lists.h"
#include "qt/pictures.h"
#include "qt/style.h"

namespace qtfront {

namespace {

using Kind = ui::Control::Kind;

// Labels, pictures, shapes and lines are painted by the window; the rest are
// real widgets standing above them, as the player expects of lists and boxes.
bool painted(Kind k) { return k == Kind::Label || k == Kind::Image || k == Kind::Shape || k == Kind::Line; }

QString caption(const ui::Control& c) {
    if (c.kind() == Kind::Label) return toQString(static_cast<const ui::Label&>(c).caption);
    if (c.kind() == Kind::Button) return toQString(static_cast<const ui::Button&>(c).caption);
    return {};
}

Qt::Alignment toQt(ui::Align a) {
    switch (a) {
    case ui::Align::Centre: return Qt::AlignHCenter;
    case ui::Align::Right: return Qt::AlignRight;
    case ui::Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Widgets that take typed text keep their keys; everywhere else Space and
// Enter belong to the screen.
bool takesTyping(QObject* o) {
    for (; o; o = o->parent()) {
        if (qobject_cast<QLineEdit*>(o) || qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) ||
            qobject_cast<QComboBox*>(o) || qobject_cast<QAbstractSpinBox*>(o))
            return true;
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
    }
    return false;
}

int borderWidth(double scale) { return std::max(1, int(std::lround(scale))); }

// A box whose back colour is the screen's own (an injured wrestler's black row
// on the black background) would read as a stray caption; an outline keeps it
// a box without changing the colour the rules gave it.
bool outlined(const ui::Label& label, const ui::Screen& screen) {
    return !label.transparent && !label.border && label.backColour == screen.background;
}

// Where a label's text goes: inside its frame, when it has one, and clear of
// the sides of its box.
QRectF textArea(const ui::Label& label, QRect r, double scale) {
    QRectF area = r;
    if (label.border) {
        const double pad = borderWidth(scale) + 2 * scale;
        area.adjust(pad, pad, -pad, -pad);
    }
    if (!label.transparent) {
        const double margin = 4 * scale;
        area.adjust(margin, 0, -margin, 0);
    }
    return area;
}

// A label's text as drawn: spaces at its end would pull centred text aside.
QString shownText(const ui::Label& label) {
    QString text = caption(label);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

// A one-line caption sits in the middle of its box, as does one on the bare
// background in a place up to three lines high (a field's name beside its
// value); longer text, and a line in a large text area, reads from the top.
bool middled(const ui::Label& label, const QString& text, const QFontMetricsF& metrics, const QRectF& area) {
    if (text.contains(QLatin1Char('\n'))) return false;
    if (label.wordWrap && metrics.horizontalAdvance(text) > area.width()) return false;
    return !label.transparent || label.border || area.height() < 3 * metrics.lineSpacing();
}

bool clickable(const ui::Control& c) { return c.visible && c.enabled && c.onClick; }

// The hover highlight of a clickable label: lighter on a dark back, darker on a light one.
QColor hoverTint(const QColor& back) {
    return back.lightnessF() > 0.6 ? QColor(0, 0, 0, 36) : QColor(255, 255, 255, 48);
}

QStringList toQStrings(const std::vector<std::string>& items) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& s : items) out << toQString(s);
    return out;
}

void pickRow(ui::Control& c, int row) {
    if (c.kind() == Kind::FileList)
        static_cast<ui::FileList&>(c).pick(row);
    else
        static_cast<ui::ListBox&>(c).pick(row);
}

}  // namespace

struct Window::Bound {
    ui::Control* control = nullptr;
    QWidget* widget = nullptr;
    std::vector<std::string> items;  // the items the widget holds now
    bool multiLine = false;
    // A mouse press on a list picks through the row change it causes; the
    // click that follows must not pick a second time.
    bool pickedByPress = false;
};

struct Window::TimerBinding {
    QTimer* qt = nullptr;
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

double Window::scale() const {
    return std::min(width() / double(ui::kLayoutWidth), height() / double(ui::kLayoutHeight));
}

QRect Window::toWindow(const ui::Rect& r) const {
    const double s = scale();
    const double ox = (width() - ui::kLayoutWidth * s) / 2, oy = (height() - ui::kLayoutHeight * s) / 2;
    // Edges are rounded one by one so that neighbouring controls meet without gaps.
    const int left = int(std::lround(ox + r.x * s)), right = int(std::lround(ox + (r.x + r.w) * s));
    const int top = int(std::lround(oy + r.y * s)), bottom = int(std::lround(oy + (r.y + r.h) * s));
    return QRect(left, top, right - left, bottom - top);
}

QPointF Window::toLayout(QPointF p) const {
    const double s = scale();
    const double ox = (width() - ui::kLayoutWidth * s) / 2, oy = (height() - ui::kLayoutHeight * s) / 2;
    return {(p.x() - ox) / s, (p.y() - oy) / s};
}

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
        struct Depth {
            int& d;
            explicit Depth(int& v) : d(v) { ++d; }
            ~Depth() { --d; }
        } depth(depth_);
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
    for (auto& [t, b] : timers_) b->qt->stop();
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
    }
    return *slot;
}

void Window::makeWidget(Bound& b) {
    ui::Control* c = b.control;
    switch (c->kind()) {
    case Kind::ListBox:
    case Kind::FileList: {
        auto* list = new WholeRowsList(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->viewport()->installEventFilter(this);
        list->viewport()->setMouseTracking(true);
        // Arrow keys and mouse presses both move the row; each move is a pick.
        connect(list, &QListWidget::currentRowChanged, this, [this, &b](int row) {
            if (row < 0) return;
            b.pickedByPress = true;
            dispatch([&b, row] { pickRow(*b.control, row); });
        });
        // A click on the row already chosen moves nothing, yet picks it again.
        connect(list, &QListWidget::itemClicked, this, [this, &b, list](QListWidgetItem* item) {
            const int row = list->row(item);
            const bool again = !b.pickedByPress;
            b.pickedByPress = false;
            if (again && row >= 0) dispatch([&b, row] { pickRow(*b.control, row); });
        });
        b.widget = list;
        break;
    }
    case Kind::ComboBox: {
        auto& model = static_cast<ui::ComboBox&>(*c);
        auto* combo = new QComboBox(this);
        combo->setEditable(model.editable);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(16);
        // Only the player's own pick runs the handler, the same item again included.
        connect(combo, &QComboBox::activated, this,
                [this, &model](int i) { dispatch([&model, i] { model.pick(i); }); });
        if (QLineEdit* edit = combo->lineEdit()) {
            edit->installEventFilter(this);
            connect(edit, &QLineEdit::textEdited, this, [this, &model](const QString& typed) {
                dispatch([&model, t = typed.toStdString()] { model.type(t); });
            });
        }
        b.widget = combo;
        break;
    }
    case Kind::TextBox: {
        auto& model = static_cast<ui::TextBox&>(*c);
        b.multiLine = model.multiLine;
        if (model.multiLine) {
            auto* edit = new QPlainTextEdit(this);
            edit->viewport()->installEventFilter(this);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, &model, edit] {
                dispatch([&model, t = edit->toPlainText().toStdString()] { model.type(t); });
            });
            b.widget = edit;
        } else {
            auto* edit = new QLineEdit(this);
            connect(edit, &QLineEdit::textEdited, this, [this, &model](const QString& typed) {
                dispatch([&model, t = typed.toStdString()] { model.type(t); });
            });
            b.widget = edit;
        }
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
    b.widget->setMouseTracking(true);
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
    const double s = scale();
    w->setGeometry(toWindow(c.rect));
    w->setEnabled(c.enabled);
    const QFont font = toQFont(c.font, s);
    if (w->font() != font) w->setFont(font);

    QPalette pal = w->palette();
    const QColor back = toQColor(c.backColour), fore = readableOn(toQColor(c.foreColour), back);
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) pal.setColor(role, back);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) pal.setColor(role, fore);
    if (pal != w->palette()) w->setPalette(pal);

    switch (c.kind()) {
    case Kind::ListBox:
    case Kind::FileList: {
        auto* list = static_cast<QListWidget*>(w);
        const auto& items = c.kind() == Kind::FileList ? static_cast<ui::FileList&>(c).items
                                                       : static_cast<ui::ListBox&>(c).items;
        const int index = c.kind() == Kind::FileList ? static_cast<ui::FileList&>(c).index
                                                     : static_cast<ui::ListBox&>(c).index;
        // Refilled only when the items change, so the player's scroll position stays.
        if (items != b.items) {
            list->clear();
            list->addItems(toQStrings(items));
            b.items = items;
        }
        const int row = index >= 0 && index < list->count() ? index : -1;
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
            combo->setEditable(model.editable);
            if (QLineEdit* edit = combo->lineEdit()) {
                edit->installEventFilter(this);
                connect(edit, &QLineEdit::textEdited, this, [this, &model](const QString& typed) {
                    dispatch([&model, t = typed.toStdString()] { model.type(t); });
                });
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
        auto& model = static_cast<ui::TextBox&>(c);
        const QString text = toQString(model.text);
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            if (edit->toPlainText() != text) edit->setPlainText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (line->text() != text) line->setText(text);
        }
        break;
    }
    case Kind::Button: {
        auto* button = static_cast<QPushButton*>(w);
        QString text = caption(c);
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
            auto& slot = timers_[t];
            if (!slot) {
                slot = std::make_unique<TimerBinding>();
                slot->qt = new QTimer(this);
                connect(slot->qt, &QTimer::timeout, this, [this, t] {
                    if (depth_ > 0 || ended_) return;  // the next tick comes round again
                    dispatch([t] { t->fire(); });
                });
            }
            QTimer* qt = slot->qt;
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
            if (!painted(c->kind())) syncWidget(bind(*c), true);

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

// ---- painting ----

void Window::paintEvent(QPaintEvent*) {
    QPainter p(this);
    ui::Screen* s = shown();
    p.fillRect(rect(), s ? toQColor(s->background) : QColor(Qt::black));
    if (!s) return;
    const double sc = scale();

    for (const ui::Control* c : s->controls()) {
        if (!c->visible || !painted(c->kind())) continue;
        const QRect r = toWindow(c->rect);
        switch (c->kind()) {
        case Kind::Label: {
            const auto& label = static_cast<const ui::Label&>(*c);
            const QColor back = label.transparent ? toQColor(s->background) : toQColor(label.backColour);
            if (!label.transparent) p.fillRect(r, back);
            if (c == hovered_ && clickable(*c)) p.fillRect(r, hoverTint(back));
            if (label.border)
                drawFrame(p, r, borderWidth(sc), toQColor(label.foreColour));
            else if (outlined(label, *s))
                drawFrame(p, r, borderWidth(sc), toQColor(ui::style::contrast));
            const QRectF inner = textArea(label, r, sc);
            // An opaque label's text in its own background's colour is hidden
            // on purpose (the bracket's winners before their cue).
            if (!label.transparent && label.foreColour == label.backColour) break;
            QColor fore = readableOn(toQColor(label.foreColour), back);
            if (!label.enabled) {
                // Greyed towards the background, as a disabled label reads.
                fore = QColor((fore.red() + back.red()) / 2, (fore.green() + back.green()) / 2,
                              (fore.blue() + back.blue()) / 2);
            }
            const QFont font = toQFont(label.font, sc);
            const QString text = shownText(label);
            const Qt::Alignment vertical =
                middled(label, text, QFontMetricsF(font), inner) ? Qt::AlignVCenter : Qt::AlignTop;
            QTextOption opt(toQt(label.align) | vertical);
            opt.setWrapMode(label.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
            p.save();
            p.setClipRect(r);
            p.setFont(font);
            p.setPen(fore);
            p.drawText(inner, text, opt);
            p.restore();
            break;
        }
        case Kind::Image: {
            const auto& image = static_cast<const ui::Image&>(*c);
            if (image.picture.empty()) break;
            const QPixmap pm = cachedPixmap(image.picture);
            if (pm.isNull()) break;
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            if (image.stretch)
                p.drawPixmap(r, pm);
            else
                p.drawPixmap(QRectF(r.topLeft(), QSizeF(pm.size()) * sc), pm, QRectF(pm.rect()));
            p.restore();
            break;
        }
        case Kind::Shape: {
            const auto& shape = static_cast<const ui::Shape&>(*c);
            if (shape.filled) p.fillRect(r, toQColor(shape.fillColour));
            const int bw = shape.borderWidth > 0 ? std::max(1, int(std::lround(shape.borderWidth * sc))) : 0;
            if (bw == 0) break;
            drawFrame(p, r, bw, toQColor(shape.borderColour));
            break;
        }
        case Kind::Line: {
            const auto& line = static_cast<const ui::Line&>(*c);
            const QRect a = toWindow({line.x1, line.y1, 0, 0}), b = toWindow({line.x2, line.y2, 0, 0});
            const double w = std::max(1.0, std::round(line.width * sc));
            p.save();
            // Straight rules stay crisp; slanted ones are smoothed.
            p.setRenderHint(QPainter::Antialiasing, a.x() != b.x() && a.y() != b.y());
            p.setPen(QPen(toQColor(line.lineColour), w, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a.topLeft(), b.topLeft());
            p.restore();
            break;
        }
        default:
            break;
        }
    }
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sync();
}

// ---- the player's input ----

ui::Control* Window::paintedControlAt(QPointF windowPos) const {
    ui::Screen* s = shown();
    if (!s) return nullptr;
    const QPointF l = toLayout(windowPos);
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
    const QPointF l = toLayout(event->position());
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
    // Find the control whose widget (or part of it) this is.
    Bound* b = nullptr;
    for (QObject* o = watched; o && o != this && !b; o = o->parent())
        for (auto& [c, bound] : bound_)
            if (bound->widget == o) {
                b = bound.get();
                break;
            }
    if (!b) return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        if (takesTyping(watched)) break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        forwardKey(key);
        // Space and Enter are the screen's; other keys still move through lists.
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    case QEvent::MouseButtonPress:
        b->pickedByPress = false;
        break;
    case QEvent::MouseMove: {
        ui::Control* c = b->control;
        if (!c->enabled || !c->onMouseMove || !watched->isWidgetType()) break;
        const QPointF at =
            static_cast<QWidget*>(watched)->mapTo(b->widget, static_cast<QMouseEvent*>(event)->position());
        const double s = scale();
        const int x = int(std::floor(at.x() / s)), y = int(std::floor(at.y() / s));
        dispatch([c, x, y] { c->mouseMove(x, y); });
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Window::closeEvent(QCloseEvent* event) {
    if (ended_) {
        event->accept();
        return;
    }
    // A handler still running (a box of its own is up) finishes first.
    if (depth_ > 0) {
        event->ignore();
        return;
    }
    const bool allowed = !onCloseRequest || onCloseRequest();
    if (ended_ || allowed) {
        event->accept();
        if (!ended_) {
            ended_ = true;
            for (auto& [t, b] : timers_) b->qt->stop();
            emit programEnded();
        }
        return;
    }
    event->ignore();
}

bool captionFits(const ui::Control& control, double scale) {
    const QString text =
        control.kind() == Kind::Label ? shownText(static_cast<const ui::Label&>(control)) : caption(control);
    if (text.isEmpty() || (control.kind() != Kind::Label && control.kind() != Kind::Button)) return true;
    const QRect r(0, 0, int(std::lround(control.rect.w * scale)), int(std::lround(control.rect.h * scale)));
    const QFontMetricsF metrics(toQFont(control.font, scale));
    // A push button keeps a little room round its text for its frame.
    const QRectF room = control.kind() == Kind::Label
                            ? textArea(static_cast<const ui::Label&>(control), r, scale)
                            : QRectF(r).adjusted(3, 2, -3, -2);
    const bool wrap = control.kind() == Kind::Label && static_cast<const ui::Label&>(control).wordWrap;
    const QRectF need = metrics.boundingRect(QRectF(0, 0, wrap ? room.width() : 1e6, 1e6),
                                             wrap ? Qt::TextWordWrap : 0, text);
    // Half a pixel for rounding.
    return need.width() <= room.width() + 0.5 && need.height() <= room.height() + 0.5;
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
