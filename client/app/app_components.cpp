/*
 * Adds the shared component types to a table that the caller owns, in groups for localization,
 * common parts, debugging and the screens around the boot. Only types are named here, and no
 * component is created.
 */
#include "client/app/app_components.h"

#include "client/app/buttons/button_base.h"
#include "client/app/debug/data_debugger_mediator.h"
#include "client/app/debug/debug_panel_mediator.h"
#include "client/app/debug/grid_index_helper.h"
#include "client/app/flags/flag_mediator.h"
#include "client/app/localization/extruded_text_view_controller.h"
#include "client/app/localization/language_button_mediator.h"
#include "client/app/localization/localization_mediator.h"
#include "client/app/overlays/blocker_mediator.h"
#include "client/app/overlays/floating_text_mediator.h"
#include "client/app/overlays/generic_feedback_canvas_mediator.h"
#include "client/app/startup/startup_mediator.h"
#include "client/app/update_required/update_required_mediator.h"

namespace Game {

// A new component of this kind needs its header above and a line here, or this function leaves it
// out of the table.
void AddAppComponents(ComponentTable& components) {
    components.Add<Localization::ExtrudedTextViewController>();
    components.Add<Localization::LanguageButtonMediator>();
    components.Add<Localization::LocalizationMediator>();

    // Flags and floating texts have two entries each, as the mediator and the view controller are
    // separate types.
    components.Add<Common::BlockerMediator>();
    components.Add<Common::ButtonBase>();
    components.Add<Common::FlagMediator>();
    components.Add<Common::FlagViewController>();
    components.Add<Common::FloatingTextMediator>();
    components.Add<Common::FloatingTextViewController>();
    components.Add<Common::GenericFeedbackCanvasMediator>();

    // No build condition surrounds the debugging components, so they are registered wherever this
    // function runs.
    components.Add<Common::DebugPanelMediator>();
    components.Add<Common::GridIndexHelper>();
    components.Add<Common::DataDebuggerMediator>();
    components.Add<Common::DataDebuggerViewController>();

    components.Add<Screens::StartupMediator>();
    components.Add<Screens::UpdateRequiredMediator>();
}

} // namespace Game
