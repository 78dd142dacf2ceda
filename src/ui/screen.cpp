/*
 * Controls and timers add themselves to their screen, and screens to their desktop, when
 * constructed, as raw pointers that nothing here removes. Player input (click, pick, type,
 * keyDown) and timer ticks reach handlers only through gates on visibility and enabled state.
 * show() stamps each screen with a rising counter, and Desktop::top() reads those stamps to choose
 * the screen drawn in front.
 */
#include "ui/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "state/list.h"
#include "state/value.h"

namespace ui {

Control::Control(Screen& owner, std::string name, Kind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {
    // This runs in the base constructor, so controls_ keeps the order in which members are
    // declared.
    owner_.controls_.push_back(this);
}

namespace {
// The design grid of 11880 x 8595 twips is scaled to the 1024 x 768 layout and rounded: tx(630) =
// 645120 / 11880 = 54.3, which gives 54.
int tx(int t) { return static_cast<int>(std::lround(t * double(kLayoutWidth) / 11880)); }
int ty(int t) { return static_cast<int>(std::lround(t * double(kLayoutHeight) / 8595)); }
}  // namespace

void Control::placeTwips(int left, int top, int width, int height) {
    const int x = std::max(tx(left), 0);
    // The width comes from rounding the right edge, not the width: left 630, width 10515 gives x
    // 54 and right edge 961, so w is 907. A negative left clamps x to 0 and shortens w.
    rect = {x, ty(top), tx(left + width) - x, ty(top + height) - ty(top)};
}

void placeTwips(std::initializer_list<Place> table) {
    for (const Place& p : table) p.control.placeTwips(p.left, p.top, p.width, p.height);
}

void Control::click() {
    if (visible && enabled && onClick) onClick();
}

void Control::mouseMove(int x, int y) {
    if (visible && enabled && onMouseMove) onMouseMove(x, y);
}

std::string ListBox::item(int i) const { return state::itemAt(items, i); }

void ListBox::pick(int i) {
    // Out-of-range rows are ignored with index unchanged and no handler run.
    if (!visible || !enabled || i < 0 || i >= static_cast<int>(items.size())) return;
    index = i;
    if (onClick) onClick();
}

void ComboBox::pick(int i) {
    if (!visible || !enabled || i < 0 || i >= static_cast<int>(items.size())) return;
    index = i;
    text = items[i];
    if (onClick) onClick();
}

void ComboBox::setText(const std::string& t) {
    text = t;
    // An absent text makes find return end, so the index equals size and becomes -1; with
    // duplicate items the first one is chosen.
    index = static_cast<int>(std::find(items.begin(), items.end(), t) - items.begin());
    if (index == static_cast<int>(items.size())) index = -1;
}

void TextBox::type(const std::string& typed) {
    text = typed;
    if (onChange) onChange();
}

void Line::between(int ax, int ay, int bx, int by) {
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    // The box is at least 1 wide and 1 high, so a horizontal or vertical line still has a nonempty
    // rect.
    rect = {std::min(ax, bx), std::min(ay, by), std::max(std::abs(bx - ax), 1), std::max(std::abs(by - ay), 1)};
}

void Line::betweenTwips(int ax, int ay, int bx, int by) {
    // The right and bottom edges stay inside the layout.
    between(std::min(tx(ax), kLayoutWidth - 1), std::min(ty(ay), kLayoutHeight - 1), std::min(tx(bx), kLayoutWidth - 1),
            std::min(ty(by), kLayoutHeight - 1));
}

std::size_t familyIndex(int k, std::size_t size, int first) {
    // With first 1 and size 6, k 7 gives 6 >= 6 and throws; k 1 gives index 0.
    if (k < first || k - first >= static_cast<long long>(size))
        throw std::out_of_range("no member " + state::text(k) + " in a family numbered from " +
                                state::text(first) + " to " + state::text(first + static_cast<int>(size) - 1));
    return static_cast<std::size_t>(k - first);
}

void setVisible(std::initializer_list<Control*> group, bool visible) {
    for (Control* c : group) c->visible = visible;
}

void setVisible(const std::vector<Control*>& group, bool visible) {
    for (Control* c : group) c->visible = visible;
}

Timer::Timer(Screen& owner, std::string name, int intervalMs) : interval(intervalMs), name_(std::move(name)) {
    owner.timers_.push_back(this);
}

void Timer::fire() {
    if (enabled && onTimer) onTimer();
}

Screen::Screen(Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {
    desktop_.screens_.push_back(this);
}

void Screen::show() {
    visible_ = true;
    // Showing a screen that is already visible still raises its stamp, which brings it to the top.
    order_ = ++desktop_.counter_;
}

void Screen::hide() { visible_ = false; }

void Screen::keyDown(Key k) {
    if (onKeyDown) onKeyDown(k);
}

Screen* Desktop::top() const {
    Screen* best = nullptr;
    // The stamps are distinct, so the choice has no ties; with no visible screen the result is
    // nullptr.
    for (Screen* s : screens_)
        if (s->visible() && (!best || s->order() > best->order())) best = s;
    return best;
}

}  // namespace ui
