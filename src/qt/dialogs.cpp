/*
 * Shows the game's modal boxes in its own look for platform::Dialogs. QtDialogs::message and input
 * run beforeShow, build a GameBox scaled by the parent window's layout scale, run it with exec and
 * read back the button or the typed line. GameBox stacks its text, an optional line edit and a
 * button row in one column. boxWords shows the text as it is, or in a scroll pane when the room
 * left is too short.
 */
#include "qt/dialogs.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/paint.h"
#include "qt/style.h"
#include "qt/window.h"

namespace qtfront {

namespace {

namespace points = ui::style::points;

// Only the size is set; every other ui::Font field keeps its default before toQFont scales it.
QFont fontOf(double points, double scale) {
    ui::Font f;
    f.points = points;
    return toQFont(f, scale);
}

// A box's text: plain, broken at word boundaries, and anywhere in a word too
// long for a line (a long save name or a damaged file's field), so the box
// never grows past its width. A tab stands as a blank: a centred box has no
// columns for its stops to line up.
class BoxText : public QWidget {
public:
    BoxText(const QString& text, const QFont& font, int maxWidth, QWidget* parent) : QWidget(parent) {
        setFont(font);
        QString shown = text;
        // Newlines become QChar::LineSeparator, which QTextLayout takes as a forced break, and the
        // width loop below splits on the same character.
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
        layout_.setText(shown);
        layout_.setFont(font);
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        // As wide as the longest line needs, up to the box's limit.
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const QString& line : shown.split(QChar::LineSeparator))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // One pixel of slack over the rounded-up width: a widest line of 312.4 gives 314, then
        // capped at maxWidth.
        const int width = std::min(maxWidth, int(std::ceil(widest)) + 1);
        double height = 0;
        layout_.beginLayout();
        // Lines are made until the text runs out, each stacked under the last, so height ends as
        // their sum.
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout_.endLayout();
        setFixedSize(width, int(std::ceil(height)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        layout_.draw(&p, QPointF(0, 0));
    }

private:
    QTextLayout layout_;
};

// The box's text in at most `maxHeight`: as it is when it fits, otherwise in
// a pane that scrolls, narrowed by its scroll bar, in the boxes' colours.
QWidget* boxWords(const QString& text, const QFont& font, int maxWidth, int maxHeight, int scrollWidth,
                  QWidget* parent) {
    auto* words = new BoxText(text, font, maxWidth, parent);
    if (words->height() <= maxHeight) return words;
    // Too tall: rebuilt without a parent, since setWidget hands it to the pane, and narrower by
    // the scroll bar so it wraps inside the pane's visible width.
    delete words;
    words = new BoxText(text, font, maxWidth - scrollWidth, nullptr);
    auto* pane = new QScrollArea(parent);
    pane->setFont(font);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setWidget(words);
    // A transparent viewport lets the box's dark blue show behind the text.
    pane->viewport()->setAutoFillBackground(false);
    const QString back = toQColor(ui::colour::darkBlue).name(), face = toQColor(ui::colour::blue).name();
    // The first arg fills %1 and %2, the second both %3; zero-height add and sub lines hide the
    // arrow buttons.
    pane->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: %1; width: %3px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %2; min-height: %3px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(back, face)
            .arg(scrollWidth));
    // maxHeight may be tiny or negative in a small room; the pane then keeps at least one line of
    // the font.
    pane->setFixedSize(words->width() + scrollWidth, std::max(maxHeight, QFontMetrics(font).height()));
    return pane;
}

// Arguments fill %1 to %7 in order: back and white, frame width, vertical and horizontal padding,
// hover face and focus colour.
QString buttonSheet(int frame, int padV, int padH) {
    const QString back = toQColor(ui::colour::darkBlue).name(), face = toQColor(ui::colour::blue).name();
    const QString white = toQColor(ui::colour::white).name(), chosen = toQColor(ui::colour::yellow).name();
    return QStringLiteral("QPushButton { background: %1; color: %2; border: %3px solid %2;"
                          " padding: %4px %5px; }"
                          "QPushButton:hover { background: %6; }"
                          "QPushButton:focus { border-color: %7; color: %7; }")
        .arg(back, white)
        .arg(frame)
        .arg(padV)
        .arg(padH)
        .arg(face, chosen);
}

}  // namespace

GameBox::GameBox(QWidget* parent, Kind kind, const std::string& text, const std::string& title,
                 const std::string& defaultText, double windowScale, QSize room)
    : QDialog(parent) {
    // px turns layout pixels into window pixels, e.g. at a scale of 1.5 px(28) is 42.
    const double s = std::max(1.0, windowScale);
    auto px = [s](double layoutPixels) { return int(std::lround(layoutPixels * s)); };
    frameWidth_ = std::max(1, px(2));
    setWindowTitle(toQString(title.empty() ? std::string(platform::kTitle) : title));
    setWindowModality(Qt::ApplicationModal);
    // Without a given room: the parent's size, else the primary screen's free area, else 1024 x
    // 768.
    if (room.isEmpty()) {
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        room = parent ? parent->size() : screen ? screen->availableGeometry().size() : QSize(1024, 768);
    }

    QPalette pal = palette();
    const QColor back = toQColor(ui::colour::darkBlue), white = toQColor(ui::colour::white);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, white);
    pal.setColor(QPalette::Base, white);
    pal.setColor(QPalette::Text, toQColor(ui::colour::black));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    const QMargins margins(px(28), px(24), px(28), px(20));
    column->setContentsMargins(margins);
    column->setSpacing(px(18));
    // The box takes its contents' size hint and cannot be resized by the player.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // The widest the text may be, within the room the box has.
    const int across =
        std::max(px(120), std::min(px(560), room.width() - margins.left() - margins.right() - 2 * frameWidth_));
    if (kind == Kind::Input) {
        edit_ = new QLineEdit(this);
        edit_->setFont(fontOf(points::caption, s));
        edit_->setText(QString::fromStdString(defaultText));
        // At scale 1 in an 800-wide room across is min(560, 800 - 56 - 4) = 560, so the edit is at
        // least 420 wide; a 300-wide room gives 240.
        edit_->setMinimumWidth(std::min(px(420), across));
    }

