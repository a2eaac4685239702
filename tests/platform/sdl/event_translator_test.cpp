/*
 * Feeds hand-made SDL events to a translator and checks the engine events that come out. Mouse and
 * finger positions go from the window, where y grows downwards, to a logical screen of 1080 by
 * 1920, where it grows upwards. One translator serves a whole test, since the window changes are
 * judged by what came before them.
 */
#include "platform/sdl/event_translator.h"

#include "tests/support/engine/engine_fixture.h"

namespace Platform::Sdl {
namespace {

using namespace Engine;
using Testing::IsNear;

/// Two pixels to a point, with bars of 100 points left and right.
constexpr WindowSize WideWindow{.Points = {470, 480}, .Pixels = {940, 960}};

TEST(EventTranslatorTest, PutsMouseAndFingersOnTheLogicalScreen) {
    EventTranslator translator;
    const auto pointer = [&](SDL_Event event) {
        return std::get<PointerEvent>(translator.Translate(event, WideWindow).value());
    };

    const auto click = pointer({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 0}});
    const auto drag = pointer({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 380, .y = 480}});
    const auto touch = pointer({.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.5f, .y = 0.25f}});

    // The 480 points of height show 1920 units, so a point is 4 units. The drag at 380 gives (380
    // - 100) * 4 = 1120, past the right edge at 1080: a position in a bar is not clamped.
    EXPECT_THAT(click.Position, IsNear({0, 1920}));
    EXPECT_THAT(drag.Position, IsNear({1120, 0}));
    EXPECT_THAT(touch.Position, IsNear({540, 1440}));
    EXPECT_EQ(drag.Pointer, click.Pointer);
    EXPECT_NE(touch.Pointer, click.Pointer);
    EXPECT_FALSE(translator.Translate({.motion = {.type = SDL_MOUSEMOTION}}, WideWindow));
    EXPECT_FALSE(
        translator.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, WideWindow));
}

TEST(EventTranslatorTest, OnlyMinimisingIsTheBackground) {
    // Order matters: an event comes out only when the state changes, so the second MINIMIZED and
    // both RESTORED entries give none.
    const std::pair<Uint8, std::optional<bool>> changes[] = {
        {SDL_WINDOWEVENT_RESTORED, {}},  {SDL_WINDOWEVENT_FOCUS_LOST, {}},   {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_MINIMIZED, {}}, {SDL_WINDOWEVENT_MAXIMIZED, false}, {SDL_WINDOWEVENT_RESTORED, {}},
    };
    EventTranslator translator;
    for (const auto& [change, expected] : changes) {
        const auto event = translator.Translate({.window = {.type = SDL_WINDOWEVENT, .event = change}}, WideWindow);
        EXPECT_EQ(event ? std::optional(std::get<BackgroundEvent>(*event).IsInBackground) : std::nullopt, expected);
    }
}

} // namespace
} // namespace Platform::Sdl
