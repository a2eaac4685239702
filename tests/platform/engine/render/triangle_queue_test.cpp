/*
 * Feeds quads to a TriangleQueue and checks how it gathers them into batches of one texture each.
 * The first test counts the batches of layouts placed by hand. The second draws random scenes
 * twice on the same software display, once as gathered and once quad by quad, and wants equal
 * pixels from fewer batches. The queue is cleared before it is filled anew, and its batches are
 * read after Finish.
 */
#include "platform/engine/render/triangle_queue.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/engine/backend/software_display.h"

namespace Platform::Engine {
namespace {

constexpr PixelSize Screen{120, 80};
// Reaches from -1000 to 1000 both ways, beyond the screen and every quad used here, so it never
// decides what is drawn.
constexpr Rect Everywhere{-1000, -1000, 2000, 2000};

// The corners run round the edge from the left bottom. DrawnOneByOne counts on that when it cuts a
// quad along the line from corner 0 to corner 2.
Quad QuadAt(Rect area, Pixel tint) {
    return {Vertex{{area.Left(), area.Bottom()}, tint, {0, 0}}, Vertex{{area.Right(), area.Bottom()}, tint, {1, 0}},
            Vertex{{area.Right(), area.Top()}, tint, {1, 1}}, Vertex{{area.Left(), area.Top()}, tint, {0, 1}}};
}

class TriangleQueueTest : public testing::Test {
protected:
    TriangleQueueTest() {
        // Two of the three colours are translucent, so where quads overlap, a wrong order shows in
        // the pixels.
        const std::array<Pixel, 3> colours{Pixel{200, 30, 30, 255}, Pixel{20, 160, 40, 200}, Pixel{10, 10, 120, 120}};
        for (const Pixel colour : colours) {
            _textures.push_back(_display.CreateTexture({2, 2}));
            _textures.back()->Write(Bitmap({2, 2}, colour), {0, 0});
        }
    }

    const ITexture& TextureNumber(std::size_t number) const { return *_textures.at(number); }

    /// Each quad in a batch of its own, in the order it was added.
    const Bitmap& DrawnOneByOne(const std::vector<std::pair<const ITexture*, Quad>>& quads) {
        // The vertices of all quads are in place before the first batch is made, so no growth of
        // this list can move them while batches are built from them.
        std::vector<std::vector<Vertex>> triangles;
        std::vector<Batch> batches;
        for (const auto& [texture, quad] : quads) {
            // Corners 0 1 2 and 0 2 3 make the two triangles, six vertices to a quad, which is
            // also the 6 in the counts of the first test.
            triangles.push_back({quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
        for (std::size_t index = 0; index < quads.size(); ++index) {
            batches.push_back({quads[index].first, triangles[index]});
        }
        _display.Present({}, batches);
        return _display.Picture();
    }

    const Bitmap& Drawn(std::span<const Batch> batches) {
        _display.Present({}, batches);
        return _display.Picture();
    }

    // Declared before the textures it creates, and so destroyed after them.
    SoftwareDisplay _display{Screen};
    std::vector<std::unique_ptr<ITexture>> _textures;
    TriangleQueue _queue;
};

TEST_F(TriangleQueueTest, GathersWhatOverlapsNothingInBetweenAndKeepsWhatDoes) {
    // Buttons in a row, each with its label on it: two batches, however many buttons.
    for (int button = 0; button < 5; ++button) {
        // Buttons are 20 wide and start 24 apart, which leaves a gap of 4. No button touches the
        // label of the one before, so it can join the first batch without covering anything.
        const Rect area{static_cast<float>(button) * 24, 10, 20, 20};
        _queue.Add({}, TextureNumber(0), Everywhere, QuadAt(area, {255, 255, 255, 255}));
        _queue.Add({}, TextureNumber(1), Everywhere, QuadAt({area.X + 4, 14, 12, 12}, {255, 255, 255, 255}));
    }
    const std::span<const Batch> buttons = _queue.Finish();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].Texture, &TextureNumber(0));
    EXPECT_EQ(buttons[0].Vertices.size(), 5 * 6);

    // A quad over a label of another texture stays after it, and so does every later quad of its texture.
    _queue.Clear();
    _queue.Add({}, TextureNumber(0), Everywhere, QuadAt({0, 0, 20, 20}, {255, 255, 255, 255}));
    _queue.Add({}, TextureNumber(1), Everywhere, QuadAt({5, 5, 10, 10}, {255, 255, 255, 255}));
    // Covers 8 to 28 both ways and the label 5 to 15, so they share 8 to 15. In the first batch it
    // would be drawn under the label.
    _queue.Add({}, TextureNumber(0), Everywhere, QuadAt({8, 8, 20, 20}, {255, 255, 255, 255}));
    // Touches nothing, yet it belongs to the third batch, which therefore holds two quads.
    _queue.Add({}, TextureNumber(0), Everywhere, QuadAt({60, 8, 10, 10}, {255, 255, 255, 255}));
    const std::span<const Batch> covered = _queue.Finish();
    ASSERT_EQ(covered.size(), 3);
    EXPECT_EQ(covered[2].Texture, &TextureNumber(0));
    EXPECT_EQ(covered[2].Vertices.size(), 2 * 6);
}

TEST_F(TriangleQueueTest, DrawsEveryPixelAsDrawingEachQuadInTurnWould) {
    // The fixed seed repeats the scenes from run to run, so the scene number in a failure can be
    // found again.
    std::mt19937 random(7);
    const auto within = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int scene = 0; scene < 40; ++scene) {
        struct Queued {
            SortOrder Order;
            const ITexture* Texture;
            Quad Corners;
        };
        std::vector<Queued> quads;
        _queue.Clear();
        for (int index = 0; index < 60; ++index) {
            // Values in braces are worked out from left to right, which keeps the random numbers
            // in a fixed order. Areas may begin 10 outside the screen or run over its far edges.
            const Rect area{within(-10, 110), within(-10, 70), within(1, 30), within(1, 30)};
            const auto alpha = static_cast<std::uint8_t>(random() % 256);
            const SortOrder order{.Order = static_cast<int>(random() % 3)};
            quads.push_back({order, &TextureNumber(random() % 3), QuadAt(area, {alpha, alpha, alpha, alpha})});
            _queue.Add(order, *quads.back().Texture, Everywhere, quads.back().Corners);
        }
        const std::span<const Batch> batches = _queue.Finish();
        // A copy, because Drawn returns the display's own picture and DrawnOneByOne presents on
        // that display before the two are compared.
        const Bitmap gathered = Drawn(batches);

        // In the order of their sorting, and of their coming within it.
        std::ranges::stable_sort(quads, {}, &Queued::Order);
        std::vector<std::pair<const ITexture*, Quad>> inTurn;
        std::size_t changes = 0;
        for (const Queued& quad : quads) {
            // Counts the runs of one texture: 0 0 1 0 makes three. That is the number of batches
            // if only neighbours were joined, so the queue has to do better than this in every
            // scene.
            changes += inTurn.empty() || inTurn.back().first != quad.Texture ? 1 : 0;
            inTurn.emplace_back(quad.Texture, quad.Corners);
        }
        EXPECT_TRUE(std::ranges::equal(gathered.Pixels(), DrawnOneByOne(inTurn).Pixels())) << "scene " << scene;
        EXPECT_LT(batches.size(), changes) << "scene " << scene;
    }
}

} // namespace
} // namespace Platform::Engine
