/*
 * Fills a component table with the component types of the interface, from rectangles and canvases
 * through graphics and layout to the controls. Each entry may carry a short key and the name of a
 * main field.
 */
#include "platform/engine/ui/ui_components.h"

#include "platform/engine/assets/component_table.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/scroll_view.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/controls/snap_list.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/controls/toggle.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/layout_group.h"
#include "platform/engine/ui/layout/size_fitter.h"
#include "platform/engine/ui/mask.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Platform::Engine {

void AddUiComponents(ComponentTable& table) {
    // Both names are plain strings, so the compiler does not notice when a main field no longer
    // matches its type. The designated initializers must keep this order, short key first.
    table.Add<RectTransform>({.ShortKey = "rect", .MainField = "anchor"});
    table.Add<Canvas>({.ShortKey = "canvas", .MainField = "mode"});
    // The one type here without a short key.
    table.Add<CanvasScaler>();
    table.Add<CanvasGroup>({.ShortKey = "group", .MainField = "alpha"});
    table.Add<Mask>({.ShortKey = "mask"});
    table.Add<Image>({.ShortKey = "image", .MainField = "sprite"});
    table.Add<Text>({.ShortKey = "text", .MainField = "value"});
    table.Add<TouchArea>({.ShortKey = "touchArea"});
    table.Add<LayoutGroup>({.ShortKey = "layout", .MainField = "direction"});
    table.Add<LayoutElement>({.ShortKey = "layoutElement"});
    // Some keys differ from their type's name, as here, so search for the key as well as for the
    // type. No key occurs twice in this list.
    table.Add<SizeFitter>({.ShortKey = "fit"});
    table.Add<Button>({.ShortKey = "button"});
    table.Add<Toggle>({.ShortKey = "toggle"});
    table.Add<Slider>({.ShortKey = "slider", .MainField = "value"});
    table.Add<TextInput>({.ShortKey = "input"});
    table.Add<ScrollView>({.ShortKey = "scroll", .MainField = "content"});
    table.Add<SnapList>({.ShortKey = "snap", .MainField = "content"});
}

} // namespace Platform::Engine
