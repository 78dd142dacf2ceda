#pragma once
// The toolkit-neutral screen model. Game code and tests speak to it as the
// player does (label.click(), screen.keyDown(Key::Space), timer.fire()); the
// front end draws whatever it holds after every event.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/style.h"

namespace ui {

enum class Key { Space, Enter, Escape, Other };
enum class Align { Left, Centre, Right };

struct Font {
    std::string family = style::kFontFamily;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Position and size in the virtual 1024 x 768 layout.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

constexpr int kLayoutWidth = 1024;
constexpr int kLayoutHeight = 768;

class Screen;
class Desktop;

class Control {
public:
    enum class Kind { Label, ListBox, ComboBox, TextBox, Button, Image, Shape, Line };

    Control(Screen& owner, std::string name, Kind kind);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Screen& screen() const { return owner_; }

    bool visible = true;
    bool enabled = true;
    Colour foreColour = colour::white;
    Colour backColour = colour::black;
    bool transparent = true;  // shows the screen's background instead of backColour
    Font font;
    Rect rect;

    void place(int x, int y, int w, int h) { rect = {x, y, w, h}; }
    // Places the control by the design grid of 11880 x 8595 twips the screens
    // were first drawn on; edges are rounded one by one so that neighbours
    // meet, and a control hanging off the left edge is cut there.
    void placeTwips(int left, int top, int width, int height);

    std::function<void()> onClick;
    std::function<void(int x, int y)> onMouseMove;

    // The player's click: does nothing on a hidden or disabled control.
    void click();
    void mouseMove(int x, int y);

private:
    Screen& owner_;
    std::string name_;
    Kind kind_;
};

class Label : public Control {
public:
    Label(Screen& s, std::string name, std::string text = {})
        : Control(s, std::move(name), Kind::Label), caption(std::move(text)) {}
    std::string caption;
    // Drawn while the caption is empty; the caption itself stays as the rules keep it.
    std::string whenEmpty;
    Align align = Align::Left;
    bool border = false;
    bool wordWrap = true;
    const std::string& shown() const { return caption.empty() ? whenEmpty : caption; }
};

class Button : public Control {
public:
    Button(Screen& s, std::string name, std::string text = {})
        : Control(s, std::move(name), Kind::Button), caption(std::move(text)) {
        transparent = false;
        foreColour = colour::black;
        backColour = colour::lightGrey;
    }
    std::string caption;
};

// A list the player sees. Reading at or past its end yields "".
class ListBox : public Control {
public:
    ListBox(Screen& s, std::string name) : Control(s, std::move(name), Kind::ListBox) {
        transparent = false;
        backColour = colour::white;
        foreColour = colour::black;
    }
    std::vector<std::string> items;
    int index = -1;
    std::string item(int i) const;
    // The player's pick: selects row i and runs onClick.
    void pick(int i);
};

class ComboBox : public Control {
public:
    ComboBox(Screen& s, std::string name) : Control(s, std::move(name), Kind::ComboBox) {
        transparent = false;
        backColour = colour::white;
        foreColour = colour::black;
    }
    std::vector<std::string> items;
    std::string text;
    int index = -1;
    bool editable = true;  // text can be typed as well as picked
    // Only the player's own pick runs onClick, re-picking the same item included;
    // code that sets text or index runs nothing.
    void pick(int i);
    void type(const std::string& typed) { text = typed; index = -1; }
    // Code setting the text: the item of that text is shown as chosen (none
    // when no item has it); no handler runs.
    void setText(const std::string& t);
};

class TextBox : public Control {
public:
    TextBox(Screen& s, std::string name) : Control(s, std::move(name), Kind::TextBox) {
        transparent = false;
        backColour = colour::white;
        foreColour = colour::black;
    }
    std::string text;
    std::function<void()> onChange;
    void type(const std::string& typed);
};

class Image : public Control {
public:
    Image(Screen& s, std::string name) : Control(s, std::move(name), Kind::Image) {}
    std::string picture;  // path of the loaded picture, empty for none
};

class Shape : public Control {
public:
    Shape(Screen& s, std::string name) : Control(s, std::move(name), Kind::Shape) {}
    Colour borderColour = colour::white;
    int borderWidth = 1;
    bool filled = false;
    Colour fillColour = colour::black;
};

class Line : public Control {
public:
    Line(Screen& s, std::string name) : Control(s, std::move(name), Kind::Line) {}
    Colour lineColour = colour::white;
    int width = 1;
    // End points in the virtual layout; rect follows them.
    void between(int x1, int y1, int x2, int y2);
    // The same with end points in twips of the design grid.
    void betweenTwips(int x1, int y1, int x2, int y2);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The working folder's files matching a pattern; its owner fills the items.
class FileList : public ListBox {
public:
    using ListBox::ListBox;
    std::string pattern = "*.*";
};

// The index of member k in a family numbered first..first + size - 1; a
// number outside the family is a fault of the caller and throws out_of_range.
std::size_t familyIndex(int k, std::size_t size, int first = 1);

// Shows or hides a group of controls in one call: a face of a screen, a row.
void setVisible(std::initializer_list<Control*> group, bool visible);
void setVisible(const std::vector<Control*>& group, bool visible);

// One line of a screen's placement table: a control and its place in twips.
struct Place {
    Control& control;
    int left, top, width, height;
};
// Places every control of the table, so that a constructor lists its layout
// in one block.
void placeTwips(std::initializer_list<Place> table);

class Timer {
public:
    Timer(Screen& owner, std::string name, int intervalMs);
    const std::string& name() const { return name_; }
    int interval;
    bool enabled = false;
    std::function<void()> onTimer;
    // One tick: the front end calls this when the interval has passed.
    void fire();

private:
    std::string name_;
};

class Screen {
public:
    Screen(Desktop& desktop, std::string name);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    const std::string& name() const { return name_; }
    Desktop& desktop() const { return desktop_; }

    std::string caption = "Brawlhaven";
    Colour background = colour::black;

    bool visible() const { return visible_; }
    // Never waits: the screen becomes the one drawn on top.
    void show();
    void hide();

    std::function<void(Key)> onKeyDown;
    void keyDown(Key k);

    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<Timer*>& timers() const { return timers_; }
    unsigned order() const { return order_; }

private:
    friend class Control;
    friend class Timer;
    Desktop& desktop_;
    std::string name_;
    bool visible_ = false;
    unsigned order_ = 0;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
};

// Every screen made on it, in the order made; the front end draws the visible
// one shown last.
class Desktop {
public:
    const std::vector<Screen*>& screens() const { return screens_; }
    Screen* top() const;

private:
    friend class Screen;
    std::vector<Screen*> screens_;
    unsigned counter_ = 0;
};

}  // namespace ui
