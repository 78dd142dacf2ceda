// Every screen of the gallery, drawn at the larger size: something is drawn,
// every control stands inside the window, and every caption fits its control.
#include <QImage>
#include <QSet>

#include "gallery.h"
#include "qt/paint.h"
#include "qt_support.h"

namespace {

// Every state is drawn at this one size, and scaleOf gives the scale at which captions are
// measured against it.
const QSize kSize(1920, 1080);

class Gallery : public ::testing::TestWithParam<gallery::State> {
protected:
    void SetUp() override { ensureApplication(); }
};

TEST_P(Gallery, ScreenIsDrawnInsideTheWindowWithCaptionsThatFit) {
    auto g = gallery::reach(GetParam());
    // Reaching the state used every queued die and box answer; one left over means the route went
    // another way than its row in the table expects.
    EXPECT_EQ(g->dice.remaining(), 0u);
    EXPECT_EQ(g->dialogs.remaining(), 0u);
    ui::Screen* screen = g->game.desktop.top();
    ASSERT_NE(screen, nullptr);

    const QImage img = gallery::draw(GetParam(), *g, kSize).convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    // Every fourth pixel each way is sampled, 480 by 270 points at this size; more than three
    // colours among them counts as something drawn.
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4) colours.insert(img.pixel(x, y));
    EXPECT_GT(colours.size(), 3) << screen->name() << " is blank";

    const double scale = scaleOf(kSize);
    // Control rects are in layout units, so the window is the layout's own rectangle at the
    // origin, not the pixel size.
    const ui::Rect window{0, 0, ui::kLayoutWidth, ui::kLayoutHeight};
    for (const ui::Control* c : screen->controls()) {
        if (!c->visible) continue;
        const ui::Rect& r = c->rect;
        const std::string name = screen->name() + "." + c->name();
        if (c->kind() != ui::Control::Kind::Line) {
            EXPECT_TRUE(r.x >= window.x && r.y >= window.y && r.x + r.w <= window.w && r.y + r.h <= window.h)
                << name << " stands outside the window at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
        EXPECT_TRUE(qtfront::captionFits(*c, scale)) << name << "'s caption does not fit";
    }
}

// Each instance is named after its state, so every state needs a unique name of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery, ::testing::ValuesIn(gallery::states()),
                         [](const ::testing::TestParamInfo<gallery::State>& state) { return state.param.name; });

}  // namespace