    auto* row = new QHBoxLayout;
    row->setSpacing(px(16));
    row->addStretch();
    QPushButton* first = nullptr;
    // Question gives Yes and No, Input OK and Cancel, a message OK alone; the list is never empty,
    // so first is always set.
    const std::vector<const char*> answers = kind == Kind::Message    ? std::vector<const char*>{"OK"}
                                             : kind == Kind::Question ? std::vector<const char*>{"Yes", "No"}
                                                                      : std::vector<const char*>{"OK", "Cancel"};
    for (size_t i = 0; i < answers.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(answers[i]), this);
        button->setFont(fontOf(points::button, s));
        button->setStyleSheet(buttonSheet(std::max(1, px(1)), px(4), px(20)));
        button->setMinimumWidth(px(110));
        button->setCursor(Qt::PointingHandCursor);
        // Only the first button accepts; the others reject, as closing the box does.
        connect(button, &QPushButton::clicked, this, i == 0 ? &QDialog::accept : &QDialog::reject);
        if (i == 0) {
            first = button;
            button->setDefault(true);
        }
        row->addWidget(button);
    }
    row->addStretch();

    // The text gets the height the room leaves beside the rest of the box.
    int rest = margins.top() + margins.bottom() + 2 * frameWidth_ + column->spacing() + row->sizeHint().height();
    if (edit_) rest += column->spacing() + edit_->sizeHint().height();
    column->addWidget(boxWords(toQString(text), fontOf(points::caption, s), across, room.height() - rest, px(14), this),
                      0, Qt::AlignHCenter);
    if (edit_) column->addWidget(edit_);
    column->addLayout(row);
    if (edit_)
        edit_->setFocus();
    else
        first->setFocus();
}

void GameBox::paintEvent(QPaintEvent* event) {
    // The frame is drawn after the dialog's own painting so the filled background does not cover
    // it.
    QDialog::paintEvent(event);
    QPainter p(this);
    drawFrame(p, rect(), frameWidth_, toQColor(ui::colour::white));
}

double QtDialogs::windowScale() const {
    auto* window = qobject_cast<Window*>(parent.data());
    // A parent that is gone or is not the game Window gives 1.0.
    return window ? Fit(window->size()).scale() : 1.0;
}

platform::Answer QtDialogs::message(const std::string& text, platform::Buttons buttons, const std::string& title) {
    if (beforeShow) beforeShow();
    const bool question = buttons == platform::Buttons::YesNo;
    GameBox box(parent, question ? GameBox::Kind::Question : GameBox::Kind::Message, text, title, {},
                windowScale());
    const int result = box.exec();
    // A message box answers Ok whichever way it was closed.
    if (!question) return platform::Answer::Ok;
    // Closing the box without choosing reads as "No".
    return result == QDialog::Accepted ? platform::Answer::Yes : platform::Answer::No;
}

std::string QtDialogs::input(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    if (beforeShow) beforeShow();
    GameBox box(parent, GameBox::Kind::Input, prompt, title, defaultText, windowScale());
    // Cancel or closing gives an empty string, the same as an accepted empty line.
    if (box.exec() != QDialog::Accepted) return {};
    return box.edit()->text().toStdString();
}

}  // namespace qtfront
